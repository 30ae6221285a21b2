/*
 * Advances pooled tweens on two clocks and runs their callbacks. Advance moves a clock in rounds
 * from one end time to the next; in a round, AdvanceAllTo first shows the new values through Show
 * and Seek, then lets Finish end what is due. Seek applies an eased value to a track, or goes on
 * through SeekSteps to the steps of a sequence. Kill only marks records as ended, so pointers to
 * them stay usable while callbacks run, and Sweep returns them to the pool after the rounds.
 */
#include "platform/engine/tween/tween_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/game_time.h"

namespace Platform {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// How many completions in a row one advance follows. A longer chain loses its left-over time and goes on later.
constexpr int kLongestChain = 256;
/// How many loops of a sequence one advance plays out; earlier ones are skipped.
constexpr std::int64_t kMostLoopsCaughtUp = 64;

std::size_t IndexOf(TweenClock clock) {
    return static_cast<std::size_t>(clock);
}

// The lists keep stale entries until the next sweep, so the rounds ask this first.
bool PlaysOn(const TweenRecord& record, TweenClock clock) {
    return record.isLive() && !record.sequence && record.timing.clock == clock;
}

struct Place {
    std::int64_t loop;
    /// 0 to 1.
    double progress;
};

/// Where a tween is at `time`, which counts as its `start` does. kNever means the end.
Place PlaceAt(const TweenTiming& timing, double time) {
    // The end is the last loop at 1, not the next one at 0. Zero durations go this way too, which
    // keeps the line below from dividing by zero.
    if (time >= timing.end() || timing.duration <= 0) return {timing.isEndless() ? timing.loop : timing.loops - 1, 1};
    const double played = std::max(0.0, time - timing.start - timing.delay) / timing.duration;
    // With start 0, delay 1, duration 2 and 3 loops, time 6 gives 2.5 loops played: loop 2 at 0.5.
    auto loop = SaturatingCast<std::int64_t>(played);
    if (!timing.isEndless()) loop = std::min<std::int64_t>(loop, timing.loops - 1);
    return {loop, played - static_cast<double>(loop)};
}

}  // namespace

double TweenTiming::end() const {
    return isEndless() ? kNever : start + delay + duration * loops;
}

TweenPlayer::~TweenPlayer() {
    // What a callback has captured may use its own handles as it goes.
    for (const auto& record : m_Records) Kill(*record);
    Sweep();
}

// Takes a record from the pool, which grows by one if it is empty. Being the newest, the tween
// goes to the back of its list, which stays sorted by serial.
TweenRecord& TweenPlayer::Start(const Object* target, double duration) {
    if (m_Free.empty()) {
        m_Records.push_back(std::make_unique<TweenRecord>());
        m_Records.back()->index = static_cast<std::uint32_t>(m_Records.size() - 1);
        m_Free.reserve(m_Records.capacity());
        for (auto& playing : m_Playing) playing.reserve(m_Records.capacity());
        m_Free.push_back(m_Records.back().get());
    }
    TweenRecord& record = *m_Free.back();
    m_Free.pop_back();
    m_Playing[IndexOf(TweenClock::Scaled)].push_back(&record);

    // Serials are not reused, so a handle to the record's earlier tween no longer matches.
    record.serial = ++m_NewestSerial;
    // Replaces all timing state left from the last use. Within a callback, Now is the moment being
    // played, not the frame's time.
    record.timing = {.start = Now(TweenClock::Scaled), .duration = std::max(0.0, duration), .ease = {m_DefaultEase}};
    if (target) SetTarget(record, target->objectId());
    return record;
}

TweenRecord* TweenPlayer::Find(Tween handle) const {
    // Ended records have serial 0 too, so a default handle would otherwise match one.
    if (handle.m_Serial == 0 || handle.m_Index >= m_Records.size()) return nullptr;
    TweenRecord* record = m_Records[handle.m_Index].get();
    return record->serial == handle.m_Serial ? record : nullptr;
}

TweenRecord* TweenPlayer::FindOldest(const Object& target, std::uint64_t newest) const {
    const ObjectId id = target.objectId();
    TweenRecord* oldest = nullptr;
    for (TweenRecord* record = m_Buckets[id.number() % kBuckets]; record; record = record->nextInBucket) {
        if (record->target != id || record->serial > newest) continue;
        if (!oldest || record->serial < oldest->serial) oldest = record;
    }
    return oldest;
}

void TweenPlayer::SetTarget(TweenRecord& record, ObjectId target) {
    // Unlinks by the old id, so this must come before the new one is stored. Id 0 stands for no
    // target and is in no chain.
    if (const std::uint64_t old = record.target.number(); old != 0) {
        (record.previousInBucket ? record.previousInBucket->nextInBucket : m_Buckets[old % kBuckets]) =
            record.nextInBucket;
        if (record.nextInBucket) record.nextInBucket->previousInBucket = record.previousInBucket;
    }
    record.target = target;
    if (target.number() == 0) return;
    record.previousInBucket = nullptr;
    record.nextInBucket = std::exchange(m_Buckets[target.number() % kBuckets], &record);
    if (record.nextInBucket) record.nextInBucket->previousInBucket = &record;
}

void TweenPlayer::SetClock(TweenRecord& record, TweenClock clock) {
    if (record.sequence) return;
    if (record.timing.clock != clock) {
        // The old list drops it at the next sweep; the new one keeps the oldest first.
        std::vector<TweenRecord*>& playing = m_Playing[IndexOf(clock)];
        const auto older = [](std::uint64_t serial, const TweenRecord* other) { return serial < other->serial; };
        playing.insert(std::upper_bound(playing.begin(), playing.end(), record.serial, older), &record);
        m_NeedsSweep = true;
    }
    record.timing.clock = clock;
    record.timing.start = Now(clock);
}

void TweenPlayer::AddStep(TweenRecord& sequence, TweenRecord& step, double time) {
    // The last test keeps a sequence from being put into itself, directly or through a nested one,
    // which would make root() recurse without end.
    if (sequence.track.get() || step.sequence || &sequence.root() == &step) {
        throw std::logic_error("Only a sequence takes steps, and only steps that belong to no sequence");
    }
    step.sequence = &sequence;
    m_NeedsSweep = true;
    step.previousStep = std::exchange(sequence.lastStep, &step);
    (step.previousStep ? step.previousStep->nextStep : sequence.firstStep) = &step;
    step.timing.start = time;
    // An endless step would make the sequence's own duration infinite.
    if (step.timing.isEndless()) step.timing.loops = 1;
    // Needs the start and loops set above. A step at 1 with delay 0.5 and duration 2 ends at 3.5
    // and stretches a sequence of 3 to that.
    sequence.timing.duration = std::max(sequence.timing.duration, step.timing.end());
}

// Track, callbacks and step links stay until the sweep, so a tween may be killed from its own
// callback.
void TweenPlayer::Kill(TweenRecord& root) {
    root.serial = 0;
    m_NeedsSweep = true;
    SetTarget(root, {});
    for (TweenRecord* step = root.firstStep; step; step = step->nextStep) Kill(*step);
}

void TweenPlayer::Complete(TweenRecord& root) {
    // Asked again by one of its own callbacks: it is at its end already.
    if (!std::exchange(root.completing, true)) Show(root, kNever);
    Finish(root);
}

// With the present at 1.0, a tween ending at 0.4 whose callback starts one of 0.3 gives rounds at
// 0.4, 0.7 and 1.0.
void TweenPlayer::Advance(TweenClock clock) {
    const double present = Now(clock);
    for (int chain = 1; chain <= kLongestChain; ++chain) {
        const double time = chain < kLongestChain ? std::min(NextEnd(clock), present) : present;
        const std::uint64_t newestBefore = m_NewestSerial;
        AdvanceAllTo(clock, time);
        // Tweens started in the last round have not been shown yet and need another.
        if (time == present && m_NewestSerial == newestBefore) break;
    }
    m_Moment[IndexOf(clock)].reset();
    // Only now, since the rounds hold references to records that a new tween could otherwise take
    // over.
    Sweep();
}

double TweenPlayer::Now(TweenClock clock) const {
    if (const std::optional<double>& moment = m_Moment[IndexOf(clock)]) return *moment;
    return clock == TweenClock::Scaled ? Time::time() : Time::unscaledTime();
}

double TweenPlayer::NextEnd(TweenClock clock) const {
    double next = kNever;
    for (const TweenRecord* record : m_Playing[IndexOf(clock)]) {
        if (PlaysOn(*record, clock)) next = std::min(next, record->timing.end());
    }
    return next;
}

void TweenPlayer::AdvanceAllTo(TweenClock clock, double time) {
    m_Moment[IndexOf(clock)] = time;
    // Tweens that callbacks start wait for the next round. They may grow the list, so it is indexed.
    const std::vector<TweenRecord*>& playing = m_Playing[IndexOf(clock)];
    const std::size_t count = playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& record = *playing[i];
        // Another round at the same moment must not update a tween twice.
        if (!PlaysOn(record, clock) || time <= record.timing.advancedTo) continue;
        record.timing.advancedTo = time;
        Show(record, time);
    }
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& record = *playing[i];
        if (PlaysOn(record, clock) && record.timing.end() <= time) Finish(record);
    }
}

void TweenPlayer::Show(TweenRecord& root, double time) {
    if (KillIfOrphaned(root) || time < root.timing.start + root.timing.delay) return;
    if (!Guarded([&] { Seek(root, time, 0); })) Kill(root);
}

/// `time` counts as the record's `start` does, from `origin` on the tween's clock.
void TweenPlayer::Seek(TweenRecord& record, double time, double origin) {
    TweenTiming& timing = record.timing;
    const Place place = PlaceAt(timing, time);
    const float eased = timing.ease(static_cast<float>(place.progress));

    if (Track* track = record.track.get()) {
        if (!std::exchange(timing.begun, true)) track->Begin(timing.relative);
        track->Apply(eased);
    } else {
        const auto loopStart = [&] {
            return origin + timing.start + timing.delay + static_cast<double>(timing.loop) * timing.duration;
        };
        timing.begun = true;
        // From loop 0 to loop 100, say, 36 to 99 are played out and 100 is then shown in part.
        timing.loop = std::clamp(timing.loop, place.loop - kMostLoopsCaughtUp, place.loop);
        for (; timing.loop < place.loop && record.isLive(); ++timing.loop) {
            SeekSteps(record, timing.duration, loopStart());
            Rewind(record);
        }
        // The ease works in float; a linear one is bypassed to keep the precision of double.
        const double progress = timing.ease.ease == Ease::Linear ? place.progress : eased;
        SeekSteps(record, std::clamp(progress, 0.0, 1.0) * timing.duration, loopStart());
    }
    if (record.isLive()) record.onUpdate();
}

void TweenPlayer::SeekSteps(TweenRecord& sequence, double position, double origin) {
    const double previous = std::exchange(sequence.timing.position, position);
    // A sequence's own ease may swing back, and the earlier step must then have the last word.
    const bool forwards = position >= previous;
    for (TweenRecord* step = forwards ? sequence.firstStep : sequence.lastStep; step && step->isLive();
         step = forwards ? step->nextStep : step->previousStep) {
        if (KillIfOrphaned(*step)) return;
        const TweenTiming& timing = step->timing;
        // Going from 1 to 3, a step from 0 to 1 is over and one from 4 is ahead, so both are
        // skipped; one from 1 to 2 is brought to its end.
        const bool wasOver = timing.end() <= std::min(previous, position);
        const bool isAhead = timing.start + timing.delay > std::max(previous, position);
        if (wasOver || isAhead) continue;

        Seek(*step, position, origin);
        if (step->isLive() && position >= timing.end()) Report(*step, origin + timing.end());
    }
}

// Runs a step's onComplete once in a loop of its sequence, as of the time it ended. That time is
// capped at Now, since an ease or Complete can reach the step's end early.
void TweenPlayer::Report(TweenRecord& step, double time) {
    if (std::exchange(step.timing.reported, true) || !step.onComplete) return;
    const TweenClock clock = step.root().timing.clock;
    std::optional<double>& moment = m_Moment[IndexOf(clock)];
    const std::optional<double> outer = std::exchange(moment, std::min(time, Now(clock)));
    Guarded(step.onComplete);
    moment = outer;
}

void TweenPlayer::Rewind(TweenRecord& sequence) {
    // Below 0, so that a step of no length at 0 counts as not yet played.
    sequence.timing.position = -1;
    // Last to first, so that where steps share a property the first one's start value remains.
    for (TweenRecord* step = sequence.lastStep; step && step->isLive(); step = step->previousStep) {
        if (KillIfOrphaned(*step)) return;
        step->timing.reported = false;
        step->timing.loop = 0;
        // A track that has not begun has no start value to go back to.
        if (Track* track = step->track.get(); track && step->timing.begun) track->Apply(0);
        Rewind(*step);
    }
}

bool TweenPlayer::KillIfOrphaned(TweenRecord& record) {
    const bool orphaned = record.target.number() != 0 && !record.target.isAlive();
    if (orphaned) Kill(record.root());
    return orphaned;
}

void TweenPlayer::Finish(TweenRecord& root) {
    if (!root.isLive() || KillIfOrphaned(root)) return;
    // Killed before the callback, which thus finds its own handle ended and cannot finish the
    // tween again.
    Kill(root);
    Guarded(root.onComplete);
}

void TweenPlayer::Sweep() {
    if (!std::exchange(m_NeedsSweep, false)) return;
    const std::size_t firstFreed = m_Free.size();
    for (const TweenClock clock : {TweenClock::Scaled, TweenClock::Unscaled}) {
        std::vector<TweenRecord*>& playing = m_Playing[IndexOf(clock)];
        auto kept = playing.begin();
        for (TweenRecord* record : playing) {
            // A step belongs to its sequence, and one that moved to the other clock to that clock's list.
            if (record->sequence || record->timing.clock != clock) continue;
            if (record->isLive()) {
                *kept++ = record;
            } else {
                m_Free.push_back(record);
            }
        }
        playing.erase(kept, playing.end());
    }
    // The list grows by the steps of each sequence that is recycled.
    for (std::size_t i = firstFreed; i < m_Free.size(); ++i) Recycle(*m_Free[i]);
}

void TweenPlayer::Recycle(TweenRecord& record) {
    // The steps' own links are still needed here; they are cleared when the loop in Sweep reaches
    // them. Serial and target were cleared by Kill.
    for (TweenRecord* step = record.firstStep; step; step = step->nextStep) m_Free.push_back(step);
    record.sequence = record.firstStep = record.lastStep = record.previousStep = record.nextStep = nullptr;
    record.completing = false;
    record.track.Reset();
    record.onComplete = nullptr;
    record.onUpdate = nullptr;
}

}  // namespace Platform
