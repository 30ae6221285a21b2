/*
 * Keeps the stack of open panels in order and passes the back key down it. ReSortPanel is the
 * centre: it sorts the records, numbers the panels from the bottom, sets their visibility from the
 * top and opens those that wait, starting over while hooks change the stack. The searches for a
 * top panel read m_ActivePanelInfoList from its end and so depend on the order of the last sort,
 * while m_ActivePanelInfoMap finds a record by its instance id. Changing the top hide mask only
 * marks the order dirty and leaves the work to the next pass.
 */
#include "framework/ui/manager/ui_mgr.h"

#include <algorithm>

#include "framework/core/config/project_path_config.h"
#include "framework/core/event/runner.h"
#include "framework/core/input/key_code_tracker.h"
#include "framework/i18n/auto_translation.h"
#include "framework/res/res_loader.h"
#include "framework/res/res_mgr.h"
#include "platform/engine/scene/template.h"

namespace Torvik {
namespace {

constexpr int kPooledPanelInfos = 10;
constexpr int kPooledOpenParams = 20;

// The game's two full-screen displays. Like toasts and masks, they do not count as covering a panel.
constexpr int kWorldUIPanel = 4;
constexpr int kMainPanel = 6;

// False for the four exempt ids, which HasTopPanelInPanel then passes over even when they are
// drawn higher.
bool CoversOthers(int uiID) {
    const EnumValue exempt[] = {kMainPanel, kWorldUIPanel, EngineUI::FloatMessagePanel, EngineUI::MaskPanel};
    return !UIMgr::IsValueInArray(exempt, uiID);
}

// Null if the path gives no template or the instance has no UIRoot; OnSingletonInit logs that.
Ref<UIRoot> LoadUIRoot() {
    const std::string path = ProjectPathConfig::uiRootPath();
    const Pooled<ResLoader> loader = ResLoader::Allocate("UIMgr");
    loader->Add2Load(path);
    loader->LoadSync();
    const AssetPtr<Template> source = ResMgr::S().GetAsset<Template>(path);
    return source ? Instantiate(source->root()).Get<UIRoot>() : nullptr;
}

}  // namespace

UIMgr::UIMgr() : m_UIEventSystem(ObjectPool<EventSystem>::S().Allocate()) {}

void UIMgr::OnSingletonInit() {
    // With a root in place a repeated call stops here and does not register the back key handler
    // again.
    if (m_UIRoot) return;
    // A root that is already in the world is preferred to loading one.
    m_UIRoot = World::S().Find<UIRoot>();
    if (!m_UIRoot) m_UIRoot = LoadUIRoot();
    m_UIRoot ? AutoTranslation::SetUIRoot(m_UIRoot->node()) : Log::e("Error:UIRoot Is Null.");

    ObjectPool<PanelInfo>::S().setMaxCacheCount(kPooledPanelInfos);
    ObjectPool<PanelInfo::OpenParam>::S().setMaxCacheCount(kPooledOpenParams);
    EventSystem::S().Register(EngineEventID::BackKeyDown, {this, &UIMgr::OnBackKeyDownEvent});
}

void UIMgr::setTopPanelHideMask(PanelHideMask mask) {
    // exchange returns the old mask, so setting the same one again costs no new sort.
    if (std::exchange(m_TopPanelHideMask, mask) != mask) SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelVisible(const AbstractPanel& panel, bool visible) {
    if (PanelInfo* info = FindPanelInfo(panel.panelID())) info->setCustomVisibleFlag(visible);
}

// Reaches every open instance with this id, where the other overload changes a single panel.
void UIMgr::SetPanelVisible(EnumValue uiID, bool visible) {
    for (const auto& info : m_ActivePanelInfoList) {
        if (info->uiID() == uiID.value()) info->setCustomVisibleFlag(visible);
    }
}

void UIMgr::SetPanelStateDirtyByPanelId(int panelID) {
    if (PanelInfo* info = FindPanelInfo(panelID)) info->SetStateDirty();
}

void UIMgr::ReSortPanel() {
    do {
        ForgetLostPanels();
        // Cleared before the work starts, so that a change made by a hook during the pass is
        // noticed and leads to another one.
        m_PanelSortingOrderDirty = m_IsPanelInfoListChange = false;
        SortActivePanelInfo();
        ApplyVisibility();
    } while (!OpenWaitingPanels());
    // Sent once, after a pass that left the stack unchanged, so listeners see the settled order.
    EventSystem::S().Send(EngineEventID::OnPanelUpdate);
}

void UIMgr::SortActivePanelInfo() {
    // Stable, so panels with equal indices keep their order from one sort to the next.
    std::ranges::stable_sort(m_ActivePanelInfoList, {},
                             [](const Pooled<PanelInfo>& info) { return info->sortIndex(); });

    int siblingIndex = 0;
    int sortingOrder = 0;
    // Stops as soon as the list changes, because the index may then point to a different record;
    // the numbering is done again in the next pass.
    for (std::size_t i = 0; i < m_ActivePanelInfoList.size() && !m_IsPanelInfoListChange; ++i) {
        const Ref<AbstractPanel> panel = m_ActivePanelInfoList[i]->panel();
        if (panel) panel->SetSiblingIndexAndSortingOrder(siblingIndex++, sortingOrder);
        // Each panel starts from the highest order used below it: if the first starts at 0 and
        // reports 5, the next is given 5. Records without an instance use up no number.
        if (panel) sortingOrder = panel->maxSortingOrder();
    }
}

void UIMgr::ApplyVisibility() {
    // If the top panel has UnInteractive, it stays interactive itself and the next one is only
    // visible. If that one has Hide, the mask becomes 1 | 2 = 3 and everything below is hidden.
    PanelHideMask mask = m_TopPanelHideMask;
    ForEachFromTop([&](PanelInfo& info) {
        // A record without a place in the order is hidden, and its mask does not reach the panels
        // below.
        if (info.sortIndex() < 0) return info.SetActive(false, false);
        info.SetActive(!HasFlags(mask, PanelHideMask::Hide), mask == PanelHideMask::None);
        // Added after SetActive, so a panel's mask never applies to itself.
        mask = mask | info.hideMask();
    });
}

/// False when a hook has changed the stack, which then has to be sorted again.
bool UIMgr::OpenWaitingPanels() {
    // Walked by index and checked before each step, since an opening hook may add or remove
    // records.
    for (std::size_t i = 0; i < m_ActivePanelInfoList.size() && !isDirty(); ++i) m_ActivePanelInfoList[i]->OpenPanel();
    return !isDirty();
}

void UIMgr::OnBackKeyDownEvent(int, const Args& args) {
    const auto keyInfo = args.empty() ? std::nullopt : args[0].TryAs<Ref<KeyCodeEventInfo>>();
    if (!keyInfo) return;

    bool blocked = false;
    ForEachFromTop([&](const PanelInfo& info) {
        // The walk is not told to stop, so once a panel has blocked the key the remaining visits
        // do nothing.
        if (blocked || !info.isReady()) return;
        // Stays NONE if the hook throws, so the key goes on to the next panel.
        BackKeyCodeResult result = BackKeyCodeResult::NONE;
        ERunner::Run([&] { result = info.panel()->OnBackKeyDown(); });
        // PROCESS alone marks the key as handled but still lets lower panels see it;
        // PROCESS_AND_BLOCK does both.
        if (HasFlags(result, BackKeyCodeResult::PROCESS)) (*keyInfo)->Process();
        blocked = HasFlags(result, BackKeyCodeResult::BLOCK);
    });
}

PanelInfo* UIMgr::FindPanelInfo(int panelID) const {
    const auto found = m_ActivePanelInfoMap.find(panelID);
    return found == m_ActivePanelInfoMap.end() ? nullptr : found->second;
}

PanelInfo* UIMgr::FindTopPanelInfo(int uiID) const {
    // The list ascends by index, so the first match from the end is the topmost instance.
    const auto found = std::find_if(m_ActivePanelInfoList.rbegin(), m_ActivePanelInfoList.rend(),
                                    [uiID](const auto& info) { return info->uiID() == uiID; });
    return found == m_ActivePanelInfoList.rend() ? nullptr : found->get();
}

Ref<AbstractPanel> UIMgr::FindPanel(EnumValue uiID) const {
    const PanelInfo* info = FindTopPanelInfo(uiID.value());
    return info ? info->panel() : nullptr;
}

Ref<AbstractPage> UIMgr::FindPanelPage(int panelID, EnumValue uiID) const {
    const PanelInfo* info = FindPanelInfo(panelID);
    return info ? info->GetPage(uiID.value()) : nullptr;
}

// With `white` true, finds the topmost panel whose id is in the filter; with false, the topmost
// whose id is not. The result is a registry id, not an instance id, and -1 if nothing matches.
int UIMgr::FindTopPanel(std::span<const EnumValue> filter, bool white) const {
    for (auto info = m_ActivePanelInfoList.rbegin(); info != m_ActivePanelInfoList.rend(); ++info) {
        if (IsValueInArray(filter, (*info)->uiID()) == white) return (*info)->uiID();
    }
    return PanelInfo::kNone;
}

bool UIMgr::IsValueInArray(std::span<const EnumValue> array, int id) {
    return std::ranges::find(array, id, &EnumValue::value) != array.end();
}

bool UIMgr::HasTopPanelInPanel(EnumValue uiID) const {
    const Ref<AbstractPanel> below = FindPanel(uiID);
    // False while the panel asked about has no instance. The comparison is strict, so the panel
    // does not count as covering itself.
    return below && std::ranges::any_of(m_ActivePanelInfoList, [&](const Pooled<PanelInfo>& info) {
               return CoversOthers(info->uiID()) && info->isReady() && info->panel()->hasOpen() &&
                      info->maxSortingOrder() > below->maxSortingOrder();
           });
}

void UIMgr::LogPanelOpen(std::string_view panelName, PanelEventLogType eventType) {
    // Without a logger, or with None, the event is dropped; LogPanelClose does the same.
    if (m_PanelEventLogger && eventType != PanelEventLogType::None)
        m_PanelEventLogger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(std::string_view panelName, PanelEventLogType eventType) {
    if (m_PanelEventLogger && eventType != PanelEventLogType::None)
        m_PanelEventLogger->LogPanelClose(panelName, eventType);
}

}  // namespace Torvik
