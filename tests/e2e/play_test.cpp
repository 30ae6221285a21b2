#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/base/text/text.h"
#include "tests/e2e/support/windowed_program.h"
#include "tests/support/fixtures/game_test.h"
#include "tests/support/repacked.h"
#include "tests/support/service_journal.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Meridel::Game::PlayerInfoMgr;
using Picture = std::function<bool(const Screenshot&)>;

/// A colour by which a thing is known, and where in a window of 540 by 960 it shows.
struct Mark {
    int color;
    Area area;
    int leastPixels;

    bool operator()(const Screenshot& shot) const { return shot.Count(color, area) >= leastPixels; }
};

constexpr Mark kLogo{0x5437a1, {100, 280, 340, 160}, 3000};
constexpr Mark kLoadingBar{0xffc03d, {90, 785, 360, 26}, 100};
constexpr Mark kBalance{0x3d2a78, {220, 16, 150, 40}, 2500};
constexpr Mark kBoostTip{0xffd93a, {135, 90, 40, 34}, 30};
constexpr Mark kToast{0xffffff, {170, 310, 200, 130}, 600};
constexpr Mark kSettings{0xffd02e, {105, 530, 50, 50}, 300};

// The upgrade buttons, from left to right, and the settings' switches, from top to bottom.
enum Button { kMerge, kAddCar, kDigPit, kAddMiner };
enum Switch { kSound, kMusic, kVibration };

constexpr int kButtonY = 879;
constexpr int ButtonX(Button button) {
    return 72 + 132 * button;
}
constexpr int SwitchY(Switch row) {
    return 385 + 84 * row;
}

bool IsGreen(Platform::Color32 pixel) {
    return pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40;
}

Picture ShowsOn(Switch row) {
    return [row](const Screenshot& shot) { return IsGreen(shot.At(362, SwitchY(row))); };
}

/// A button that cannot be bought is grey.
Picture ShowsAffordable(Button button) {
    return [button](const Screenshot& shot) {
        const Platform::Color32 face = shot.At(ButtonX(button) - 57, kButtonY + 10);
        return std::max({face.r, face.g, face.b}) > 150;
    };
}

/// Plays the real program in a real window. Between its runs, the fixture's own engine writes and reads the data
/// folder.
class PlayTest : public GameTest {
protected:
    void OpenWindow(const fs::path& program = BuiltProgram("oreloop")) {
        QuitEngine();
        m_Game.emplace(m_Desktop, std::vector<std::string>{program, "--data-dir", dataFolder(), "--size", "540x960"});
    }

    void QuitAndReadSave() {
        EXPECT_EQ(m_Game->Quit(), 0);
        EXPECT_THAT(m_Game->log(), testing::Not(testing::ContainsRegex("\\[(error|exception)]")));
        m_Game.reset();
        StartEngine();
        PlayerInfoMgr::Load();
    }

    [[nodiscard]] bool Sees(const Picture& picture) const { return m_Game->WaitForPicture(picture, 60); }
    [[nodiscard]] bool SeesTheMine() const { return m_Game->WaitForLog("LoadingPanel end out", 60) && Sees(kBalance); }
    void Press(Button button) const { m_Game->Click(ButtonX(button), kButtonY); }

    [[nodiscard]] bool OpenSettings() const {
        m_Game->Click(498, 39);
        return m_Game->WaitForLog("SettingPanel end in") && Sees(kSettings);
    }

    VirtualDesktop m_Desktop;
    std::optional<WindowedProgram> m_Game;
};

TEST_F(PlayTest, ANewGameBootsToTheMineAndEarns) {
    OpenWindow();
    ASSERT_TRUE(Sees(kLogo));
    ASSERT_TRUE(Sees(kLoadingBar));
    ASSERT_TRUE(SeesTheMine());
    EXPECT_FALSE(ShowsAffordable(kDigPit)(m_Game->Capture()));
    EXPECT_TRUE(Sees(ShowsAffordable(kAddCar)));

    QuitAndReadSave();
    EXPECT_GT(progress().GetCoins(), 0);

    // Firebase and the analytics services, in the order in which the start-up first calls them.
    const std::vector<std::string> startUp = {"firebase",    "thinkingdata", "appsflyer", "facebook",
                                              "talkingdata", "rangers",      "embed"};
    std::vector<std::string> services;
    std::set<std::string> adCalls;
    for (const auto& line : ReadJournal(dataFolder())) {
        const auto service = line.at("service").get<std::string>();
        if (std::ranges::count(startUp, service) > 0 && std::ranges::count(services, service) == 0) {
            services.push_back(service);
        }
        if (service == "max" || service == "tradplus")
            adCalls.insert(service + ":" + line.at("call").get<std::string>());
    }
    EXPECT_EQ(services, startUp);
    // A network asks for its units only once it has started. The game shows no ad.
    EXPECT_THAT(adCalls,
                testing::IsSupersetOf({"max:InitializeSdk", "max:LoadRewardedAd", "max:LoadInterstitial",
                                       "max:CreateBanner", "tradplus:InitializeSdk", "tradplus:RequestRewardedVideo",
                                       "tradplus:RequestInterstitial", "tradplus:CreateBanner"}));
    EXPECT_THAT(adCalls, testing::Each(testing::Not(testing::HasSubstr("Show"))));
}

TEST_F(PlayTest, PurchasesBoostsAndSettingsWorkAndOutlastARestart) {
    WriteSave({.coins = "1000000", .cars = {1, 1}});
    OpenWindow();
    ASSERT_TRUE(SeesTheMine());
    ASSERT_TRUE(Sees(kBoostTip));

    ASSERT_FALSE(kToast(m_Game->Capture()));
    Press(kMerge);
    ASSERT_TRUE(Sees(kToast));
    for (const Button button : {kAddCar, kMerge, kAddMiner}) Press(button);
    ASSERT_TRUE(Sees(std::not_fn(ShowsAffordable(kAddMiner))));
    Press(kDigPit);
    ASSERT_TRUE(Sees(ShowsAffordable(kAddMiner)));
    // The tip pulses, so one picture may catch it too small; a boost would hide it for five seconds.
    EXPECT_TRUE(m_Game->WaitForPicture(kBoostTip, 2)) << "A boost hid the tip";

    m_Game->Click(270, 480);
    EXPECT_TRUE(Sees(std::not_fn(kBoostTip)));

    ASSERT_TRUE(OpenSettings());
    m_Game->Click(388, SwitchY(kMusic));
    EXPECT_TRUE(Sees(std::not_fn(ShowsOn(kMusic))));
    m_Game->Click(476, 291);
    EXPECT_TRUE(Sees(std::not_fn(kSettings)));
    QuitAndReadSave();
    const Platform::BigInt coins = progress().GetCoins();
    EXPECT_LT(coins, 1000000);
    std::vector<std::string> receivers;
    for (const auto& line : ReadJournal(dataFolder())) {
        if (line["args"].value("event", "") == "UpgradeType_AddTrain") receivers.push_back(line["service"]);
    }
    EXPECT_EQ(receivers, (std::vector<std::string>{"thinkingdata", "facebook", "talkingdata", "rangers"}))
        << "Not the attribution service";

    OpenWindow();
    ASSERT_TRUE(SeesTheMine());
    ASSERT_TRUE(OpenSettings());
    const Screenshot settings = m_Game->Capture();
    EXPECT_TRUE(ShowsOn(kSound)(settings) && !ShowsOn(kMusic)(settings) && ShowsOn(kVibration)(settings));
    QuitAndReadSave();
    EXPECT_GE(progress().GetCoins(), coins);
    EXPECT_THAT(progress().lstTrains, testing::ElementsAre(2));
    EXPECT_EQ(std::tuple(progress().mergeTrains, progress().trackLevel, progress().minerLevel), std::tuple(1, 1, 2));
}

/// A new package copied over the old one while the game runs (cp, not mv) is met as damage at the next read. The
/// save is not what is damaged, so the progress made since it was last written must outlive that end.
TEST_F(PlayTest, APackageCopiedOverTheOldInPlayEndsTheRunOnceTheProgressIsSaved) {
    const TempFolder installed;
    const fs::path program = installed.path() / "oreloop";
    const fs::path package = installed.path() / "oreloop.obb";
    fs::create_hard_link(BuiltProgram("oreloop"), program);
    fs::copy_file(BuiltProgram("oreloop.obb"), package);
    // A newer package with an entry more at its front, so that every other entry lies elsewhere.
    const fs::path newer = installed.path() / "newer.obb";
    WriteRepacked(package, newer, {{"assets/!release.txt", "2"}});
    WriteSave({.coins = "1000000", .cars = {1, 1}});
    OpenWindow(program);
    ASSERT_TRUE(SeesTheMine());
    // Nothing saves a purchase at once, and the analytics hear of it.
    Press(kAddCar);
    ASSERT_TRUE(Eventually([&] {
        return std::ranges::any_of(ReadJournal(dataFolder()), [](const Platform::Json& line) {
            return line["args"].value("event", "") == "UpgradeType_AddTrain";
        });
    }));

    // Over the same file, as cp does. The settings, which were never open, are read from the package as they open.
    fs::copy_file(newer, package, fs::copy_options::overwrite_existing);
    m_Game->Click(498, 39);
    EXPECT_EQ(m_Game->process().Wait(30), 1) << m_Game->log();
    const std::vector<std::string> lines =
        Platform::Text::Split(m_Game->log(), '\n', Platform::Text::EmptyPieces::Drop);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), testing::StartsWith("oreloop: The game's package is missing or damaged ("))
        << m_Game->log();
    m_Game.reset();
    StartEngine();
    PlayerInfoMgr::Load();
    EXPECT_THAT(progress().lstTrains, testing::ElementsAre(1, 1, 1));
}

}  // namespace
}  // namespace Testing
