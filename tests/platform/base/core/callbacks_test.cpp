/*
 * Checks callbacks whose targets may vanish or change during a call, and values that last for one
 * run. Counter is the usual target, and its total shows which calls arrived. The cases turn on
 * lifetime: a target destroyed before the call, a closure overwritten while it runs, and a list
 * changed while it is walked.
 */
#include <gmock/gmock.h>

#include "platform/base/core/delegate.h"
#include "platform/base/core/run_local.h"
#include "platform/base/core/signals.h"

namespace Testing {
namespace {

using namespace Platform;

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

struct SpecialCounter : Counter {};

TEST(Ref, TurnsNullWithItsTargetAndStaysSoWhenTheMemoryIsReused) {
    std::optional<Counter> place(std::in_place);
    const Ref<Counter> counter = *place;
    EXPECT_EQ(Ref<Object>(counter).As<Counter>(), counter);
    EXPECT_FALSE(counter.As<SpecialCounter>());

    // Destroys the old Counter and builds another at the same address, so a reference that
    // compared addresses alone would seem alive.
    place.emplace();
    EXPECT_FALSE(counter);
    EXPECT_THROW(counter->Add(1), NullReference);
}

TEST(Delegate, ComparesByObjectAndMethod) {
    using Callback = Delegate<void(int)>;
    Counter one;
    Counter other;
    EXPECT_TRUE(Callback(&one, &Counter::Add) == Callback(&one, &Counter::Add));
    EXPECT_FALSE(Callback(&one, &Counter::Add) == Callback(&other, &Counter::Add));
    EXPECT_FALSE(Callback(&one, &Counter::Add) == Callback(&one, &Counter::Subtract));

    const auto closure = [](int) {};
    const Callback original = closure;
    EXPECT_TRUE(Callback(original) == original);
    // Copies of a delegate are equal, but wrapping the same closure again makes a different one.
    EXPECT_FALSE(Callback(closure) == original);
}

TEST(Delegate, IsSkippedOnceItsObjectIsGone) {
    auto counter = std::make_unique<Counter>();
    const Delegate<void(int)> add(counter.get(), &Counter::Add);
    // The closure holds a raw pointer. Naming the counter as its object is what stops the call
    // after the reset, and a skipped call returns 0.
    const Delegate<int()> read(counter.get(), [target = counter.get()] { return target->total; });
    add(3);
    EXPECT_EQ(read(), 3);

    counter.reset();
    add(3);
    EXPECT_FALSE(add);
    EXPECT_EQ(read(), 0);
}

TEST(Delegate, MayOverwriteItselfWhileItRuns) {
    Delegate<std::string()> once;
    once = [&once, text = std::string(100, 'x')] {
        // Drops the closure in the middle of its own call, yet its captured text must still be
        // there to return.
        once = nullptr;
        return text;
    };
    EXPECT_EQ(once(), std::string(100, 'x'));
    EXPECT_FALSE(once);
}

TEST(Signal, ListenersMayChangeTheListDuringAnEmission) {
    Counter removed;
    Counter kept;
    Counter added;
    Signal<int> signal;
    // Runs first in each emission, so removed is gone before its turn. A listener added during an
    // emission waits for the next: added misses 1 and gets 10 once, while kept gets 1 + 10 = 11.
    signal.Add([&](int) {
        signal.Remove({&removed, &Counter::Add});
        signal.Add({&added, &Counter::Add});
    });
    signal.Add({&removed, &Counter::Add});
    signal.Add({&kept, &Counter::Add});

    signal(1);
    signal(10);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(kept.total, 11);
    EXPECT_EQ(added.total, 10);
}

template <char Name>
struct Tracked {
    ~Tracked() {
        if (ended) *ended += Name;
    }

    std::string* ended = nullptr;
};

TEST(RunLocal, EndsNewestFirstAndStartsAfresh) {
    std::string ended;
    RunLocal<Tracked<'a'>>().ended = &ended;
    RunLocal<Tracked<'b'>>().ended = &ended;
    EXPECT_EQ(RunLocal<Tracked<'a'>>().ended, &ended);

    EndRun();
    EXPECT_EQ(ended, "ba");
    EXPECT_EQ(RunLocal<Tracked<'a'>>().ended, nullptr);
    EndRun();
}

}  // namespace
}  // namespace Testing
