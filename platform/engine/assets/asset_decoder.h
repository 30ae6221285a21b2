#pragma once

#include "platform/engine/assets/asset_store.h"
#include "platform/engine/scene/template.h"

namespace Platform {

/// Makes a new asset of its entry. Never null; throws for an entry that is damaged.
AssetPtr<> DecodeAsset(const AssetStore& store, const AssetStore::Item& item, const ClassRegistry& classes,
                       const AssetResolver& resolver);

}  // namespace Platform
