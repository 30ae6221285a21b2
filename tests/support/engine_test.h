#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/node.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// The package as it ships.
std::filesystem::path GamePackage();
/// That of content/ overlaid with tests/content/.
std::filesystem::path TestPackage();

/// An engine without a window, on TestPackage, a driven clock and an empty data folder.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Lets a fixture add classes or choose another package.
    virtual void Configure(Platform::EngineSetup&) {}

    void StartEngine();
    void QuitEngine() { m_Engine.reset(); }
    /// Quits in order and starts again on the same data folder.
    void Restart();

    void RunFrames(int count = 1);
    /// Runs frames for that much real time.
    void RunSeconds(double seconds);
    /// Runs frames until `done`, giving other threads time to work. False after `limit` seconds of the test's own time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = 20);

    // The player's hands. Each runs the frames that it takes; points are in screen pixels.
    void Tap(Platform::Vector2 point);
    /// Taps the screen at the middle of a node of a canvas, whatever lies there.
    void Tap(Platform::Node& node) { Tap(ScreenPointOf(node)); }
    /// Presses, moves evenly over that many frames, and lets go while still moving.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames = 10);
    void PressKey(Platform::KeyCode key);
    static Platform::Vector2 ScreenPointOf(Platform::Node& node);

    Platform::Engine& engine() { return *m_Engine; }
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return m_DataFolder.path(); }

    LogCapture m_Log;
    double m_FrameRate = 60;

private:
    TempFolder m_DataFolder;
    std::optional<Platform::Engine> m_Engine;
};

}  // namespace Testing
