/*
 * Turns input that arrives at any moment into a state that stays fixed for a whole frame. The Feed
 * functions and ReleaseAll only append to one queue. BeginFrame copies the held switches to
 * heldBefore, then applies queued events in order until one has to wait for the next frame. The
 * queries compare the two sets, so down and up are differences between two frames.
 */
#include "platform/engine/input/input.h"

#include <bitset>
#include <vector>

#include "platform/base/core/run_local.h"

namespace Platform::Input {
namespace {

/// The pointer's button is kept as one more key.
constexpr auto kPointer = static_cast<std::size_t>(KeyCode::Count);
using Switches = std::bitset<kPointer + 1>;

struct Event {
    enum class Kind { Press, Release, Move, ReleaseAll };

    Kind kind;
    std::size_t key = kPointer;
    Vector2 position{0};
};

struct State {
    State() { queue.reserve(64); }

    /// False leaves the event, and all after it, to the next frame.
    bool Apply(const Event& event) {
        // What has already changed in this frame. When a press and a release of one key are fed
        // together, the press sets its bit here, the release then finds it set and waits, and the
        // key is held for one full frame.
        const Switches changed = held ^ heldBefore;
        if (event.kind == Event::Kind::ReleaseAll) {
            if (changed.any()) return false;
            // Must be read before the reset clears it. Only a pointer that was held counts as
            // cancelled.
            cancelled = held[kPointer];
            held.reset();
            return true;
        }
        // Nor does the pointer move on in the frame of a press or a release, which must be seen where it happened.
        if (changed[event.key]) return false;
        // Key events carry no real position, so they must not overwrite the pointer's.
        if (event.key == kPointer) position = event.position;
        if (event.kind != Event::Kind::Move) held[event.key] = event.kind == Event::Kind::Press;
        return true;
    }

    std::vector<Event> queue;
    Switches held;
    Switches heldBefore;
    Vector2 position{0};
    bool cancelled = false;
    bool multiTouch = true;
};

State& S() {
    return RunLocal<State>();
}

bool IsKey(KeyCode key) {
    // Count has to be kept out, because its index is the pointer's own switch.
    return key > KeyCode::None && key < KeyCode::Count;
}

bool WasHeld(KeyCode key) {
    return IsKey(key) && S().heldBefore[static_cast<std::size_t>(key)];
}

Event::Kind ChangeTo(bool held) {
    return held ? Event::Kind::Press : Event::Kind::Release;
}

}  // namespace

bool keyHeld(KeyCode key) {
    return IsKey(key) && S().held[static_cast<std::size_t>(key)];
}

bool keyDown(KeyCode key) {
    return keyHeld(key) && !WasHeld(key);
}

bool keyUp(KeyCode key) {
    return !keyHeld(key) && WasHeld(key);
}

bool pointerHeld() {
    return S().held[kPointer];
}

bool pointerDown() {
    return pointerHeld() && !S().heldBefore[kPointer];
}

bool pointerUp() {
    return !pointerHeld() && S().heldBefore[kPointer];
}

bool pointerCancelled() {
    return S().cancelled;
}

Vector2 pointerPosition() {
    return S().position;
}

int touchCount() {
    // The frame of the release still counts, so that the end of a touch can be reported.
    return pointerHeld() || pointerUp() ? 1 : 0;
}

bool multiTouchEnabled() {
    return S().multiTouch;
}

void setMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

void FeedKey(KeyCode key, bool held) {
    if (IsKey(key)) S().queue.push_back({ChangeTo(held), static_cast<std::size_t>(key)});
}

void FeedPointerMove(Vector2 position) {
    std::vector<Event>& queue = S().queue;
    // Moves in a row collapse into the latest. A move before a press stays, since the press is
    // then the last in the queue.
    if (!queue.empty() && queue.back().kind == Event::Kind::Move) queue.pop_back();
    queue.push_back({Event::Kind::Move, kPointer, position});
}

void FeedPointerButton(Vector2 position, bool held) {
    S().queue.push_back({ChangeTo(held), kPointer, position});
}

void ReleaseAll() {
    S().queue.push_back({Event::Kind::ReleaseAll});
}

void BeginFrame() {
    State& state = S();
    // Has to come before any event is applied, or no change would show.
    state.heldBefore = state.held;
    state.cancelled = false;
    auto next = state.queue.begin();
    while (next != state.queue.end() && state.Apply(*next)) ++next;
    state.queue.erase(state.queue.begin(), next);
}

}  // namespace Platform::Input
