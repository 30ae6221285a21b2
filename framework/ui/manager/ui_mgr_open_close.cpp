/*
 * Moves panel records between the open list and the cache, and runs their loading and closing on
 * the way. An open takes its record from LoadPanelInfo, which tries the cache, then an open
 * singleton, then makes a new one; the record gets a master before Open goes on. A panel lives
 * while it has a master, so a close first withdraws a claim, and a panel that does go takes the
 * dependents left without a master along. Closing hooks may open or close other panels, so the
 * walks go by panelID and look each record up again.
 */
#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {
namespace {

/// Takes the last record that `matches` out of the list; empty if there is none.
template <class Matches>
Pooled<PanelInfo> TakeLast(std::vector<Pooled<PanelInfo>>& records, Matches matches) {
    // Searching from the back gives a reopened id its most recently closed instance.
    // `std::next(found).base()` points at the match itself: for a match at index 1, `found.base()`
    // is index 2.
    const auto found = std::find_if(records.rbegin(), records.rend(), [&](const auto& info) { return matches(*info); });
    if (found == records.rend()) return {};
    Pooled<PanelInfo> taken = std::move(*found);
    records.erase(std::next(found).base());
    return taken;
}

int CountOf(const std::vector<Pooled<PanelInfo>>& records, int uiID) {
    return static_cast<int>(std::ranges::count_if(records, [uiID](const auto& info) { return info->uiID() == uiID; }));
}

int CacheCountOf(int uiID) {
    const UIData* data = UIDataTable::Get(uiID);
    return data ? data->cacheCount() : 0;
}

}  // namespace

void UIMgr::OpenPanel(EnumValue uiID, PanelType panelType, const PanelCallback& listener, const Args& args) {
    UIRoot& root = *m_UIRoot;
    PanelInfo* info = LoadPanelInfo(uiID.value());
    if (!info) return;
    // A singleton that is already open gets a fresh index too, which lifts it: opened at 20 and
    // then covered by a panel at 30, an Auto reopening puts it at 40.
    info->setSortIndex(root.RequireNextPanelSortingOrder(panelType));
    info->AddMaster(info->panelID(), 0, args);
    Open(*info, listener);
}

void UIMgr::OpenDependPanel(int panelID, EnumValue uiID, const PanelCallback& callBack, int sortIndexOffset,
                            const Args& args) {
    PanelInfo* master = FindPanelInfo(panelID);
    if (!master) return Log::e("OpenDependPanel Not Find PanelID:{0}", panelID);
    OpenDependPanel(master, uiID, callBack, sortIndexOffset, args);
}

void UIMgr::OpenDependPanel(PanelInfo* master, EnumValue uiID, const PanelCallback& callBack, int sortIndexOffset,
                            const Args& args) {
    if (!master) return Log::e("DependPanel Can not open with null Parent.");
    // Taken first: looking the record up forgets the panels destroyed from outside, and the master may be one.
    const int masterID = master->panelID();
    PanelInfo* info = LoadPanelInfo(uiID.value());
    if (!info) return;
    info->AddMaster(masterID, sortIndexOffset, args);
    Open(*info, callBack);
}

void UIMgr::Open(PanelInfo& info, const PanelCallback& listener) {
    const bool exists = info.isReady();
    // An open singleton is not added to the list again, so nothing else here would ask for the
    // re-sort that its new place needs.
    if (exists) SetPanelSortingOrderDirty();
    info.AddOpenCallback(listener);
    if (!exists) info.LoadPanelResAsync();
}

PanelInfo* UIMgr::LoadPanelInfo(int uiID) {
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:{0}", uiID);
        return nullptr;
    }

    // Must come before the lookups, or the cache or an open singleton could hand out a record
    // whose panel is gone.
    ForgetLostPanels();
    Pooled<PanelInfo> info = TakeLast(m_CachedPanelList, [uiID](const PanelInfo& each) { return each.uiID() == uiID; });
    if (!info) {
        if (PanelInfo* open = data->isSingleton() ? FindTopPanelInfo(uiID) : nullptr) return open;
        info.GetOrAllocate().Init(*this, uiID, nextPanelID());
    }
    const int panelID = info->panelID();
    AddPanelInfo(std::move(info));
    return FindPanelInfo(panelID);
}

void UIMgr::AddPanelInfo(Pooled<PanelInfo> info) {
    // The list owns the records and the map only points to them. On a duplicate id the new record
    // is dropped and the first stays.
    if (!m_ActivePanelInfoMap.emplace(info->panelID(), info.get()).second) return Log::e("Already Add Panel to Mgr.");
    m_ActivePanelInfoList.push_back(std::move(info));
    m_IsPanelInfoListChange = true;
}

// Ownership passes to the caller, who must hold the result for as long as `info` is used.
Pooled<PanelInfo> UIMgr::RemovePanelInfo(const PanelInfo& info) {
    if (m_ActivePanelInfoMap.erase(info.panelID()) == 0) Log::w("Already Remove Panel:{0}", info.uiID());
    m_IsPanelInfoListChange = true;
    return TakeLast(m_ActivePanelInfoList, [&](const PanelInfo& each) { return &each == &info; });
}

void UIMgr::AttachPage(int panelID, EnumValue uiID, Ref<Node> parent, const PageCallback& listener, bool singleton) {
    if (!parent) return Log::e("Failed to Open Page, parent is Null.");
    PanelInfo* info = FindPanelInfo(panelID);
    if (!info) return Log::e("Not Find Panel To Attach Page:{0}", panelID);
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) return Log::e("Failed to load UI, Not Find UIData For:{0}", uiID.value());
    info->LoadPageResAsync(*data, *parent, singleton, listener);
}

void UIMgr::ClosePanel(Ref<AbstractPanel> panel) {
    if (!panel) return;
    if (PanelInfo* info = FindPanelInfo(panel->panelID())) return ClosePanelInfo(*info);
    if (CountOf(m_CachedPanelList, panel->uiID()) > 0) return;

    Log::e("Not Find PanelInfo For Panel:{0}", panel->node().name());
    panel->OnPanelClose(true);
    // The hook may have destroyed the panel itself, so the Ref is tested again.
    if (panel) panel->node().Destroy();
}

void UIMgr::ClosePanelInfo(PanelInfo& info) {
    SetPanelSortingOrderDirty();
    const int panelID = info.panelID();
    const int sortIndex = info.sortIndex();
    info.RemoveMaster(panelID);
    if (info.hasMaster()) return;

    // Asked while the record is still in the open list, so that this instance counts. With a
    // cacheCount of 1 and two instances open, the first to close gives 2 <= 1 and is destroyed;
    // the second gives 1 <= 1 and is kept.
    const bool cache = ShouldCache(info.uiID());
    Pooled<PanelInfo> closed = RemovePanelInfo(info);
    m_UIRoot->ReleasePanelSortingOrder(sortIndex);
    // Cached before the closing hook runs, so a panel that reopens itself there gets this record
    // and its panelID back.
    if (cache) m_CachedPanelList.push_back(std::move(closed));
    info.ClosePanel(!cache);
    // A panel that has opened itself again from its closing hook keeps its dependents.
    if (!FindPanelInfo(panelID)) CheckNeedClosePanel(panelID);
}

bool UIMgr::ShouldCache(int uiID) const {
    return CountOf(m_ActivePanelInfoList, uiID) + CountOf(m_CachedPanelList, uiID) <= CacheCountOf(uiID);
}

void UIMgr::CheckNeedClosePanel(int panelID) {
    ForEachFromTop([panelID](PanelInfo& info) { info.RemoveMaster(panelID); });
    std::vector<int> orphans;
    ForEachFromTop([&](const PanelInfo& info) {
        if (!info.hasMaster()) orphans.push_back(info.panelID());
    });
    CloseInReverse(orphans);
}

void UIMgr::CloseInReverse(const std::vector<int>& panelIDs) {
    // The ids were gathered from the top down, so this closes from the bottom up. A close can take
    // later ids with it: if 2 and 3 both lost master 1, closing 2 also closes the orphan 3, and
    // the lookup then skips it.
    for (auto id = panelIDs.rbegin(); id != panelIDs.rend(); ++id) {
        if (PanelInfo* info = FindPanelInfo(*id)) ClosePanelInfo(*info);
    }
}

void UIMgr::ClosePanelAsUIID(EnumValue uiID) {
    ForEachFromTop([&](PanelInfo& info) {
        if (info.uiID() == uiID.value()) ClosePanelInfo(info);
    });
}

void UIMgr::CloseDependPanel(int master, EnumValue uiID) {
    std::vector<int> orphans;
    ForEachFromTop([&](PanelInfo& info) {
        if (info.uiID() != uiID.value()) return;
        info.RemoveMaster(master);
        if (!info.hasMaster()) orphans.push_back(info.panelID());
    });
    CloseInReverse(orphans);
    // A panel that keeps another master stays open, but may now sort elsewhere.
    SetPanelSortingOrderDirty();
}

void UIMgr::CloseParentPanel(Ref<AbstractPanel> panel, bool allParent) {
    const PanelInfo* info = panel ? FindPanelInfo(panel->panelID()) : nullptr;
    if (!info) return;
    // No chain is longer than the stack, and panels that hold each other open must not be followed for ever.
    for (int steps = allParent ? GetPanelCount() : 1; steps > 0; --steps) {
        // A panel that is its own master, or whose master is not open, stays put for the remaining
        // steps.
        if (const PanelInfo* master = FindPanelInfo(info->currentMaster())) info = master;
    }
    ClosePanel(info->panel());
}

void UIMgr::DestroyAllPanel(const Delegate<bool(int, int)>& filter) {
    // Going from the top lets UIRoot take the indices back, as it only accepts the latest. Panels
    // at 20 and 30 return its counter to 10; from the bottom, 20 would be ignored and the counter
    // would stop at 20.
    ForEachFromTop([&](PanelInfo& info) {
        if (filter && !filter(info.panelID(), info.uiID())) return;
        const Pooled<PanelInfo> closed = RemovePanelInfo(info);
        m_UIRoot->ReleasePanelSortingOrder(info.sortIndex());
        info.ClosePanel(true);
    });
    DestroyCached([](const PanelInfo&) { return true; });
}

void UIMgr::DestroyCached(bool (*isDoomed)(const PanelInfo&)) {
    // The record leaves the list before its node is destroyed, so OnPanelForceDestroy finds
    // nothing more to remove for it.
    while (const Pooled<PanelInfo> info = TakeLast(m_CachedPanelList, isDoomed)) {
        if (info->isReady()) info->panel()->node().Destroy();
    }
}

void UIMgr::OnPanelForceDestroy(const AbstractPanel& panel) {
    const int panelID = panel.panelID();
    if (const PanelInfo* info = FindPanelInfo(panelID)) return Forget(*info);
    TakeLast(m_CachedPanelList, [panelID](const PanelInfo& info) { return info.panelID() == panelID; });
}

void UIMgr::Forget(const PanelInfo& info) {
    const Pooled<PanelInfo> removed = RemovePanelInfo(info);
    CheckNeedClosePanel(info.panelID());
}

/// A panel that is destroyed before it has woken cannot tell.
void UIMgr::ForgetLostPanels() {
    DestroyCached([](const PanelInfo& info) { return info.hasLostPanel(); });
    ForEachFromTop([this](const PanelInfo& info) {
        if (info.hasLostPanel()) Forget(info);
    });
}

void UIMgr::ShortCachePanel(EnumValue uiID) {
    if (UIData* data = UIDataTable::Get(uiID)) data->AddShortCacheCount(1);
}

void UIMgr::UnShortCachePanel(EnumValue uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->AddShortCacheCount(-1);
    // Nothing is trimmed while the count is above 0. Otherwise the cache loses the instances of
    // all ids without a count, not just of this one.
    if (clean && data->cacheCount() <= 0) {
        DestroyCached([](const PanelInfo& info) { return CacheCountOf(info.uiID()) <= 0; });
    }
}

}  // namespace Torvik
