#pragma once

#include <string_view>
#include <vector>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/res_loader.h"
#include "game/line/car_base.h"
#include "platform/engine/input/touch_gestures.h"

namespace Meridel::Game {

/// The train line of the home scene: builds the track, the miners and the train from the save data, keeps the train
/// running, and rebuilds what an upgrade changes.
class BattleMgr final : public TMonoSingleton<BattleMgr> {
public:
    static constexpr std::string_view kSingletonName = "BattleMgr";

    void Describe(Fields& fields) override { fields("m_TrsTrackRoot", m_TrsTrackRoot); }
    void FixedUpdate() override;
    void Update() override;

    /// Starts the line and opens its panels.
    void Init();

    /// The head, then one body for each car of the save data.
    [[nodiscard]] const std::vector<Ref<Node>>& train() const { return m_LstTrain; }
    /// The loop, in travel order.
    [[nodiscard]] const std::vector<Ref<Node>>& waypoints() const { return m_TrsPos; }

private:
    struct TrainPos {
        Vector3 position;
        Quaternion rotation;
    };

    /// False if the run ends.
    bool StartFromWhatCanBeUsed();
    /// Undoes what a StartGame that failed has built.
    void TakeDown();
    void StartGame();
    void CreateCar();
    void CreateTrack(bool isFirst);
    void LayPieces();
    void CollectWaypoints();
    void MaskUndugRows();
    void PlayDigGlow();
    void CreateMiner();
    void CreateTrain(bool isFirst);
    void MoveTrain();
    void UpdateIncome();

    void OnMergeTarin();
    void OnUpgradeTrain() { CreateTrain(false); }
    void OnUpgradeTrack() { CreateTrack(false); }
    void OnUpgradeMiner() { CreateMiner(); }
    void OnUpgradeGamingInfo() { UpdateIncome(); }
    void OnTouchStart(const Gesture& gesture);
    // Only the start of a touch boosts.
    void OnTouchDown(const Gesture&) {}
    void OnTouchUp(const Gesture&) {}

    Node& Original(std::string_view name);
    Node& PlaceInRow(std::string_view name, int row);
    Node& PlaceOnTrack(std::string_view name, const Node& pose);

    Pooled<ResLoader> m_BattleLoader;
    Ref<Node> m_TrsTrackRoot;
    Ref<CarBase> m_Car;

    /// The track pieces from the top down, and last the way back up.
    std::vector<Ref<Node>> m_LstRoot;
    std::vector<Ref<Node>> m_LstMask;
    std::vector<Ref<Node>> m_TrsPos;
    /// How many waypoints the way back up has.
    int m_LastCount = 0;
    std::vector<Ref<Node>> m_TrsMiner;
    std::vector<Ref<Node>> m_TrsMinerEmpty;

    std::vector<Ref<Node>> m_LstTrain;
    /// Where the head was at each of the latest fixed steps, oldest first.
    std::vector<TrainPos> m_LstHeadPos;
    /// The waypoint that the head is making for.
    int m_Index = 0;
    /// Units in a scaled second.
    float m_TrainSpeed = 20;
    /// Scaled seconds of boost that are left.
    float m_TruboTime = 0;
    float m_TrackDis = 0;
    /// Coins in a lap.
    int m_TrainIncome = 0;
};

}  // namespace Meridel::Game
