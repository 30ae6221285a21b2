/*
 * Implements the tween handles, which own nothing and look up their record in the TweenPlayer on
 * every call. The setters go through Edit, which changes the record if it still exists and returns
 * the handle for chaining. Append, Join and Insert hand a step to the player with its place in the
 * sequence. The free functions start records, or find and end them by target.
 */
#include "platform/engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "platform/engine/tween/tween_player.h"

namespace Platform {
namespace {

// When the record is gone the change is skipped without an error, so chained calls on an ended
// tween do nothing.
template <class Change>
Tween Edit(Tween tween, Change change) {
    if (TweenRecord* record = TweenPlayer::S().Find(tween)) change(*record);
    return tween;
}

// Acts on the root, so ending one step ends the whole sequence that holds it.
void End(TweenPlayer& player, TweenRecord& record, bool complete) {
    complete ? player.Complete(record.root()) : player.Kill(record.root());
}

}  // namespace

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    return Edit(*this, [&](TweenRecord& record) { record.timing.ease = {ease, amplitude, period}; });
}

Tween Tween::SetDelay(float delay) const {
    return Edit(*this, [&](TweenRecord& record) { record.timing.delay = std::max(0.f, delay); });
}

Tween Tween::SetLoops(int loops) const {
    // 0 loops count as 1; negative numbers are passed on as they are.
    return Edit(*this, [&](TweenRecord& record) { record.timing.loops = loops == 0 ? 1 : loops; });
}

Tween Tween::SetRelative() const {
    return Edit(*this, [](TweenRecord& record) { record.timing.relative = true; });
}

Tween Tween::SetUnscaled() const {
    return Edit(*this, [](TweenRecord& record) { TweenPlayer::S().SetClock(record, TweenClock::Unscaled); });
}

Tween Tween::SetTarget(const Object& target) const {
    return Edit(*this, [&](TweenRecord& record) {
        // A number of 0 means no target. A target can be given once, so this throws for tweens
        // that were started with one.
        if (record.target.number() != 0) throw std::logic_error("The tween has a target already");
        TweenPlayer::S().SetTarget(record, target.objectId());
    });
}

Tween Tween::OnComplete(Action callback) const {
    return Edit(*this, [&](TweenRecord& record) { record.onComplete = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return Edit(*this, [&](TweenRecord& record) { record.onUpdate = std::move(callback); });
}

Tween Tween::Append(Tween step) const {
    // Moves the joining point to the sequence's present end: with a duration of 2, the step is
    // added at 2.
    Edit(*this, [](TweenRecord& sequence) { sequence.timing.joinAt = sequence.timing.duration; });
    return Join(step);
}

Tween Tween::Join(Tween step) const {
    return Edit(*this, [&](TweenRecord& sequence) {
        // Both lookups must succeed, or nothing is added.
        Edit(step, [&](TweenRecord& added) { TweenPlayer::S().AddStep(sequence, added, sequence.timing.joinAt); });
    });
}

Tween Tween::Insert(float time, Tween step) const {
    return Edit(*this, [&](TweenRecord& sequence) {
        // Uses its own time and leaves joinAt unread; times before the start count as 0.
        Edit(step, [&](TweenRecord& added) { TweenPlayer::S().AddStep(sequence, added, std::max(0.f, time)); });
    });
}

Tween Tween::AppendInterval(float interval) const {
    return Append(Tweens::Delay(interval));
}

Tween Tween::AppendCallback(Action callback) const {
    // Checked first, because a delay started for a sequence that has ended would join nothing and
    // run the callback on its own.
    return isActive() ? Append(Tweens::Delay(0).OnComplete(std::move(callback))) : *this;
}

void Tween::Kill(bool complete) const {
    Edit(*this, [&](TweenRecord& record) { End(TweenPlayer::S(), record, complete); });
}

bool Tween::isActive() const {
    const TweenRecord* record = TweenPlayer::S().Find(*this);
    // A tween whose target has died counts as inactive even while its record is still there.
    return record && (record->target.number() == 0 || record->target.isAlive());
}

namespace Tweens {

// Returns the record's track beside the handle, so that the caller can fill it; Delay uses the
// handle alone.
Detail::NewTween Detail::Start(const Object* target, float duration) {
    TweenRecord& record = TweenPlayer::S().Start(target, duration);
    return {TweenPlayer::HandleOf(record), record.track};
}

Tween Delay(float duration) {
    return Detail::Start(nullptr, duration).handle.SetEase(Ease::Linear);
}

// A sequence is a tween of no length and no target, to which steps are added.
Tween Sequence() {
    return Delay(0);
}

// Looks for the oldest tween again on each round, because completing one may run callbacks that
// end others. The serial noted beforehand bounds the search, so tweens that keep starting new ones
// can't hold the loop.
void Kill(const Object& target, bool complete) {
    TweenPlayer& player = TweenPlayer::S();
    // Tweens that the completions start are left to run.
    const std::uint64_t newest = player.newestSerial();
    while (TweenRecord* record = player.FindOldest(target, newest)) End(player, *record, complete);
}

bool IsTweening(const Object& target) {
    // The largest serial puts no bound on the search, so a tween of any age counts.
    return TweenPlayer::S().FindOldest(target, std::numeric_limits<std::uint64_t>::max()) != nullptr;
}

void SetDefaultEase(Ease ease) {
    TweenPlayer::S().SetDefaultEase(ease);
}

}  // namespace Tweens
}  // namespace Platform
