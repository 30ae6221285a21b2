#pragma once

#include <string>

#include "framework/res/kinds/queued_res.h"
#include "platform/engine/assets/asset_bundle.h"

namespace Torvik {

/// An asset in a bundle, by its short name. It depends on that bundle.
class AssetRes : public EngineRes<AssetRes> {
public:
    /// The bundle that the configuration names for an asset or a scene; empty, with an error, if there is none.
    static std::string FindBundleName(std::string_view assetName);

    /// Empty for a name that the configuration does not know, which never loads.
    [[nodiscard]] const std::string& assetBundleName() const { return m_AssetBundleName; }

    [[nodiscard]] std::span<const std::string> GetDependResList() const final;
    bool LoadSync() override;

protected:
    void setName(std::string_view name) final;
    [[nodiscard]] bool CanLoad() const final { return CheckLoadAble() && !m_AssetBundleName.empty(); }
    /// Logs an error if it is not.
    [[nodiscard]] bool CheckBundleIsLoaded() const;

private:
    [[nodiscard]] AssetPtr<AssetBundle> bundle() const;
    Routine Fetch() final;
    AssetPtr<> LoadNow() final { return bundle()->LoadAsset(name()); }
    std::shared_ptr<AssetRequest> Request() final { return bundle()->LoadAssetAsync(name()); }
    void LogFailure() const final;

    std::string m_AssetBundleName;
};

/// A scene in a bundle. It has no asset: once it is ready, the scene can be opened by its name.
class SceneRes final : public PooledRes<SceneRes, AssetRes> {
public:
    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
};

}  // namespace Torvik
