/*
 * Carries out steps that act on nodes named by finders: passing pointer input on, waiting for a
 * node to become active, or scrolling a view. The relays read the input state and forward it to
 * their target, while FinishStepCommand looks its node up once and then checks it frame by frame.
 */
#include "game/guide/commands/node_commands.h"

#include "framework/core/util/helper.h"
#include "framework/ui/tween/tween_extend.h"
#include "platform/engine/canvas/controls/scroll_view.h"
#include "platform/engine/input/input.h"

namespace Meridel::Game {
namespace {

constexpr float kScrollSeconds = 0.5f;

}  // namespace

void MyButtonClickHackCommand::Relay() {
    if (Input::pointerUp()) ClickIfOnTarget();
}

void ButtonDragCommand::Relay() {
    if (Input::pointerDown()) {
        m_HasDown = true;
        SendToTarget(PointerEventType::BeginDrag);
    }
    // Without a press seen first, nothing is sent. A press and release in the same frame still
    // gives BeginDrag, Drag and EndDrag, in that order.
    if (!m_HasDown) return;
    SendToTarget(PointerEventType::Drag);
    if (!Input::pointerUp()) return;
    m_HasDown = false;
    SendToTarget(PointerEventType::EndDrag);
}

void HighlightUIsCommand::SetParam(const Args& param) {
    for (const Value& finder : param) m_Finders.push_back(GuideParam::AsFinder(finder));
}

void FinishStepCommand::OnStart() {
    m_TargetNode = FindTarget();
    // A failed search sets m_Finish too, which keeps the watch from starting.
    if (!m_TargetNode) m_Finish = true;
    if (!m_Finish) StartWatching();
}

void FinishStepCommand::OnFrame() {
    if (!m_TargetNode) return StopWatching();
    if (!m_TargetNode->activeInHierarchy()) return;
    m_Finish = true;
    FinishStep();
}

void ScrollMoveCommand::SetParam(const Args& param) {
    NodeCommand::SetParam(param);
    // Without a second parameter m_Val stays 0, which scrolls to the bottom.
    if (param.size() > 1) m_Val = Helper::String2Float(GuideParam::AsText(param[1]));
}

void ScrollMoveCommand::OnStart() {
    const Ref<Node> node = FindTarget();
    const Ref<ScrollView> view = node ? node->Get<ScrollView>() : nullptr;
    if (view) TweenExtend::DoScrollVertical(*view, m_Val, kScrollSeconds);
}

}  // namespace Meridel::Game
