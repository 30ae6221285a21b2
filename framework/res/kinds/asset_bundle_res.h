#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/res/kinds/queued_res.h"
#include "platform/engine/assets/asset_bundle.h"

namespace Torvik {

class ResLoader;

/// A bundle of the configuration: its downloaded copy if there is one that can be used whole, else the packaged one.
class AssetBundleRes final : public EngineRes<AssetBundleRes> {
public:
    /// How many bundles are loaded.
    static int activeCount();
    /// The downloaded files that the bundles `loader` holds were opened from. Each is dropped for the rest of the
    /// run, with one line in the log, so that its bundle opens the packaged copy once nothing holds it any more.
    static std::vector<std::string> DropDownloads(const ResLoader& loader, std::string_view why);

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
    /// The downloaded file that the loaded bundle was opened from; empty for the packaged copy.
    std::string m_Download;
    /// Whether unloading the bundle also unloads what was loaded from it.
    bool m_UnloadFlag = true;
};

}  // namespace Torvik
