#pragma once

#include <string_view>

#include "platform/engine/assets/async_operation.h"

/// The built-in assets, by their path below content/Resources without a suffix: "Config/SaveConfig". Letter case does
/// not matter. While an asset is in use every load gives that same object; it is unloaded when its last user lets go.
namespace Platform::Resources {

/// Null if there is none, or if it is damaged, which is an error in the log.
AssetPtr<> Load(std::string_view path);

/// Also null for an asset that is no T.
template <class T>
AssetPtr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path));
}

std::shared_ptr<AssetRequest> LoadAsync(std::string_view path);

}  // namespace Platform::Resources
