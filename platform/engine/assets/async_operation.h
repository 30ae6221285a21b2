#pragma once

#include <memory>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/routine.h"

namespace Platform {

/// Work that ends on a later frame, never inside the call that starts it. It goes on when nobody holds it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    /// Also after a failure.
    [[nodiscard]] bool isDone() const { return m_Done; }
    /// From 0 to 1.
    [[nodiscard]] float progress() const { return m_Done ? 1 : m_Progress; }

protected:
    void setProgress(float progress) { m_Progress = progress; }
    void Finish() { m_Done = true; }

private:
    float m_Progress = 0;
    bool m_Done = false;
};

/// `co_await WaitFor(request)`.
Routine WaitFor(std::shared_ptr<const AsyncOperation> operation);

/// The load of an asset or of a bundle.
class AssetRequest final : public AsyncOperation {
public:
    /// Runs `load` at the start of the next frame.
    static std::shared_ptr<AssetRequest> Start(Delegate<AssetPtr<>()> load);

    /// Null until it is done, and when the load failed or gave no T.
    template <class T = Asset>
    [[nodiscard]] AssetPtr<T> asset() const {
        return std::dynamic_pointer_cast<T>(m_Asset);
    }

private:
    AssetPtr<> m_Asset;
};

}  // namespace Platform
