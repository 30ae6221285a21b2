#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include <fmt/format.h>
#include <sys/resource.h>

#include "framework/core/save/serialize_helper.h"
#include "platform/base/files/files.h"
#include "tests/support/file_rights.h"
#include "tests/support/fixtures/game_test.h"

namespace Testing {
namespace {

using namespace Meridel::Game;

/// Something that stops the game from saving for as long as it lives.
class Obstacle {
public:
    virtual ~Obstacle() = default;
};

/// Writes fail as on a full disk, for the whole process: no file may grow beyond a few bytes.
class FullDisk final : public Obstacle {
public:
    FullDisk() : m_Signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        const rlimit tiny{8, m_Usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() override {
        setrlimit(RLIMIT_FSIZE, &m_Usual);
        std::signal(SIGXFSZ, m_Signal);
    }

private:
    rlimit m_Usual{};
    void (*m_Signal)(int);
};

/// Takes away the right to write into a folder. Root writes anywhere, so the calling thread, which is the one that
/// saves, also keeps to the folder's modes.
class ReadOnlyFolder final : public Obstacle {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : m_Folder(std::move(folder)) {
        std::filesystem::permissions(m_Folder,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        m_Modes.emplace();
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() override {
        m_Modes.reset();
        std::filesystem::permissions(m_Folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }

private:
    std::filesystem::path m_Folder;
    std::optional<FileModesHold> m_Modes;
};

class DiskTest : public GameTest {
protected:
    static std::unique_ptr<GameData> Saved() {
        return SerializeHelper::DeserializeJson<GameData>(PlayerInfoMgr::dataFilePath(), true);
    }

    /// Leaves the game, which saves, and comes back.
    void PauseAndResume() {
        engine().SetPaused(true);
        RunFrames();
        engine().SetPaused(false);
        RunFrames();
    }

    /// The game goes on while it cannot save, leaving the old save whole, and saves at the next chance.
    /// The player is told why, and again when it saves.
    void ExpectToSaveOnceItCan(const std::function<std::unique_ptr<Obstacle>()>& obstacle, std::string_view cause) {
        BootToMine();
        RunSeconds(20);
        PauseAndResume();
        const std::string before = Platform::ReadFile(PlayerInfoMgr::dataFilePath()).value();
        const BigInt coinsBefore = progress().GetCoins();
        {
            const std::unique_ptr<Obstacle> blocked = obstacle();
            PauseAndResume();
            EXPECT_TRUE(ShowsToast(fmt::format("Progress is not being saved: {}", cause)));
            for (int i = 0; i < 3; ++i) {
                RunSeconds(20);
                TapScene();
                PauseAndResume();
            }
            EXPECT_EQ(Platform::ReadFile(PlayerInfoMgr::dataFilePath()).value(), before);
        }
        EXPECT_GT(progress().GetCoins(), coinsBefore);
        EXPECT_TRUE(progress().GetIsDataDirty());
        EXPECT_THAT(m_Log.errors(), testing::Not(testing::IsEmpty())) << "the failed saves went unreported";
        m_Log.Clear();

        PauseAndResume();
        EXPECT_TRUE(ShowsToast("Progress is being saved again"));
        const auto saved = Saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->strCoins, progress().strCoins);
        EXPECT_EQ(saved->lstTrains, progress().lstTrains);
        EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
    }
};

TEST_F(DiskTest, AFullDiskKeepsTheOldSaveAndTheGameSavesOnceItCan) {
    ExpectToSaveOnceItCan([] { return std::make_unique<FullDisk>(); }, "the disk is full");
}

TEST_F(DiskTest, AFolderThatCannotBeWrittenKeepsTheOldSaveAndTheGameSavesOnceItCan) {
    ExpectToSaveOnceItCan([] { return std::make_unique<ReadOnlyFolder>(PlayerInfoMgr::persistentDataPath4Recorder()); },
                          "the save folder cannot be written");
}

TEST_F(DiskTest, ADamagedSaveThatCannotBeMovedAsideBlocksSavingAndThePlayerIsTold) {
    BootToMine();
    const std::string save = PlayerInfoMgr::dataFilePath();
    const std::string folder = PlayerInfoMgr::persistentDataPath4Recorder();
    QuitEngine();
    Platform::ReplaceFile(save, "damaged");
    StartEngine();
    {
        const ReadOnlyFolder blocked(folder);
        Launch();
        EXPECT_TRUE(ShowsToast("Your save was damaged, so a new game began"));
        WaitForMine();
        PauseAndResume();
        EXPECT_TRUE(ShowsToast("Progress is not being saved: the save folder cannot be written"));
        RunSeconds(5);
        PauseAndResume();
        EXPECT_EQ(Platform::ReadFile(save), "damaged");
    }
    PauseAndResume();
    EXPECT_TRUE(ShowsToast("Progress is being saved again"));
    EXPECT_EQ(Platform::ReadFile(save + ".damaged"), "damaged");
    EXPECT_TRUE(Saved());
}

}  // namespace
}  // namespace Testing
