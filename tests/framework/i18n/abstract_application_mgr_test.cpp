/*
 * Drives a running engine through pause, focus loss and quit, and checks the order and arguments
 * of the resulting events by collecting them in one string.
 */
#include "framework/i18n/abstract_application_mgr.h"

#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

struct App final : AbstractApplicationMgr<App> {
    static constexpr std::string_view kSingletonName = "App";
};

struct NeverMade final : TMonoSingleton<NeverMade> {
    static constexpr std::string_view kSingletonName = "NeverMade";
};

struct ApplicationMgrTest : Testing::EngineTest {
    void Hear(EngineEventID id) {
        EventSystem::S().Register(id,
                                  [this, id](int, const Args& args) { heard += EnumName(id) + args.ToText() + ' '; });
    }
    std::string heard;
};

TEST_F(ApplicationMgrTest, TurnsPauseFocusAndQuitIntoEventsInPairs) {
    using enum EngineEventID;
    // Each After event is registered ahead of its partner, so the expected order can only come
    // from the order of sending.
    for (const EngineEventID id : {OnAfterApplicationPauseChange, OnApplicationPauseChange,
                                   OnAfterApplicationFocusChange, OnApplicationFocusChange}) {
        Hear(id);
    }
    // Starting from true makes the last check fail if the quit event never arrives. TryS must find
    // no instance, since nothing here calls S() on NeverMade.
    bool madeAtQuit = true;
    EventSystem::S().Register(OnApplicationQuit, [&] { madeAtQuit = static_cast<bool>(NeverMade::TryS()); });
    App::S();
    RunFrames();

    engine().SetPaused(true);
    engine().SetFocused(false);
    EXPECT_EQ(heard,
              "OnApplicationPauseChange[True] OnAfterApplicationPauseChange[True] "
              "OnApplicationFocusChange[False] OnAfterApplicationFocusChange[False] ");
    QuitEngine();
    EXPECT_FALSE(madeAtQuit);
}

}  // namespace
}  // namespace Torvik
