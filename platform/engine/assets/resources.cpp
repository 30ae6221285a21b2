/*
 * Loads assets from the library's store of built-ins, either at once or through a request.
 */
#include "platform/engine/assets/resources.h"

#include "platform/engine/assets/asset_library.h"

namespace Platform::Resources {

AssetPtr<> Load(std::string_view path) {
    AssetLibrary& library = AssetLibrary::S();
    return library.TryLoad(library.builtIns(), path);
}

std::shared_ptr<AssetRequest> LoadAsync(std::string_view path) {
    // The path is copied, since the caller's view may be gone when the load runs.
    return AssetRequest::Start([path = std::string(path)] { return Load(path); });
}

}  // namespace Platform::Resources
