#pragma once

#include <algorithm>
#include <memory>

#include "framework/res/abstract_res.h"
#include "framework/res/res_loader_strategy.h"
#include "platform/engine/assets/async_operation.h"

namespace Torvik {

/// A kind whose asynchronous load is a routine in the manager's queue. The load fails if nobody holds the resource
/// when its turn comes or when it ends.
class QueuedRes : public AbstractRes {
public:
    void LoadAsync() override;
    Routine StartIEnumeratorTask(Action finishCallback) final;

protected:
    /// Whether a load may start now.
    [[nodiscard]] virtual bool CanLoad() const { return CheckLoadAble() && !name().empty(); }
    /// Sets the asset or the raw asset, or logs why it cannot.
    virtual Routine Fetch() = 0;
    /// Ends a load as ready or as failed, by whether it has brought anything, and tells which.
    bool EndLoad();

    void OnReleaseRes() override;

    /// `name` without as many characters as `prefix` has.
    static std::string_view WithoutPrefix(std::string_view name, std::string_view prefix) {
        return name.substr(std::min(name.size(), prefix.size()));
    }
};

/// A kind whose asset the engine loads, either at once or through a request.
class BaseRes : public QueuedRes {
public:
    bool LoadSync() override;

protected:
    /// Null for an asset that cannot be had.
    virtual AssetPtr<> LoadNow() = 0;
    virtual std::shared_ptr<AssetRequest> Request() = 0;
    virtual void LogFailure() const = 0;
    /// The asset has arrived, and the listeners have yet to be told.
    virtual void OnLoaded() {}

    Routine Fetch() override;
    [[nodiscard]] float CalculateProgress() const final { return m_Request ? m_Request->progress() : 0; }

private:
    void Take(AssetPtr<> loaded);

    std::shared_ptr<AssetRequest> m_Request;
};

/// A pooled BaseRes for which the loader strategies have overloads of their own.
template <class Kind>
class EngineRes : public PooledRes<Kind, BaseRes> {
public:
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) final {
        strategy.OnSyncLoadFinish(loader, static_cast<Kind&>(*this));
    }

    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) final {
        strategy.OnAsyncLoadFinish(loader, static_cast<Kind&>(*this));
    }
};

}  // namespace Torvik
