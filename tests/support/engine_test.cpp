#include "tests/support/engine_test.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/base/time/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/host/stand_in.h"
#include "tests/support/test_classes.h"

namespace Testing {

using namespace Platform;

std::filesystem::path GamePackage() {
    return std::filesystem::canonical("/proc/self/exe").replace_filename("oreloop.obb");
}

std::filesystem::path TestPackage() {
    return GamePackage().replace_filename("tests.obb");
}

void EngineTest::SetUp() {
    Clock::Drive(DateTime(2025, 6, 15, 12, 0, 0));
    StartEngine();
}

void EngineTest::TearDown() {
    QuitEngine();
    Clock::Release();
}

void EngineTest::StartEngine() {
    EngineSetup setup{.dataFolder = dataFolder(), .package = TestPackage(), .classes = TestClasses()};
    Configure(setup);
    m_Engine.emplace(setup);
}

void EngineTest::Restart() {
    QuitEngine();
    StartEngine();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Clock::Advance(1 / m_FrameRate);
        m_Engine->Frame();
        StandIns::WaitUntilDelivered();
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * m_FrameRate)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EngineTest::Tap(Vector2 point) {
    Drag(point, point, 0);
}

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    Input::FeedPointerButton(from, true);
    RunFrames();
    for (int i = 1; i < frames; ++i) {
        Input::FeedPointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        RunFrames();
    }
    Input::FeedPointerButton(to, false);
    RunFrames();
}

void EngineTest::PressKey(KeyCode key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    RunFrames(2);
}

Vector2 EngineTest::ScreenPointOf(Node& node) {
    const RectTransform* rect = RectTransform::Find(node);
    const Vector3 middle = node.TransformPoint({rect ? rect->rect().center() : Vector2(0), 0});
    return node.GetInParents<Canvas>()->worldCamera()->WorldToScreenPoint(middle);
}

}  // namespace Testing
