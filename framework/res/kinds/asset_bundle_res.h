#pragma once

#include <string>
#include <vector>

#include "framework/res/kinds/queued_res.h"
#include "platform/engine/assets/asset_bundle.h"

namespace Torvik {

/// A bundle of the configuration: its downloaded copy if there is one that can be used whole, else the packaged one.
class AssetBundleRes final : public EngineRes<AssetBundleRes> {
public:
    /// How many bundles are loaded.
    static int activeCount();

    [[nodiscard]] AssetPtr<AssetBundle> assetBundle() const { return assetAs<AssetBundle>(); }
    void setAssetBundle(AssetPtr<AssetBundle> bundle) { setAsset(std::move(bundle)); }

    [[nodiscard]] std::span<const std::string> GetDependResList() const override { return m_DependResList; }
    bool UnloadImage(bool flag) override;

private:
    void setName(std::string_view name) override;
    AssetPtr<> LoadNow() override;
    std::shared_ptr<AssetRequest> Request() override;
    void LogFailure() const override;
    void OnLoaded() override;
    void OnReleaseRes() override;

    std::vector<std::string> m_DependResList;
    /// Whether unloading the bundle also unloads what was loaded from it.
    bool m_UnloadFlag = true;
};

}  // namespace Torvik
