#pragma once

#include <string_view>

#include "framework/res/res.h"

namespace Torvik {

class AssetBundleRes;
class AssetRes;
class InternalRes;

/// What a strategy may ask of its loader.
class IResLoader {
public:
    virtual ~IResLoader() = default;

    virtual bool Add2Load(std::string_view name, const ResListener& listener, bool lastOrder) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

/// Called by a loader after each resource and after the whole batch. The resource chooses the overload. The
/// synchronous ones follow a success; the asynchronous ones a failure too.
class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;

    virtual void OnAllTaskFinish(IResLoader& loader) = 0;
    virtual void OnSyncLoadFinish(IResLoader& loader, IRes& res) = 0;
    virtual void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) = 0;
    virtual void OnSyncLoadFinish(IResLoader& loader, AssetRes& res) = 0;
    virtual void OnSyncLoadFinish(IResLoader& loader, InternalRes& res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader& loader, IRes& res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader& loader, AssetRes& res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader& loader, InternalRes& res) = 0;
};

/// Does nothing, so that a subclass overrides only what it needs.
class AbstractResLoaderStrategy : public IResLoaderStrategy {
public:
    void OnAllTaskFinish(IResLoader&) override {}
    void OnSyncLoadFinish(IResLoader&, IRes&) override {}
    void OnSyncLoadFinish(IResLoader&, AssetBundleRes&) override {}
    void OnSyncLoadFinish(IResLoader&, AssetRes&) override {}
    void OnSyncLoadFinish(IResLoader&, InternalRes&) override {}
    void OnAsyncLoadFinish(IResLoader&, IRes&) override {}
    void OnAsyncLoadFinish(IResLoader&, AssetBundleRes&) override {}
    void OnAsyncLoadFinish(IResLoader&, AssetRes&) override {}
    void OnAsyncLoadFinish(IResLoader&, InternalRes&) override {}
};

class DefaultLoaderStrategy final : public AbstractResLoaderStrategy {};

/// Has the loader load every asset of each bundle that it loads.
class UILoaderStrategy final : public TSingleton<UILoaderStrategy>, public AbstractResLoaderStrategy {
public:
    using AbstractResLoaderStrategy::OnAsyncLoadFinish;
    using AbstractResLoaderStrategy::OnSyncLoadFinish;

    void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { AddAllAssets(loader, res); }
    void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { AddAllAssets(loader, res); }

private:
    static void AddAllAssets(IResLoader& loader, const AssetBundleRes& res);
};

}  // namespace Torvik
