#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/core/pool/object_pool.h"
#include "framework/core/pool/ref_counter.h"
#include "platform/base/values/value.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/routine.h"

namespace Torvik {

class IRes;
class IResLoader;
class IResLoaderStrategy;

enum class eResState : std::int16_t { kWaiting = 0, kLoading = 1, kReady = 2, kDisposing = 4 };

constexpr bool isReady(eResState state) {
    return state == eResState::kReady;
}

/// The kinds of resource, as the bundle configuration stores them.
struct eResType {
    enum : std::int16_t { kAssetBundle, kABAsset, kABScene, kInternal, kNetImageRes, kHotUpdateRes };
};

/// Told once how a load has ended.
using ResListener = Delegate<void(bool result, IRes& res)>;

/// Work that waits its turn in a queue of routines.
class IEnumeratorTask {
public:
    virtual ~IEnumeratorTask() = default;

    /// The routine calls `finishCallback` exactly once, when it ends.
    virtual Routine StartIEnumeratorTask(Action finishCallback) = 0;
};

class IEnumeratorTaskMgr {
public:
    virtual ~IEnumeratorTaskMgr() = default;

    /// The task must live until its routine has ended. Null is ignored.
    virtual void PostIEnumeratorTask(IEnumeratorTask* task) = 0;
};

/// A named, counted thing that knows how to load one asset and how to let it go. Clients reach it through a ResLoader;
/// once nobody holds it, it is swept and reused under another name.
class IRes : public Object, public virtual IRefCounter, public ICacheType, public IEnumeratorTask {
public:
    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual eResState resState() const = 0;
    /// kReady tells the listeners of a success.
    virtual void setResState(eResState state) = 0;
    [[nodiscard]] virtual const AssetPtr<>& asset() const = 0;
    virtual void setAsset(AssetPtr<> asset) = 0;
    /// What it has loaded if that is no asset, such as a downloaded text.
    [[nodiscard]] virtual const Value& rawAsset() const = 0;
    /// From 0 to 1.
    [[nodiscard]] virtual float progress() const = 0;

    /// Null when the asset is missing or no T.
    template <class T>
    [[nodiscard]] AssetPtr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset());
    }

    // A listener is called at once if the resource is ready. Those of clients are called before those of loaders.
    virtual void RegisteResListener(const ResListener& listener) = 0;
    virtual void UnRegisteResListener(const ResListener& listener) = 0;
    virtual void LoaderRegisteListener(const ResListener& listener) = 0;
    virtual void LoaderUnRegisteListener(const ResListener& listener) = 0;

    /// Whether ResLoader::UnloadImage should let it go. `flag` asks it to unload what was taken from it as well.
    virtual bool UnloadImage(bool flag) = 0;
    /// False also when it is loading or loaded already.
    virtual bool LoadSync() = 0;
    virtual void LoadAsync() = 0;
    /// The resources that have to be ready before this one loads.
    [[nodiscard]] virtual std::span<const std::string> GetDependResList() const = 0;
    [[nodiscard]] virtual bool IsDependResLoadFinish() const = 0;
    /// Lets the asset go whoever holds it. False while it is loading.
    virtual bool ReleaseRes() = 0;

    // Call the strategy's overload for this kind.
    virtual void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;
    virtual void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;
};

}  // namespace Torvik
