/*
 * Fills a panel with translated words and a pointing hand, as far as the arguments reach.
 * OnPanelOpen decides by their number which of the two is shown, so two arguments give words alone
 * and five add the hand. ShowWords and ShowHand then place them at the nodes that the finders
 * name.
 */
#include "game/guide/panels/guide_words_panel.h"

#include "framework/core/util/helper.h"
#include "framework/i18n/td_language.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {

void GuideWordsPanel::Describe(Fields& fields) {
    GuideAnimPanel::Describe(fields);
    fields("m_ObjGuide", m_ObjGuide)("m_ImgGuideHand", m_ImgGuideHand);
}

void GuideWordsPanel::OnPanelOpen(const Args& args) {
    m_ObjGuide->SetActive(args.size() > 1);
    m_ImgGuideHand->SetActive(args.size() > 4);
    // The glide loops forever, so one left from an earlier opening would go on moving the hand.
    Tweens::Kill(*m_ImgGuideHand);
    if (m_ObjGuide->activeSelf()) ShowWords(args);
    if (m_ImgGuideHand->activeSelf()) ShowHand(args);
}

void GuideWordsPanel::ShowWords(const Args& args) {
    m_ObjGuide->GetInChildren<Label>()->setText(TDLanguageTable::Get(args[1].ToText()));
    if (args.size() <= 2) return;
    if (const Ref<Node> place = FindArgNode(args, 2)) m_ObjGuide->setPosition(place->position());
    if (args.size() <= 3) return;
    // Added after the words are on their node, since setting the position later would wipe the
    // offset out.
    m_ObjGuide->setLocalPosition(m_ObjGuide->localPosition() + Helper::String2Vector3(args[3].ToText(), '|'));
}

void GuideWordsPanel::ShowHand(const Args& args) {
    if (const Ref<Node> from = FindArgNode(args, 4)) m_ImgGuideHand->setPosition(from->position());
    if (const Ref<Node> to = args.size() > 5 ? FindArgNode(args, 5) : nullptr) {
        Tweens::Move(*m_ImgGuideHand, to->position(), 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
}

}  // namespace Meridel::Game
