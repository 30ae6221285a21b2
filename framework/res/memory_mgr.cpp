/*
 * Measures memory for two separate purposes. Update only draws the figures, while the alarms
 * depend on calls to MonitorMemorySize. That method feeds one Gauge for the reserved memory and
 * one for the used heap, and each Gauge remembers whether it has already raised its alarm.
 */
#include "framework/res/memory_mgr.h"

#include "framework/core/log/log.h"
#include "framework/res/kinds/asset_bundle_res.h"
#include "framework/res/res_loader.h"
#include "framework/res/res_mgr.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/diagnostics/memory_use.h"
#include "platform/base/text/format.h"
#include "platform/engine/canvas/debug_overlay.h"

namespace Torvik {

void MemoryMgr::Describe(Fields& fields) {
    fields("m_MaxMemoryUse", m_Total.limit)("m_MaxHeapMemoryUse", m_Heap.limit)("m_DisplayOnGUI", m_DisplayOnGUI);
}

void MemoryMgr::Update() {
    // With the display off, nothing is measured here.
    if (!m_DisplayOnGUI) return;
    const MemoryUse use = MemoryUse::Measure();
    DebugOverlay::DrawTextField(
        Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(use.reserved), ByteToM(use.allocated)));
    DebugOverlay::DrawTextField(Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(use.heap), ByteToM(use.heapUsed)));
    DebugOverlay::DrawTextField(Format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(),
                                       ResMgr::S().totalResCount(), AssetBundleRes::activeCount()));
}

void MemoryMgr::Init() {
    Log::i("InitMrmoryMgr");
}

void MemoryMgr::MonitorMemorySize() {
    const MemoryUse use = MemoryUse::Measure();
    if (m_Total.Check(ByteToM(use.reserved))) {
        LogSink::Write(LogType::Error, Format("总内存超标告警 ！当前总内存使用量： {0}M", ByteToM(use.allocated)));
    }
    if (m_Heap.Check(ByteToM(use.heapUsed))) {
        LogSink::Write(LogType::Error, Format("堆内存超标告警 ！当前堆内存使用量： {0}M", ByteToM(use.heapUsed)));
    }
}

float MemoryMgr::ByteToM(std::int64_t byteCount) {
    return static_cast<float>(byteCount) / (1024 * 1024);
}

bool MemoryMgr::Gauge::Check(float megabytes) {
    constexpr float kHighShare = 0.7f;
    // For a limit of 170 this is true above about 119. At or below that the method returns early
    // and leaves isReported as it was.
    isHigh = megabytes > kHighShare * limit;
    if (!isHigh) return false;
    // With a limit of 170, readings of 180, 175, 150 and 171 give an alarm, none, none and an
    // alarm, because 150 clears isReported. A drop from 180 straight to 100 does not clear it, so
    // a following 180 stays silent.
    const bool wasReported = std::exchange(isReported, megabytes > limit);
    return isReported && !wasReported;
}

}  // namespace Torvik
