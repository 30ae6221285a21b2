#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/controls/button.h"

namespace Torvik {

/// Something that a button folds away and brings out again.
class Popup : public Behaviour {
public:
    enum class eState { kNone, kPull, kPop };

    // Every move is animated, whatever `anim` says.
    virtual void Pull(bool anim = true) = 0;
    virtual void Pop(bool anim = true) = 0;

protected:
    /// Lets the button, if there is one, switch between the two.
    void ToggleBy(Ref<Button> button);

    eState m_CurrentState = eState::kNone;

private:
    void OnClickController() { m_CurrentState == eState::kPop ? Pull() : Pop(); }
};

/// A menu whose sub-buttons, the children of "m_ContextRoot", fly out in a line, the last child nearest. It starts
/// folded.
class FlyOutMenu : public Popup {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    void Pull(bool = true) override { Arrange(eState::kPull); }
    void Pop(bool = true) override { Arrange(eState::kPop); }

protected:
    /// `gap` is added to the distance of the first sub-button.
    explicit FlyOutMenu(float gap) : m_Gap(gap) {}

    /// The sub-buttons have set off, and the farthest needs that long.
    virtual void OnArranged(float /*duration*/) {}

    Ref<Node> m_ContextRoot;
    Ref<Button> m_ControllerButton;
    /// How many of the children are in use, from the last one backwards.
    int m_ButtonCount = 0;

private:
    void Arrange(eState state);

    float m_Gap;
    Vector3 m_Direction{0, 1, 0};
    /// In units a second.
    float m_AnimSpeed = 200;
};

/// A menu that code fills, with an arrow that shows which way it will go.
class PopupMenu final : public FlyOutMenu {
public:
    PopupMenu() : FlyOutMenu(5) {}

    void Describe(Fields& fields) override;

    /// The text of the controller button's child "Text".
    void setControllerButtonText(std::string_view text);
    void ResetSubButtons() { m_ButtonCount = 0; }
    /// Puts the next child to use, with `name` on its child "Text". False when all are in use.
    bool AddSubButton(std::string_view name, Action listener);
    /// Null when all are in use.
    Ref<Node> AddCustomSubButton(Action listener);
    void RotateDirImage(Vector3 angle, float duration);

private:
    void OnArranged(float duration) override;

    Ref<Image> m_DirImage;
};

/// A menu of all the children that the template gives it.
class CustomPopopMeau final : public FlyOutMenu {
public:
    CustomPopopMeau() : FlyOutMenu(4) {}

    void Awake() override;
};

/// Slides a group of nodes between their start positions, where they are popped, and their end positions. It starts
/// popped.
class PopupAction final : public Popup {
public:
    class PopItem {
    public:
        void Describe(Fields& fields);

        // Both give the seconds that the move takes.
        float Pull() { return Slide(m_EndPos, eState::kPull); }
        float Pop() { return Slide(m_StartPos, eState::kPop); }
        void RotateDirImage(Vector3 angle, float duration);

    private:
        float Slide(Vector3 to, eState state);

        Vector3 m_StartPos{0};
        Vector3 m_EndPos{0};
        Ref<Node> m_ContextRoot;
        float m_AnimSpeed = 200;
        Ref<Image> m_DirImage;
    };

    void Describe(Fields& fields) override;
    void Awake() override;

    void Pull(bool = true) override { Enter(eState::kPull); }
    void Pop(bool = true) override { Enter(eState::kPop); }

private:
    void Enter(eState state);

    std::vector<PopItem> m_PopItemArray;
    Ref<Button> m_ControlButton;
};

}  // namespace Torvik
