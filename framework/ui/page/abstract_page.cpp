/*
 * Takes a page through one set-up and any number of opens and closes, driven by events sent to its
 * panel's id. Awake subscribes the page to that id, and OnParentPanelEvent turns what arrives into
 * OpenPage, ClosePage or a hook. The id is looked up through the chain of parents, so a page and
 * its root listen on the same one. Resources go through a loader that is made on first use and
 * dropped when the page is destroyed.
 */
#include "framework/ui/page/abstract_page.h"

#include "framework/core/event/runner.h"
#include "framework/res/res_loader.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

AbstractPage::AbstractPage() = default;
AbstractPage::~AbstractPage() = default;

void AbstractPage::Describe(Fields& fields) {
    fields("m_SpritesData", m_SpritesData)("m_PanelEventLogType", m_PanelEventLogType);
}

void AbstractPage::Awake() {
    // An id of 0 or below, such as the default -1, leaves the page unsubscribed, so its id or
    // parent has to be set before this runs. OnUIInit runs either way.
    if (panelID() > 0) UIMgr::S().uiEventSystem().Register(panelID(), {this, &AbstractPage::OnParentPanelEvent});
    ERunner::Run(&AbstractPage::OnUIInit, this);
}

void AbstractPage::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    ClosePage();
    if (const Ref<UIMgr> manager = UIMgr::Existing(); manager && panelID() > 0) {
        manager->uiEventSystem().UnRegister(panelID(), {this, &AbstractPage::OnParentPanelEvent});
    }
    ERunner::Run(&AbstractPage::BeforDestroy, this);
    ReleaseAllGlobalRes();
    // The parent goes last, because panelID() and isRootPage() read it: without it a child would
    // unregister under its own m_PanelID and be logged as a root.
    m_ParentPage = nullptr;
}

std::string AbstractPage::uiName() const {
    const UIData* data = m_UIID < 0 ? nullptr : UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

void AbstractPage::OpenPage() {
    // The flag changes before the hook runs, so a second OpenPage, even one made from inside
    // OnOpen, returns at once.
    if (std::exchange(m_HasOpen, true)) return;
    ERunner::Run(&AbstractPage::OnOpen, this);
    const Ref<UIMgr> manager = UIMgr::Existing();
    if (manager && isRootPage()) manager->LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
    if (!std::exchange(m_HasOpen, false)) return;
    UnRegisterAllEvent();
    ERunner::Run(&AbstractPage::OnClose, this);
    const Ref<UIMgr> manager = UIMgr::Existing();
    if (manager && isRootPage()) manager->LogPanelClose(uiName(), m_PanelEventLogType);
}

void AbstractPage::OnParentPanelEvent(int, const Args& args) {
    if (args.empty()) return;
    const auto event = args[0].As<ViewEvent>();
    switch (event) {
        case ViewEvent::OnPanelOpen: OpenPage(); break;
        case ViewEvent::OnPanelClose: ClosePage(); break;
        case ViewEvent::OnParamUpdate: ERunner::Run(&AbstractPage::OnParamUpdate, this); break;
        case ViewEvent::OnSortingLayerUpdate: ERunner::Run(&AbstractPage::OnSortingLayerUpdate, this); break;
        default: break;
    }
    // One of the hooks above may have destroyed the page, for instance by closing its panel.
    if (!isAlive()) return;
    // The event is taken off the front and the rest passed on. SendViewEvent packs its arguments
    // as one value, so even an event sent without arguments gives OnViewEvent one item, an empty
    // Args.
    ERunner::Run(&AbstractPage::OnViewEvent, this, event, Args(std::vector<Value>(args.begin() + 1, args.end())));
}

AssetPtr<Sprite> AbstractPage::FindSprite(std::string_view spriteName, bool global) {
    SpritesHandler atlases;
    atlases.SetData(m_SpritesData);
    AssetPtr<Sprite> sprite = atlases.FindSprite(spriteName);
    // The parent gets the same `global`, so the root tries the resource first and its loader holds
    // what it finds. Each page that comes up empty warns for itself: a miss two levels below the
    // root is logged three times.
    if (!sprite && m_ParentPage) sprite = m_ParentPage->FindSprite(spriteName, global);
    if (!sprite && global) sprite = loader().LoadSync<Sprite>(spriteName);
    if (!sprite) Log::w("Not Find Sprite:{0}", spriteName);
    return sprite;
}

ResLoader& AbstractPage::loader() {
    if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
    return *m_GlobalResLoader;
}

AssetPtr<> AbstractPage::LoadPageRes(std::string_view resName) {
    return loader().LoadSync(resName);
}

void AbstractPage::ReleasePageRes(std::string_view resName) {
    if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() {
    m_GlobalResLoader.reset();
}

void AbstractPage::RegisterEvent(EnumValue key, const OnEvent& callback) {
    // Each close drops the helper, so a listener registered in OnUIInit lasts only until the first
    // close. One that is wanted at every opening belongs in OnOpen.
    EventRegisterHelper& helper = m_EventRegisterHelper.GetOrAllocate();
    helper.setEventSystem(EventSystem::S());
    helper.Register(key, callback);
}

void AbstractPage::SendViewEvent(ViewEvent key, const Args& args) {
    if (const Ref<UIMgr> manager = UIMgr::Existing()) manager->uiEventSystem().Send(panelID(), Args{key, Value(args)});
}

void AbstractPage::AttachPage(EnumValue uiID, Ref<Node> parent, const PageCallback& listener, bool singleton) {
    UIMgr::S().AttachPage(panelID(), uiID, parent, listener, singleton);
}

Ref<AbstractPage> AbstractPage::GetPage(EnumValue uiID) const {
    return UIMgr::S().FindPanelPage(panelID(), uiID);
}

void AbstractPage::OpenDependPanel(EnumValue uiID, int sortIndexOffset, const Args& args) {
    UIMgr::S().OpenDependPanel(panelID(), uiID, {}, sortIndexOffset, args);
}

void AbstractPage::CloseDependPanel(EnumValue uiID) {
    UIMgr::S().CloseDependPanel(panelID(), uiID);
}

}  // namespace Torvik
