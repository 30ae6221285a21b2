#pragma once

#include "platform/base/core/signals.h"
#include "platform/engine/canvas/controls/pointer_handlers.h"
#include "platform/engine/canvas/image.h"

namespace Platform {

/// What buttons and toggles share. The graphics of its subtree take the pointer for it, and a press shrinks them
/// springily to "pressedScale". While it is not "interactable" they are multiplied by "disabledTint", the "image" (by
/// default its own) shows "disabledSprite" if there is one, and "disabledNode" is active in place of "enabledNode".
class Control : public CanvasBehaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    [[nodiscard]] bool interactable() const { return m_Interactable; }
    void setInteractable(bool interactable);
    [[nodiscard]] Ref<Image> image() const { return m_Image ? m_Image : node().Get<Image>(); }

protected:
    /// A click that counts.
    virtual void OnClicked() = 0;

private:
    [[nodiscard]] bool AcceptsInput() const;
    void ShowState();

    bool m_Interactable = true;
    float m_PressedScale = 0.92f;
    Color m_DisabledTint{0.6f, 0.6f, 0.6f, 1};
    Ref<Image> m_Image;
    AssetPtr<Sprite> m_DisabledSprite;
    Ref<Node> m_EnabledNode;
    Ref<Node> m_DisabledNode;

    bool m_Pressed = false;
    bool m_Springing = false;
    float m_ZoomSpeed = 0;
};

class Button : public Control {
public:
    Signal<> onClick;

protected:
    void OnClicked() override { onClick(); }
};

}  // namespace Platform
