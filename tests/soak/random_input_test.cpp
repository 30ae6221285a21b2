/*
 * Plays the game with seeded random events and checks the coins after each one. A ledger hears
 * each announced change, sorts it into earned or spent and keeps running sums, which the test then
 * compares with the live coins. A second listener reads the save file back after a pause and
 * compares it with the progress in memory. Both listeners are registered after the boot, so the
 * ledger starts from the coins that the booted game holds.
 */
#include <algorithm>
#include <random>
#include <set>
#include <string>

#include <fmt/format.h>

#include "framework/core/event/engine_event_id.h"
#include "framework/core/event/event_system.h"
#include "framework/core/save/serialize_helper.h"
#include "game/data/value_extensions.h"
#include "game/event_id.h"
#include "platform/engine/screen.h"
#include "tests/soak/soak.h"
#include "tests/support/fixtures/game_test.h"

namespace Testing {
namespace {

using namespace Meridel::Game;
using namespace Platform;
using enum Define::UpgradeType;

/// Every change of the coins that the game announces must be a car's income or an upgrade's price, and no change may
/// go unannounced; so the coins are always what was earned less what was spent.
class Ledger {
public:
    explicit Ledger(const BigInt& start) : m_Coins(start), m_Start(start) {
        Torvik::EventSystem::S().Register(EventID::OnUpdateProps, [this] { OnCoins(); });
    }

    void OnCoins() {
        // The event carries no amount, so the change is worked out against the coins seen last.
        // With 2000 seen and 1950 now, delta is -50, which must be a price. An announcement that
        // leaves the coins alone gives 0 and passes.
        const GameData& data = *PlayerInfoMgr::data();
        const BigInt delta = data.GetCoins() - m_Coins;
        if (delta > 0) {
            // A rise of exactly the last payment passes as well, such as 50 back after 50 paid. It
            // counts as earned, so the sum still balances.
            EXPECT_TRUE(IsIncome(data, delta) || delta == m_LastPayment) << "earned " << delta;
            m_Earned += delta;
        } else if (delta < 0) {
            EXPECT_TRUE(IsPrice(data, -delta)) << "paid " << -delta;
            // The delta is negative here, so subtracting it makes the spent sum grow.
            m_Spent -= delta;
            m_LastPayment = -delta;
        }
        m_Coins = data.GetCoins();
    }

    void Check(long event) const {
        // The right side equals the coins at the last announcement, so a difference means that
        // they have changed since without one.
        ASSERT_EQ(PlayerInfoMgr::data()->GetCoins(), m_Start + m_Earned - m_Spent) << "after event " << event;
    }

    [[nodiscard]] std::string ToString() const {
        return fmt::format("earned {}, spent {}", m_Earned.ToText(), m_Spent.ToText());
    }

private:
    static bool IsIncome(const GameData& data, const BigInt& amount) {
        // Cars of one level earn the same, so each level is tried once. The amount must match a
        // single car: two incomes under one announcement would fail.
        const std::set<int> levels(data.lstTrains.begin(), data.lstTrains.end());
        return std::any_of(levels.begin(), levels.end(),
                           [&](int level) { return BigInt(ValueExtensions::GetTrainIncome(level)) == amount; });
    }

    /// The state is still the one before the purchase when the payment is announced.
    static bool IsPrice(const GameData& data, const BigInt& amount) {
        // Each upgrade's price depends on how often it was bought, so the kind is paired with its
        // present count.
        const std::pair<Define::UpgradeType, int> standings[] = {{MergeTrain, data.mergeTrains},
                                                                 {AddTrain, data.addTrains},
                                                                 {AddPit, data.trackLevel},
                                                                 {AddMiner, data.minerLevel}};
        return std::any_of(std::begin(standings), std::end(standings), [&](const auto& standing) {
            return ValueExtensions::GetUpgradePrice(standing.first, standing.second) == amount;
        });
    }

    BigInt m_Coins;
    BigInt m_Start;
    BigInt m_Earned;
    BigInt m_Spent;
    BigInt m_LastPayment;
};

class RandomInputTest : public GameTest {
protected:
    /// Compares the save file with the progress, right after every save that a pause makes.
    void WatchTheSave() {
        Torvik::EventSystem::S().Register(
            Torvik::EngineEventID::OnAfterApplicationPauseChange, [this](int, const Args& args) {
                // The event also comes on resuming, with false, when there is no new save to
                // compare.
                if (!args[0].As<bool>()) return;
                const auto saved = SerializeHelper::DeserializeJson<GameData>(PlayerInfoMgr::dataFilePath(), true);
                ASSERT_TRUE(saved);
                EXPECT_EQ(saved->lstTrains, progress().lstTrains);
                EXPECT_EQ(saved->strCoins, progress().strCoins);
                // Reached only when the file could be read; the test's end needs at least one such
                // comparison.
                ++m_SavesChecked;
            });
    }

    void RandomEvent(std::mt19937& random) {
        const auto below = [&](int end) { return std::uniform_int_distribution(0, end - 1)(random); };
        // Out of 100 events, about 45 are presses, 20 upgrades, 10 keys, 7 resizes, 9 pause
        // changes and 9 focus changes.
        const int kind = below(100);
        if (kind < 45) {
            // The press and the release draw their own points, so this is often a drag, and with 0
            // frames between them both fall in one frame.
            Input::FeedPointerButton(RandomPoint(random), true);
            RunFrames(below(3));
            Input::FeedPointerButton(RandomPoint(random), false);
        } else if (kind < 65) {
            static constexpr UpgradeType kTypes[] = {MergeTrain, AddTrain, AddPit, AddMiner};
            TapUpgrade(kTypes[below(4)]);
        } else if (kind < 75) {
            static constexpr KeyCode kKeys[] = {KeyCode::Escape, KeyCode::Return,    KeyCode::Space,
                                                KeyCode::A,      KeyCode::Backspace, KeyCode::F1};
            // The key let go may differ from the one pressed, so keys can stay down across events.
            Input::FeedKey(kKeys[below(6)], true);
            Input::FeedKey(kKeys[below(6)], false);
        } else if (kind < 82) {
            // Mostly phone shapes, sometimes a sliver.
            if (below(4) == 0) {
                // The added 1 keeps both sides above zero.
                Screen::Resize(1 + below(40), 1 + below(2000));
            } else {
                Screen::Resize(320 + below(1200), 480 + below(1600));
            }
        } else if (kind < 91) {
            m_Paused = !m_Paused;
            engine().SetPaused(m_Paused);
        } else {
            m_Focused = !m_Focused;
            engine().SetFocused(m_Focused);
        }
        // At least one frame runs, so the event takes effect before the ledger is checked.
        RunFrames(1 + below(4));
        if (below(200) == 0) RunSeconds(5);
    }

    static Vector2 RandomPoint(std::mt19937& random) {
        // Points reach 20 past each edge of the present size, so some miss the screen. Braces
        // evaluate x before y, which keeps a seed's play repeatable.
        return {std::uniform_real_distribution(-20.f, Screen::size().x + 20.f)(random),
                std::uniform_real_distribution(-20.f, Screen::size().y + 20.f)(random)};
    }

    int m_SavesChecked = 0;
    bool m_Paused = false;
    bool m_Focused = true;
};

TEST_F(RandomInputTest, CoinsAreEarnedLessSpentAndTheTrainIsTheSaved) {
    const long events = Soak::Length("EVENTS", 3000);
    std::mt19937 random(Soak::Seed("random input"));
    BootToMine({.coins = "2000"});
    WatchTheSave();
    Ledger ledger(progress().GetCoins());

    for (long event = 1; event <= events && !HasFatalFailure(); ++event) {
        RandomEvent(random);
        ledger.Check(event);
        // The log is kept in memory, so it is looked at and let go of as the play goes on.
        ASSERT_THAT(m_Log.errors(), testing::IsEmpty()) << "after event " << event;
        m_Log.Clear();
        if (event % 10000 == 0) Soak::Report("random input", fmt::format("event {}", event), ledger.ToString());
    }
    // A round that drew no pause still gets one here, and with it a save to compare.
    engine().SetPaused(true);
    RunFrames();
    ledger.Check(events);

    Soak::Report("random input", "events", std::to_string(events));
    Soak::Report("random input", "coins", ledger.ToString() + ", now " + progress().strCoins);
    Soak::Report("random input", "train",
                 fmt::format("{} cars, {} miners, {} pits", progress().trainCount(), progress().minerLevel,
                             progress().trackLevel));
    Soak::Report("random input", "saves compared", std::to_string(m_SavesChecked));
    EXPECT_GT(m_SavesChecked, 0);
}

}  // namespace
}  // namespace Testing
