/*
 * Shows text that callers send anew each frame, on a canvas and camera of its own. Draw writes
 * into the next free row of a list and adds a row only when none is left; LateUpdate then shows
 * the rows used in this frame, fields first and labels below, and hides the rest. Text must
 * therefore arrive before the overlay's LateUpdate to be seen.
 */
#include "platform/engine/canvas/debug_overlay.h"

#include <limits>

#include "platform/base/core/run_local.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/game_time.h"

namespace Platform {
namespace {

constexpr int kLayer = 31;
constexpr int kFontSize = 20;
constexpr float kMargin = 8;
constexpr Color kBackdrop{0, 0, 0, 0.8f};

}  // namespace

void DebugOverlay::DrawLabel(std::string_view text, Color color) {
    S().Draw(S().m_Labels, text, color);
}

void DebugOverlay::DrawTextField(std::string_view text) {
    S().Draw(S().m_Fields, text, Color());
}

DebugOverlay& DebugOverlay::S() {
    auto& overlay = RunLocal<Ref<DebugOverlay>>();
    if (!overlay) overlay = Node::Create("DebugOverlay").Add<DebugOverlay>();
    return *overlay;
}

void DebugOverlay::Awake() {
    node().KeepAcrossScenes();
    auto& camera = node().Add<Camera>();
    camera.setOrthographic(true);
    camera.setDepth(std::numeric_limits<float>::max());
    camera.setClearMode(ClearMode::Depth);
    // The mask holds the bit of the one layer that the canvas node is given below, so the two must
    // change together.
    camera.setCullingMask(1 << kLayer);

    Node& canvas = Node::Create("Canvas", &node());
    canvas.setLayer(kLayer);
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>().setWorldCamera(camera);
    m_Canvas = RectTransform::Of(canvas);
}

void DebugOverlay::LateUpdate() {
    // Needed here as well as in Draw: in a frame without any text, the last rows would otherwise
    // stay.
    ForgetEarlierFrames();
    // The inner call runs first and returns where the fields end, which is where the labels start.
    Place(m_Labels, Place(m_Fields, 0));
}

void DebugOverlay::Draw(Rows& rows, std::string_view text, Color color) {
    ForgetEarlierFrames();
    if (rows.drawn == rows.labels.size()) rows.labels.emplace_back(AddRow());
    Label& label = *rows.labels[rows.drawn++];
    label.setText(text);
    label.setColor(color);
}

Label& DebugOverlay::AddRow() {
    Node& row = Node::Create("Row", &m_Canvas->node());
    // Hidden until Place has given it a height and a position.
    row.SetActive(false);
    auto& backdrop = row.Add<Image>();
    backdrop.setColor(kBackdrop);
    backdrop.setRaycastTarget(false);
    backdrop.rectTransform().SetAnchor(Anchor::StretchTop);
    // With the pivot on the top edge, Place can set a row by its top alone.
    backdrop.rectTransform().setPivot({0.5f, 1});

    auto& label = Node::Create("Text", &row).Add<Label>();
    label.setFontSize(kFontSize);
    label.setAlignment(Anchor::Left);
    label.setWrap(true);
    label.rectTransform().SetAnchor(Anchor::Stretch);
    label.rectTransform().setSizeDelta({-2 * kMargin, 0});
    return label;
}

void DebugOverlay::ForgetEarlierFrames() {
    if (std::exchange(m_Frame, Time::frameCount()) != Time::frameCount()) m_Fields.drawn = m_Labels.drawn = 0;
}

float DebugOverlay::Place(const Rows& rows, float top) const {
    // Counts back from the newest row while there is room, so the oldest are dropped. With 100
    // units of room and five rows of 30, the room left goes 70, 40, 10, -20, and the last three
    // rows stay. The newest is shown even if it is too tall by itself.
    std::size_t first = rows.drawn;
    for (float room = m_Canvas->rect().height - top; first > 0; --first) {
        room -= rows.labels[first - 1]->preferredHeight();
        if (room < 0 && first < rows.drawn) break;
    }
    for (std::size_t i = 0; i < rows.labels.size(); ++i) {
        Node& row = *rows.labels[i]->node().parent();
        row.SetActive(i >= first && i < rows.drawn);
        if (!row.activeSelf()) continue;
        const float height = rows.labels[i]->preferredHeight();
        RectTransform::Of(row).setSizeDelta({0, height});
        RectTransform::Of(row).setAnchoredPosition({0, -top});
        top += height;
    }
    return top;
}

}  // namespace Platform
