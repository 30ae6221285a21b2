/*
 * Runs the built game on a virtual desktop and checks its journal, services.jsonl, when writing
 * fails: once on a full disk and once with the data folder deleted. Taps on the mine make the game
 * produce records, and the log shows when a write has failed. On the full disk the journal is also
 * read back, to see that its lines stay whole and that it grows again after space is freed.
 */
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <gmock/gmock.h>

#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/base/values/json_fields.h"
#include "tests/e2e/support/windowed_program.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A disk of a few hundred kilobytes of its own, which a ballast file fills to its last byte.
class SmallDisk {
public:
    explicit SmallDisk(fs::path folder) : m_Folder(std::move(folder)) {
        fs::create_directories(m_Folder);
        // Mounting needs the right to do so. The small size lets the ballast fill the disk quickly
        // without touching the real one.
        RunProgram({"mount", "-t", "tmpfs", "-o", "size=512k,mode=0700", "tmpfs", m_Folder});
    }
    // The destructor unmounts the folder, so a copy would unmount it a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // A lazy unmount detaches the folder even while something still has files open on it.
    ~SmallDisk() { RunProgram({"umount", "--lazy", m_Folder}); }

    [[nodiscard]] const fs::path& path() const { return m_Folder; }

    void Fill() const {
        const Platform::FileDescriptor ballast(
            open(ballastFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
        ASSERT_TRUE(ballast);
        const std::string piece(4096, 'x');
        // Pieces shrink from 4096 bytes to 2048 and so on down to 1, each size written until it
        // fails, so no gap remains that a short record could fit into. Halving 1 gives 0, which
        // ends the loop.
        for (std::size_t size = piece.size(); size > 0; size /= 2) {
            while (write(ballast.get(), piece.data(), size) > 0) {
            }
            // Another error would mean that writing stopped for a reason other than a full disk.
            ASSERT_EQ(errno, ENOSPC);
        }
    }
    void Free() const { fs::remove(ballastFile()); }

private:
    [[nodiscard]] fs::path ballastFile() const { return m_Folder / "ballast"; }

    fs::path m_Folder;
};

/// How many records the journal holds, if every line of it, the last one too, is a whole record.
std::optional<std::size_t> WholeRecords(const fs::path& journal) {
    // A journal that cannot be read counts as empty, which gives 0 records and not nullopt.
    const std::string text = Platform::ReadFile(journal).value_or("");
    // A last line without its line break is a record cut short, even if its text would parse.
    if (!text.empty() && !text.ends_with('\n')) return std::nullopt;
    const std::vector<std::string> lines = Platform::Text::Split(text, '\n', Platform::Text::EmptyPieces::Drop);
    for (const std::string& line : lines) {
        try {
            Platform::ParseJson(line);
        } catch (const Platform::DataError&) {
            return std::nullopt;
        }
    }
    return lines.size();
}

class JournalTest : public testing::Test {
protected:
    /// Taps the mine, which the services hear of, until `done`.
    static bool TapUntil(const WindowedProgram& game, const std::function<bool()>& done) {
        // Taps again at every try, since the condition may need a new record before it can come
        // true.
        return Eventually([&] {
            game.Click(270, 480);
            return done();
        });
    }

    const VirtualDesktop m_Desktop;
    TempFolder m_Folder;
};

TEST_F(JournalTest, AFullDiskCutsNoRecordInTwoAndTheJournalGoesOnOnceThereIsSpace) {
    // Declared before the game, so that the game is gone by the time the disk is unmounted.
    const SmallDisk disk(m_Folder.path() / "disk");
    const fs::path data = disk.path() / "data";
    const fs::path journal = data / "services.jsonl";
    WindowedProgram game(m_Desktop, {BuiltProgram("oreloop"), "--data-dir", data});
    ASSERT_TRUE(game.WaitForLog("LoadingPanel end out", 60)) << game.log();

    disk.Fill();
    const std::string failure = "Cannot write " + journal.string() + ": No space left on device";
    ASSERT_TRUE(TapUntil(game, [&] { return game.log().find(failure) != std::string::npos; })) << game.log();
    const std::optional<std::size_t> whileFull = WholeRecords(journal);
    ASSERT_TRUE(whileFull) << "a record was cut short";

    disk.Free();
    // An empty optional compares less than any number, so a journal with a broken line fails this
    // check just as one that has not grown does.
    EXPECT_TRUE(TapUntil(game, [&] { return WholeRecords(journal) > whileFull; })) << game.log();
    EXPECT_EQ(game.Quit(), 0) << game.log();
    EXPECT_GT(WholeRecords(journal), whileFull);
}

TEST_F(JournalTest, ItsWarningNamesTheJournalWhenTheDataFolderIsGone) {
    const fs::path data = m_Folder.path() / "data";
    const fs::path journal = data / "services.jsonl";
    WindowedProgram game(m_Desktop, {BuiltProgram("oreloop"), "--data-dir", data});
    ASSERT_TRUE(game.WaitForLog("LoadingPanel end out", 60)) << game.log();
    // Each try to open the journal takes a while, so that records come in while one fails.
    ChildProcess slow({"strace", "-f", "-o", "/dev/null", "-p", std::to_string(game.process().id()), "-e",
                       "trace=openat", "-P", journal, "-e", "inject=openat:delay_exit=300000"});
    // The folder may go only once the tracer is attached; otherwise the first failing open could
    // pass without the delay.
    ASSERT_TRUE(Eventually([&] { return slow.errors().find("attached") != std::string::npos; })) << slow.errors();

    fs::remove_all(data);
    const std::string failure = "Cannot write " + journal.string() + ": No such file or directory";
    EXPECT_TRUE(TapUntil(game, [&] { return game.log().find(failure) != std::string::npos; })) << game.log();
    // With each open held for 300000 microseconds, or 0.3 seconds, these taps bring in records
    // while an attempt is still under way.
    for (int i = 0; i < 10; ++i) game.Click(270, 480);
    // The leak checker cannot work under a tracer.
    slow.Stop();
    EXPECT_EQ(game.Quit(), 0) << game.log();
    // A warning with an empty path would read exactly like this.
    EXPECT_THAT(game.log(), testing::Not(HasSubstr("Cannot write :"))) << game.log();
}

}  // namespace
}  // namespace Testing
