/*
 * Checks the event bus while listeners register, unregister, throw or reset it in the middle of a
 * send. The fixture registers a, b and c for event 1 and leaves d out; a listener adds its letter
 * to a shared string and then runs an action that may change the bus. Send() returns the letters
 * of one send and empties the string. The helper, the exception runner and the scene object event
 * are checked on top of this.
 */
#include "framework/core/event/event_register_helper.h"
#include "framework/core/event/runner.h"
#include "framework/core/event/scene_object_event.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

struct Listener : Object {
    Listener(std::string& log, char letter) : calls(log), name(letter) {}
    void Hear() {
        calls += name;
        then();
    }
    // Builds a new OnEvent at every call. Unregistering and the duplicate check work because two
    // of them made from the same object and method compare equal.
    OnEvent handler() { return {this, &Listener::Hear}; }

    std::string& calls;
    char name;
    Action then;
};

struct EventTest : Testing::EngineTest {
    EventTest() {
        for (Listener* listener : {&a, &b, &c}) bus.Register(1, listener->handler());
    }
    std::string Send() {
        bus.Send(1);
        return std::exchange(calls, {});
    }

    EventSystem bus;
    // Declared before the listeners, which keep a reference to it.
    std::string calls;
    Listener a{calls, 'a'}, b{calls, 'b'}, c{calls, 'c'}, d{calls, 'd'};
};

TEST_F(EventTest, CarriesArgumentsAndRefusesDuplicates) {
    // With nothing registered yet for the event, Send answers false.
    EXPECT_FALSE(bus.Send(EngineEventID::BackKeyDown));
    const OnEvent listener = [&](int key, const Args& args) { calls = std::to_string(key) + args.ToText(); };
    EXPECT_TRUE(bus.Register(EngineEventID::BackKeyDown, listener));
    EXPECT_FALSE(bus.Register(EngineEventID::BackKeyDown, listener));
    EXPECT_TRUE(m_Log.Has("Already Register Same Event:BackKeyDown"));
    bus.Send(EngineEventID::BackKeyDown, 7, "two");
    EXPECT_EQ(calls, "1000008[7, two]");
    bus.UnRegister(EngineEventID::BackKeyDown, listener);
    // The only listener is gone by now, yet Send still answers true, unlike before the first
    // registration.
    EXPECT_TRUE(bus.Send(EngineEventID::BackKeyDown));
}

TEST_F(EventTest, ChangesDuringASendTakeEffectAtOnce) {
    // The listener running now and the one due next are both removed, and a new one is added. b is
    // skipped and d is reached within the same send.
    a.then = [&] {
        bus.UnRegister(1, a.handler());
        bus.UnRegister(1, b.handler());
        bus.Register(1, d.handler());
    };
    EXPECT_EQ(Send(), "acd");
    EXPECT_EQ(Send(), "cd");
    // The reset drops the registrations while c is being called, so d, next in line, is not
    // reached.
    c.then = [&] { bus.OnCacheReset(); };
    EXPECT_EQ(Send(), "c");
}

TEST_F(EventTest, AListenerThatRegistersItselfAnewIsCalledOncePerSend) {
    // Moves the listener to the end of the list, where the send in progress must not call it a
    // second time.
    const auto rejoin = [&](Listener& listener) {
        bus.UnRegister(1, listener.handler());
        bus.Register(1, listener.handler());
    };
    b.then = [&] { rejoin(b); };
    c.then = [&] {
        rejoin(c);
        // Refused as a duplicate on the second send, which keeps the count at 4.
        bus.Register(1, d.handler());
    };
    EXPECT_EQ(Send(), "abcd");
    EXPECT_EQ(Send(), "abcd");
    EXPECT_EQ(bus.listenerCount(), 4U);
}

TEST_F(EventTest, TheHelperTakesBackOnlyItsOwnRegistrations) {
    EventRegisterHelper helper(bus);
    // a is already on the bus, so this is refused and the helper must not note it; otherwise
    // UnRegisterAll would take away the fixture's own registration.
    helper.Register(1, a.handler());
    helper.Register(1, d.handler());
    EXPECT_EQ(Send(), "abcd");
    helper.UnRegisterAll();
    EXPECT_EQ(Send(), "abc");
}

TEST_F(EventTest, AnExceptionEndsTheSendAndTheRunnerCatchesIt) {
    b.then = [] { throw std::runtime_error("broken"); };
    std::exception_ptr except;
    // This overload hands the exception to the caller and logs nothing; the one without the
    // pointer logs it instead.
    EXPECT_FALSE(ERunner::Run(
        except, [&](int key) { bus.Send(key); }, 1));
    EXPECT_TRUE(except);
    EXPECT_FALSE(m_Log.Has("broken"));
    EXPECT_FALSE(ERunner::Run([&] { bus.Send(1); }));
    EXPECT_TRUE(m_Log.Has("broken"));
    // b throws after adding its letter and c is not reached, so each of the two sends leaves "ab".
    EXPECT_EQ(calls, "abab");
    EXPECT_FALSE(ERunner::Run([] { throw 42; }));
    EXPECT_TRUE(m_Log.Has("Unknown exception"));
}

TEST_F(EventTest, ASceneObjectEventHandsOnItsNode) {
    SceneObjectEvent event;
    event.AddListener([&](Node& node) { calls = node.name(); });
    event.Invoke(Node::Create("Car"));
    EXPECT_EQ(calls, "Car");
}

}  // namespace
}  // namespace Torvik
