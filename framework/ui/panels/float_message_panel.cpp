/*
 * Shows each text on a pooled item that moves from the start to the end position, fades and
 * returns to the pool. ShowMsg launches a text or queues it, depending on the time since the last
 * launch, and Update works off the queue. m_AnimItemCount rises at launch and falls only when an
 * item is recycled, so the panel closes itself once nothing waits and no item is still out.
 */
#include "framework/ui/panels/float_message_panel.h"

#include "framework/res/pool/game_object_pool_mgr.h"
#include "framework/ui/manager/ui_pool_strategy.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/game_time.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {
namespace {

constexpr int kItemCount = 5;
constexpr float kBackgroundFadeIn = 0.05f;
// An item's height, as a share of the screen's width.
constexpr float kPortraitHeight = 0.21f;
constexpr float kLandscapeHeight = 0.1f;

}  // namespace

void FloatMessagePanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_Prefab", m_Prefab)("m_Root", m_Root)("m_StartPos", m_StartPos)("m_EndPos", m_EndPos);
    fields("m_AnimTime", m_AnimTime)("m_SendOffsetTime", m_SendOffsetTime);
}

void FloatMessagePanel::InitFloatMessage() {
    // OnUIInit and every ShowMsg call this, so a text that comes before the set-up still finds a
    // pool.
    if (m_GameObjectPool) return;
    m_GameObjectPool =
        GameObjectPoolMgr::S().CreatePool("FloatMessagePool", m_Prefab, -1, kItemCount, &UIPoolStrategy::S());
    // Kept because the fade leaves a recycled label at alpha 0; Launch puts this colour back.
    m_InitColor = m_Prefab->GetInChildren<Label>()->color();
    m_Prefab->SetActive(false);
}

void FloatMessagePanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    if (m_GameObjectPool) m_GameObjectPool->RemoveAllObject(true, false);
    m_GameObjectPool.reset();
}

void FloatMessagePanel::OnPanelOpen(const Args& args) {
    if (!args.empty() && args[0].Is<std::string>()) PlayFloatMessage(args[0].As<std::string>());
}

void FloatMessagePanel::Update() {
    // Update goes on while a closed panel is parked, and without this test it would ask to be
    // closed again in every frame.
    if (!hasOpen()) return;
    // At most one waiting text goes out per frame. It is launched with `check` false because the
    // interval has just been tested.
    if (!m_MsgList.empty() && CheckIsShowAble()) {
        FloatMsg newest = std::move(m_MsgList.back());
        m_MsgList.pop_back();
        ShowMsg(std::move(newest), false);
    }
    if (m_MsgList.empty() && m_AnimItemCount == 0) CloseSelfPanel();
}

bool FloatMessagePanel::CheckIsShowAble() const {
    // With the default offset of 0.1, a text that comes 0.05 seconds after the last launch waits,
    // and one that comes after 0.15 seconds is shown.
    return Time::realtimeSinceStartup() - m_LastSendTime > m_SendOffsetTime;
}

void FloatMessagePanel::PlayFloatMessage(std::string_view text, Vector3, Vector3) {
    if (!MonoSingleton::isApplicationQuit()) ShowMsg(FloatMsg{std::string(text)});
}

void FloatMessagePanel::ShowMsg(FloatMsg msg, bool check) {
    InitFloatMessage();
    if (check && !CheckIsShowAble()) return m_MsgList.push_back(std::move(msg));
    const Ref<Node> item = m_GameObjectPool->Allocate();
    // An exhausted pool ends here, before the count and the time change, so a dropped text neither
    // keeps the panel open nor delays the next one.
    if (!item) return;

    ++m_AnimItemCount;
    Place(*item);
    item->Get<FloatMessageItem>()->SetFloatMsg(msg);
    Launch(*item);
    m_LastSendTime = Time::realtimeSinceStartup();
}

void FloatMessagePanel::Place(Node& item) const {
    const Vector2 screen = Screen::size();
    item.SetActive(true);
    item.SetParent(m_Root.get());
    item.setLocalPosition(m_StartPos);
    item.setLocalScale(Vector3(1));
    // The height follows the width: a 1080 x 1920 screen gives 1080 * 0.21 = 226.8, and a 1920 x
    // 1080 one gives 1920 * 0.1 = 192. A square screen counts as portrait.
    RectTransform::Of(item).setSizeDelta(
        {screen.x, screen.x * (screen.x <= screen.y ? kPortraitHeight : kLandscapeHeight)});
}

void FloatMessagePanel::Launch(Node& item) {
    if (const Ref<Image> background = item.GetInChildren<Image>()) Tweens::Fade(*background, 1, kBackgroundFadeIn);
    item.GetInChildren<Label>()->setColor(m_InitColor);
    Tweens::LocalMove(item, m_EndPos, m_AnimTime).SetEase(Ease::Linear).OnComplete({this, [this, &item] {
                                                                                        FadeOut(item);
                                                                                    }});
}

void FloatMessagePanel::FadeOut(Node& item) {
    if (const Ref<Image> background = item.GetInChildren<Image>()) Tweens::Fade(*background, 0, m_AnimTime);
    const auto recycle = [this, &item] {
        m_GameObjectPool->Recycle(item);
        --m_AnimItemCount;
    };
    // The label's fade decides when the item is recycled, as the background is optional. The rise
    // and the fade each take m_AnimTime, so by default an item is out for 2 seconds.
    Tweens::Fade(*item.GetInChildren<Label>(), 0, m_AnimTime).OnComplete({this, recycle});
}

}  // namespace Torvik
