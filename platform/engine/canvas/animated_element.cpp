/*
 * Shows and hides elements by running a presence between 0 and 1, which Pose turns into alpha,
 * scale and position. Show and Hide start a tween through Play, and its completion settles the
 * element before the finish signal is sent. Settle is the common end: it stops the tween, undoes
 * the pose and sets the canvas group from m_IsVisible.
 */
#include "platform/engine/canvas/animated_element.h"

#include "platform/engine/scene/world.h"

namespace Platform {
namespace {

// Collected before anything is shown or hidden, because signal handlers may change the tree. For
// the same reason the callers test each Ref again.
std::vector<Ref<AnimatedElement>> ElementsNamed(std::string_view name) {
    std::vector<Ref<AnimatedElement>> found;
    World::S().ForEachNode([&](const Node& node) {
        const Ref<AnimatedElement> element = node.Get<AnimatedElement>();
        if (element && element->elementName() == name) found.push_back(element);
    });
    return found;
}

}  // namespace

void AnimatedElement::ShowByName(std::string_view name, std::string_view category) {
    for (const Ref<AnimatedElement>& element : ElementsNamed(name)) {
        if (element && element->m_Category == category) element->Show();
    }
}

void AnimatedElement::HideByName(std::string_view name, bool instant) {
    for (const Ref<AnimatedElement>& element : ElementsNamed(name)) {
        if (element) element->Hide(instant);
    }
}

void AnimatedElement::Motion::Describe(Fields& fields) {
    fields("duration", duration)("ease", ease)("fade", fade)("scale", scale)("move", move);
}

void AnimatedElement::Describe(Fields& fields) {
    fields("elementName", m_ElementName)("category", m_Category)("target", m_Target)("in", m_In)("out", m_Out);
    fields("startHidden", m_StartHidden)("animateAtStart", m_AnimateAtStart);
}

void AnimatedElement::Awake() {
    // An earlier Show or Hide has set the flag, and its state is not overwritten here.
    if (!m_Initialized) Initialize();
}

void AnimatedElement::Start() {
    if (m_AnimateAtStart) Show();
}

void AnimatedElement::Initialize() {
    m_Initialized = true;
    // An element that animates at start begins hidden, so it is not seen at rest before Start
    // plays it in.
    m_IsVisible = !m_StartHidden && !m_AnimateAtStart;
    Settle();
}

void AnimatedElement::Show() {
    m_Initialized = true;
    m_IsVisible = true;
    // Takes back what a cut-off animation did to the target, so that Play measures the true rest
    // scale.
    Settle();
    Play(m_In, 0, 1, {this, &AnimatedElement::FinishShowing});
    onInAnimationsStart();
}

void AnimatedElement::Hide(bool instant) {
    if (!std::exchange(m_IsVisible, false)) return;
    m_Initialized = true;
    // Raycasts stay blocked until Settle, so the pointer does not reach what lies behind during
    // the animation.
    group().setInteractable(false);
    // A showing cut off at 0.4 hides from 0.4 without a jump; an overshoot of the easing is capped
    // at 1.
    Play(m_Out, std::min(m_Presence, 1.f), 0, {this, &AnimatedElement::FinishHiding});
    // A handler of the signal may call Show and replace m_Tween, so an instant hide completes this
    // copy.
    const Tween hiding = m_Tween;
    onOutAnimationsStart();
    if (instant) hiding.Complete();
}

void AnimatedElement::FinishShowing() {
    Settle();
    onInAnimationsFinish();
}

void AnimatedElement::FinishHiding() {
    Settle();
    onOutAnimationsFinish();
}

void AnimatedElement::Play(const Motion& motion, float from, float to, Action then) {
    m_Tween.Kill();
    // Holds the motion by reference, so it must outlive the tween, as m_In and m_Out do.
    const auto pose = [this, &motion](float presence) { Pose(motion, presence); };
    pose(from);
    m_Tween = Tweens::FromTo(this, pose, from, to, motion.duration).SetEase(motion.ease).SetUnscaled();
    m_Tween.OnComplete(std::move(then));
}

void AnimatedElement::Pose(const Motion& motion, float presence) {
    m_Presence = presence;
    group().setAlpha(motion.fade ? presence : 1);
    Node& moved = target();
    if (!m_RestScale) m_RestScale = moved.localScale();
    // With a scale of 0.7, presence 0.5 gives 0.85 of the rest scale.
    moved.setLocalScale(*m_RestScale * Lerp(motion.scale, 1.f, presence));
    // By steps, so that a new layout in the meantime still holds.
    const Vector2 displacement = motion.move * (1 - presence);
    // With a move of (0, -200), going from presence 0 to 0.25 changes the displacement from -200
    // to -150, a step of +50.
    const Vector2 step = displacement - std::exchange(m_Displacement, displacement);
    moved.setLocalPosition(moved.localPosition() + Vector3(step, 0));
}

void AnimatedElement::Settle() {
    m_Tween.Kill();
    Pose(m_In, 1);
    // Forgotten at rest, so that a scale set between animations is the one the next returns to.
    m_RestScale.reset();
    CanvasGroup& own = group();
    own.setAlpha(m_IsVisible ? 1 : 0);
    own.setInteractable(m_IsVisible);
    own.setBlocksRaycasts(m_IsVisible);
}

}  // namespace Platform
