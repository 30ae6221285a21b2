#pragma once

#include "framework/core/event/scene_object_event.h"
#include "game/prelude.h"
#include "game/widgets/scene_event.h"
#include "platform/engine/canvas/controls/pointer_handlers.h"
#include "platform/engine/canvas/image.h"

namespace Meridel::Game {

/// A button that tells when it has been held long enough, and shows the wait in "m_ImgFill".
class PressAndHoldButton final : public Behaviour,
                                 public PointerDownHandler,
                                 public PointerUpHandler,
                                 public PointerClickHandler {
public:
    /// Once in a press.
    SceneObjectEvent onHoldEnough;
    /// However long it was held.
    SceneObjectEvent onClick;
    SceneEvent onPointerUp;
    bool interactable = true;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Forgets the hold in progress.
    void Reset();

private:
    void AdvanceHold();
    void ShowInteractable();
    void Release();

    /// In scaled seconds.
    float m_RequireHoldTime = 0.4f;
    Ref<Image> m_ImgTarget;
    AssetPtr<Sprite> m_SprDisable;
    Ref<Image> m_ImgFill;
    float m_PressScale = 0.95f;

    bool m_IsPointDown = false;
    float m_PointDownTimer = 0;
    Vector3 m_ScaleOrigin{1};
    AssetPtr<Sprite> m_SprOrigin;
    bool m_LastInterState = true;
};

}  // namespace Meridel::Game
