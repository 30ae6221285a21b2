/*
 * Queues four start-up nodes and lets each report its own end through setIsFinish. Three of them
 * finish in the same call that does their work; the table node stays open and is asked again until
 * its module says the tables are in. The nodes share no fields: what they set up lives in
 * singletons and in the modules added to GameMgr.
 */
#include "game/boot/start_process_module.h"

#include "framework/ads/ads_mgr.h"
#include "framework/core/config/app_config.h"
#include "framework/core/util/random_helper.h"
#include "framework/res/res_mgr.h"
#include "game/boot/game_mgr.h"
#include "game/boot/modules/color_module.h"
#include "game/boot/modules/common_res_module.h"
#include "game/boot/modules/input_module.h"
#include "game/boot/modules/table_module.h"
#include "game/boot/modules/ui_data_module.h"
#include "game/guide/guide_module.h"
#include "platform/base/time/clock.h"

namespace Meridel::Game {
namespace {

class InitEnvironmentNode final : public ExecuteNode {
public:
    void OnBegin() override {
        Log::i("ExecuteNode:InitEnvironmentNode");
        ResMgr::S().InitResMgr();
        AppConfig::S().InitAppConfig();
        // The cast cuts the tick count down to an int, which is enough for a seed that varies with
        // the start time.
        RandomHelper::setSeed(static_cast<int>(Clock::now().ticks()));
        setIsFinish(true);
    }
};

class LoadTableNode final : public ExecuteNode {
public:
    void OnBegin() override {
        Log::i("ExecuteNode:LoadTableNode");
        m_TableModule = GameMgr::S().AddCom<TableModule>();
    }

    // Needs OnBegin first, since m_TableModule is null until then.
    void OnExecute() override { setIsFinish(m_TableModule->isTableLoadFinish()); }

private:
    Ref<TableModule> m_TableModule;
};

class InitModuleNode final : public ExecuteNode {
public:
    void OnBegin() override {
        Log::i("ExecuteNode:InitModuleNode");
        AdsMgr::S().InitAllAdData();
        GameMgr& game = GameMgr::S();
        game.AddCom<UIDataModule>();
        game.AddCom<InputModule>();
        game.AddCom<CommonResModule>();
        game.AddCom<GuideModule>();
        ColorModule::S().Init();
        setIsFinish(true);
    }
};

class LoginNode final : public ExecuteNode {
public:
    void OnExecute() override {
        Log::i("ExecuteNode:LoginNode");
        setIsFinish(true);
    }
};

}  // namespace

// The order matters: the environment node initialises ResMgr and AppConfig before the later nodes
// add modules, and InitModuleNode is queued behind the node that waits for the tables.
void StartProcessModule::InitExechuteContainer() {
    Append(std::make_unique<InitEnvironmentNode>());
    Append(std::make_unique<LoadTableNode>());
    Append(std::make_unique<InitModuleNode>());
    Append(std::make_unique<LoginNode>());
}

}  // namespace Meridel::Game
