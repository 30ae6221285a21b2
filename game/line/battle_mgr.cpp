/*
 * Builds the train line from the save data and keeps it running. The templates come from one
 * loader, and a missing one throws, which the start-up catches to try once more without downloads.
 * The track is laid before the train, since the child nodes of its pieces become the waypoints
 * that place and steer the head. The head moves by a chain of tweens, while FixedUpdate records
 * its poses and sends the bodies along them. Upgrade events rebuild what they concern and finish
 * in UpdateIncome. A touch raises the global time scale, and Update brings it back.
 */
#include "game/line/battle_mgr.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "framework/core/event/event_system.h"
#include "framework/core/util/device.h"
#include "framework/res/kinds/asset_bundle_res.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/data/player_info_mgr.h"
#include "game/effects/effect_control.h"
#include "game/event_id.h"
#include "game/line/miner_base.h"
#include "game/line/shaft.h"
#include "game/line/train_base.h"
#include "game/ui_id.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scene/instance_pool.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {
namespace {

/// Each car runs this many fixed steps behind the one ahead.
constexpr std::size_t kStepsPerCar = 11;
/// A little longer than a step, so that a car is still moving when it gets its next goal.
constexpr float kFollowTime = 1.05f * Time::fixedDeltaTime();
constexpr float kTurboScale = 2;
// Counted in scaled time: at double speed, one unit is half a real second after the latest touch.
constexpr float kTurboTime = 1;
constexpr int kTurboBuzz = 100;

// Signed, so that differences and comparisons with the int indices cannot wrap around below zero.
int CountOf(const auto& list) {
    return static_cast<int>(list.size());
}

void DestroyAll(std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) node->Destroy();
    nodes.clear();
}

/// Gives the rotation's tween, which ends last.
Tween Glide(Node& node, Vector3 position, Quaternion rotation, float duration) {
    // Linear easing keeps the speed even from one tween to the next; an eased move would slow down
    // at each waypoint.
    Tweens::Move(node, position, duration).SetEase(Ease::Linear);
    return Tweens::Rotate(node, rotation, duration).SetEase(Ease::Linear);
}

/// A time scale of 0 is somebody's pause, which the boost must not end.
void SetSpeedUnlessPaused(float timeScale) {
    if (Time::timeScale() != 0) Time::setTimeScale(timeScale);
}

/// The line that ends a run whose line cannot be built, and that blames a download if one was in use.
std::string UnbuiltLine(std::span<const std::string> downloads, std::string_view why) {
    if (downloads.empty()) return DamagedPackage(why);
    return fmt::format("The downloaded bundle {} cannot be used ({}): delete it and start the game again.",
                       downloads.front(), why);
}

}  // namespace

void BattleMgr::Init() {
    // The handlers are registered only once the line stands, because they count on it:
    // OnMergeTarin, for one, needs the head in m_LstTrain.
    if (!StartFromWhatCanBeUsed()) return;
    EventSystem& events = EventSystem::S();
    events.Register(EventID::OnMergeTarin, {this, &BattleMgr::OnMergeTarin});
    events.Register(EventID::OnUpgradeTrain, {this, &BattleMgr::OnUpgradeTrain});
    events.Register(EventID::OnUpgradeTrack, {this, &BattleMgr::OnUpgradeTrack});
    events.Register(EventID::OnUpgradeMiner, {this, &BattleMgr::OnUpgradeMiner});
    events.Register(EventID::OnUpgradeGamingInfo, {this, &BattleMgr::OnUpgradeGamingInfo});
    UIMgr::S().OpenPanel(UIID::GamingPanel);
    UIMgr::S().OpenPanel(UIID::WorldUIPanel);
}

/// A mine without its line would never earn, and play on it would only be saved over the real progress. So a line
/// that cannot be built from downloaded bundles is built once more from the packaged ones, and only then ends the run.
bool BattleMgr::StartFromWhatCanBeUsed() {
    // The list decides what follows a failure: an empty one means that a second try would load the
    // same assets, so the run ends. Without a loader nothing can have been loaded from a download.
    const auto downloadsInUse = [this](const std::exception& error) {
        return m_BattleLoader ? AssetBundleRes::DropDownloads(*m_BattleLoader, error.what())
                              : std::vector<std::string>();
    };
    try {
        StartGame();
        return true;
    } catch (const std::exception& error) {
        if (downloadsInUse(error).empty()) {
            Application::Fail(DamagedPackage(error.what()));
            return false;
        }
    }
    try {
        // Has to come first: it clears away the half-built nodes and lets go of the loader, so
        // that StartGame allocates a fresh one.
        TakeDown();
        StartGame();
        return true;
    } catch (const std::exception& error) {
        Application::Fail(UnbuiltLine(downloadsInUse(error), error.what()));
        return false;
    }
}

/// Everything under the track root and under the line's own node is the line's, as the home scene leaves them empty.
/// Letting go of the loader unloads the bundles that nothing else holds.
void BattleMgr::TakeDown() {
    for (Node* root : {&*m_TrsTrackRoot, &node()}) {
        for (const Ref<Node>& built : root->children()) built->Destroy();
    }
    for (std::vector<Ref<Node>>* built :
         {&m_LstRoot, &m_LstMask, &m_TrsPos, &m_TrsMiner, &m_TrsMinerEmpty, &m_LstTrain}) {
        built->clear();
    }
    m_LstHeadPos.clear();
    // With both at 0 the next CollectWaypoints sees no climb (0 < 0 is false), and the head starts
    // from the first waypoint again.
    m_Index = m_LastCount = 0;
    m_BattleLoader.reset();
}

// The order matters: CreateTrack repaints m_Car, CreateTrain puts the head on the first waypoint,
// and MoveTrain needs that head. The gestures come last, so a build that throws has added none of
// them.
void BattleMgr::StartGame() {
    if (!m_BattleLoader) m_BattleLoader = ResLoader::Allocate(kSingletonName);
    CreateCar();
    CreateTrack(true);
    CreateTrain(true);
    MoveTrain();
    TouchGestures& gestures = TouchGestures::S();
    gestures.onTouchStart.Add({this, &BattleMgr::OnTouchStart});
    gestures.onTouchDown.Add({this, &BattleMgr::OnTouchDown});
    gestures.onTouchUp.Add({this, &BattleMgr::OnTouchUp});
}

// Throws instead of giving null, so that a missing template during start-up reaches the fallback
// in StartFromWhatCanBeUsed.
Node& BattleMgr::Original(std::string_view name) {
    const AssetPtr<Template> loaded = m_BattleLoader->LoadSync<Template>(name);
    if (!loaded) throw std::runtime_error("The train line has no template " + std::string(name));
    return loaded->root();
}

Node& BattleMgr::PlaceInRow(std::string_view name, int row) {
    return Instantiate(Original(name), Shaft::RowPosition(row), FromEuler({0, 0, 0}), &*m_TrsTrackRoot);
}

Node& BattleMgr::PlaceOnTrack(std::string_view name, const Node& pose) {
    Node& placed = Instantiate(Original(name), pose.position(), pose.rotation(), &node());
    m_LstTrain.emplace_back(placed);
    return placed;
}

void BattleMgr::CreateCar() {
    m_Car = PlaceInRow("CarPrefab", 0).Get<CarBase>();
    m_Car->Init();
    m_Car->UpdateCar(*m_BattleLoader);
}

void BattleMgr::CreateTrack(bool isFirst) {
    LayPieces();
    CollectWaypoints();
    MaskUndugRows();
    if (!isFirst) PlayDigGlow();
    m_Car->UpdateCar(*m_BattleLoader);
    CreateMiner();
    UpdateIncome();
}

// The pieces go into the list in travel order, which CollectWaypoints relies on. At level 2 they
// are TrackTop in row 0, TrackMiddle in rows 1 and 2, TrackUnder in row 3, and Track_2, placed at
// row 0 again.
void BattleMgr::LayPieces() {
    DestroyAll(m_LstRoot);
    m_TrsTrackRoot->setEulerAngles({0, 0, 0});
    const auto lay = [this](std::string_view name, int row) {
        m_LstRoot.emplace_back(PlaceInRow(name, row))->setEulerAngles({0, 180, 0});
    };
    const int level = PlayerInfoMgr::data()->trackLevel;
    lay("TrackTop", 0);
    for (int row = 1; row <= level; ++row) lay("TrackMiddle", row);
    lay("TrackUnder", level + 1);
    lay("Track_" + std::to_string(level), 0);
}

// The old list is only counted, as LayPieces has already destroyed its nodes. The head is climbing
// if fewer waypoints are left than the last piece had: of 30 waypoints with 10 in that piece,
// m_Index 22 leaves 8. If the new list has 36, m_Index becomes 30. A head on the way down keeps
// its index.
void BattleMgr::CollectWaypoints() {
    const int waypointsLeft = CountOf(m_TrsPos) - m_Index;
    const bool wasClimbing = waypointsLeft < m_LastCount;

    m_TrsPos.clear();
    for (const Ref<Node>& piece : m_LstRoot) {
        for (const Ref<Node>& waypoint : piece->children()) m_TrsPos.push_back(waypoint);
    }
    m_LastCount = m_LstRoot.back()->childCount();

    // A head on the way back up goes on to the top, instead of down into the new row.
    constexpr int kTopOfClimb = 6;
    if (wasClimbing) m_Index = waypointsLeft > kTopOfClimb ? CountOf(m_TrsPos) - kTopOfClimb : 0;
}

// There are level + 3 pieces, and the lowest dug row is level + 1, so the first masked row is the
// piece count less one. At level 1 that masks rows 3 to 5; from level 4 on, none.
void BattleMgr::MaskUndugRows() {
    DestroyAll(m_LstMask);
    for (int row = CountOf(m_LstRoot) - 1; row <= Shaft::kLastRow; ++row) {
        m_LstMask.emplace_back(PlaceInRow("MapMask", row));
    }
}

void BattleMgr::PlayDigGlow() {
    const Ref<Node> original = EffectControl::S().GetEffPrefab("VFX_glow_zhezhao_Big");
    const Ref<Node> glow = original ? InstancePool::Spawn(*original, node().parent()) : nullptr;
    if (!glow) return;
    // At level 2 there are five pieces, so y is -60 + 29 = -31, which is 5 above the newly opened
    // row 3.
    glow->setPosition(Shaft::RowPosition(CountOf(m_LstRoot)) + Vector3(0, 29, -15));
    glow->Get<ParticleSystem>()->Play();
    Tweens::Scale(*glow, 1.f, 5).OnComplete([glow] { InstancePool::Despawn(*glow); });
}

// Two slots share a row, the even one on the left: slot 3 is on the right of row 2 and shows look
// 1. Miners already placed stay, and only the missing ones are added, but the empty places are
// laid anew each time, as a hired miner takes one of them.
void BattleMgr::CreateMiner() {
    const auto place = [this](int slot, std::string_view left, std::string_view right) -> Node& {
        return PlaceInRow(slot % 2 == 0 ? left : right, slot / 2 + 1);
    };
    for (int slot = CountOf(m_TrsMiner); slot < PlayerInfoMgr::data()->minerLevel; ++slot) {
        m_TrsMiner.emplace_back(place(slot, "MinerLeft", "MinerRight"))->Get<MinerBase>()->Init(slot / 2);
    }
    DestroyAll(m_TrsMinerEmpty);
    for (int slot = PlayerInfoMgr::data()->minerLevel; slot < PlayerInfoMgr::data()->minerLimit(); ++slot) {
        m_TrsMinerEmpty.emplace_back(place(slot, "MinerLeftEmpty", "MinerRightEmpty"));
    }
    UpdateIncome();
}

// The head has no entry in the save data, so the body at index n takes levels[n - 1]. A new body
// starts at the pose of the one ahead and copies its load, so a car bought between miner and
// station does not run empty behind a full one.
void BattleMgr::CreateTrain(bool isFirst) {
    if (isFirst) PlaceOnTrack("TrainHead", *m_TrsPos.at(0));
    const std::vector<int>& levels = PlayerInfoMgr::data()->lstTrains;
    while (m_LstTrain.size() <= levels.size()) {
        const int level = levels[m_LstTrain.size() - 1];
        const Node& ahead = *m_LstTrain.back();
        const Ref<TrainBase> carAhead = ahead.Get<TrainBase>();
        const bool haveMineral = !isFirst && carAhead && carAhead->HaveMineral();
        PlaceOnTrack("TrainBody", ahead).Get<TrainBase>()->UpdateTrain(level, isFirst, haveMineral);
    }
    UpdateIncome();
}

// Surplus cars go from the back, and the bound of at least 1 keeps the head. The others take their
// new levels; passing false for the ore adds none, but leaves ore that is already showing.
void BattleMgr::OnMergeTarin() {
    const std::vector<int>& levels = PlayerInfoMgr::data()->lstTrains;
    for (; m_LstTrain.size() > levels.size() + 1; m_LstTrain.pop_back()) m_LstTrain.back()->Destroy();
    for (std::size_t car = m_LstTrain.size() - 1; car > 0; --car) {
        m_LstTrain[car]->Get<TrainBase>()->UpdateTrain(levels[car - 1], false, false);
    }
    UpdateIncome();
}

void BattleMgr::MoveTrain() {
    m_Index = m_Index + 1 < CountOf(m_TrsPos) ? m_Index + 1 : 0;
    Node& head = *m_LstTrain.front();
    const Node& goal = *m_TrsPos.at(static_cast<std::size_t>(m_Index));
    const float duration = glm::distance(head.position(), goal.position()) / m_TrainSpeed;
    Glide(head, goal.position(), goal.rotation(), duration).OnComplete({this, &BattleMgr::MoveTrain});
}

void BattleMgr::FixedUpdate() {
    if (m_LstTrain.empty()) return;
    const Node& head = *m_LstTrain.front();
    m_LstHeadPos.push_back({head.position(), head.rotation()});

    const std::size_t samples = m_LstHeadPos.size();
    for (std::size_t car = 1; car < m_LstTrain.size() && samples > kStepsPerCar * car; ++car) {
        // Counted back from the newest sample: with 30 samples, car 1 aims at sample 19 and car 2
        // at sample 8, while car 3 would need more than 33 and waits.
        const TrainPos& goal = m_LstHeadPos[samples - kStepsPerCar * car];
        // The last glide outlasts the step, so without this two tweens would pull at the car.
        Tweens::Kill(*m_LstTrain[car]);
        Glide(*m_LstTrain[car], goal.position, goal.rotation, kFollowTime);
    }
    // Two bodies need 22 samples between steps, so the oldest goes once there are 23. A further
    // body raises the limit by 11, and the list grows again until that body can move.
    if (samples > kStepsPerCar * (m_LstTrain.size() - 1)) m_LstHeadPos.erase(m_LstHeadPos.begin());
}

// Earnings per second are the coins of a lap over its time. Two bodies with an income of 10 and 5
// miners make 100 coins a lap; 200 units at speed 20 take 10 seconds, which gives 10 a second.
// During start-up the first results are 0, as there are no bodies yet.
void BattleMgr::UpdateIncome() {
    m_TrackDis = 0;
    for (std::size_t i = 1; i < m_TrsPos.size(); ++i) {
        m_TrackDis += glm::distance(m_TrsPos[i - 1]->position(), m_TrsPos[i]->position());
    }
    int perMiner = 0;
    for (std::size_t car = 1; car < m_LstTrain.size(); ++car) perMiner += m_LstTrain[car]->Get<TrainBase>()->income;
    m_TrainIncome = perMiner * PlayerInfoMgr::data()->minerLevel;

    const float lapTime = m_TrackDis / m_TrainSpeed;
    EventSystem::S().Send(EventID::OnUpdateIncomeSec, static_cast<float>(m_TrainIncome) / lapTime);
}

void BattleMgr::OnTouchStart(const Gesture& gesture) {
    if (gesture.isOverUI || TouchGestures::S().IsOverUI()) return;
    SetSpeedUnlessPaused(kTurboScale);
    m_TruboTime = kTurboTime;
    CustomExtensions::DoBuzz(kTurboBuzz);
}

// The time left goes on falling below 0, so outside a boost the scale is set to 1 in every frame
// that is not paused.
void BattleMgr::Update() {
    m_TruboTime -= Time::deltaTime();
    if (m_TruboTime < 0) SetSpeedUnlessPaused(1);
}

}  // namespace Meridel::Game
