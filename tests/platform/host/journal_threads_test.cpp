#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/host/journal.h"
#include "platform/host/stand_in.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/service_journal.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;

constexpr StandIn kShop("shop");

class JournalTest : public EngineTest {
protected:
    [[nodiscard]] fs::path file() const { return dataFolder() / "services.jsonl"; }

    /// Every line of the file, the last one too, as a JSON object.
    [[nodiscard]] std::vector<Json> WholeLines() const {
        const std::string text = ReadFile(file()).value_or("");
        EXPECT_TRUE(text.ends_with('\n'));
        std::vector<Json> lines;
        for (const std::string& line : Text::Split(text, '\n', Text::EmptyPieces::Drop)) {
            lines.push_back(ParseJson(line));
            EXPECT_TRUE(lines.back().is_object()) << line;
        }
        return lines;
    }

    TempFolder m_Outside;
};

/// As on a full disk: the file may grow by a few bytes more, and no further.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_Signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        const rlimit limit{bytes, m_Usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_Usual);
        std::signal(SIGXFSZ, m_Signal);
    }

private:
    rlimit m_Usual{};
    void (*m_Signal)(int);
};

TEST_F(JournalTest, ARecordCutShortIsCutOffAndTheJournalGoesOnOnceThereIsSpace) {
    kShop.Record("Before");
    Journal::Flush();
    {
        const FileSizeLimit full(fs::file_size(file()) + 10);
        for (const char* lost : {"Cut", "AlsoLost"}) {
            kShop.Record(lost, {{"ballast", std::string(100, 'x')}});
            Journal::Flush();
        }
    }
    EXPECT_EQ(m_Log.Count("Records of services are lost until the journal can be written again"), 1);
    kShop.Record("After");
    Journal::Flush();
    EXPECT_TRUE(m_Log.Has("The journal of services goes on"));
    // As a kill in the middle of a record leaves it.
    QuitEngine();
    AppendToFile(file(), R"({"service":"shop","ca)");
    StartEngine();
    kShop.Record("AfterAKill");
    Journal::Flush();

    std::vector<std::string> calls;
    for (const Json& line : WholeLines()) calls.push_back(line["call"]);
    EXPECT_THAT(calls, testing::ElementsAre("Before", "After", "AfterAKill"));
}

TEST_F(JournalTest, WhatStandsInItsPlaceIsKeptAsideAndNeverWrittenThrough) {
    const fs::path target = m_Outside.path() / "elsewhere";
    const fs::path missing = m_Outside.path() / "missing";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link out", [&] { fs::create_symlink(target, file()); }},
        {"a link to nothing", [&] { fs::create_symlink(missing, file()); }},
        {"a folder", [&] { fs::create_directories(file() / "inside"); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file().c_str(), 0600), 0); }}};
    ReplaceFile(target, "theirs\n");
    for (const auto& [name, plant] : cases) {
        QuitEngine();
        fs::remove(file());
        plant();
        // A reader, so that no writer waits for one.
        const FileDescriptor reader(open(file().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        m_Log.Clear();
        StartEngine();
        kShop.Record("Buy");
        Journal::Flush();

        EXPECT_EQ(ReadFile(target), "theirs\n") << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(missing))) << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file()))) << name;
        EXPECT_EQ(RecordedCalls("shop", "Buy").size(), 1U) << name;
        EXPECT_EQ(m_Log.Count(file().string() + " is not a regular file: it is kept as"), 1) << name;
        EXPECT_GT(fs::remove_all(dataFolder() / "services.jsonl.damaged"), 0U) << name;
    }
}

TEST_F(JournalTest, TheRolledOverPartIsNotWrittenThroughALinkEither) {
    const fs::path target = m_Outside.path() / "elsewhere";
    ReplaceFile(target, "theirs\n");
    QuitEngine();
    fs::create_symlink(target, dataFolder() / "services.jsonl.1");
    const std::string line = R"({"service":"shop","call":"Old","args":{}})"
                             "\n";
    std::string full;
    while (full.size() + line.size() < Journal::kMaxBytes) full += line;
    ReplaceFile(file(), full);
    StartEngine();
    kShop.Record("New", {{"ballast", std::string(100, 'x')}});
    Journal::Flush();

    EXPECT_EQ(ReadFile(target), "theirs\n");
    EXPECT_EQ(ReadFile(dataFolder() / "services.jsonl.1"), full);
    ASSERT_EQ(WholeLines().size(), 1U);
}

TEST_F(JournalTest, ABroadlyReadableJournalIsNarrowedToThePlayer) {
    QuitEngine();
    for (const char* name : {"services.jsonl", "services.jsonl.1"}) {
        ReplaceFile(dataFolder() / name, "{}\n");
        fs::permissions(dataFolder() / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                 fs::perms::others_read);
    }
    StartEngine();
    for (const char* name : {"services.jsonl", "services.jsonl.1"}) {
        EXPECT_EQ(fs::status(dataFolder() / name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
}

}  // namespace
}  // namespace Testing
