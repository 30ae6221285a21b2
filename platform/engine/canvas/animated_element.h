#pragma once

#include <string>
#include <string_view>

#include "platform/base/signals.h"
#include "platform/engine/canvas/rect_transform.h"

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
    std::string m_ElementName;
    bool m_StartHidden = false;
    bool m_AnimateAtStart = false;
    bool m_IsVisible = true;
};

}  // namespace Platform
