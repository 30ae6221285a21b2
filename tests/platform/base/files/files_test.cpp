#include "platform/base/files/files.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

using namespace Platform;

TEST(Files, AnUnfinishedReplacementLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "new/save";
    EXPECT_FALSE(ReadFile(file));
    ReplaceFile(file, "old");
    FileReplacement(file).Write("half");
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    EXPECT_THROW(ReplaceFile(file.parent_path(), "over a folder"), FileError);
    EXPECT_THROW(ReadFile(file.parent_path()), FileError);
}

TEST(Files, MoveAsideKeepsEveryDamagedFile) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "save";
    for (const char* content : {"first", "second"}) {
        ReplaceFile(file, content);
        MoveAside(file);
    }
    EXPECT_EQ(ReadFile(folder.path() / "save.damaged"), "first");
    EXPECT_EQ(ReadFile(folder.path() / "save.damaged.2"), "second");
    EXPECT_THROW(MoveAside(file), FileError);
}

}  // namespace
}  // namespace Testing
