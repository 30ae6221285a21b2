/*
 * Fills a registry that ties class names in text to C++ types, so that content can refer to a
 * class by its name. Each entry's string equals the C++ name letter for letter, unusual spellings
 * included. The compiler checks the type but not the string, so a typing error there still builds.
 * A new class that content should name needs both its include and an entry.
 */
#include "game/classes.h"

#include "game/boot/application_mgr.h"
#include "game/camera/camera_cut_piexl_with_out_role.h"
#include "game/camera/camera_effect_base.h"
#include "game/camera/game_cam_mgr.h"
#include "game/camera/game_cam_pro_mgr.h"
#include "game/camera/render_cam_mgr.h"
#include "game/effects/particle_ctrller.h"
#include "game/effects/persist_across_scenes.h"
#include "game/effects/pos_renderer_sorter.h"
#include "game/guide/panels/guide_words_panel.h"
#include "game/guide/panels/my_guide_upgrade_button_panel.h"
#include "game/guide/panels/my_guide_words_panel.h"
#include "game/guide/panels/simple_guide_hand_panel.h"
#include "game/line/battle_mgr.h"
#include "game/line/miner_base.h"
#include "game/line/shaft.h"
#include "game/line/station_base.h"
#include "game/line/train_base.h"
#include "game/panels/dialogs/game_result_panel.h"
#include "game/panels/dialogs/iap_panel.h"
#include "game/panels/dialogs/privacy_panel.h"
#include "game/panels/dialogs/setting_panel.h"
#include "game/panels/gaming_panel.h"
#include "game/panels/home_panel.h"
#include "game/panels/start/loading_panel.h"
#include "game/panels/start/logo_panel.h"
#include "game/panels/start/splash_panel.h"
#include "game/panels/top_panel.h"
#include "game/panels/world_ui_add_coin.h"
#include "game/panels/world_ui_coin.h"
#include "game/panels/world_ui_panel.h"
#include "game/scenes/scene_boots.h"
#include "game/scenes/scene_home.h"
#include "game/scenes/ui_root_mgr.h"
#include "game/tips/test_guide_panel.h"
#include "game/widgets/anim/frame_anim.h"
#include "game/widgets/anim/idle_anims.h"
#include "game/widgets/my_mask.h"
#include "game/widgets/press_and_hold_button.h"
#include "game/widgets/scalers.h"
#include "game/widgets/shader_finders.h"
#include "game/widgets/show_fps.h"
#include "game/widgets/toggle_button.h"
#include "game/widgets/ui_base_ctrller.h"
#include "game/widgets/ui_line_renderer.h"

namespace Meridel::Game {

// Run this before loading content that names these classes. Renaming a C++ type doesn't change its
// string, and content written with the old name goes on needing that string.
void RegisterGameClasses(ClassRegistry& classes) {
    // Start and scenes
    classes.Add<AppLoader>("AppLoader");
    // The spelling "Ctrller" is part of the registered name. Correcting it here alone would cut
    // off content that uses it.
    classes.Add<SceneBootsCtrller>("SceneBootsCtrller");
    classes.Add<SceneHomeCtrller>("SceneHomeCtrller");
    classes.Add<UIRootMgr>("UIRootMgr");

    // Panels
    classes.Add<GameResultPanel>("GameResultPanel");
    classes.Add<GamingPanel>("GamingPanel");
    classes.Add<HomePanel>("HomePanel");
    classes.Add<IAPPanel>("IAPPanel");
    classes.Add<LoadingPanel>("LoadingPanel");
    classes.Add<LogoPanel>("LogoPanel");
    classes.Add<PrivacyPanel>("PrivacyPanel");
    classes.Add<SettingPanel>("SettingPanel");
    classes.Add<SplashPanel>("SplashPanel");
    classes.Add<TestGuidePanel>("TestGuidePanel");
    classes.Add<TopPanel>("TopPanel");
    // No include above is named after this class: its declaration comes in through another header.
    // Check for such classes before removing an include that looks unused.
    classes.Add<UpgradeItem>("UpgradeItem");
    classes.Add<WorldUIPanel>("WorldUIPanel");
    // The underscore belongs to the name, unlike in WorldUIPanel, and has to be written the same
    // way in content.
    classes.Add<WorldUI_AddCoin>("WorldUI_AddCoin");
    classes.Add<WorldUI_Coin>("WorldUI_Coin");

    // The guide
    classes.Add<GuideWordItem>("GuideWordItem");
    classes.Add<GuideWordsPanel>("GuideWordsPanel");
    classes.Add<MyGuideUpgradeButtonPanel>("MyGuideUpgradeButtonPanel");
    classes.Add<MyGuideWordsPanel>("MyGuideWordsPanel");
    classes.Add<SimpleGuideHandPanel>("SimpleGuideHandPanel");

    // The train line
    classes.Add<BattleMgr>("BattleMgr").Add<MapMask>("MapMask").Add<CarBase>("CarBase");
    // Add can be chained, so this statement registers three classes. Look past the start of the
    // line when searching for an entry or removing one.
    classes.Add<TrainBase>("TrainBase").Add<MinerBase>("MinerBase").Add<StationBase>("StationBase");

    // Camera and effects
    classes.Add<GameCamMgr>("GameCamMgr").Add<GameCamProMgr>("GameCamProMgr").Add<RenderCamMgr>("RenderCamMgr");
    // CameraEffectBase has an entry of its own, so content can name the base directly and give it
    // a shader, without a derived effect.
    classes.Add<CameraCutPiexlWithOutRole>("CameraCutPiexlWithOutRole").Add<CameraEffectBase>("CameraEffectBase");
    classes.Add<ParticleCtrller>("ParticleCtrller").Add<PosRendererSorter>("PosRendererSorter");
    classes.Add<PersistAcrossScenes>("PersistAcrossScenes");

    // Widgets
    classes.Add<BitmapFontScaling>("BitmapFontScaling");
    classes.Add<CustomShaderFinder>("CustomShaderFinder");
    classes.Add<MyMask>("MyMask");
    classes.Add<PressAndHoldButton>("PressAndHoldButton");
    classes.Add<ShowFps>("ShowFps");
    classes.Add<SpineUIShaderFinder>("SpineUIShaderFinder");
    classes.Add<ToggleButton>("ToggleButton");
    classes.Add<UIBaseCtrller>("UIBaseCtrller");
    classes.Add<UIContentScaler>("UIContentScaler");
    classes.Add<UILineRenderer>("UILineRenderer");

    classes.Add<AnimMoveUp>("AnimMoveUp");
    classes.Add<ImageFrameAnim>("ImageFrameAnim");
    classes.Add<RotateSelf>("RotateSelf");
    classes.Add<SeqAnim>("SeqAnim");
    // A separate entry from SeqAnim. Exchanging the two strings would still compile, but content
    // would then get the other class.
    classes.Add<SequenceAnim>("SequenceAnim");
    classes.Add<SpriteRenderFrameAnim>("SpriteRenderFrameAnim");
}

}  // namespace Meridel::Game
