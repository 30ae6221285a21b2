/*
 * Checks a ZIP reader on an archive that Python writes afresh for each test. One test looks up
 * files and reads one archive from several threads; the other tries missing, empty, cut and
 * altered archives.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/files/zip_archive.h"
#include "platform/base/text/text.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace Platform;

class ZipArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        RunProgram({"/usr/bin/python3", "-c", R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    archive.writestr("assets/", "")
    archive.writestr("assets/Plain.txt", "stored as it is")
    archive.writestr("assets/packed", "z" * 100000, zipfile.ZIP_DEFLATED)
)",
                    m_File});
    }

    TempFolder m_Folder;
    // Must stay below m_Folder: members are initialised in the order of their declaration, and
    // this path is built from the folder.
    std::filesystem::path m_File = m_Folder.path() / "test.zip";
};

TEST_F(ZipArchiveTest, FindsFilesAndReadsThemFromSeveralThreads) {
    const ZipArchive archive(m_File);
    // Three entries were written, but the folder "assets/" isn't counted.
    EXPECT_EQ(archive.entries().size(), 2U);
    EXPECT_FALSE(archive.Read("assets/plain.txt"));
    EXPECT_EQ(archive.Read("assets/plain.txt", LetterCase::Ignore), "stored as it is");

    // Declared after the archive, so the threads are joined before it is destroyed.
    std::vector<std::jthread> readers(4);
    for (std::jthread& reader : readers) {
        reader = std::jthread([&] {
            for (int i = 0; i < 20; ++i) EXPECT_TRUE(archive.Read("assets/packed") == std::string(100000, 'z'));
        });
    }
}

TEST_F(ZipArchiveTest, NoticesDamage) {
    const std::string bytes = ReadFile(m_File).value();
    EXPECT_THROW(ZipArchive(m_Folder.path() / "missing"), FileError);
    EXPECT_THROW(ZipArchive("", "empty"), FileError);
    EXPECT_THROW(ZipArchive(bytes.substr(0, bytes.size() / 2), "cut"), FileError);
    // This entry is stored uncompressed, so its text can be swapped for one of equal length. The
    // archive still opens; only reading or verifying the data notices the change.
    const ZipArchive altered(Text::Replace(bytes, "stored", "stoked"), "altered");
    EXPECT_THROW((void)altered.Read("assets/Plain.txt"), FileError);
    EXPECT_THROW(altered.Verify(), FileError);
    EXPECT_NO_THROW(ZipArchive(bytes, "whole").Verify());
}

}  // namespace
}  // namespace Testing
