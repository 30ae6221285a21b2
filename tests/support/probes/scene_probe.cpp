/*
 * Turns window input and application events into log lines made of a word and a value. Describe
 * ties the four references to named fields, which Start, Update and OnClick then use unchecked, so
 * the scene has to fill them in. Start hooks up the button, Update polls the keys, and the
 * application callbacks log their argument or the click count.
 */
#include "tests/support/probes/scene_probe.h"

#include <fmt/format.h>

#include "framework/core/log/debug_logger.h"
#include "framework/core/log/log.h"
#include "framework/res/memory_mgr.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/rendering.h"
#include "platform/engine/screen.h"
#include "platform/engine/window/clipboard.h"

namespace Testing {
namespace {

using namespace Platform;

void Report(std::string_view what, const auto& value) {
    LogSink::Write(LogType::Info, fmt::format("{} {}", what, value));
}

// Two lower-case hex digits for each of red, green and blue, without alpha: 255, 128, 0 gives
// "ff8000".
std::string Hex(Color32 color) {
    return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

// The logger is set up before the error and the stack dump are written, so both meet a logger that
// is ready.
void ShowDebugTools() {
    Torvik::MemoryMgr::S().Init();
    Torvik::DebugLogger::S().InitDebuggerLog("", false, true);
    Torvik::Log::e("The train has left the rails.");
    Torvik::DebugLogger::DumpStack();
}

}  // namespace

void SceneProbe::Describe(Fields& fields) {
    fields("button", m_Button)("label", m_Label)("particles", m_Particles)("mask", m_Mask);
}

void SceneProbe::Start() {
    m_Button->onClick.Add({this, &SceneProbe::OnClick});
}

void SceneProbe::Update() {
    // Each press starts a routine of its own, which goes on after Update has returned.
    if (Input::keyDown(KeyCode::Escape)) StartRoutine(ReportPictures());
    if (Input::keyDown(KeyCode::M)) m_Mask->SetActive(true);
    if (Input::keyDown(KeyCode::D)) ShowDebugTools();
    if (Input::keyDown(KeyCode::C)) {
        // The text lies outside ASCII, so the line logged next shows whether such characters
        // survive the way to the clipboard and back.
        Clipboard::setText("矿石");
        Report("clipboard", Clipboard::text());
    }
}

void SceneProbe::OnClick() {
    // Counts before it reports, so the first click logs 1 and the label below shows the same
    // number.
    Report("click", ++m_Clicks);
    m_Label->setText(fmt::format("Clicks so far: {}", m_Clicks));
    m_Particles->Play();
}

Routine SceneProbe::ReportPictures() {
    co_await WaitForEndOfFrame();
    // Reaches past the lower left corner.
    const auto corner =
        Rendering::S().CaptureScreen({-10, -10, Screen::size().x / 2 + 11, Screen::size().y * 0.1f + 10});
    // Logs just the two ends of the pixel array, which are opposite corners of the captured
    // rectangle.
    Report("screen", Hex(corner->pixels().front()) + " " + Hex(corner->pixels().back()));

    Camera& camera = *Camera::main();
    const auto target = RenderTexture::GetTemporary(64, 64);
    // The main camera is borrowed for one extra render into the texture. Resetting the target to
    // null afterwards matters, or later frames would go on landing in a texture that has been
    // released.
    camera.setTargetTexture(target);
    camera.Render();
    camera.setTargetTexture(nullptr);
    const auto picture = target->ReadPixels();
    Report("texture", Hex(picture->GetPixel(0, 0)) + " " + Hex(picture->GetPixel(32, 59)));
    // Handed back only after ReadPixels has made its picture of the contents.
    RenderTexture::ReleaseTemporary(target);
}

void SceneProbe::OnApplicationPause(bool paused) {
    Report("paused", paused);
}

void SceneProbe::OnApplicationFocus(bool focused) {
    Report("focused", focused);
}

void SceneProbe::OnApplicationQuit() {
    Report("quit after clicks:", m_Clicks);
}

}  // namespace Testing
