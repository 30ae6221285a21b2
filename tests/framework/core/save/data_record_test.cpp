/*
 * Fixes the text in which the record keeps its cells, and checks that a restart and refused writes
 * leave that text intact.
 */
#include "framework/core/save/data_record.h"

#include "platform/host/prefs.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using DataRecordTest = Testing::EngineTest;

TEST_F(DataRecordTest, CellsAreStoredInOrderAndReadAfterARestart) {
    IDataRecord& record = DataRecord::S();
    record.SetInt("count", 5);
    record.SetString("text", "a:b");
    record.SetFloat("third", 1.f / 3);
    record.SetBool("flag", true);
    record.AddInt("count", 2);
    record.Save();
    Restart();
    // A bar opens each cell and the first colon ends its name, so a value may hold colons; count
    // keeps its place when 5 becomes 7.
    EXPECT_EQ(Prefs::GetString("DataRecord"), "|count:7|text:a:b|third:0.3333333|flag:1");
    EXPECT_EQ(DataRecord::S().GetInt("count"), 7);
    EXPECT_EQ(DataRecord::S().GetString("text"), "a:b");
    EXPECT_EQ(DataRecord::S().GetInt("missing", 4), 4);
}

TEST_F(DataRecordTest, WhatWouldCorruptTheTextIsRefused) {
    Prefs::SetString("DataRecord", "|bare||word:old|word:true");
    IDataRecord& record = DataRecord::S();
    // The default is for missing names: bare has a cell without a value and gives 0, not 9.
    EXPECT_EQ(record.GetInt("bare", 9), 0);
    EXPECT_FALSE(record.GetBool("word", true));

    record.SetInt("a|b", 1);
    record.AddInt("a:b", 1);
    record.SetString("word", "x|y");
    record.Save();
    EXPECT_EQ(m_Log.errors().size(), 3U);
    EXPECT_EQ(Prefs::GetString("DataRecord"), "|bare||word:old|word:true");
}

}  // namespace
}  // namespace Torvik
