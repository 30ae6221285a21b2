/*
 * Keeps two schedules, one on unscaled and one on scaled time, each a min-heap of pooled entries
 * ordered by due time. A post takes an entry from the pool, gives it an id and puts it in a heap.
 * Update reads both clocks, then fires what is due, and each fired entry is posted again or goes
 * back to the pool. Cancelling finds the entry by id and only marks it; it leaves the heap once it
 * reaches the top.
 */
#include "framework/core/time/timer.h"

#include <algorithm>
#include <vector>

#include "framework/core/event/event_system.h"
#include "platform/base/time/clock.h"
#include "platform/engine/game_time.h"

namespace Torvik {
namespace {

constexpr double kDateCheckSeconds = 60;

/// The entries that are out of the pool, by id. Ids only grow, so the list stays sorted by appending, and its room
/// is kept: posting allocates nothing once the pool and the list have grown to what the game holds at once.
struct TimeItemIds {
    int last = 0;
    std::vector<std::pair<int, Timer::TimeItem*>> items;

    [[nodiscard]] auto Find(int id) {
        const auto found = std::ranges::lower_bound(items, id, {}, &std::pair<int, Timer::TimeItem*>::first);
        // The search stops at the first id that is not smaller, so it must be compared: with 3 and
        // 5 in the list, looking for 4 lands on 5 and counts as not found.
        return found != items.end() && found->first == id ? found : items.end();
    }
};

}  // namespace

Timer::TimeItem& Timer::TimeItem::Allocate(Run<int> callback, double delayTime, int repeatCount) {
    TimeItem& item = *ObjectPool<TimeItem>::S().Allocate();
    item.Set(std::move(callback), delayTime, repeatCount);

    auto& ids = RunLocal<TimeItemIds>();
    item.m_ID = ++ids.last;
    ids.items.emplace_back(item.m_ID, &item);
    return item;
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
    auto& ids = RunLocal<TimeItemIds>();
    const auto found = ids.Find(id);
    return found == ids.items.end() ? nullptr : found->second;
}

void Timer::TimeItem::Set(Run<int> callback, double delayTime, int repeatCount) {
    m_Callback = std::move(callback);
    // The comparison is false for NaN too, which thus becomes 0 and cannot upset the order of the
    // heap.
    m_DelayTime = delayTime > 0 ? delayTime : 0;
    m_RepeatCount = repeatCount;
    m_CallbackTick = 0;
}

void Timer::TimeItem::OnTimeTick() {
    if (m_Callback) ERunner::Run(m_Callback, ++m_CallbackTick);
    // Only positive counts go down: 1 reaches 0 and ends the entry, while -1 stays and repeats for
    // good.
    if (m_RepeatCount > 0) --m_RepeatCount;
}

void Timer::TimeItem::Cancel() {
    m_IsEnable = false;
    // FireDue looks at the callback again after firing, so an entry cancelled from within its own
    // callback is not posted again.
    m_Callback = nullptr;
}

void Timer::TimeItem::OnCacheReset() {
    auto& ids = RunLocal<TimeItemIds>();
    // Taking the id out of the list keeps an old id from reaching the entry once the pool has
    // handed it out again.
    if (const auto found = ids.Find(std::exchange(m_ID, -1)); found != ids.items.end()) ids.items.erase(found);
    Set(nullptr, 0, 0);
    setHeapIndex(0);
    m_IsEnable = true;
}

void Timer::TimeItem::Recycle2Cache() {
    ObjectPool<TimeItem>::S().Recycle(this);
}

int Timer::Schedule::Post(TimeItem& item) {
    item.setSortScore(now + item.DelayTime());
    heap.Insert(&item);
    return item.id();
}

void Timer::Schedule::FireDue() {
    while (TimeItem* item = heap.Top()) {
        // The due time must lie strictly before now. An entry with delay 0 that is posted again at
        // 10 is due at 10 and waits for a later reading; otherwise this loop would never end.
        if (item->isEnable() && item->sortScore() >= now) return;
        heap.Pop();
        item->OnTimeTick();
        if (item->callback() && item->NeedRepeat()) {
            // Counts from now, not from the missed due time: with a delay of 1, an entry due at 11
            // that fires at 13.5 is next due at 14.5, and the firings between are not made up.
            Post(*item);
        } else {
            item->Recycle2Cache();
        }
    }
}

void Timer::Schedule::Clear() {
    while (TimeItem* item = heap.Pop()) item->Recycle2Cache();
}

int Timer::Post2Really(Run<int> callback, double delay, int repeat) {
    return m_Real.Post(TimeItem::Allocate(std::move(callback), delay, repeat));
}

int Timer::Post2Scale(Run<int> callback, double delay, int repeat) {
    return m_Scaled.Post(TimeItem::Allocate(std::move(callback), delay, repeat));
}

int Timer::Post2Really(Run<int> callback, DateTime toTime) {
    // The division cuts towards zero: 90.9 seconds left become 90, and half a second past becomes
    // 0 without a warning.
    const std::int64_t seconds = (toTime - Clock::now()).ticks() / TimeSpan::kTicksPerSecond;
    if (seconds < 0) Log::w("Timer Set Pass Time...");
    return Post2Really(std::move(callback), static_cast<double>(seconds));
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (item) item->Cancel();
    return item != nullptr;
}

void Timer::ResetMgr() {
    m_Real.Clear();
    m_Scaled.Clear();
}

void Timer::StartMgr() {
    m_Real.now = Time::unscaledTime();
    m_Scaled.now = Time::time();
}

void Timer::OnSingletonInit() {
    ResetMgr();
    // Must come before the post below, whose due time is counted from the clock reading made here.
    StartMgr();
    m_LastDay4Year = Clock::now().dayOfYear();
    Post2Really({this, &Timer::CheckDate}, kDateCheckSeconds, kForever);
}

void Timer::Update() {
    StartMgr();
    m_Real.FireDue();
    m_Scaled.FireDue();
}

void Timer::CheckDate(int /*tick*/) {
    const int today = Clock::now().dayOfYear();
    // Tests for a different day, not a later one, so the step from day 365 to day 1 counts too.
    if (std::exchange(m_LastDay4Year, today) != today) EventSystem::S().Send(EngineEventID::OnDateUpdate);
}

void TimerHelper::Clear() {
    for (; !m_TimeItemList.empty(); m_TimeItemList.pop_back()) {
        // An id whose entry is over is simply not found, and without a timer the ids are just
        // dropped.
        if (const Ref<Timer> timer = Timer::Existing()) timer->Cancel(m_TimeItemList.back());
    }
}

}  // namespace Torvik
