/*
 * Checks reading tables in batches on a reader thread while the main thread runs frames or queries
 * the same table. Most cases write small table files, start a batch and wait for its callback, and
 * cover missing files, parsers that throw, repeated reading and quitting halfway.
 */
#include <latch>

#include <fmt/format.h>

#include "framework/table/table_mgr.h"
#include "framework/table/td_remote_config.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/table_files.h"

namespace Torvik {
namespace {

using Testing::TextTable;
using Testing::WriteTable;

class TableMgrTest : public Testing::EngineTest {
protected:
    static void Start(Routine routine) { Node::Create("Reader").Add<Behaviour>().StartRoutine(std::move(routine)); }
};

TEST_F(TableMgrTest, ABatchReportsItsProgressAndGoesOnAfterAFailure) {
    WriteTable("slow", "");
    WriteTable("remote_config", TextTable("speed\t3\n"));
    // Holds the reader inside the slow parser, so the progress can be looked at while it stands
    // still.
    std::latch release(1);
    TableMgr& tables = TableMgr::S();
    bool finished = false;
    // The entry without a parser is not counted, which leaves three. The absent table fails but
    // counts as done, hence 1/3 while the slow one waits.
    const TableList batch = {{TDRemoteConfigTable::metaData().onParse, "absent"},
                             {nullptr, "ignored"},
                             {[&](TableBytes) { release.wait(); }, "slow"},
                             TDRemoteConfigTable::metaData()};
    // Also records that loading is already over when the callback runs.
    Start(tables.ReadAll(batch, [&] { finished = !tables.isLoading(); }));

    EXPECT_TRUE(RunUntil([&] { return tables.tableReadProgress() > 0; }));
    EXPECT_FLOAT_EQ(tables.tableReadProgress(), 1.f / 3);
    EXPECT_TRUE(tables.isLoading());
    // The checks above must not return early, or the reader would wait for the latch forever.
    release.count_down();
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_EQ(m_Log.Count("Parse table error TDabsent"), 1);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 3);
}

TEST_F(TableMgrTest, AParserThatThrowsAnythingIsLoggedAndTheBatchGoesOn) {
    WriteTable("odd", TextTable("speed\t1\n"));
    WriteTable("remote_config", TextTable("speed\t3\n"));
    bool finished = false;
    // An int is no std::exception, so there is no message to log and "Unknown exception" stands in
    // its place.
    Start(TableMgr::S().ReadAll({{[](TableBytes) { throw 42; }, "odd"}, TDRemoteConfigTable::metaData()},
                                [&] { finished = true; }));
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_TRUE(m_Log.Has("Parse table error TDodd"));
    EXPECT_TRUE(m_Log.Has("Unknown exception"));
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 3);
}

TEST_F(TableMgrTest, ATableIsWholeWhileItIsReadAgain) {
    constexpr int kRows = 2000;
    std::string rows;
    for (int i = 0; i < kRows; ++i) rows += fmt::format("key{0}\t{0}\n", i);
    WriteTable("remote_config", TextTable(rows));
    TableConfig::S().delayLoadTableArray = {TDRemoteConfigTable::metaData()};
    // Fills the table before the jobs start, so the first check below already finds 2000 rows.
    TableMgr::S().ReloadAll();

    const auto work = TableMgr::CreateTableReadJobs(TableList(5, TDRemoteConfigTable::metaData()));
    work->Start();
    // Each look during the five readings must find every row, so a table may not be emptied or
    // half filled in view of others.
    do {
        ASSERT_EQ(TDRemoteConfigTable::count(), kRows);
        ASSERT_EQ(TDRemoteConfigTable::QueryInt("key1999"), 1999);
    } while (!work->IsDone());
}

TEST_F(TableMgrTest, QuittingInMidBatchJoinsTheReader) {
    WriteTable("slow", "");
    std::atomic<int> parsed = 0;
    std::atomic<int> begun = 0;
    const auto parse = [&](TableBytes) {
        ++begun;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++parsed;
    };
    // At 50 milliseconds each, 200 entries take ten seconds, so the quit comes long before the end
    // and the callback must not run.
    TableConfig::S().preLoadTableArray.assign(200, {parse, "slow"});
    Start(TableMgr::S().PreReadAll([] { ADD_FAILURE(); }));
    while (begun == 0) std::this_thread::yield();
    QuitEngine();
    // Equal counts mean the parser under way was waited for. It refers to this test's local
    // variables, so it must not run on after the test returns.
    EXPECT_EQ(parsed, begun);
    EXPECT_LT(parsed, 200);
}

}  // namespace
}  // namespace Torvik
