#include "game/data/player_info_mgr.h"

namespace Meridel::Game {

PlayerInfoMgr::PlayerInfoMgr() {
    Load();
    EnableAutoSave();
}

DataDirtyRecorder& PlayerInfoMgr::dataDirtyRecorder() {
    struct Shared {
        DataDirtyRecorder recorder;
    };
    return RunLocal<Shared>().recorder;
}

}  // namespace Meridel::Game
