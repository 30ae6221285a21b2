#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/base/core/object.h"
#include "platform/base/values/fields.h"

namespace Platform {

/// Content that scenes share. It lives for as long as something uses it.
class Asset : public Object {
public:
    [[nodiscard]] const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }

    /// Overridden by the assets that are plain data, such as materials and configuration assets.
    virtual void Describe(Fields&) {}

private:
    std::string m_Name;
};

template <class T = Asset>
using AssetPtr = std::shared_ptr<T>;

}  // namespace Platform
