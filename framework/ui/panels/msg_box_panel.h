#pragma once

#include <string_view>

#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

/// Flags: the parts of a message box that show.
enum class MsgBoxUIStyle {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = ShowTitle | ShowOneButton,
    S_Title_YesNo = ShowTitle | ShowTwoButton,
    S_Context_OK = ShowContext | ShowOneButton,
    S_Context_YesNo = ShowContext | ShowTwoButton,
    S_Title_Context_OK = ShowTitle | ShowContext | ShowOneButton,
    Default = ShowTitle | ShowContext | ShowTwoButton,
};

/// The panel behind MsgBox. Each button calls its listener and closes the box, which drops both listeners.
class MsgBoxPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

    void setUiStyle(MsgBoxUIStyle style);
    void setTitle(std::string_view title) { m_Title->setText(title); }
    void setContext(std::string_view context) { m_Context->setText(context); }
    /// "OK" for an empty title.
    void setOkButtonTitle(std::string_view title);
    /// "Cancel" for an empty title.
    void setCancelButtonTitle(std::string_view title);
    void setOkListener(Action listener) { m_OkListener = std::move(listener); }
    void setCancelListener(Action listener) { m_CancelListener = std::move(listener); }

    [[nodiscard]] bool CheckEnable(MsgBoxUIStyle mask) const { return HasFlags(m_UIStyle, mask); }
    static bool CheckBit(int target, int mask) { return HasFlags(target, mask); }

protected:
    void OnUIInit() override;
    void OnClose() override;

private:
    void OnClickOk();
    void OnClickClose();

    Ref<Label> m_Title;
    /// What the title stands on, if anything: it shows with the title.
    Ref<Node> m_TitleFrame;
    Ref<Label> m_Context;
    Ref<Button> m_OkButton;
    Ref<Button> m_CancelButton;
    Ref<Button> m_CenterButton;
    Ref<Label> m_OkButtonText;
    Ref<Label> m_CancelButtonText;
    Ref<Label> m_CenterButtonText;

    Action m_OkListener;
    Action m_CancelListener;
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
};

}  // namespace Torvik
