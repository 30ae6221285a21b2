/*
 * Declares a notice that picks its text by type when it opens and closes itself on the OK button.
 */
#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "game/prelude.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

enum class PrivacyType { SarvelPlay, Kestrow };

// The parameter has no name because only its type matters: it selects this overload for the enum.
EnumMembers MembersOf(PrivacyType);

/// The privacy notice of one of two publishers.
class PrivacyPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUIInit() override { m_BtnOk->onClick.Add({this, &PrivacyPanel::CloseSelfPanel}); }
    void OnOpen() override;

private:
    Ref<Button> m_BtnOk;
    PrivacyType m_PrivacyType = PrivacyType::SarvelPlay;
    Ref<Label> m_TxtSarvel;
    Ref<Label> m_TxtKestrow;
};

}  // namespace Meridel::Game
