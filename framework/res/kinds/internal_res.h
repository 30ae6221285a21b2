/*
 * Fills in the loading steps of BaseRes for names that begin with kPrefix.
 */
#pragma once

#include "framework/res/kinds/queued_res.h"

namespace Torvik {

/// A built-in asset: "Resources/UI/UIRoot".
class InternalRes final : public EngineRes<InternalRes> {
public:
    static constexpr std::string_view kPrefix = "Resources/";

    // Cuts ten characters without comparing them: "Resources/UI/UIRoot" gives "UI/UIRoot".
    static std::string_view Name2Path(std::string_view name) { return WithoutPrefix(name, kPrefix); }

private:
    AssetPtr<> LoadNow() override;
    std::shared_ptr<AssetRequest> Request() override;
    void LogFailure() const override;
};

}  // namespace Torvik
