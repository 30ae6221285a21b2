/*
 * Holds the saved progress and changes it through methods that check limits and mark the data
 * dirty. Coins exist twice: strCoins is the saved text and m_GoldCount the number used in sums.
 * InitWithEmptyData or OnDataLoadFinish has to parse the text before coins are added or spent.
 * Changes to coins and diamonds also go through AnnounceProps, which tells listeners.
 */
#include "game/data/game_data.h"

#include <algorithm>

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/time_stamps.h"
#include "game/data/player_info_mgr.h"
#include "game/define.h"
#include "game/event_id.h"
#include "platform/base/text/text.h"
#include "platform/base/values/json_fields.h"

namespace Meridel::Game {
namespace {

bool IsDecimal(std::string_view text) {
    // Accepts digits alone, so a minus sign, a space or an empty text fails.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

void Require(bool holds, const std::string& field) {
    if (!holds) throw DataError("The saved game has an impossible value in " + field);
}

int SaturatingSum(int count, int more) {
    // A double holds the sum of two ints exactly, so 2147483647 plus 1 doesn't overflow before the
    // cast brings it back to an int.
    return SaturatingCast(static_cast<double>(count) + more);
}

std::int64_t ReadTimeStamp(std::string_view text) {
    // Unreadable or empty text counts as 0, which makes it older than any positive time.
    return Text::ParseInt64(text).value_or(0);
}

}  // namespace

GameData::GameData() {
    SetDirtyRecorder(PlayerInfoMgr::dataDirtyRecorder());
}

void GameData::Describe(Fields& fields) {
    fields("lastPlayTimeString", lastPlayTimeString)("currentLevel", currentLevel);
    fields("strCoins", strCoins)("diamondCounts", diamondCounts);
    fields("lstTrains", lstTrains)("addTrains", addTrains)("mergeTrains", mergeTrains);
    fields("trackLevel", trackLevel)("minerLevel", minerLevel);
}

void GameData::InitWithEmptyData() {
    Log::w("InitWithEmptyData");
    if (strCoins.empty()) strCoins = "0";
    m_GoldCount = BigInt::Parse(strCoins);
}

void GameData::OnDataLoadFinish() {
    // Validation comes before parsing, so BigInt::Parse receives plain digits. It throws on a bad
    // value, before anything here is changed.
    Validate();
    m_GoldCount = BigInt::Parse(strCoins);
    if (lstTrains.empty()) AddTrain();
    SetDataDirty();
}

void GameData::Validate() const {
    Require(IsDecimal(strCoins), "strCoins");
    Require(currentLevel >= 0, "currentLevel");
    Require(diamondCounts >= 0, "diamondCounts");
    Require(addTrains >= 0, "addTrains");
    Require(mergeTrains >= 0, "mergeTrains");
    Require(IsWithin(trackLevel, 0, kMaxTrackLevel), "trackLevel");
    // The limits for miners and trains are those of the highest track level, not of the saved one.
    Require(IsWithin(minerLevel, 1, MinerLimit(kMaxTrackLevel)), "minerLevel");
    Require(trainCount() <= TrainLimit(kMaxTrackLevel), "lstTrains");
    for (const int level : lstTrains) Require(IsWithin(level, 1, kMaxTrainLevel), "lstTrains");
}

bool GameData::AddCoin(const BigInt& add) {
    if (add < 0) return false;
    SetCoins(m_GoldCount + add);
    return true;
}

bool GameData::UseCoin(const BigInt& sub) {
    // Spending the exact balance is allowed and leaves 0. A zero amount passes here and in
    // AddCoin, whereas the diamond methods refuse it.
    if (sub < 0 || sub > m_GoldCount) return false;
    SetCoins(m_GoldCount - sub);
    return true;
}

void GameData::SetCoins(const BigInt& coins) {
    // Number and text change together, and before the announcement, so that listeners find both up
    // to date.
    m_GoldCount = coins;
    strCoins = coins.ToText();
    AnnounceProps();
}

bool GameData::AddDiamond(int add) {
    // Refusing negative amounts keeps adding from being used to spend, which would get past the
    // balance check in UseDiamond.
    if (add <= 0) return false;
    diamondCounts = SaturatingSum(diamondCounts, add);
    AnnounceProps();
    return true;
}

bool GameData::UseDiamond(int sub) {
    if (sub <= 0 || sub > diamondCounts) return false;
    diamondCounts -= sub;
    AnnounceProps();
    return true;
}

void GameData::AnnounceProps() {
    PlayerInfoMgr::ResetCommomAnalysisData();
    SetDataDirty();
    EventSystem::S().Send(EventID::OnUpdateProps);
}

void GameData::AddLevel() {
    currentLevel = SaturatingSum(currentLevel, 1);
    SetDataDirty();
}

void GameData::AddTrain() {
    if (!CanAddTrain()) return;
    lstTrains.push_back(1);
    addTrains = SaturatingSum(addTrains, 1);
    SetDataDirty();
}

// Merges the first three trains of equal level into one of the next level, at the place of the
// first. Levels 1, 2, 1, 1 become 2, 2. One call makes one merge, so a new group of three waits
// for the next call.
bool GameData::MergeTrain() {
    const auto end = lstTrains.end();
    for (auto first = lstTrains.begin(); first != end; ++first) {
        // Counting from here on is enough, because an earlier train of the same level would
        // already have been tried with all its equals.
        if (*first >= kMaxTrainLevel || std::count(first, end, *first) < 3) continue;

        const auto second = std::find(first + 1, end, *first);
        // The third goes before the second, because erasing from a vector invalidates iterators
        // from that point on. In this order both second and first stay valid for the lines below.
        lstTrains.erase(std::find(second + 1, end, *first));
        lstTrains.erase(second);
        ++*first;
        mergeTrains = SaturatingSum(mergeTrains, 1);
        SetDataDirty();
        return true;
    }
    return false;
}

void GameData::AddPitTrack() {
    // Stops at the highest level, which Validate also enforces on loading.
    trackLevel = std::min(trackLevel + 1, kMaxTrackLevel);
    SetDataDirty();
}

void GameData::AddMiner() {
    if (!CanUpgrademiner()) return;
    ++minerLevel;
    SetDataDirty();
}

void GameData::SetLastPlayTime(std::string_view time) {
    // The saved time moves forward only: with 200 stored, both 100 and 200 are ignored.
    if (ReadTimeStamp(time) <= ReadTimeStamp(lastPlayTimeString)) return;
    lastPlayTimeString = time;
    SetDataDirty();
}

void GameData::ResetDailyParams() {
    if (CustomExtensions::CheckIsNewDay(Define::SIGN_DAY_KEY) > 0) SetDataDirty();
}

}  // namespace Meridel::Game
