#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/res/pool/game_object_pool.h"
#include "framework/ui/manager/ui_root.h"
#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

struct FloatMsg {
    std::string message;
};

class FloatMessageItem final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Text", m_Text); }
    void SetFloatMsg(const FloatMsg& msg, Vector2 /*size*/ = {}) { m_Text->setText(msg.message); }

private:
    Ref<Label> m_Text;
};

/// Plays toasts, and closes when the last has faded. Those that come too fast wait, and show newest first; one that
/// finds all five items in the air is dropped.
class FloatMessagePanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    [[nodiscard]] int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }

    void ShowMsg(std::string_view text) { PlayFloatMessage(text); }
    /// Every toast takes the template's path, whatever is asked for here.
    void PlayFloatMessage(std::string_view text, Vector3 from = {}, Vector3 to = {});
    /// Without `check` it does not wait its turn.
    void ShowMsg(FloatMsg msg, bool check = true);
    /// Whether the last toast is long enough ago.
    [[nodiscard]] bool CheckIsShowAble() const;

protected:
    void OnUIInit() override { InitFloatMessage(); }
    void OnPanelOpen(const Args& args) override;
    void BeforDestroy() override;

private:
    void InitFloatMessage();
    void Place(Node& item) const;
    void Launch(Node& item);
    void FadeOut(Node& item);

    Ref<Node> m_Prefab;
    Ref<Node> m_Root;
    Vector3 m_StartPos{0};
    Vector3 m_EndPos{0};
    /// Seconds of the rise, and again of the fade.
    float m_AnimTime = 1;
    /// Real seconds between two toasts.
    float m_SendOffsetTime = 0.1f;

    std::vector<FloatMsg> m_MsgList;
    std::optional<GameObjectPool> m_GameObjectPool;
    double m_LastSendTime = 0;
    int m_AnimItemCount = 0;
    Color m_InitColor;
};

}  // namespace Torvik
