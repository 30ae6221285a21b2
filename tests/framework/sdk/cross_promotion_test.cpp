/*
 * Checks the cross-promotion panel and the single view against a small application table, reading
 * the addresses the host was asked to open. The table is parsed in SetUp, before SocialMgr is
 * initialised, and holds the running game and one other application.
 */
#include "framework/sdk/promotion/cross_extension_panel.h"
#include "framework/sdk/promotion/cross_extension_view.h"
#include "framework/sdk/sdk_ui.h"
#include "framework/sdk/social/social_mgr.h"
#include "platform/base/values/json_fields.h"
#include "tests/support/fixtures/table_files.h"
#include "tests/support/fixtures/ui_test.h"
#include "tests/support/service_journal.h"

namespace Testing {
namespace {

using namespace Torvik;

class CrossPromotionTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Only the game has a download address. The barge has none, so its button must fall back
        // to a market link built from its identifier.
        TDAppConfigTable::Parse(
            TextTable("com.meridel.oreloop\tUniversal\ncom.meridel.oreloop.name\tOreloop\n"
                      "com.meridel.oreloop.download_android\thttps://example.test/oreloop\n"
                      "test.barge\tAndroid\ntest.barge.name\tBarge\ntest.barge.desc\tHaul it.\n"));
    }
};

TEST_F(CrossPromotionTest, ThePanelListsEveryApplicationAndLeadsToItsDownload) {
    SocialMgr::S().Init();
    UIDataTable::AddPanelData(SDKUI::CrossExtensionPanel, nullptr, "Promotion/CrossExtensionPanel");
    const Ref<CrossExtensionPanel> panel = Open<CrossExtensionPanel>(SDKUI::CrossExtensionPanel);
    ASSERT_TRUE(panel);
    const Ref<IUListView> list = panel->node().Find("Dialog/List")->Get<IUListView>();
    ASSERT_EQ(list->GetDataCount(), 2);
    EXPECT_EQ(list->GetCellRootByIndex(0)->Find("Name")->Get<Label>()->text(), "Oreloop");
    EXPECT_EQ(list->GetCellRootByIndex(1)->Find("Desc")->Get<Label>()->text(), "Haul it.");

    // Cells follow the table's order, so the game's address is opened first.
    for (const int index : {0, 1}) Tap(*list->GetCellRootByIndex(index)->Find("Download"));
    const std::vector<Json> opened = RecordedCalls("host", "OpenURL");
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0]["url"], "https://example.test/oreloop");
    EXPECT_EQ(opened[1]["url"], "market://details?id=test.barge");

    Tap(*panel->node().Find("Dialog/Close"));
    EXPECT_FALSE(ui().FindPanel(SDKUI::CrossExtensionPanel));
}

TEST_F(CrossPromotionTest, AViewWithoutWidgetsPicksAnotherApplicationAndKeepsIt) {
    SocialMgr::S().Init();
    Node& node = Node::Create("View");
    // Kept inactive so that m_AutoShow is set before the view first wakes.
    node.SetActive(false);
    auto& view = node.Add<CrossExtensionView>();
    // Nothing has been picked yet, so this click opens nothing; the single call expected at the
    // end proves it.
    view.OnClickDownloadButton();
    FromJsonText(R"({"m_AutoShow": true})", view);
    node.SetActive(true);
    // An identifier missing from the table leaves the earlier pick, the barge, in place.
    view.SetIdentifyer("test.unknown");
    view.OnClickDownloadButton();
    EXPECT_THAT(RecordedCalls("host", "OpenURL"),
                testing::ElementsAre(Json({{"url", "market://details?id=test.barge"}})));
}

}  // namespace
}  // namespace Testing
