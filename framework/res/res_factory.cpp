/*
 * Turns a resource name into a pooled resource object. A name goes first to the bundle
 * configuration, whose entry gives the type for the typed Create, and otherwise to a list of
 * prefix creators searched from newest to oldest. Both the list and the pool limits live in one
 * Creators object, which is built on first use, so each entry point goes through TheCreators
 * before it allocates or registers.
 */
#include "framework/res/res_factory.h"

#include <vector>

#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"
#include "framework/res/kinds/asset_bundle_res.h"
#include "framework/res/kinds/asset_res.h"
#include "framework/res/kinds/hot_update_res.h"
#include "framework/res/kinds/internal_res.h"
#include "framework/res/kinds/url_res.h"

namespace Torvik {
namespace {

class ResCreatorWrap final : public ResFactory::IResCreatorWrap {
public:
    ResCreatorWrap(std::string key, ResFactory::ResCreator creator)
        : m_Key(std::move(key)), m_Creator(std::move(creator)) {}

    [[nodiscard]] bool CheckResType(std::string_view name) const override { return name.starts_with(m_Key); }
    IRes* CreateRes(std::string_view name) override { return m_Creator(name); }

private:
    std::string m_Key;
    ResFactory::ResCreator m_Creator;
};

// Answers for names that the bundle configuration lists, and takes the kind from the entry instead
// of from a prefix.
class AssetResCreatorWrap final : public ResFactory::IResCreatorWrap {
public:
    [[nodiscard]] bool CheckResType(std::string_view name) const override {
        return AssetDataTable::S().GetAssetData(name) != nullptr;
    }

    IRes* CreateRes(std::string_view name) override {
        // The entry is not checked for null here, so CheckResType must have accepted the same name
        // first.
        const std::int16_t type = AssetDataTable::S().GetAssetData(name)->assetType();
        // Only the three bundle kinds, 0 to 2, may come from the configuration. An entry of
        // another type gives null, and the prefixes are not tried after it.
        return type >= eResType::kAssetBundle && type <= eResType::kABScene ? ResFactory::Create(name, type) : nullptr;
    }
};

struct Creators {
    Creators() {
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S().setMaxCacheCount(20);
        ObjectPool<AssetRes>::S().setMaxCacheCount(40);
        ObjectPool<InternalRes>::S().setMaxCacheCount(40);
        ObjectPool<NetImageRes>::S().setMaxCacheCount(20);
        ObjectPool<LocalAudioRes>::S().setMaxCacheCount(5);

        // Built-in kinds go in first, so a creator registered later for the same prefix is asked
        // before them and overrides them.
        Add<InternalRes>();
        Add<NetImageRes>();
        Add<NetTextRes>();
        Add<HotUpdateRes>();
        Add<LocalAudioRes>();
    }

    template <class Kind>
    void Add() {
        byPrefix.push_back(std::make_unique<ResCreatorWrap>(std::string(Kind::kPrefix), &ResFactory::Allocate<Kind>));
    }

    // Kept apart from the prefix list so that no registration can get ahead of the configuration.
    AssetResCreatorWrap byConfiguration;
    std::vector<std::unique_ptr<ResFactory::IResCreatorWrap>> byPrefix;
};

Creators& TheCreators() {
    return RunLocal<Creators>();
}

}  // namespace

IRes* ResFactory::Create(std::string_view name) {
    Creators& creators = TheCreators();
    if (creators.byConfiguration.CheckResType(name)) return creators.byConfiguration.CreateRes(name);
    // The newest match wins. If "Foo:" is registered and then "Foo:Bar:", the name "Foo:Bar:x"
    // goes to the second; registered the other way round, "Foo:" would take both.
    for (auto wrap = creators.byPrefix.rbegin(); wrap != creators.byPrefix.rend(); ++wrap) {
        if ((*wrap)->CheckResType(name)) return (*wrap)->CreateRes(name);
    }
    Log::e("Not Find ResCreate For Res:{0}", name);
    return nullptr;
}

IRes* ResFactory::Create(std::string_view name, std::int16_t type) {
    // Its first use sets the limits of the pools.
    TheCreators();
    switch (type) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        case eResType::kInternal: return InternalRes::Allocate(name);
        case eResType::kNetImageRes: return NetImageRes::Allocate(name);
        case eResType::kHotUpdateRes: return HotUpdateRes::Allocate(name);
        default: Log::e("Invalid assetType :{0}", type); return nullptr;
    }
}

void ResFactory::RegisterResCreate(std::string key, ResCreator creator) {
    // An empty key is a prefix of every name, so it would hide all the creators registered before
    // it.
    if (key.empty() || !creator) return Log::e("Register InValid Creator.");
    RegisterResCreateWarp(std::make_unique<ResCreatorWrap>(std::move(key), std::move(creator)));
}

void ResFactory::RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap) {
    if (!wrap) return Log::e("Register InValid Wrap.");
    TheCreators().byPrefix.push_back(std::move(wrap));
}

}  // namespace Torvik
