/*
 * Uses real files in a temporary folder to check reading, replacing and setting aside. A missing
 * file reads as empty, whereas a path that is no regular file and a file that can't be read now
 * throw different errors. A replacement shows either the old content or the whole new one.
 */
#include "platform/base/files/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/file_rights.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

using namespace Platform;

TEST(Files, AnUnfinishedReplacementLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "new/save";
    EXPECT_FALSE(ReadFile(file));
    ReplaceFile(file, "old");
    // The temporary ends with this statement, uncommitted, and must take its half-written data
    // with it: the folder still has one entry.
    FileReplacement(file).Write("half");
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    EXPECT_THROW(ReplaceFile(file.parent_path(), "over a folder"), FileError);
}

TEST(Files, ReadingTellsWhatIsNoFileFromWhatCannotBeReadJustNow) {
    const TempFolder folder;
    const std::filesystem::path fifo = folder.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Neither waits for a writer or reads on.
    EXPECT_THROW(ReadFile(fifo), NotAFileError);
    EXPECT_THROW(ReadFile(folder.path()), NotAFileError);
    EXPECT_THROW(ReadFile("/dev/zero"), NotAFileError);

    const std::filesystem::path file = folder.path() / "save";
    ReplaceFile(file, "whole");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        // The mode is expected to refuse the read only while this object lives, so the scope must
        // close before the last check.
        const FileModesHold modes;
        EXPECT_THROW(ReadFile(file), FileError);
    }
    EXPECT_EQ(ReadFile(file), "whole");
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
    // Both files have been moved, so nothing is left under this name.
    EXPECT_THROW(MoveAside(file), FileError);
}

}  // namespace
}  // namespace Testing
