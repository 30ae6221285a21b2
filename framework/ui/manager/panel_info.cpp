/*
 * Takes one panel instance from template to closing and decides for whom it is open. AddMaster and
 * RemoveMaster change the claims on it, and SelectNextMaster picks the highest one.
 * LoadPanelResAsync brings the instance in inactive and marks the manager's order dirty; the
 * manager's sort then calls SetActive, which shows or parks it, and OpenPanel, which runs the open
 * hook for the selected master. Pages load through the same LoadTemplate and can be attached only
 * once the panel's instance exists. Hooks may close or destroy the panel midway, so methods that
 * go on after one test their Ref again.
 */
#include "framework/ui/manager/panel_info.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "framework/core/event/runner.h"
#include "framework/res/res_loader.h"
#include "framework/ui/layout/ui_helper.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/manager/ui_tools.h"
#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/scene/template.h"

namespace Torvik {
namespace {

// Only logs a mismatch; the instance is used all the same. The types must be identical, so a class
// merely derived from the registered one is reported too.
void CheckClass(const UIData& data, const AbstractPage& page) {
    const PanelClass* registered = data.panelClassType();
    if (registered && registered->type != typeid(page)) {
        Log::e("The template's class is not the registered one:{0}", data.name());
    }
}

}  // namespace

void PanelInfo::OpenParam::OnCacheReset() {
    MasterID = kNone;
    Args = {};
}

PanelInfo::PanelInfo() = default;
PanelInfo::~PanelInfo() = default;

void PanelInfo::Init(UIMgr& manager, int uiID, int panelID) {
    m_Manager = manager;
    m_UIID = uiID;
    m_PanelID = panelID;
}

// Init has to follow before the record is used again, since both ids are cleared here. Open
// callbacks that are still waiting are dropped without being called.
void PanelInfo::OnCacheReset() {
    m_PanelID = m_UIID = m_NextMaster = m_CurrentMaster = m_SortIndex = kNone;
    m_Panel = nullptr;
    m_HasHadPanel = false;
    m_PanelState = ePanelState::UnInit;
    m_CustomVisibleFlag = true;
    m_OpenListeners.clear();
    m_PageWrapList.clear();
    m_OpenInfoList.clear();
    m_ResLoader.reset();
}

// An index above 0 fixed by the panel beats the one worked out from its masters. Before the
// instance exists only the latter counts.
int PanelInfo::sortIndex() const {
    const int own = m_Panel ? m_Panel->sortIndex() : kNone;
    return own > 0 ? own : m_SortIndex;
}

int PanelInfo::maxSortingOrder() const {
    return m_Panel ? m_Panel->maxSortingOrder() : kNone;
}

PanelHideMask PanelInfo::hideMask() const {
    return m_Panel && m_CustomVisibleFlag ? m_Panel->hideMask() : PanelHideMask::None;
}

// The flag is kept here as well, so that an instance that is still loading gets it in
// OnPanelResLoadSuccess.
void PanelInfo::setCustomVisibleFlag(bool visible) {
    m_CustomVisibleFlag = visible;
    if (m_Panel) m_Panel->setCustomVisibleFlag(visible);
}

void PanelInfo::AddMaster(int master, int sortIndexOffset, const Args& args) {
    if (master <= 0) return;
    Pooled<OpenParam> claim;
    claim.GetOrAllocate().MasterID = master;
    claim->SortIndexOffset = sortIndexOffset;
    claim->Args = args;

    // The old claim goes first, so a master has at most one claim and its newest arguments count.
    RemoveOpenInfo(master);
    m_OpenInfoList.push_back(std::move(claim));
    SelectNextMaster();
}

// If master 3 is selected and 5 also has a claim, RemoveMaster(3) leaves 5 to take over. With the
// panel's own id 7, the claims of both 3 and 7 go, and 5 still keeps the panel open. Taking away a
// claim that is not selected changes nothing else, so the panel is not opened again.
void PanelInfo::RemoveMaster(int panelID) {
    if (panelID <= 0) return;
    if (panelID == m_PanelID) RemoveOpenInfo(m_NextMaster);
    RemoveOpenInfo(panelID);
    if (panelID == m_NextMaster || panelID == m_PanelID) SelectNextMaster();
}

void PanelInfo::RemoveOpenInfo(int master) {
    std::erase_if(m_OpenInfoList, [master](const Pooled<OpenParam>& claim) { return claim->MasterID == master; });
}

void PanelInfo::SelectNextMaster() {
    // Clearing m_CurrentMaster makes OpenPanel run again even if the same master is picked, which
    // is how new arguments reach an open panel.
    m_NextMaster = m_CurrentMaster = kNone;
    // Claims of masters that the manager no longer lists are dropped here, so the lookup in the
    // loop below cannot give null. A panel that claims itself must therefore already be listed.
    std::erase_if(m_OpenInfoList,
                  [this](const Pooled<OpenParam>& claim) { return !m_Manager->FindPanelInfo(claim->MasterID); });

    int highest = kNone;
    int offset = 0;
    // From the end, so that the later claim wins a tie.
    for (auto each = m_OpenInfoList.rbegin(); each != m_OpenInfoList.rend(); ++each) {
        const OpenParam& claim = **each;
        const int index = m_Manager->FindPanelInfo(claim.MasterID)->sortIndex();
        // The search starts at -1, so a master that has no index yet is not picked.
        if (index <= highest) continue;
        highest = index;
        m_NextMaster = claim.MasterID;
        // The panel's own index already is its place; adding an offset to it would push the panel
        // higher at each selection.
        offset = claim.MasterID == m_PanelID ? 0 : claim.SortIndexOffset;
    }
    // A master at 5 with an offset of 2 puts the panel at 7. Without a master the result is -1,
    // which the manager treats as hidden.
    m_SortIndex = highest + offset;
}

// The pointer is good only until that claim is removed or replaced.
const PanelInfo::OpenParam* PanelInfo::GetOpenInfo(int master) const {
    for (const Pooled<OpenParam>& claim : m_OpenInfoList) {
        if (claim->MasterID == master) return claim.get();
    }
    return nullptr;
}

void PanelInfo::AddOpenCallback(const PanelCallback& listener) {
    if (m_Panel) {
        listener(*m_Panel);
    } else if (listener) {
        m_OpenListeners.push_back(listener);
    }
}

void PanelInfo::LoadTemplate(const UIData& data, const Args& args, const TemplateCallback& onLoaded) {
    // One loader serves the panel and its pages, until OnCacheReset gives it up.
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("PanelInfo");
    data.PrepareDynamicResource(*m_ResLoader, args);

    // A template that another loader is loading in the background is skipped by LoadSync and comes later, through the
    // listener. One that comes now is instantiated after the loader has returned, because the instance's hooks may
    // load more or close this panel.
    const auto early = std::make_shared<std::optional<AssetPtr<Template>>>();
    // Shared with the listener, which may run after this call has returned and its locals are
    // gone. Once it is false, the listener hands the template straight on.
    const auto loading = std::make_shared<bool>(true);
    const ResListener listener(this, [early, loading, onLoaded](bool result, IRes& res) {
        if (!result) return;
        if (!*loading) return onLoaded(res.assetAs<Template>().get());
        early->emplace(res.assetAs<Template>());
    });
    if (!m_ResLoader->Add2Load(data.fullPath(), listener)) return;
    m_ResLoader->LoadSync();
    *loading = false;
    // A filled optional may still hold a null asset, when the resource is no template; onLoaded
    // then gets null. An empty one means that the load failed or has yet to end.
    if (*early) onLoaded(early->value().get());
}

Node& PanelInfo::InstantiateInactive(const Template& source, Node& parent) const {
    std::unique_ptr<Node> copy = Clone(source.root());
    // Switched off before it joins the tree, so that it is not active there until a caller has set
    // it up.
    copy->SetActive(false);
    Node& instance = m_Manager->uiRoot()->hideRoot()->Adopt(std::move(copy));
    UIHelper::AttachUI(&instance, &parent);
    return instance;
}

void PanelInfo::LoadPanelResAsync() {
    // A panel that is loading or loaded is not loaded twice.
    if (m_PanelState != ePanelState::UnInit) return;
    m_PanelState = ePanelState::Loading;
    const UIData* data = UIDataTable::Get(m_UIID);
    if (!data) return;

    const OpenParam* claim = GetOpenInfo(m_NextMaster);
    LoadTemplate(*data, claim ? claim->Args : Args(),
                 [this, data](const Template* source) { OnPanelResLoadSuccess(*data, source); });
}

void PanelInfo::OnPanelResLoadSuccess(const UIData& data, const Template* source) {
    if (!hasMaster()) {
        // The last master left during the load. Going back to UnInit lets a later
        // LoadPanelResAsync start afresh.
        m_PanelState = ePanelState::UnInit;
        return Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
    }
    if (!source) return Log::e("Failed to Load UI Prefab:{0} Path:{1}", m_UIID, data.fullPath());

    m_PanelState = ePanelState::Ready;
    Node& instance = InstantiateInactive(*source, *m_Manager->uiRoot()->panelRoot());
    const Ref<AbstractPanel> panel = instance.Get<AbstractPanel>();
    if (!panel) {
        Log::e("Not Find Panel Class In Prefab For Panel:{0}", m_UIID);
        return instance.SetActive(true);
    }

    panel->setCustomVisibleFlag(m_CustomVisibleFlag);
    CheckClass(data, *panel);
    panel->setPanelID(m_PanelID);
    panel->setUiID(m_UIID);
    m_Panel = panel;
    m_HasHadPanel = true;
    // Taken before Park can move the node away, as Show puts it back here.
    m_DefaultPos = instance.localPosition();
    // The next sort gives the panel its place, shows it and opens it.
    m_Manager->SetPanelSortingOrderDirty();
}

void PanelInfo::LoadPageResAsync(const UIData& data, Node& parent, bool singleton, const PageCallback& listener) {
    if (singleton) {
        // While the page is loading, further requests join its listeners; afterwards they are
        // answered at once with the same page.
        if (PageWrap* wrap = FindPageWrap(data.uiID())) {
            return wrap->m_Page ? listener(*wrap->m_Page) : wrap->m_Listeners.push_back(listener);
        }
        // Recorded before the load starts, because the template may arrive before LoadTemplate
        // returns and OnPageTemplate looks for this entry.
        m_PageWrapList.push_back({data.uiID(), nullptr, {listener}});
    }

    // The parent is held as a Ref because it may be destroyed before the template arrives;
    // OnPageTemplate checks it.
    LoadTemplate(data, {},
                 [this, page = &data, parent = Ref<Node>(parent), singleton, listener](const Template* source) {
                     OnPageTemplate(*page, source, parent, singleton, listener);
                 });
}

void PanelInfo::OnPageTemplate(const UIData& data, const Template* source, Ref<Node> parent, bool singleton,
                               const PageCallback& listener) {
    if (!parent) return Log::e("Failed to Open Page, parent is Null.");
    const Ref<AbstractPage> page = OnPageResLoadSuccess(data, source, *parent);
    if (!page) return;
    if (!singleton) return listener(*page);

    // Looked up only now, since the page's opening hooks may have changed the list and moved or
    // removed its entries.
    PageWrap* wrap = FindPageWrap(data.uiID());
    if (!wrap) return;
    wrap->m_Page = page;
    // The listeners are moved out first, so the loop stays valid if one of them requests pages or
    // closes the panel. One of them may also destroy the page, hence the test before each call.
    for (const PageCallback& waiting : std::exchange(wrap->m_Listeners, {})) {
        if (page) waiting(*page);
    }
}

PanelInfo::PageWrap* PanelInfo::FindPageWrap(int uiID) {
    const auto wrap = std::ranges::find(m_PageWrapList, uiID, &PageWrap::m_UIID);
    return wrap == m_PageWrapList.end() ? nullptr : &*wrap;
}

Ref<AbstractPage> PanelInfo::OnPageResLoadSuccess(const UIData& data, const Template* source, Node& parent) {
    if (!hasMaster()) {
        Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
        return nullptr;
    }
    if (!source) {
        Log::e("Failed to Attach Page!");
        return nullptr;
    }
    m_Manager->SetPanelSortingOrderDirty();
    return ProcessAttachPage(data, InstantiateInactive(*source, parent));
}

Ref<AbstractPage> PanelInfo::ProcessAttachPage(const UIData& data, Node& instance) {
    if (!m_Panel) {
        Log::e("AttachPage Failed To Find Panel:{0}", m_PanelID);
        return nullptr;
    }
    m_Panel->SetSortingOrderDirty();

    const Ref<AbstractPage> page = instance.Get<AbstractPage>();
    if (page) {
        CheckClass(data, *page);
        page->setUiID(data.uiID());
        page->setParentPage(m_Panel);
    } else {
        Log::e("Failed To Find Page In UI:{0}", data.uiID());
    }
    // A canvas of the page's own is drawn by its layer, which must be its panel's.
    UITools::SetGameObjectLayer(instance, m_Panel->node().layer());
    instance.SetActive(true);
    // Waking the instance may already have destroyed the page.
    if (page) page->OpenPage();
    return page;
}

// Null also for a page that is still loading.
Ref<AbstractPage> PanelInfo::GetPage(int uiID) const {
    const auto wrap = std::ranges::find(m_PageWrapList, uiID, &PageWrap::m_UIID);
    return wrap == m_PageWrapList.end() ? nullptr : wrap->m_Page;
}

void PanelInfo::SetActive(bool visible, bool interactive) {
    if (!m_Panel) return;
    const bool shown = visible && m_Panel->customVisibleFlag();
    const ePanelState shownState = interactive ? ePanelState::Interactive : ePanelState::OnlyVisible;
    const ePanelState state = shown ? shownState : ePanelState::UnVisible;
    // Repeated sorts do not run the hooks again unless SetStateDirty asked for it. A freshly
    // loaded panel is in Ready, which equals none of the three states, so its first call goes
    // through.
    if (state == m_PanelState && !m_IsStateDirty) return;

    // Set before the hooks run: Show compares it afterwards to find out whether a nested call has
    // hidden the panel.
    m_PanelState = state;
    m_IsStateDirty = false;
    shown ? Show(interactive) : Park();
}

void PanelInfo::Show(bool interactive) {
    const Ref<AbstractPanel> panel = m_Panel;
    Node& node = panel->node();
    node.SetActive(true);
    const bool closedOnWaking = !panel || m_PanelState == ePanelState::UnVisible;
    if (closedOnWaking) return;

    UITools::SetGameObjectLayer(node, LayerDefine::LAYER_UI);
    UITools::SetGraphicRaycasterState(node, interactive);
    // The node still stands on its parking place here, so this has to come before the position is
    // restored.
    m_Manager->uiRoot()->ReleaseFreePos(node.localPosition());
    node.setLocalPosition(m_DefaultPos);
    ERunner::Run(&AbstractPanel::OnBecomeVisible, *panel);
}

void PanelInfo::Park() {
    Node& node = m_Panel->node();
    // A panel that has never been shown stays inactive and needs no parking. One that has been
    // shown stays active while hidden, only on another layer and out of place.
    if (!node.activeSelf()) return;
    UITools::SetGameObjectLayer(node, LayerDefine::LAYER_HIDE_UI);
    node.setLocalPosition(m_Manager->uiRoot()->RequireNextFreePos());
    ERunner::Run(&AbstractPanel::OnBecomeHide, *m_Panel);
}

void PanelInfo::OpenPanel() {
    if (m_NextMaster == m_CurrentMaster) return;
    const OpenParam* claim = GetOpenInfo(m_NextMaster);
    if (!claim) {
        m_NextMaster = m_CurrentMaster = kNone;
        return;
    }
    const Ref<AbstractPanel> panel = m_Panel;
    // Not shown yet: m_CurrentMaster stays as it is, so a later pass tries again.
    if (!panel || !panel->node().activeSelf()) return;

    // Set before the hook, so that a nested call does not open the panel twice. The arguments and
    // listeners are copied or moved out for the same reason, as the hook may change the claims.
    m_CurrentMaster = m_NextMaster;
    const Args args = claim->Args;
    const std::vector<PanelCallback> listeners = std::exchange(m_OpenListeners, {});
    ERunner::Run([&] { panel->OnPanelOpen(true, args); });
    for (const PanelCallback& listener : listeners) {
        if (panel) ERunner::Run(listener, *panel);
    }
}

void PanelInfo::ClosePanel(bool destroy) {
    const Ref<AbstractPanel> panel = m_Panel;
    if (panel) panel->OnPanelClose(destroy);
    // The closing hook may have destroyed the panel itself.
    if (!panel) return;
    destroy ? panel->node().Destroy() : SetActive(false, false);
}

}  // namespace Torvik
