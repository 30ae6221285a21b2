/*
 * Loads built-in assets through the engine's Resources, at once or by request, and leaves the
 * prefix out of the path in either case.
 */
#include "framework/res/kinds/internal_res.h"

#include "framework/core/log/log.h"
#include "platform/engine/assets/resources.h"

namespace Torvik {

AssetPtr<> InternalRes::LoadNow() {
    return Resources::Load(Name2Path(name()));
}

std::shared_ptr<AssetRequest> InternalRes::Request() {
    return Resources::LoadAsync(Name2Path(name()));
}

void InternalRes::LogFailure() const {
    Log::e("Failed to Load Asset From Resources:{0}", Name2Path(name()));
}

}  // namespace Torvik
