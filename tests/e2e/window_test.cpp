/*
 * Drives the probe program in a real window and checks drawing, input, minimising and the ways it
 * can end. Most tests call Start, which returns once the button is visible, then act on the window
 * and wait for a picture or a log line. TearDown ends the program and checks its status and its
 * last words, so a test that launches through m_Program gets those checks too. A test that leaves
 * m_Program empty has to check the exit itself.
 */
#include <algorithm>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "tests/e2e/support/windowed_program.h"

namespace Testing {
namespace {

constexpr int kBackground = 0x204060;
constexpr int kButton = 0x20c040;
constexpr int kSpark = 0xffff00;
constexpr int kWhite = 0xffffff;
constexpr int kBlack = 0x000000;

constexpr Area kSparks{170, 480, 200, 200};
constexpr Area kLabel{20, 730, 500, 60};

class WindowTest : public testing::Test {
protected:
    /// Starts the test scene and waits until it shows.
    WindowedProgram& Start() {
        m_Program.emplace(m_Desktop, std::vector<std::string>{BuiltProgram("probe")});
        // Waiting for the button matters, since a window can exist before its first picture is
        // drawn and clicks could come too early.
        EXPECT_TRUE(m_Program->WaitForPicture([](const Screenshot& shot) { return shot.Shows(kButton, 270, 864); }));
        return *m_Program;
    }

    void TearDown() override {
        if (!m_Program) return;
        // Some tests have already seen the program end. The status asked for here must be 0 in
        // that case as well.
        EXPECT_EQ(m_Program->Quit(), 0) << m_Program->log();
        EXPECT_THAT(m_Program->log(), testing::HasSubstr("quit after clicks"));
    }

    VirtualDesktop m_Desktop{1280, 1100};
    std::optional<WindowedProgram> m_Program;
};

TEST_F(WindowTest, ShowsAMeshTextAndParticlesAndTakesAClick) {
    WindowedProgram& program = Start();
    const Screenshot before = program.Capture();
    ASSERT_EQ(std::pair(before.width(), before.height()), std::pair(540, 960));
    EXPECT_TRUE(before.Shows(kBackground, 5, 5));

    // The cube hides the middle of the sprite behind it, and the light tells its faces apart.
    EXPECT_TRUE(before.Shows(kWhite, 90, 330));
    const auto left = before.At(200, 340);
    const auto right = before.At(360, 340);
    // Without green or blue, both points lie on the red cube and not on the background, whose blue
    // is 0x60. Only the red channel can then tell the two faces apart.
    EXPECT_THAT((std::array{left.g, left.b, right.g, right.b}), testing::Each(0));
    EXPECT_GT(std::abs(left.r - right.r), 20);

    const int ink = before.Count(kWhite, kLabel);
    EXPECT_GT(ink, 400);
    EXPECT_EQ(before.Count(kSpark, kSparks), 0);

    // This point lies off the button. If it counted as a click, the one on the button would be the
    // second, and the log would hold "click 2".
    program.Click(270, 700);
    program.Click(270, 864);
    EXPECT_TRUE(program.WaitForPicture([ink](const Screenshot& shot) {
        // The label must gain at least half as much ink again: from 400 white pixels it has to
        // pass 600.
        return shot.Count(kSpark, kSparks) > 3000 && shot.Count(kWhite, kLabel) > ink * 3 / 2;
    }));
    EXPECT_THAT(program.log(), testing::Not(testing::HasSubstr("click 2")));
}

TEST_F(WindowTest, ShowsTheMemoryReadoutAboveTheLog) {
    WindowedProgram& program = Start();
    program.PressKey("d");
    EXPECT_TRUE(program.WaitForPicture([](const Screenshot& shot) {
        // Thin strokes blend with what is behind them, so the tolerance is wide: for white, each
        // channel may go down to 135.
        constexpr int kThinStrokes = 120;
        return shot.Count(kWhite, {0, 0, 200, 54}, kThinStrokes) > 100 &&
               shot.Count(0xff0000, {0, 54, 540, 100}, kThinStrokes) > 100 && shot.Shows(kButton, 270, 864);
    }));
}

TEST_F(WindowTest, EdgesAreSmoothAndSpritesHaveNoDarkFringe) {
    const Screenshot shot = Start().Capture();
    const Area slantedEdge{120, 210, 80, 60};
    int between = 0;
    for (int y = slantedEdge.y; y < slantedEdge.y + slantedEdge.height; ++y) {
        for (int x = slantedEdge.x; x < slantedEdge.x + slantedEdge.width; ++x) {
            // The cube has no blue and the background has 0x60, so a blue from 0x11 to 0x4f
            // belongs to a pixel blended from both. A hard edge would have none of these.
            between += shot.At(x, y).b > 0x10 && shot.At(x, y).b < 0x50 ? 1 : 0;
        }
    }
    EXPECT_GT(between, 40);
    // A dark fringe would pull the blue below that of the background; one step is allowed for
    // rounding.
    for (int x = 230; x < 310; ++x) EXPECT_GE(shot.At(x, 60).b, 0x60 - 1) << x;
}

TEST_F(WindowTest, AWideWindowShowsThePictureBetweenBars) {
    WindowedProgram& program = Start();
    program.Resize(1000, 480);
    EXPECT_TRUE(program.WaitForPicture([](const Screenshot& shot) {
        // The picture of 540 by 960 is halved to fit the height of 480 and becomes 270 wide. That
        // leaves bars of (1000 - 270) / 2 = 365, so the picture covers columns 365 to 634. The
        // button at (270, 864) moves to (365 + 135, 432), which is (500, 432).
        return shot.Shows(kBlack, 364, 5) && shot.Shows(kBackground, 365, 5) && shot.Shows(kBackground, 634, 5) &&
               shot.Shows(kBlack, 635, 5) && shot.Shows(kButton, 500, 432);
    }));
    // The click has to be mapped back through the same scale and offset to hit the button.
    program.Click(500, 432);
    EXPECT_TRUE(program.WaitForLog("click 1"));

    program.PressKey("Escape");
    EXPECT_TRUE(program.WaitForLog("screen 000000 20c040")) << program.log();
    EXPECT_TRUE(program.WaitForLog("texture 204060 00ffff")) << program.log();
}

TEST_F(WindowTest, TheHighlightMaskLeavesAHole) {
    WindowedProgram& program = Start();
    program.PressKey("m");
    EXPECT_TRUE(program.WaitForPicture([](const Screenshot& shot) {
        // Two points at the same height, 100 pixels apart, tell the black mask from the hole
        // around the button.
        return shot.Shows(kBlack, 370, 950) && shot.Shows(kBackground, 270, 950) && shot.Shows(kButton, 270, 864);
    }));
}

TEST_F(WindowTest, KeepsTextOnTheClipboard) {
    Start().PressKey("c");
    EXPECT_TRUE(m_Program->WaitForLog("clipboard 矿石"));
}

TEST_F(WindowTest, RestsWhileMinimisedAndClosesInOrder) {
    // Must be running before the window is minimised, which the X server alone cannot do.
    m_Desktop.StartWindowManager();
    WindowedProgram& program = Start();
    program.Minimise();
    ASSERT_TRUE(program.WaitForLog("paused true"));
    EXPECT_TRUE(program.WaitForLog("focused false"));
    // The program may need a moment to come to rest, so one-second samples are repeated until one
    // uses less than a hundredth of a second of processor time.
    EXPECT_TRUE(Eventually([&] {
        const double before = program.cpuTime();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return program.cpuTime() - before < 0.01;
    }));

    program.Restore();
    // The click waits until the program has resumed, so that it does not arrive during the pause.
    ASSERT_TRUE(program.WaitForLog("paused false"));
    program.Click(270, 864);
    EXPECT_TRUE(program.WaitForLog("click 1"));
    program.CloseWindow();
    EXPECT_EQ(program.process().Wait(), 0);
}

// No frame is drawn meanwhile, so only the server's word of the destruction can end it.
TEST_F(WindowTest, AWindowDestroyedWhileMinimisedEndsItInOrder) {
    m_Desktop.StartWindowManager();
    Start().Minimise();
    ASSERT_TRUE(m_Program->WaitForLog("paused true"));
    m_Program->DestroyWindow();
    // Nobody sends a signal here: the program has to end by itself within the limit, and with
    // status 0.
    EXPECT_EQ(m_Program->process().Wait(10), 0) << m_Program->log();
    EXPECT_THAT(m_Program->log(), testing::HasSubstr("The window was destroyed by another program."));
}

// As under `prlimit --nofile=6`, where the display is there but no connection to it can be made. The sanitizers need
// open files of their own, so the one file that fails is the connection.
TEST_F(WindowTest, AWindowThatCannotBeOpenedIsRefusedForTheSystemsReasonNotForWantOfADisplay) {
    const TempFolder data;
    ChildProcess::Options options = Isolated(m_Desktop.options(), data.path());
    // The leak checker cannot work under strace.
    options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=0";
    // Strace makes each socket call fail with EMFILE, "Too many open files", without lowering the
    // real limit. The program is started directly and not through m_Program, so TearDown returns
    // early and the status of 1 is checked here.
    ChildProcess program({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=socket", "-e",
                          "inject=socket:error=EMFILE", BuiltProgram("probe")},
                         options);
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.errors(),
                testing::EndsWith("No window could be opened (x11 not available: Too many open files): "
                                  "mend that, and start again.\n"));
    // One line break in all means that the message stands alone, with no other complaints before
    // it.
    EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
}

TEST_F(WindowTest, PlaysOnAfterAHangUpWhenStartedToIgnoreIt) {
    // Nohup starts the program with SIGHUP ignored, and the program must not replace that with a
    // handler of its own.
    m_Program.emplace(m_Desktop, std::vector<std::string>{"nohup", BuiltProgram("probe")});
    ASSERT_TRUE(m_Program->WaitForPicture([](const Screenshot& shot) { return shot.Shows(kButton, 270, 864); }));
    m_Program->process().SendSignal(SIGHUP);
    // No status after two seconds means that it is still running. TearDown then shows that it
    // still ends in order on SIGTERM.
    EXPECT_FALSE(m_Program->process().Wait(2));
}

TEST_F(WindowTest, AnInterruptEndsItEvenWhileMinimised) {
    m_Desktop.StartWindowManager();
    // A minimised program is at rest, so the signal itself has to wake it.
    Start().Minimise();
    ASSERT_TRUE(m_Program->WaitForLog("paused true"));
    m_Program->process().SendSignal(SIGINT);
    EXPECT_EQ(m_Program->process().Wait(), 0);
}

}  // namespace
}  // namespace Testing
