/*
 * Runs the train round its closed loop of waypoints and checks what it earns, how it keeps to the
 * rails, and how purchases, boosts, screen shapes and a full ore car work on it. LapSeconds and
 * DistanceFromRails both walk the live waypoints through ForEachLeg, so they follow a pit as soon
 * as it is dug. Pickups, unloadings and income are heard through EventSystem, and the listeners
 * that count them are removed before their captured locals go out of scope. Several tests set
 * their own frame rate, since the results must not hang on it or the run is long.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "framework/core/event/event_system.h"
#include "game/effects/effect_control.h"
#include "game/event_id.h"
#include "game/line/battle_mgr.h"
#include "game/line/train_base.h"
#include "game/panels/world_ui_panel.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/input/touch_gestures.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/instance_pool.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/screen.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

using testing::IsEmpty;
using Testing::SavedGame;

constexpr float kTrainSpeed = 20;

/// As many cars and miners as the track level allows, the cars of mixed levels.
SavedGame FullMine(int pits) {
    // With 2 pits this gives 6 miners and 15 cars, which is each level from 1 to 5 three times.
    SavedGame save{.cars = {}, .pits = pits, .miners = 2 * pits + 2};
    for (int car = 0; car < 5 * pits + 5; ++car) save.cars.push_back(car % 5 + 1);
    return save;
}

class TrainLineTest : public Testing::GameTest {
protected:
    static int coins() { return std::stoi(progress().strCoins); }
    static const std::vector<Ref<Node>>& train() { return BattleMgr::S().train(); }

    /// Calls `visit` with the ends of each leg of the loop, the closing one last.
    static void ForEachLeg(const std::function<void(Vector3, Vector3)>& visit) {
        const auto& points = BattleMgr::S().waypoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The modulo joins the last waypoint to the first: with 8 points, the leg at index 7
            // runs from point 7 to point 0.
            visit(points[i]->position(), points[(i + 1) % points.size()]->position());
        }
    }

    // The loop is measured at each call, so a result kept from before a pit was dug no longer fits
    // the track.
    static float LapSeconds() {
        float length = 0;
        ForEachLeg([&](Vector3 from, Vector3 to) { length += glm::distance(from, to); });
        return length / kTrainSpeed;
    }

    static float DistanceFromRails(const Node& node) {
        float nearest = std::numeric_limits<float>::max();
        ForEachLeg([&](Vector3 from, Vector3 to) {
            // The node's place along the leg as a fraction of its length; the clamp keeps the
            // nearest point between the ends. For a leg from (0,0,0) to (10,0,0) and a node at
            // (12,3,0) it is 120/100 = 1.2, cut to 1, so the distance is taken to the end of the
            // leg, about 3.6. A leg of no length would divide by zero.
            const float along = glm::dot(node.position() - from, to - from) / glm::dot(to - from, to - from);
            nearest = std::min(nearest, glm::distance(node.position(), Lerp(from, to, std::clamp(along, 0.f, 1.f))));
        });
        return nearest;
    }

    // Asks for the income by sending the event that makes the game announce it. The answer must
    // come within Send, as the listener is gone right after it; with no answer the result is 0.
    static float AnnouncedIncome() {
        float income = 0;
        const OnEvent listener = [&](int, const Args& args) { income = args[0].As<float>(); };
        EventSystem::S().Register(EventID::OnUpdateIncomeSec, listener);
        EventSystem::S().Send(EventID::OnUpgradeGamingInfo);
        EventSystem::S().UnRegister(EventID::OnUpdateIncomeSec, listener);
        return income;
    }

    static std::vector<int> LevelsOnTheTrack() {
        std::vector<int> levels;
        // Index 0 is the head, which is not a car, so the levels begin at index 1 and line up with
        // lstTrains.
        for (std::size_t i = 1; i < train().size(); ++i) levels.push_back(train()[i]->Get<TrainBase>()->level);
        return levels;
    }

    static bool CanMerge() {
        const auto hasThree = [](int level) { return std::ranges::count(progress().lstTrains, level) >= 3; };
        // Three cars of level 5 do not count, as only levels 1 to 4 are tried.
        return std::ranges::any_of(std::array{1, 2, 3, 4}, hasThree);
    }
};

class TrackLevelTest : public TrainLineTest, public testing::WithParamInterface<int> {};

TEST_P(TrackLevelTest, EachCarEarnsOnceALapAtEachMinerAtAnyFrameRate) {
    const SavedGame save = FullMine(GetParam());
    const int cars = static_cast<int>(save.cars.size());
    // A car earns 2 at a miner at level 1 and three times as much with each further level, up to
    // 162 at level 5. The five levels come to 242, and the mine holds GetParam() + 1 such sets.
    // Without pits that is 2 miners * 1 set * 242 = 484 coins a lap.
    const int perLap = save.miners * (GetParam() + 1) * (2 + 6 + 18 + 54 + 162);
    BootToMine(save);

    // The rails are the pieces' meshes; anything else under a piece would be taken for a waypoint.
    float closingLeg = 0;
    ForEachLeg([&](Vector3 from, Vector3 to) {
        EXPECT_GT(glm::distance(from, to), 0.01f);
        closingLeg = glm::distance(from, to);
    });
    // After the walk closingLeg holds the last leg visited, the one back to the first waypoint.
    // Lap seconds times speed is the length of the loop again, so the gap may take up less than 2%
    // of it.
    EXPECT_LT(closingLeg, 0.02f * LapSeconds() * kTrainSpeed);
    for (const Ref<Node>& waypoint : BattleMgr::S().waypoints()) {
        EXPECT_TRUE(waypoint->behaviours().empty() && waypoint->childCount() == 0) << waypoint->name();
    }
    std::vector<float> masks;
    std::vector<float> undugRows;
    for (const Ref<Node>& part : World::S().FindNode("MinerLeft")->parent()->children()) {
        if (part->name() == "MapMask") masks.push_back(part->position().y);
    }
    // Rows lie 12 units apart, and those not yet dug keep their mask. Without pits the masks are
    // at -24, -36, -48 and -60; with 4 pits the loop starts at row 6 and none is expected.
    for (int row = GetParam() + 2; row <= 5; ++row) undugRows.push_back(-12.f * static_cast<float>(row));
    EXPECT_EQ(masks, undugRows);

    int pickups = 0;
    int unloadings = 0;
    const OnEvent countPickup = [&](int, const Args&) { ++pickups; };
    const OnEvent countUnloading = [&](int, const Args&) { ++unloadings; };
    EventSystem::S().Register(EventID::OnUpdateProps, countPickup);
    EventSystem::S().Register(EventID::OnTrainPopMineral, countUnloading);
    // One lap goes by uncounted, so that counting starts with the train well under way.
    RunSeconds(LapSeconds());
    // Whole laps are measured from the head's point of view, so a contact on the very edge may fall either way: by one
    // car at each trigger at most. The head passing a miner, or a car touching one twice, is more than that.
    for (const double frameRate : {20, 60, 144}) {
        m_FrameRate = frameRate;
        const int before = coins();
        pickups = unloadings = 0;
        RunSeconds(2 * LapSeconds());
        const int earned = coins() - before;
        // Without pits there are 5 cars and 2 miners, so two laps give 2 * 5 * 2 = 20 pickups,
        // give or take 2, and 10 unloadings, give or take 1.
        EXPECT_NEAR(pickups, 2 * cars * save.miners, save.miners) << frameRate;
        EXPECT_NEAR(unloadings, 2 * cars, 1) << frameRate;
        EXPECT_NEAR(earned, 2 * perLap, 2 * 162) << frameRate;
        // Ties the income shown to the player to the coins really earned, within 3%.
        EXPECT_NEAR(earned / (2 * LapSeconds()) / AnnouncedIncome(), 1, 0.03) << frameRate;
    }
    EventSystem::S().UnRegister(EventID::OnUpdateProps, countPickup);
    EventSystem::S().UnRegister(EventID::OnTrainPopMineral, countUnloading);
    // The gap between the head and the first car is left out, because the walk starts with the
    // pair of cars 1 and 2.
    for (std::size_t car = 2; car < train().size(); ++car) {
        EXPECT_NEAR(glm::distance(train()[car - 1]->position(), train()[car]->position()), 4.35, 0.12);
    }
    // The whole train has to be shorter than the loop, or the head would run into the last car.
    EXPECT_LT(4.4 * static_cast<double>(train().size()), LapSeconds() * kTrainSpeed);
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

// Range leaves out its end, so the pits run from 0 to 4.
INSTANTIATE_TEST_SUITE_P(AllFive, TrackLevelTest, testing::Range(0, 5));

TEST_F(TrainLineTest, WhereverAPitIsBoughtTheHeadSoonRunsOnTheRailsAgain) {
    m_FrameRate = 25;
    BootToMine();
    const auto setTrackLevel = [](int level) {
        progress().trackLevel = level;
        EventSystem::S().Send(EventID::OnUpgradeTrack);
    };
    // Stops at the moment the head climbs past height 0. The first loop takes it below -8
    // beforehand; without that, a head already above 0 would stop wherever it happened to be, and
    // `moment` would not count from the same place each time.
    const auto runToTheTop = [this] {
        while (train()[0]->position().y > -8) RunFrames();
        while (train()[0]->position().y < 0) RunFrames();
    };
    for (int dug = 0; dug < 4; ++dug) {
        setTrackLevel(dug);
        const float lap = LapSeconds();
        // Tries the purchase all round the lap, in steps of 0.16 s, which are 4 frames at 25
        // frames a second.
        for (float moment = 0; moment < lap; moment += 0.16f) {
            runToTheTop();
            // Takes back the pit of the previous round. This waits until the head is at the top,
            // away from the bottom that is about to move.
            setTrackLevel(dug);
            RunSeconds(moment);
            setTrackLevel(dug + 1);
            int framesOff = 0;
            // Fifty frames are two seconds. Each frame with the head more than 1 unit off the
            // rails adds one, and dividing by the frame rate turns the sum into seconds.
            for (int frame = 0; frame < 50; ++frame, RunFrames()) framesOff += DistanceFromRails(*train()[0]) > 1;
            EXPECT_LE(framesOff / m_FrameRate, 1.1) << dug << " pits, " << moment << " s";
            // A head that had just reached the end of the old descent cuts the first bend of the new bottom.
            EXPECT_LT(DistanceFromRails(*train()[0]), 0.2) << dug << " pits, " << moment << " s";
        }
    }
}

TEST_F(TrainLineTest, APlayerWhoNeverBoostsGetsGoingInTimeAndFillsTheMine) {
    using enum Define::UpgradeType;
    // Few frames a second keep up to two hours of play affordable: 7200 s are at most 28800
    // frames.
    m_FrameRate = 4;
    BootToMine();
    const double start = Time::time();
    std::map<UpgradeType, double> firstBought;
    const auto buy = [&](UpgradeType type) {
        if (!CanBuy(type)) return;
        TapUpgrade(type);
        // emplace leaves an existing entry alone, so the time of the first purchase stays.
        firstBought.emplace(type, Time::time() - start);
        ASSERT_EQ(LevelsOnTheTrack(), progress().lstTrains);
    };
    while (progress().trainCount() < 25 || progress().minerLevel < 10) {
        ASSERT_LT(Time::time() - start, 2 * 3600);
        // The order sets who gets the coins first: a pit goes before a miner, and a miner before a
        // car.
        for (const UpgradeType type : {AddPit, AddMiner, AddTrain}) buy(type);
        // Merging is the way on when there is no room for another car. CanMerge is asked first
        // because a refused merge would otherwise be noted as a purchase.
        if (!progress().CanAddTrain() && progress().minerLevel < 10 && CanMerge()) buy(MergeTrain);
        RunFrames();
    }
    EXPECT_LT(firstBought.at(AddTrain), 15);
    EXPECT_LT(firstBought.at(MergeTrain), 90);
    EXPECT_LT(firstBought.at(AddPit), 240);
    EXPECT_EQ(progress().trackLevel, 4);
    EXPECT_FALSE(World::S().FindNode("MapMask"));
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

/// Where a widget lies on the screen.
Rect ScreenRectOf(Node& widget) {
    const Rect local = RectTransform::Find(widget)->rect();
    const Camera& camera = *widget.GetInParents<Canvas>()->worldCamera();
    const auto corner = [&](Vector2 point) {
        return Vector2(camera.WorldToScreenPoint(widget.TransformPoint({point, 0})));
    };
    // Sorting the two corners keeps width and height from turning negative should the projection
    // swap them.
    const Vector2 low = glm::min(corner(local.min()), corner(local.max()));
    const Vector2 high = glm::max(corner(local.min()), corner(local.max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(TrainLineTest, TheWholeMineAndEveryButtonFitEachShapeOfScreen) {
    using enum Define::UpgradeType;
    const auto expectAllInSight = [this](std::string_view shape) {
        SCOPED_TRACE(shape);
        const Rect screen{0, 0, Screen::size().x, Screen::size().y};
        std::vector<Rect> buttons{ScreenRectOf(Widget(UIID::GamingPanel, "Settings"))};
        for (const UpgradeType type : {MergeTrain, AddTrain, AddPit, AddMiner}) {
            buttons.push_back(ScreenRectOf(UpgradeButton(type)));
        }
        for (const Rect& button : buttons) {
            // The upper corner is moved in by one pixel, so that a button flush with the edge of
            // the screen still counts as inside.
            EXPECT_TRUE(screen.Contains(button.min()) && screen.Contains(button.max() - Vector2(1))) << button.x;
        }
        for (const Ref<Node>& waypoint : BattleMgr::S().waypoints()) {
            const Vector2 point(Camera::main()->WorldToScreenPoint(waypoint->position()));
            EXPECT_TRUE(screen.Contains(point)) << waypoint->name();
            for (const Rect& button : buttons) EXPECT_FALSE(button.Contains(point)) << waypoint->name();
        }
    };
    for (const auto& [width, height, shape] : {std::tuple(540, 960, "9:16"), {432, 960, "9:20"}, {720, 960, "3:4"}}) {
        Restart();
        Screen::Resize(width, height);
        BootToMine({.coins = "1000000000", .cars = std::vector(19, 1), .pits = 3, .miners = 7});
        // Each tap must really buy. The merge turns three of the 19 cars into one, leaving 17, and
        // the purchase makes it 18; the fourth pit and the eighth miner follow.
        for (const UpgradeType type : {MergeTrain, AddTrain, AddPit, AddMiner}) TapUpgrade(type);
        EXPECT_EQ(
            std::tuple(progress().mergeTrains, progress().trainCount(), progress().trackLevel, progress().minerLevel),
            std::tuple(1, 18, 4, 8))
            << shape;
        expectAllInSight(shape);
        Tap(Widget(UIID::GamingPanel, "Settings"));
        EXPECT_TRUE(IsOpen(UIID::SettingPanel)) << shape;
    }
    // The last shape is still running here, so this resize reaches a game in play and not one
    // about to boot.
    Screen::Resize(540, 960);
    RunSeconds(0.5);
    expectAllInSight("resized from 3:4 to 9:16");
}

TEST_F(TrainLineTest, ABoostLastsHalfASecondAndNeverEndsAPause) {
    BootToMine();
    TapScene();
    // The checks at 0.4 s and 0.6 s close in on the half second from both sides.
    RunSeconds(0.4);
    EXPECT_EQ(Time::timeScale(), 2);
    RunSeconds(0.2);
    EXPECT_EQ(Time::timeScale(), 1);

    Time::setTimeScale(0);
    RunFrames();
    // A tap during a pause must not set the time scale to 2, nor may the end of a boost set it
    // back to 1.
    TapScene();
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(TrainLineTest, OnlyTheStartOfATouchBoosts) {
    BootToMine();
    const TouchGestures& gestures = TouchGestures::S();
    // Both events need listeners, or the release would have nobody to act on it and the checks
    // below would prove little.
    EXPECT_FALSE(gestures.onTouchDown.empty() || gestures.onTouchUp.empty());
    // Held well past the boost and let go after it, the touch boosts once, as it begins.
    Drag(Screen::size() / 2.f, Screen::size() / 2.f + Vector2(0, 10), 60);
    RunFrames();
    EXPECT_EQ(Time::timeScale(), 1);
    Drag(Screen::size() / 2.f, Screen::size() / 2.f + Vector2(0, 10), 10);
    EXPECT_EQ(Time::timeScale(), 2);
    // A boost renewed by the release would still hold after 0.4 s, so a scale of 1 shows that it
    // ran from the start of the touch.
    RunSeconds(0.4);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TrainLineTest, TheOreCarFillsUpAndTakesNothingForFourSeconds) {
    BootToMine({.cars = {1, 1, 1}});
    // With the line switched off, the unloadings sent by hand are the only ones.
    BattleMgr::S().node().SetActive(false);
    const Ref<Node> load = World::S().FindNode("Load");
    const auto unload = [] { EventSystem::S().Send(EventID::OnTrainPopMineral); };
    for (int i = 0; i < 5; ++i) unload();
    // Three of the five loads stay; the other two find the car full.
    ASSERT_EQ(load->childCount(), 3);
    EXPECT_FLOAT_EQ(load->child(2).localPosition().y, 2.8f);
    // At 3.5 s the full car has been emptied and still refuses a load. At 4.1 s it takes one
    // again.
    RunSeconds(3.5);
    unload();
    EXPECT_EQ(load->childCount(), 0);
    RunSeconds(0.6);
    unload();
    EXPECT_EQ(load->childCount(), 1);
}

TEST_F(TrainLineTest, TheLineGoesOnWithoutItsGlowAndItsLabels) {
    BootToMine({.coins = "200"});
    const Ref<Node> glow = EffectControl::S().GetEffPrefab("VFX_glow_zhezhao_Big");
    // The pool has room for a single glow and the next line takes it, so a purchase finds none
    // left to spawn.
    InstancePool::SetCapacity(*glow, 1);
    InstancePool::Spawn(*glow);
    WorldUIPanel::S()->node().Destroy();

    const float incomeBefore = AnnouncedIncome();
    TapUpgrade(UpgradeType::AddPit);
    // The same car and miners now share a longer lap, so the income per second falls until more is
    // bought.
    EXPECT_LT(AnnouncedIncome(), incomeBefore);
    EXPECT_TRUE(World::S().FindNode("MinerLeftEmpty"));
    const int before = coins();
    RunSeconds(LapSeconds() + 0.5);
    EXPECT_GT(coins(), before);
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

}  // namespace
}  // namespace Meridel::Game
