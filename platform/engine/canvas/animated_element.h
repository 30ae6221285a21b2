#pragma once

#include <string>
#include <string_view>

#include "platform/base/core/signals.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/tween/tween.h"

namespace Platform {

/// A part of the user interface that is shown and hidden by name, with an animation on real time. A hidden element
/// stays active, but is not drawn and takes no pointer. In content, with every field optional:
///
///     "AnimatedElement": {"elementName": "SettingPanel", "target": "Dialog", "startHidden": false, "animateAtStart":
///     false,
///                         "in": {"duration": 0.3, "ease": "OutBack", "fade": true, "scale": 0.7, "move": [0, -200]},
///                         "out": {"duration": 0.15}}
///
/// "scale" and "move" are the pose at the hidden end, and act on "target", by default the element's own node; the fade
/// is over the whole element. By default it only fades.
class AnimatedElement final : public CanvasBehaviour {
public:
    static constexpr std::string_view kDefaultCategory = "Uncategorized";

    /// Shows, or hides, every active element of that name.
    static void ShowByName(std::string_view name, std::string_view category = kDefaultCategory);
    static void HideByName(std::string_view name, bool instant = false);

    Signal<> onInAnimationsStart;
    Signal<> onInAnimationsFinish;
    Signal<> onOutAnimationsStart;
    Signal<> onOutAnimationsFinish;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    [[nodiscard]] const std::string& elementName() const { return m_ElementName; }
    void setElementName(std::string name) { m_ElementName = std::move(name); }
    void setStartHidden(bool hidden) { m_StartHidden = hidden; }
    void setAnimateAtStart(bool animate) { m_AnimateAtStart = animate; }
    /// From the start of showing to the start of hiding.
    [[nodiscard]] bool isVisible() const { return m_IsVisible; }

    /// Puts it into its starting state, without a signal.
    void Initialize();
    /// Plays from the beginning, also when it is visible. An animation that is cut short does not signal its finish.
    void Show();
    /// Does nothing unless it is visible. Its controls stop answering at once.
    void Hide(bool instant = false);

private:
    struct Motion {
        void Describe(Fields& fields);

        float duration;
        Ease ease;
        bool fade = true;
        float scale = 1;
        Vector2 move{0};
    };

    [[nodiscard]] Node& target() const { return m_Target ? *m_Target : node(); }
    [[nodiscard]] CanvasGroup& group() const { return node().GetOrAdd<CanvasGroup>(); }
    void Play(const Motion& motion, float from, float to, Action then);
    /// `presence` is 0 at the hidden end and 1 at rest.
    void Pose(const Motion& motion, float presence);
    /// Ends any animation, with the target at rest and the element wholly visible or hidden.
    void Settle();
    void FinishShowing();
    void FinishHiding();

    std::string m_ElementName;
    std::string m_Category{kDefaultCategory};
    Ref<Node> m_Target;
    Motion m_In{.duration = 0.3f, .ease = Ease::OutBack};
    Motion m_Out{.duration = 0.15f, .ease = Ease::InQuad};
    bool m_StartHidden = false;
    bool m_AnimateAtStart = false;

    bool m_Initialized = false;
    bool m_IsVisible = true;
    Tween m_Tween;
    float m_Presence = 1;
    /// The target's own scale, and how far it has been moved, while it is posed.
    std::optional<Vector3> m_RestScale;
    Vector2 m_Displacement{0};
};

}  // namespace Platform
