#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/base/text/text.h"
#include "tests/e2e/support/windowed_program.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class StartTest : public testing::Test {
protected:
    /// The program must end with a failure and one line that has `words` in it.
    void ExpectRefusal(std::vector<std::string> command, std::string_view words,
                       ChildProcess::Options options = kNoDisplay) {
        SCOPED_TRACE(testing::PrintToString(command));
        ChildProcess program(std::move(command), Isolated(std::move(options), m_Folder.path()));
        EXPECT_EQ(program.Wait(), 1);
        EXPECT_THAT(program.errors(), HasSubstr(words));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }

    static inline const ChildProcess::Options kNoDisplay{.environment = {{"DISPLAY", std::nullopt}}};
    /// Sound as on a machine without a sound card, where the sound libraries have their own say. With no
    /// configuration, ALSA knows no device, whatever the machine has.
    static void RemoveSoundCard(ChildProcess::Options& options) {
        options.environment["ALSOFT_DRIVERS"] = "alsa";
        options.environment["ALSA_CONFIG_PATH"] = "/dev/null";
    }

    const std::string m_Game = BuiltProgram("oreloop");
    TempFolder m_Folder;
};

TEST_F(StartTest, AnswersHelpAndVersionWithoutADisplay) {
    EXPECT_THAT(RunProgram({m_Game, "--help"}, kNoDisplay), HasSubstr("--data-dir DIR"));
    EXPECT_THAT(RunProgram({m_Game, "--version"}, kNoDisplay), testing::MatchesRegex("Oreloop [0-9.]+\n"));
}

TEST_F(StartTest, RefusesBadOptions) {
    ExpectRefusal({m_Game, "--fullscreen"}, "--fullscreen: run oreloop --help");
    ExpectRefusal({m_Game, "--size"}, "--help");
    ExpectRefusal({m_Game, "--size", "0x0"}, "such as 540x960");
    ExpectRefusal({m_Game, "--data-dir", ""}, "--data-dir needs");
}

TEST_F(StartTest, RefusesWithAFailureWhenNobodyReadsWhy) {
    ChildProcess::Options options = kNoDisplay;
    options.errors = ChildProcess::ErrorStream::PipeWithoutReader;
    ChildProcess program({m_Game, "--fullscreen"}, Isolated(std::move(options), m_Folder.path()));
    EXPECT_EQ(program.Wait(), 1);
}

TEST_F(StartTest, RefusesADataFolderThatCannotBeWritten) {
    std::ofstream(m_Folder.path() / "file") << "in the way";
    ExpectRefusal({m_Game, "--data-dir", m_Folder.path() / "file/data"}, "cannot be written");
}

TEST_F(StartTest, RefusesAMissingOrDamagedPackage) {
    const fs::path copy = m_Folder.path() / "game";
    fs::copy_file(m_Game, copy);
    ExpectRefusal({copy}, "package is missing or damaged");
    const fs::path package = m_Folder.path() / "oreloop.obb";
    fs::copy_file(BuiltProgram("oreloop.obb"), package);
    fs::resize_file(package, fs::file_size(package) / 2);
    ExpectRefusal({copy}, "package is missing or damaged");
}

TEST_F(StartTest, RefusesWithoutADisplay) {
    ExpectRefusal({m_Game}, "no display");
    ExpectRefusal({m_Game}, "no display", {.environment = {{"DISPLAY", "/nowhere:0"}}});
    ChildProcess::Options silent = kNoDisplay;
    RemoveSoundCard(silent);
    ExpectRefusal({m_Game}, "no display", silent);
}

TEST_F(StartTest, RunsSilentlyWithOneWarningWithoutASoundCard) {
    const VirtualDesktop desktop;
    ChildProcess::Options options = desktop.options();
    RemoveSoundCard(options);
    ChildProcess program({BuiltProgram("probe")}, Isolated(std::move(options), m_Folder.path()));
    EXPECT_TRUE(Eventually([&] { return program.errors().find("No sound device") != std::string::npos; }));
    program.SendSignal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);

    std::vector<std::string> complaints;
    for (std::string& line : Platform::Text::Split(program.errors(), '\n', Platform::Text::EmptyPieces::Drop)) {
        if (!line.starts_with("[info]")) complaints.push_back(std::move(line));
    }
    EXPECT_THAT(complaints, testing::ElementsAre("[warning] No sound device could be opened: running without sound."));
}

TEST_F(StartTest, RefusesAnOpenGlThatIsTooOld) {
    const VirtualDesktop desktop;
    ChildProcess::Options options = desktop.options();
    options.environment["MESA_GLES_VERSION_OVERRIDE"] = "2.0";
    ExpectRefusal({m_Game}, "OpenGL ES 3.0 is not available", options);
}

TEST_F(StartTest, RefusesASecondInstanceOnTheSameData) {
    const VirtualDesktop desktop;
    const std::vector<std::string> command = {BuiltProgram("probe"), "--data-dir", m_Folder.path() / "data"};
    WindowedProgram first(desktop, command);
    ExpectRefusal(command, "already running", desktop.options());
    EXPECT_EQ(first.Quit(), 0) << first.log();
}

TEST_F(StartTest, FitsASmallDisplayUnlessGivenASize) {
    const VirtualDesktop desktop(800, 680);
    const Screenshot fitted = WindowedProgram(desktop, {BuiltProgram("probe")}).Capture();
    EXPECT_EQ(std::pair(fitted.width(), fitted.height()), std::pair(360, 640));
    const Screenshot given = WindowedProgram(desktop, {BuiltProgram("probe"), "--size", "300x500"}).Capture();
    EXPECT_EQ(std::pair(given.width(), given.height()), std::pair(300, 500));
}

}  // namespace
}  // namespace Testing
