#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/res/res.h"

namespace Torvik {

/// What all kinds of resource share: the state, the listeners and the release at the last reference.
class AbstractRes : public IRes, public RefCounter, public ICacheAble {
public:
    AbstractRes() = default;
    explicit AbstractRes(std::string name) : m_Name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const final { return m_Name; }
    [[nodiscard]] eResState resState() const final { return m_ResState; }
    void setResState(eResState state) final;
    [[nodiscard]] const AssetPtr<>& asset() const final { return m_Asset; }
    void setAsset(AssetPtr<> asset) final { m_Asset = std::move(asset); }
    [[nodiscard]] const Value& rawAsset() const override { return m_RawAsset; }
    [[nodiscard]] float progress() const final;

    void RegisteResListener(const ResListener& listener) final { Register(m_ResListener, listener); }
    void UnRegisteResListener(const ResListener& listener) final { UnRegister(m_ResListener, listener); }
    void LoaderRegisteListener(const ResListener& listener) final { Register(m_LoaderListener, listener); }
    void LoaderUnRegisteListener(const ResListener& listener) final { UnRegister(m_LoaderListener, listener); }

    bool UnloadImage(bool /*flag*/) override { return false; }
    bool LoadSync() override { return false; }
    void LoadAsync() override {}
    [[nodiscard]] std::span<const std::string> GetDependResList() const override { return {}; }
    [[nodiscard]] bool IsDependResLoadFinish() const final;
    bool ReleaseRes() final;

    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;

    Routine StartIEnumeratorTask(Action finishCallback) override;
    void Recycle2Cache() override {}
    void OnCacheReset() override;

protected:
    /// Names a resource that has come from its pool. A kind overrides it to read what the name says.
    virtual void setName(std::string_view name) { m_Name = name; }
    void setRawAsset(Value rawAsset) { m_RawAsset = std::move(rawAsset); }

    /// Asked only while it is loading.
    [[nodiscard]] virtual float CalculateProgress() const { return 0; }
    /// Lets the asset go.
    virtual void OnReleaseRes() {}
    void OnZeroRef() override { ReleaseRes(); }

    [[nodiscard]] bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    /// Goes back to kWaiting and tells the listeners of a failure.
    void OnResLoadFaild();
    void HoldDependRes() const;
    void UnHoldDependRes() const;

private:
    struct Registration {
        ResListener listener;
        /// How many loads had ended when it was made, so that a retry's listener is not told the old result.
        std::uint64_t round;
    };
    using Listeners = std::vector<Registration>;

    void Register(Listeners& listeners, const ResListener& listener);
    static void UnRegister(Listeners& listeners, const ResListener& listener);
    void NotifyResEvent(bool result);

    std::string m_Name;
    eResState m_ResState = eResState::kWaiting;
    AssetPtr<> m_Asset;
    Value m_RawAsset;
    Listeners m_ResListener;
    Listeners m_LoaderListener;
    std::uint64_t m_Round = 0;
};

/// Makes a kind come from its own pool and go back there: `class FooRes : public PooledRes<FooRes>`.
template <class Kind, class Base = AbstractRes>
class PooledRes : public Base {
public:
    /// The pool owns it. Null only if the pool has been given a creation limit.
    static Kind* Allocate(std::string_view name) {
        Kind* res = ObjectPool<Kind>::S().Allocate();
        if (res) static_cast<PooledRes*>(res)->setName(name);
        return res;
    }

    void Recycle2Cache() override { ObjectPool<Kind>::S().Recycle(static_cast<Kind*>(this)); }
};

}  // namespace Torvik
