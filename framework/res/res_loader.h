#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/res/res.h"
#include "framework/res/res_loader_strategy.h"

namespace Torvik {

/// One client's way to assets. It holds one reference on each resource that it is asked for, and on their
/// dependencies, and gives them all back when its handle lets go of it, which may happen inside its own listeners.
///
///     Pooled<ResLoader> m_Loader = ResLoader::Allocate("EffectMgr");
///     const AssetPtr<Template> glow = m_Loader->LoadSync<Template>("Glow");
class ResLoader final : public Object, public IResLoader, public ICacheAble, public ICacheType {
public:
    /// `name` labels it in dumps. A strategy must outlive the handle.
    [[nodiscard]] static Pooled<ResLoader> Allocate(std::string_view name = {}, IResLoaderStrategy* strategy = nullptr);

    /// Acquires a resource and queues it, last or first; its dependencies are queued last, before that. False, with an
    /// error, for a name of no kind, whose listener is never called, and for one that depends on itself, which fails.
    bool Add2Load(std::string_view name, const ResListener& listener = {}, bool lastOrder = true) override;
    /// From the last name to the first.
    void Add2Load(std::span<const std::string> names);

    /// Loads what is queued. What cannot be loaded at once, or is loading already, is left out.
    void LoadSync();
    /// Queues the name and loads. Null after a failure.
    AssetPtr<> LoadSync(std::string_view name);
    /// Null also for an asset that is no T.
    template <class T>
    AssetPtr<T> LoadSync(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadSync(name));
    }

    /// Loads what is queued, dependencies first. `listener` replaces any earlier one, and is called when each
    /// resource has been loaded, has failed or has been released: at once, if there is nothing to wait for.
    void LoadAsync(Action listener = {});
    /// From 0 to 1; it is 1 as soon as nothing waits for its turn.
    [[nodiscard]] float progress() const;
    [[nodiscard]] bool IsAllResLoadSuccess() const;

    /// Releasing the last resource of the queue drops the listener of LoadAsync.
    void ReleaseRes(std::string_view name);
    void ReleaseRes(std::span<const std::string> names);
    /// Drops every listener. Does nothing while the application quits.
    void ReleaseAllRes() override;
    /// Releases the bundles, and with `flag` what has been loaded from them.
    void UnloadImage(bool flag) override;
    void Dispose() { ReleaseAllRes(); }

    /// For a loader that no handle holds.
    void Recycle2Cache() override { ObjectPool<ResLoader>::S().Recycle(this); }
    void OnCacheReset() override;

    static int activeResLoaderCount();
    static void DumpAllResLoaderState();
    /// Logs the names that it holds.
    void Dump() const;
    /// What it holds, in the order of acquisition.
    [[nodiscard]] std::span<const Ref<IRes>> held() const { return m_ResArray; }

private:
    using ResList = std::vector<Ref<IRes>>;

    struct CallBackWrap {
        ResListener m_Listener;
        Ref<IRes> m_Res;
    };

    [[nodiscard]] IRes* FindHeld(std::string_view name) const;
    bool Acquire(IRes& res, bool lastOrder, std::vector<const IRes*>& dependents);
    void Release(IRes& res);
    void DropClientListeners(const IRes& res);

    void Advance();
    void StartLoad(IRes& res);
    void GiveUp(IRes& res);
    void OnResLoadFinish(bool result, IRes& res);
    void EndBatch();

    [[nodiscard]] std::size_t loadingCount() const { return m_WaitLoadList.size() + m_InFlight.size(); }
    [[nodiscard]] ResListener loaderListener() { return {this, &ResLoader::OnResLoadFinish}; }
    [[nodiscard]] IResLoaderStrategy& strategy() const;

    std::string m_LoaderName;
    IResLoaderStrategy* m_Strategy = nullptr;

    /// All that it holds, in the order of acquisition.
    ResList m_ResArray;
    ResList m_WaitLoadList;
    ResList m_InFlight;
    std::vector<CallBackWrap> m_CallbackRecardList;

    Action m_Listener;
    bool m_IsBatchRunning = false;
    /// Whether the running batch has had to wait for any resource.
    bool m_HasLoaded = false;
};

}  // namespace Torvik
