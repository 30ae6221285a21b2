/*
 * Boots a tiny application from its singleton, reads a table on another thread, shows a message
 * box and checks that saved coins survive a restart. Control runs from environment set-up to the
 * table read, then to the offer, which loads the save before the box shows the coins. Confirming
 * the box adds the table's amount and marks the data as changed.
 */
#include <thread>

#include "framework/core/save/data_class_handler.h"
#include "framework/i18n/abstract_application_mgr.h"
#include "framework/res/res_mgr.h"
#include "framework/table/table_mgr.h"
#include "framework/table/td_const.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/panels/msg_box.h"
#include "tests/support/fixtures/ui_test.h"

namespace Testing {
namespace {

using namespace Torvik;

struct Purse final : IDataClass {
    static constexpr std::string_view kClassName = "Testing.Purse";

    // The recorder is a member, so it is already built when the body runs and lives as long as the
    // data.
    Purse() { SetDirtyRecorder(changes); }
    void Describe(Fields& fields) override { fields("coins", coins); }

    DataDirtyRecorder changes;
    int coins = 0;
};

using Saved = DataClassHandler<Purse>;

/// The smallest application: it shows the saved coins, and offers as many more as a table says.
class GiftApp final : public AbstractApplicationMgr<GiftApp> {
public:
    static constexpr std::string_view kSingletonName = "GiftApp";

    // Keeps the default id until a table is parsed, so the test can tell whether parsing took
    // place.
    std::thread::id readerThread;

private:
    void InitAppEnvironment() override {
        ResMgr::S().InitResMgr();
        UIDataTable::SetABMode(true);
        UIDataTable::AddPanelData(EngineUI::MsgBoxPanel, nullptr, "Common/MsgBoxPanel");
    }

    void StartGame() override {
        const auto parse = [this](TableBytes bytes) {
            readerThread = std::this_thread::get_id();
            TDConstTable::Parse(bytes);
        };
        TableConfig::S().preLoadTableArray = {{parse, "const"}};
        // Offer is handed over as the callback of the read, since confirming the box needs the
        // table's values.
        StartRoutine(TableMgr::S().PreReadAll({this, &GiftApp::Offer}));
    }

    void Offer() {
        Saved::Load();
        Saved::EnableAutoSave();
        MsgBox::S().Show("Gift", std::to_string(Saved::data()->coins), true, MsgBoxUIStyle::Default, [] {
            Saved::data()->coins += TDConstTable::Find("DEFAULT_DAILY_COIN")->IntVal();
            // Adding to a plain int records nothing by itself, so the change has to be reported by
            // hand.
            Saved::data()->SetDataDirty();
        });
    }
};

class WholeApplicationTest : public UITest {
protected:
    /// The application sets itself up.
    void SetUp() override { EngineTest::SetUp(); }

    Ref<Node> Boot() {
        GiftApp::S();
        // Asks whether the manager exists before using ui(), as the application creates it during
        // its own start. If the box does not appear in time, the caller gets null.
        if (!RunUntil([] { return UIMgr::Existing() && ui().HasPanelActiveInScene(EngineUI::MsgBoxPanel); }))
            return nullptr;
        RunFrames();
        return ui().FindPanel(EngineUI::MsgBoxPanel)->node().Find("Dialog");
    }
};

TEST_F(WholeApplicationTest, BootsReadsTablesOpensAPanelAndKeepsItsDataOverARestart) {
    Ref<Node> dialog = Boot();
    ASSERT_TRUE(dialog);
    // Rules out the default id, which would mean that nothing was parsed, and this thread, which
    // would mean that the read was not in the background.
    EXPECT_THAT(GiftApp::S().readerThread, testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
    EXPECT_EQ(dialog->Find("Context")->Get<Label>()->text(), "0");
    Tap(*dialog->Find("Ok"));
    EXPECT_FALSE(dialog);
    const int coins = Saved::data()->coins;
    EXPECT_GT(coins, 0);

    Restart();
    // The data in memory is gone after the restart, so the number shown by the second boot must
    // come from the save.
    EXPECT_FALSE(Saved::data());
    dialog = Boot();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Find("Context")->Get<Label>()->text(), std::to_string(coins));
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
