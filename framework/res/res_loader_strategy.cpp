/*
 * Queues a loaded bundle's assets on the loader that loaded it, so they join the batch under way.
 * A missing bundle, as after a failed load, adds nothing.
 */
#include "framework/res/res_loader_strategy.h"

#include "framework/core/files/path_helper.h"
#include "framework/res/kinds/asset_bundle_res.h"

namespace Torvik {

void UILoaderStrategy::AddAllAssets(IResLoader& loader, const AssetBundleRes& res) {
    const AssetPtr<AssetBundle> bundle = res.assetBundle();
    if (!bundle) return;
    const std::vector<std::string> names = bundle->GetAllAssetNames();
    // Backwards, because each goes to the front: a, b, c stay in that order.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        loader.Add2Load(PathHelper::FullAssetPath2Name(*name), nullptr, false);
    }
}

}  // namespace Torvik
