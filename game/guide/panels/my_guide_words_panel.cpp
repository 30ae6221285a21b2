/*
 * Keeps a translated tip beside a node and bobbing. OnPanelOpen reads the text, node and offset,
 * and PlaceTip puts the tip there. Update calls PlaceTip again when the node has moved.
 */
#include "game/guide/panels/my_guide_words_panel.h"

#include <algorithm>

#include "framework/core/util/helper.h"
#include "framework/guide/panels/bob.h"
#include "framework/guide/script/guide_param.h"
#include "framework/i18n/td_language.h"

namespace Meridel::Game {
namespace {

/// How far the tip's middle may stray from the screen's, so that all of it stays in view.
constexpr float kMaxSideways = 200;

// Lets a caller skip an argument and still give a later one: with "null" at 2 and "0|40|0" at 3,
// only the offset is taken.
bool IsGiven(const Args& args, std::size_t index) {
    return index < args.size() && args[index].ToText() != "null";
}

}  // namespace

void MyGuideWordsPanel::Describe(Fields& fields) {
    GuideAnimPanel::Describe(fields);
    fields("m_ObjGuide", m_ObjGuide)("m_TxtTip", m_TxtTip)("m_OffsetPos", m_OffsetPos)("m_MoveToPos", m_MoveToPos);
}

void MyGuideWordsPanel::OnPanelOpen(const Args& args) {
    m_ObjGuide->SetActive(args.size() > 1);
    if (args.empty()) return;
    if (args.size() == 1) return GuideParam::LogInvalid("MyGuideWordsPanel", args.ToText());

    m_TxtTip->setText(TDLanguageTable::Get(args[1].ToText()));
    if (const Ref<Node> target = IsGiven(args, 2) ? FindArgNode(args, 2) : nullptr) m_Target = target;
    if (IsGiven(args, 3)) m_OffsetPos = Helper::String2Vector3(args[3].ToText(), '|');
    if (m_Target) PlaceTip();
}

void MyGuideWordsPanel::Update() {
    // m_OldPos is the node's own position, without offset or clamp, so a node at rest does not
    // restart the bob in each frame.
    if (m_Target && GetTipPos() != m_OldPos) PlaceTip();
}

void MyGuideWordsPanel::PlaceTip() {
    m_OldPos = GetTipPos();
    m_ObjGuide->setPosition(m_OldPos);
    Vector3 place = m_ObjGuide->localPosition() + m_OffsetPos;
    // Clamped after the offset is added: 150 plus an offset of 90 makes 240, which becomes 200.
    // The height is not limited.
    place.x = std::clamp(place.x, -kMaxSideways, kMaxSideways);
    m_ObjGuide->setLocalPosition(place);
    Bob(*m_ObjGuide, m_MoveToPos);
}

}  // namespace Meridel::Game
