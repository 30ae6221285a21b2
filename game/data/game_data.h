#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/save/data_class_handler.h"
#include "game/prelude.h"
#include "platform/base/maths/big_int.h"

namespace Meridel::Game {

/// The player's progress, which is what the save file holds. Every change marks it dirty, and a change of coins or
/// diamonds sends OnUpdateProps. An operation that is refused changes nothing.
class GameData final : public IDataClass {
public:
    static constexpr std::string_view kClassName = "Meridel.Game.GameData";

    static constexpr int kMaxTrainLevel = 5;
    static constexpr int kMaxTrackLevel = 4;

    GameData();

    void Describe(Fields& fields) override;
    void InitWithEmptyData() override;
    /// Throws DataError for values that no game can have, which makes the save a damaged one.
    void OnDataLoadFinish() override;
    void ResetData() { InitWithEmptyData(); }

    [[nodiscard]] const BigInt& GetCoins() const { return m_GoldCount; }
    /// Refuses a negative amount.
    bool AddCoin(const BigInt& add);
    /// Refuses a negative amount, and more than there is.
    bool UseCoin(const BigInt& sub);

    [[nodiscard]] int GetDiamond() const { return diamondCounts; }
    /// Both refuse an amount that is not positive.
    bool AddDiamond(int add);
    bool UseDiamond(int sub);

    void AddLevel();

    [[nodiscard]] int trainCount() const { return static_cast<int>(lstTrains.size()); }
    [[nodiscard]] int trainLimit() const { return TrainLimit(trackLevel); }
    [[nodiscard]] bool CanAddTrain() const { return trainCount() < trainLimit(); }
    void AddTrain();
    /// Raises the first car that has two more of its level behind it, and removes those two.
    bool MergeTrain();

    [[nodiscard]] bool CanUpgradTrack() const { return trackLevel < kMaxTrackLevel; }
    void AddPitTrack();

    [[nodiscard]] int minerLimit() const { return MinerLimit(trackLevel); }
    [[nodiscard]] bool CanUpgrademiner() const { return minerLevel < minerLimit(); }
    void AddMiner();

    /// Keeps the later of the two time stamps.
    void SetLastPlayTime(std::string_view time);
    /// Marks the data dirty on the first call of each day.
    void ResetDailyParams();

    /// Milliseconds from 1970 to the local time; "0" for never.
    std::string lastPlayTimeString = "0";
    int currentLevel = 1;
    /// The coins, as they are saved.
    std::string strCoins;
    int diamondCounts = 0;
    /// The level of each car, from the front of the train.
    std::vector<int> lstTrains;
    /// Cars ever added, the first included.
    int addTrains = 0;
    int mergeTrains = 0;
    /// Pits dug.
    int trackLevel = 0;
    /// Miners hired, the first included.
    int minerLevel = 1;

private:
    static constexpr int TrainLimit(int pits) { return pits * 5 + 5; }
    static constexpr int MinerLimit(int pits) { return pits * 2 + 2; }

    void Validate() const;
    void SetCoins(const BigInt& coins);
    void AnnounceProps();

    BigInt m_GoldCount;
};

}  // namespace Meridel::Game
