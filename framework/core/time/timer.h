#pragma once

#include <vector>

#include "framework/core/containers/binary_heap.h"
#include "framework/core/event/runner.h"
#include "framework/core/pool/object_pool.h"
#include "framework/core/singleton/mono_singleton.h"
#include "platform/base/time/date_time.h"

namespace Torvik {

/// Runs callbacks after a delay in seconds, on the real or the scaled clock, and sends OnDateUpdate within a minute of
/// midnight. A callback gets the number of its firing, from 1, and fires at most once in a frame; an exception from it
/// is logged. An entry ends with its callback's object. For the main thread.
class Timer final : public TMonoSingleton<Timer> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/Timer";
    /// The repeat count of an entry that fires until it is cancelled.
    static constexpr int kForever = -1;

    class TimeItem final : public IBinaryHeapElement, public ICacheAble, public ICacheType {
    public:
        /// An entry from the pool with an id that no other has had.
        static TimeItem& Allocate(Run<int> callback, double delayTime, int repeatCount);
        /// Null once the entry has gone back to the pool.
        static TimeItem* GetTimeItemByID(int id);

        /// A negative delay counts as 0.
        void Set(Run<int> callback, double delayTime, int repeatCount);
        void OnTimeTick();
        void Cancel();
        [[nodiscard]] bool NeedRepeat() const { return m_RepeatCount != 0; }
        [[nodiscard]] double DelayTime() const { return m_DelayTime; }

        [[nodiscard]] const Run<int>& callback() const { return m_Callback; }
        [[nodiscard]] int id() const { return m_ID; }
        [[nodiscard]] bool isEnable() const { return m_IsEnable; }
        /// When it is due.
        [[nodiscard]] double sortScore() const override { return m_SortScore; }
        void setSortScore(double dueTime) { m_SortScore = dueTime; }

        void OnCacheReset() override;
        void Recycle2Cache() override;

    private:
        Run<int> m_Callback;
        double m_DelayTime = 0;
        double m_SortScore = 0;
        int m_RepeatCount = 0;
        int m_CallbackTick = 0;
        int m_ID = -1;
        bool m_IsEnable = true;
    };

    /// Gives the entry's id, which is above 0. It fires `repeat` times, or once for 0.
    int Post2Really(Run<int> callback, double delay, int repeat = 1);
    int Post2Scale(Run<int> callback, double delay, int repeat = 1);
    /// Once, after the whole seconds that are left until that local time.
    int Post2Really(Run<int> callback, DateTime toTime);
    void Post2Really(TimeItem& item) { m_Real.Post(item); }
    void Post2Scale(TimeItem& item) { m_Scaled.Post(item); }

    /// False for an id that is unknown, or whose entry is over.
    bool Cancel(int id);

    /// Drops every pending entry.
    void ResetMgr();
    /// Reads both clocks.
    void StartMgr();
    void Dump() const {}
    /// The entries that are held, cancelled ones included.
    [[nodiscard]] int entryCount() const { return m_Real.heap.count() + m_Scaled.heap.count(); }

    /// As last read, which happens once in a frame. Delays count from here.
    [[nodiscard]] double currentUnScaleTime() const { return m_Real.now; }
    [[nodiscard]] double currentScaleTime() const { return m_Scaled.now; }

    void OnSingletonInit() override;
    void Update() override;
    void OnDestroy() override { ResetMgr(); }

private:
    /// The entries of one clock.
    struct Schedule {
        int Post(TimeItem& item);
        void FireDue();
        void Clear();

        BinaryHeap<TimeItem> heap{128, eBinaryHeapSortMode::kMin};
        double now = -1;
    };

    void CheckDate(int tick);

    Schedule m_Real;
    Schedule m_Scaled;
    int m_LastDay4Year = 0;
};

/// Collects timer ids, to cancel them together.
class TimerHelper {
public:
    void Add(int id) { m_TimeItemList.push_back(id); }
    void Clear();

private:
    std::vector<int> m_TimeItemList;
};

}  // namespace Torvik
