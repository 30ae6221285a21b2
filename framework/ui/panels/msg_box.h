#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/singleton/singleton.h"
#include "framework/ui/panels/msg_box_panel.h"

namespace Torvik {

/// The message box. There is one, and it shows what was asked for last.
class MsgBox final : public TSingleton<MsgBox> {
    struct Content {
        std::string title;
        std::string context;
        bool isModal = false;
        Action okListener;
        Action cancelListener;
        MsgBoxUIStyle uiStyle = MsgBoxUIStyle::NONE;
        std::string okButtonTitle;
        std::string cancelButtonTitle;
    };

public:
    /// A handle to the values of a box, which are read when the panel is ready. It need not outlive Show.
    class MsgBoxBuilder {
    public:
        /// With `autoReset` it is reset whenever the panel has taken its values.
        explicit MsgBoxBuilder(bool autoReset = false) : m_AutoReset(autoReset) {}

        MsgBoxBuilder& SetTitle(std::string title) { return Set(&Content::title, std::move(title)); }
        MsgBoxBuilder& SetContext(std::string context) { return Set(&Content::context, std::move(context)); }
        /// The panels below a modal box take no input.
        MsgBoxBuilder& SetModal(bool modal) { return Set(&Content::isModal, modal); }
        MsgBoxBuilder& SetOkListener(Action listener) { return Set(&Content::okListener, std::move(listener)); }
        MsgBoxBuilder& SetCancelListener(Action listener) { return Set(&Content::cancelListener, std::move(listener)); }
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) { return Set(&Content::uiStyle, style); }
        MsgBoxBuilder& SetOKButtonTitle(std::string title) { return Set(&Content::okButtonTitle, std::move(title)); }
        MsgBoxBuilder& SetCancelButtonTitle(std::string title) {
            return Set(&Content::cancelButtonTitle, std::move(title));
        }

        /// Clears everything but the style.
        void Reset();
        void Show() const;

    private:
        friend class MsgBox;

        template <class T>
        MsgBoxBuilder& Set(T Content::*field, T value) {
            (*m_Content).*field = std::move(value);
            return *this;
        }

        void ApplyTo(MsgBoxPanel& panel);

        std::shared_ptr<Content> m_Content = std::make_shared<Content>();
        bool m_AutoReset;
    };

    void Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style = MsgBoxUIStyle::Default,
              Action okListener = {}, Action cancelListener = {}, std::string okTitle = {},
              std::string cancelTitle = {});
    static MsgBoxBuilder CreateBuilder() { return MsgBoxBuilder(); }

private:
    void OnPanelOpen(AbstractPanel& panel);

    MsgBoxBuilder m_TempBuilder{true};
    /// The last builder to be shown, until the panel has its values. The callbacks of two calls can arrive in either
    /// order, so they carry no values themselves.
    std::optional<MsgBoxBuilder> m_Waiting;
};

}  // namespace Torvik
