#pragma once

#include <string>
#include <utility>

#include "platform/engine/assets/asset.h"

namespace Platform {

/// A source file, packed as it stands.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}

    [[nodiscard]] const std::string& text() const { return m_Text; }

private:
    std::string m_Text;
};

}  // namespace Platform
