#include "framework/sdk/facebook/fb_panels.h"

#include <gmock/gmock.h>

#include "framework/core/event/event_system.h"
#include "framework/sdk/facebook/facebook_social_adapter.h"
#include "framework/sdk/facebook/fb_rank_panel.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/sdk/sdk_ui.h"
#include "platform/host/stand_in.h"
#include "tests/framework/sdk/journal_reader.h"
#include "tests/support/fixtures/ui_test.h"

namespace Testing {
namespace {

using namespace Torvik;

// The scores stand out of order, so the panel has to sort them: 5, 9, 7, 2 must become Bo 9, Mia
// 7, Ada 5, Cy 2. The signed-in user "me" thus lands on the second row, index 1.
constexpr std::string_view kScript = R"({"facebook": {"user": "me", "graph": {
    "/me": {"first_name": "Mia", "last_name": "Ore"},
    "/app/scores": {"data": [
        {"user": {"id": "a", "name": "Ada"}, "score": 5}, {"user": {"id": "b", "name": "Bo"}, "score": 9},
        {"user": {"id": "me", "name": "Mia"}, "score": 7}, {"user": {"id": "c", "name": "Cy"}, "score": 2}]}}}})";

class FBPanelsTest : public UITest {
protected:
    // The script goes in before Init(), so that whatever the adapter asks for while starting
    // already gets the scripted answers.
    void SetUp() override {
        UITest::SetUp();
        Platform::StandIns::ApplyScript(kScript);
        UIDataTable::AddPanelData(SDKUI::FBLoginPanel, nullptr, "Facebook/FBLoginPanel");
        UIDataTable::AddPanelData(SDKUI::FBLogoutPanel, nullptr, "Facebook/FBLogoutPanel");
        UIDataTable::AddPanelData(SDKUI::FBPlayerInfoPanel, nullptr, "Facebook/FBPlayerInfoPanel");
        UIDataTable::AddPanelData(SDKUI::FBRankPanel, nullptr, "Facebook/FBRankPanel");
        UIDataTable::AddPanelData(SDKUI::FBTestPanel, nullptr, "Facebook/FBTestPanel");
        fb().Init();
        RunFrames(2);
    }

    static FacebookSocialAdapter& fb() { return FacebookSocialAdapter::S(); }

    // Works on the journal and not on the adapter's state, so it counts what was really asked,
    // across closing and reopening a panel.
    [[nodiscard]] int RankQueries() const {
        int count = 0;
        // A line without a query falls back to "" and adds 0; a match adds the bool as 1. Each
        // line needs an "args" object for this.
        for (const Platform::Json& line : m_Journal.Lines())
            count += line["args"].value("query", "").starts_with("/app/scores");
        return count;
    }

    // Looks at the whole chain of parents, so a node that is switched on under a hidden one does
    // not count as shown. The path must name an existing node, as the result is used unchecked.
    static bool Shown(const AbstractPanel& panel, std::string_view path) {
        return panel.node().Find(path)->activeInHierarchy();
    }

    // Its mark stays at the journal's beginning, since no test here calls Skip().
    JournalReader m_Journal;
};

// Signs in before opening, checks the rows from the best score down, then reopens the panel to see
// that the ranking it has is used again.
TEST_F(FBPanelsTest, TheRankingListsThePlayersWithCrownsAndIsNotAskedForAgainSoon) {
    fb().PromptForLogin();
    RunFrames(3);
    Ref<FBRankPanel> panel = Open<FBRankPanel>(SDKUI::FBRankPanel);
    ASSERT_TRUE(panel);
    int readyChanges = 0;
    // Registered before any further frame runs, while the ranking is still on its way, so that the
    // change to ready is heard. A count of 1 also rules out a second notice for the same answer.
    panel->RegisterReadyShowListener([&] { ++readyChanges; });
    RunFrames(3);
    EXPECT_TRUE(panel->isReady2Show());
    EXPECT_EQ(readyChanges, 1);
    EXPECT_TRUE(Shown(*panel, "Dialog/Login"));

    const Ref<IUListView> list = panel->node().Find("Dialog/List")->Get<IUListView>();
    ASSERT_EQ(list->GetDataCount(), 4);
    const auto cell = [&](int index) { return list->GetCellRootByIndex(index); };
    EXPECT_EQ(cell(0)->Find("Name")->Get<Label>()->text(), "Bo");
    EXPECT_EQ(cell(0)->Find("Score")->Get<Label>()->text(), "9");
    EXPECT_EQ(cell(0)->Find("Rank")->Get<Label>()->text(), "No.1");
    EXPECT_TRUE(cell(0)->Find("Crown")->activeSelf());
    // The expected sprites come from the cell's own Crowns nodes, so new artwork needs no change
    // here. The first three places are crowned; the fourth gets its rank as text alone.
    EXPECT_EQ(cell(0)->Find("Crown")->Get<Image>()->sprite(), cell(0)->Find("Crowns/Gold")->Get<Image>()->sprite());
    EXPECT_EQ(cell(2)->Find("Crown")->Get<Image>()->sprite(), cell(2)->Find("Crowns/Bronze")->Get<Image>()->sprite());
    EXPECT_FALSE(cell(3)->Find("Crown")->activeSelf());
    EXPECT_TRUE(cell(3)->Find("Rank")->activeSelf());
    EXPECT_EQ(cell(3)->Find("Rank")->Get<Label>()->text(), "No.4");
    // Rows 1 and 3 share a colour that row 0 does not have, as in stripes. Row 1 is the player's
    // own, so that row gets no colour of its own either.
    EXPECT_EQ(cell(1)->Get<Image>()->color(), cell(3)->Get<Image>()->color());
    EXPECT_NE(cell(0)->Get<Image>()->color(), cell(1)->Get<Image>()->color());
    // The address is the user's id, then width and height: "me?128&128".
    EXPECT_EQ(cell(1)->Find("Photo/Picture")->Get<FBPhotoView>()->imageUrl(), "me?128&128");

    // The second opening must do with the ranking already fetched, so the count of queries stays
    // at 1.
    ui().ClosePanelAsUIID(SDKUI::FBRankPanel);
    RunFrames();
    ASSERT_TRUE(Open<FBRankPanel>(SDKUI::FBRankPanel));
    RunFrames(3);
    EXPECT_EQ(RankQueries(), 1);
}

// The panel is open and ready when the log-out comes, so it has to react to that itself; a check
// made on opening would not be enough.
TEST_F(FBPanelsTest, ALogOutEmptiesAnOpenRanking) {
    fb().PromptForLogin();
    RunFrames(3);
    const Ref<FBRankPanel> panel = Open<FBRankPanel>(SDKUI::FBRankPanel);
    RunFrames(3);
    ASSERT_TRUE(panel->isReady2Show());

    fb().LogOutSocialPlatform();
    RunFrames(3);
    EXPECT_FALSE(panel->isReady2Show());
    EXPECT_FALSE(Shown(*panel, "Dialog/List"));
}

// Nobody signs in here. The script does hold four scores, so the empty panel comes from the
// missing login, and no query may go out.
TEST_F(FBPanelsTest, AnEmptyRankingHidesTheList) {
    const Ref<FBRankPanel> panel = Open<FBRankPanel>(SDKUI::FBRankPanel);
    RunFrames(3);
    EXPECT_FALSE(panel->isReady2Show());
    EXPECT_FALSE(Shown(*panel, "Dialog/List"));
    EXPECT_EQ(RankQueries(), 0);
}

// The test never asks for a login itself: opening the panel starts one, and Retry starts the next.
// OK and the pair of Retry and Close exclude each other.
TEST_F(FBPanelsTest, TheLoginPanelOffersARetryAfterAFailure) {
    Platform::StandIns::ApplyScript(R"({"facebook": {"calls": {"LogInWithReadPermissions": {"outcome": "fail"}}}})");
    const Ref<AbstractPanel> panel = Open(SDKUI::FBLoginPanel);
    RunFrames(3);
    EXPECT_TRUE(ui().FindPanel(EngineUI::MaskPanel));
    EXPECT_TRUE(Shown(*panel, "Dialog/Retry"));
    EXPECT_TRUE(Shown(*panel, "Dialog/Close"));
    EXPECT_FALSE(Shown(*panel, "Dialog/OK"));

    // The null takes the scripted failure away again, so that the same login call succeeds at the
    // retry.
    Platform::StandIns::ApplyScript(R"({"facebook": {"calls": null}})");
    Tap(*panel->node().Find("Dialog/Retry"));
    RunFrames(3);
    EXPECT_TRUE(fb().isLoggedIn());
    EXPECT_TRUE(Shown(*panel, "Dialog/OK"));
    EXPECT_FALSE(Shown(*panel, "Dialog/Retry"));
    Tap(*panel->node().Find("Dialog/OK"));
    EXPECT_FALSE(ui().FindPanel(SDKUI::FBLoginPanel));

    // Opened while signed in, it only confirms.
    const Ref<AbstractPanel> again = Open(SDKUI::FBLoginPanel);
    EXPECT_TRUE(Shown(*again, "Dialog/OK"));
    EXPECT_FALSE(Shown(*again, "Dialog/Retry"));
    EXPECT_FALSE(Shown(*again, "Dialog/Close"));
}

// Covers the way from a signed-in player's details to the log-out that the player confirms.
TEST_F(FBPanelsTest, ThePlayerInfoPanelAsksForThePlayerAndShowsThem) {
    fb().PromptForPublishLogin();
    RunFrames(3);
    // Drops what the sign-in has already brought in, so that the name below can only come from a
    // request made for the panel.
    fb().fbUserInfoMgr().ClearAllData();
    const Ref<AbstractPanel> panel = Open(SDKUI::FBPlayerInfoPanel);
    RunFrames(3);
    // First and last name are joined without a space: "Mia" and "Ore" give "MiaOre".
    EXPECT_EQ(panel->node().Find("Dialog/Name")->Get<Label>()->text(), "MiaOre");
    // The label reads -1 here, not the 7 that the scripted ranking holds for the same user.
    EXPECT_EQ(panel->node().Find("Dialog/Score/Value")->Get<Label>()->text(), "-1");
    EXPECT_EQ(panel->node().Find("Dialog/Photo/Picture")->Get<FBPhotoView>()->imageUrl(), "me?256&256");

    // This brings up the log-out panel, and the test signs out by tapping OK there. The frame in
    // between lets the panel open before it is looked up.
    FBHelper::S().Logout();
    RunFrames();
    const Ref<AbstractPanel> logout = ui().FindPanel(SDKUI::FBLogoutPanel).As<AbstractPanel>();
    ASSERT_TRUE(logout);
    Tap(*logout->node().Find("Dialog/OK"));
    EXPECT_FALSE(fb().isLoggedIn());
    EXPECT_FALSE(ui().FindPanel(SDKUI::FBLogoutPanel));
}

// Calls OnLogin() by hand with both outcomes. The user is signed in throughout, so it is the
// argument that decides whether a photo is asked for.
TEST_F(FBPanelsTest, TheTestPanelShowsThePlayersPhotoOnceSignedIn) {
    fb().PromptForLogin();
    RunFrames(3);
    const Ref<FBTestPanel> panel = Open<FBTestPanel>(SDKUI::FBTestPanel);
    ASSERT_TRUE(panel);
    const Ref<FBPhotoView> icon = panel->node().Find("Dialog/UserIcon/Picture")->Get<FBPhotoView>();
    panel->OnLogin(false);
    EXPECT_EQ(icon->imageUrl(), "");

    panel->OnLogin(true);
    EXPECT_EQ(icon->prefixKey(), "FBPhoto:");
    // No sizes follow the id, unlike the addresses in the ranking and the player info panel.
    EXPECT_EQ(icon->imageUrl(), "me");
}

}  // namespace
}  // namespace Testing
