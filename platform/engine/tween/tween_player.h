#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/core/run_local.h"
#include "platform/engine/tween/tween.h"

namespace Platform {

enum class TweenClock { Scaled, Unscaled };

/// When and how a tween plays: all of its state that is plain data.
struct TweenTiming {
    /// For a step of a sequence, from the sequence's start; otherwise on the tween's clock.
    double start = 0;
    double delay = 0;
    double duration = 0;
    int loops = 1;
    EaseCurve ease;
    TweenClock clock = TweenClock::Scaled;
    bool relative = false;

    bool begun = false;
    /// A step that has reached its end in this loop of its sequence.
    bool reported = false;
    /// Its loop, and for a sequence the eased time within it; negative before the first.
    std::int64_t loop = 0;
    double position = -1;
    /// The time on its clock that it was last advanced to.
    double advancedTo = -1;
    /// Where Join puts the next step.
    double joinAt = 0;

    [[nodiscard]] bool isEndless() const { return loops < 0; }
    /// Infinite for an endless one.
    [[nodiscard]] double end() const;
};

/// One tween, sequence or step. The records are pooled and never move.
struct TweenRecord {
    std::uint32_t index = 0;
    /// 0 once it has ended.
    std::uint64_t serial = 0;
    TweenTiming timing;
    bool completing = false;
    ObjectId target;
    TrackSlot track;
    Action onComplete;
    Action onUpdate;

    TweenRecord* sequence = nullptr;
    TweenRecord* firstStep = nullptr;
    TweenRecord* lastStep = nullptr;
    TweenRecord* previousStep = nullptr;
    TweenRecord* nextStep = nullptr;

    TweenRecord* previousInBucket = nullptr;
    TweenRecord* nextInBucket = nullptr;

    [[nodiscard]] bool isLive() const { return serial != 0; }
    [[nodiscard]] TweenRecord& root() { return sequence ? sequence->root() : *this; }
};

/// Owns and advances all tweens. Everyone but the engine uses it through tween.h.
///
/// Time is advanced from one completion to the next: first every tween is brought to that moment, then the callbacks
/// run. What they see and start therefore does not depend on where the frames fall.
class TweenPlayer {
public:
    TweenPlayer() = default;
    TweenPlayer(const TweenPlayer&) = delete;
    TweenPlayer& operator=(const TweenPlayer&) = delete;
    ~TweenPlayer();
    static TweenPlayer& S() { return RunLocal<TweenPlayer>(); }

    /// Brings the tweens on `clock` to that clock's present time.
    void Advance(TweenClock clock);

    TweenRecord& Start(const Object* target, double duration);
    [[nodiscard]] static Tween HandleOf(const TweenRecord& record) { return {record.index, record.serial}; }
    /// Null once it has ended.
    [[nodiscard]] TweenRecord* Find(Tween handle) const;
    /// The oldest tween of `target`, unless it was started after the tween with serial `newest`.
    [[nodiscard]] TweenRecord* FindOldest(const Object& target, std::uint64_t newest) const;
    [[nodiscard]] std::uint64_t newestSerial() const { return m_NewestSerial; }

    /// The tweens, sequences and steps that have not gone back to the pool.
    [[nodiscard]] std::size_t recordsInUse() const { return m_Records.size() - m_Free.size(); }

    void SetTarget(TweenRecord& record, ObjectId target);
    void SetClock(TweenRecord& record, TweenClock clock);
    void AddStep(TweenRecord& sequence, TweenRecord& step, double time);
    void Kill(TweenRecord& root);
    void Complete(TweenRecord& root);

    void SetDefaultEase(Ease ease) { m_DefaultEase = ease; }

private:
    [[nodiscard]] double Now(TweenClock clock) const;
    [[nodiscard]] double NextEnd(TweenClock clock) const;
    void AdvanceAllTo(TweenClock clock, double time);
    void Show(TweenRecord& root, double time);
    void Seek(TweenRecord& record, double time, double origin);
    void SeekSteps(TweenRecord& sequence, double position, double origin);
    void Report(TweenRecord& step, double time);
    void Rewind(TweenRecord& sequence);
    bool KillIfOrphaned(TweenRecord& record);
    void Finish(TweenRecord& root);
    void Sweep();
    void Recycle(TweenRecord& record);

    static constexpr std::size_t kBuckets = 512;

    std::vector<std::unique_ptr<TweenRecord>> m_Records;
    std::vector<TweenRecord*> m_Free;
    /// By clock, oldest first. Ended tweens, those that have become steps and those that moved to the other clock
    /// stay listed until the next sweep.
    std::array<std::vector<TweenRecord*>, 2> m_Playing;
    /// Whether the lists hold any of those.
    bool m_NeedsSweep = false;
    /// The tweens that have a target, chained by a hash of its id.
    std::array<TweenRecord*, kBuckets> m_Buckets{};
    /// By clock: the moment that callbacks are being run for.
    std::array<std::optional<double>, 2> m_Moment;
    std::uint64_t m_NewestSerial = 0;
    Ease m_DefaultEase = Ease::OutQuad;
};

}  // namespace Platform
