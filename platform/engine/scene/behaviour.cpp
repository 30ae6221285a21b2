/*
 * Carries a behaviour through waking, enabling, disabling and destruction. The switch and
 * destruction both go through Refresh, which compares what should hold now with the flags and
 * calls the hooks for the difference.
 */
#include "platform/engine/scene/behaviour.h"

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/world.h"

namespace Platform {

void Behaviour::setEnabled(bool enabled) {
    m_Enabled = enabled;
    Refresh();
}

void Behaviour::Destroy() {
    if (m_Dying) return;
    // The hooks run before Expire and Discard, so they still find the behaviour on its node.
    RunDestroyHooks();
    Expire();
    m_Node->Discard(*this);
}

Ref<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
    if (m_Dying || !m_Node->activeInHierarchy()) {
        LogSink::Write(LogType::Error, "A routine cannot start on the inactive node " + m_Node->name());
        return nullptr;
    }
    m_HasRoutines = true;
    return World::S().routines().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false)) World::S().routines().StopAll(*this);
}

void Behaviour::DescribeAll(Fields& fields) {
    fields("enabled", m_Enabled);
    Describe(fields);
}

void Behaviour::Refresh() {
    // Asked anew at each use, because Awake may have deactivated or destroyed it.
    const auto isActive = [this] { return !m_Dying && m_Node->activeInHierarchy(); };
    if (!m_Awake && isActive()) {
        m_Awake = true;
        Guarded([this] { Awake(); });
    }
    if (!isActive()) StopAllRoutines();

    const bool shouldRun = m_Enabled && isActive();
    // The flag changes before the hook runs, so a Refresh from inside the hook does not repeat it.
    if (std::exchange(m_Running, shouldRun) == shouldRun) return;
    if (shouldRun && !m_Started) World::S().QueueFirstFrame(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Behaviour::RunDestroyHooks() {
    if (std::exchange(m_Dying, true)) return;
    // With m_Dying set, this stops the routines and calls OnDisable if it was running.
    Refresh();
    if (m_Awake) Guarded([this] { OnDestroy(); });
}

}  // namespace Platform
