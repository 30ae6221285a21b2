#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"

namespace Torvik {

/// Shows the memory in use and the counts of resources on the screen, and warns of too much memory.
class MemoryMgr final : public TMonoSingleton<MemoryMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[App]/MemoryMgr";

    void Describe(Fields& fields) override;
    void Update() override;

    void Init();
    /// Logs an error, whatever the log's level, when the reserved memory or the heap in use has passed its limit: once,
    /// and again only after it has been seen between 70% of that limit and the limit.
    void MonitorMemorySize();
    static float ByteToM(std::int64_t byteCount);

    void setMaxMemoryUse(float megabytes) { m_Total.limit = megabytes; }
    void setMaxHeapMemoryUse(float megabytes) { m_Heap.limit = megabytes; }
    void setDisplayOnGUI(bool display) { m_DisplayOnGUI = display; }
    // Whether the last check found it above 70% of its limit.
    [[nodiscard]] bool isFreeMemory() const { return m_Total.isHigh; }
    [[nodiscard]] bool isFreeHeapMemory() const { return m_Heap.isHigh; }

private:
    struct Gauge {
        /// Whether an alarm is due.
        bool Check(float megabytes);

        float limit;
        bool isHigh = false;
        bool isReported = false;
    };

    Gauge m_Total{170};
    Gauge m_Heap{50};
    bool m_DisplayOnGUI = true;
};

}  // namespace Torvik
