// soak_game FOLDER (save | quit FRAME): the game, without a window, on a driven clock of sixty frames a second.
//
// save: from the frame that the progress is loaded, every frame adds a diamond and a count in the preferences and
// saves both, printing "loaded D P" once and "saved D P" after each save, until it is killed.
// quit: prints "mine F" at the frame F that the mine opens, and quits in order at frame FRAME, printing "quitting".
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/classes.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/data/player_info_mgr.h"
#include "game/ui_id.h"
#include "platform/base/time/clock.h"
#include "platform/engine/assets/scene_loader.h"
#include "platform/engine/engine.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/engine_test.h"

namespace {

using namespace Meridel::Game;
using namespace Platform;

constexpr std::string_view kCount = "soak.count";

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

bool AtTheMine() {
    const Torvik::UIMgr& panels = Torvik::UIMgr::S();
    return panels.HasPanelActiveInScene(UIID::GamingPanel) && !panels.HasPanelActiveInScene(UIID::LoadingPanel);
}

void SaveEveryFrame(Engine& engine) {
    bool loaded = false;
    for (;;) {
        Clock::Advance(1.0 / 60);
        engine.Frame();
        const Ref<GameData> data = PlayerInfoMgr::data();
        if (!data) continue;
        if (!std::exchange(loaded, true)) Say(fmt::format("loaded {} {}", data->GetDiamond(), Prefs::GetInt(kCount)));
        data->AddDiamond(1);
        PlayerInfoMgr::Save(true);
        Prefs::SetInt(kCount, Prefs::GetInt(kCount) + 1);
        if (!Prefs::Save()) Say("the preferences were not saved");
        Say(fmt::format("saved {} {}", data->GetDiamond(), Prefs::GetInt(kCount)));
    }
}

void QuitAt(Engine& engine, long last) {
    bool atTheMine = false;
    for (long frame = 1; frame <= last; ++frame) {
        Clock::Advance(1.0 / 60);
        engine.Frame();
        if (!atTheMine && (atTheMine = AtTheMine())) Say(fmt::format("mine {}", frame));
    }
    Say("quitting");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool save = arguments.size() == 2 && arguments[1] == "save";
    if (!save && !(arguments.size() == 3 && arguments[1] == "quit")) {
        fmt::print(stderr, "usage: soak_game FOLDER (save | quit FRAME)\n");
        return 2;
    }
    Clock::Drive(DateTime(2025, 6, 15, 12, 0, 0));
    Engine engine({.dataFolder = argv[1], .package = Testing::GamePackage(), .classes = Meridel::AllClasses()});
    SceneLoader::Load("Boots");
    if (save) {
        SaveEveryFrame(engine);
    } else {
        QuitAt(engine, std::stol(argv[3]));
    }
    return 0;
}
