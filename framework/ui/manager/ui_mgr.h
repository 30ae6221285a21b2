#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/event/event_system.h"
#include "framework/core/singleton/mono_singleton.h"
#include "framework/ui/manager/panel_event_logger.h"
#include "framework/ui/manager/panel_info.h"
#include "framework/ui/manager/ui_data_table.h"
#include "framework/ui/manager/ui_root.h"
#include "framework/ui/page/abstract_panel.h"

namespace Torvik {

/// Opens, stacks, caches and closes the panels of the UIDataTable. A `uiID` names a record of that table, and a
/// `panelID` one instance.
///
///     UIMgr::S().OpenPanel(UIID::LoadingPanel, {sceneName, true});
///     UIMgr::S().OpenPanel(UIID::SettingPanel, [](AbstractPanel& panel) { ... });
///
/// A new instance exists when the call returns. It wakes, gets its arguments and is handed to the callback in the next
/// re-sort, which runs in Update and LateUpdate when something has changed. For an instance that existed already, the
/// callback runs at once.
class UIMgr final : public TMonoSingleton<UIMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/UIMgr";
    /// From one canvas's sorting order to the next.
    static constexpr int CANVAS_OFFSET = 10;

    UIMgr();

    /// Adopts the UIRoot of a loaded scene, or makes one from the project's template.
    void OnSingletonInit() override;
    void Update() override { ReSortIfDirty(); }
    void LateUpdate() override { ReSortIfDirty(); }

    [[nodiscard]] Ref<UIRoot> uiRoot() const { return m_UIRoot; }
    /// Carries the view events, keyed by panelID.
    [[nodiscard]] EventSystem& uiEventSystem() const { return *m_UIEventSystem; }
    /// Issues a fresh instance id; the first is 1.
    int nextPanelID() { return ++m_NextPanelID; }

    // Opening

    void OpenPanel(EnumValue uiID, const Args& args = {}) { OpenPanel(uiID, PanelType::Auto, {}, args); }
    void OpenPanel(EnumValue uiID, const PanelCallback& callBack, const Args& args = {}) {
        OpenPanel(uiID, PanelType::Auto, callBack, args);
    }
    void OpenTopPanel(EnumValue uiID, const PanelCallback& callBack = {}, const Args& args = {}) {
        OpenPanel(uiID, PanelType::Top, callBack, args);
    }
    void OpenBottomPanel(EnumValue uiID, const PanelCallback& callBack = {}, const Args& args = {}) {
        OpenPanel(uiID, PanelType::Bottom, callBack, args);
    }
    void OpenPanel(EnumValue uiID, PanelType panelType, const PanelCallback& listener, const Args& args);

    /// Opens a panel that sorts relative to the open panel `panelID` and closes with it.
    void OpenDependPanel(int panelID, EnumValue uiID, const PanelCallback& callBack, int sortIndexOffset,
                         const Args& args);
    void OpenDependPanel(int panelID, EnumValue uiID, const PanelCallback& callBack = {}, const Args& args = {}) {
        OpenDependPanel(panelID, uiID, callBack, 1, args);
    }
    /// The same for the record of the master, which must not be null.
    void OpenDependPanel(PanelInfo* master, EnumValue uiID, const PanelCallback& callBack, int sortIndexOffset,
                         const Args& args);

    /// Makes and opens a page under `parent`, inside an open panel. A `singleton` page is made once for that panel.
    void AttachPage(int panelID, EnumValue uiID, Ref<Node> parent, const PageCallback& listener = {},
                    bool singleton = true);

    // Closing. An instance that is not cached is destroyed at once, with the Refs to its nodes.

    /// A panel with several masters only loses its highest.
    void ClosePanel(Ref<AbstractPanel> panel);
    void ClosePanelAsUIID(EnumValue uiID);
    /// Withdraws the claims of the instance `master` on that id.
    void CloseDependPanel(int master, EnumValue uiID);
    /// Closes the panel's master, or the master at the top of its chain.
    void CloseParentPanel(Ref<AbstractPanel> panel, bool allParent);
    /// Destroys the open panels that `filter` accepts, all without one, and every cached panel.
    void DestroyAllPanel(const Delegate<bool(int panelID, int uiID)>& filter = {});
    /// For a root panel that is being destroyed: forgets it.
    void OnPanelForceDestroy(const AbstractPanel& panel);

    /// Lets one more closed instance of that id be kept, until UnShortCachePanel.
    void ShortCachePanel(EnumValue uiID);
    void UnShortCachePanel(EnumValue uiID, bool clean = true);

    // Visibility

    /// Acts on every panel, as that of a panel above them all would.
    [[nodiscard]] PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void setTopPanelHideMask(PanelHideMask mask);
    void SetPanelVisible(const AbstractPanel& panel, bool visible);
    void SetPanelVisible(EnumValue uiID, bool visible);
    /// Asks for a re-sort.
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    /// Has the next re-sort apply that instance's visibility even if it is unchanged.
    void SetPanelStateDirtyByPanelId(int panelID);

    // Queries, all of open panels. A panel opened since the last re-sort counts as the topmost.

    [[nodiscard]] int GetPanelCount() const { return static_cast<int>(m_ActivePanelInfoList.size()); }
    [[nodiscard]] Ref<AbstractPanel> FindPanel(EnumValue uiID) const;
    [[nodiscard]] Ref<AbstractPage> FindPanelPage(int panelID, EnumValue uiID) const;
    [[nodiscard]] PanelInfo* FindPanelInfo(int panelID) const;
    /// The uiID of the topmost panel, or -1.
    [[nodiscard]] int FindTopPanel() const { return FindTopPanel({}, false); }
    /// The same among the ids of a `white` list, or among all but those of a black one.
    [[nodiscard]] int FindTopPanel(std::span<const EnumValue> filter, bool white) const;
    static bool IsValueInArray(std::span<const EnumValue> array, int id);
    /// Whether a panel that covers others, so no toast, mask or head-up display, lies above that one.
    [[nodiscard]] bool HasTopPanelInPanel(EnumValue uiID) const;
    [[nodiscard]] bool HasPanelActiveInScene(EnumValue uiID) const { return static_cast<bool>(FindPanel(uiID)); }

    // Reporting

    [[nodiscard]] IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
    /// The logger must live until it is replaced, or the application quits.
    void setPanelEventLogger(IPanelEventLogger* logger) { m_PanelEventLogger = logger; }
    void LogPanelOpen(std::string_view panelName, PanelEventLogType eventType);
    void LogPanelClose(std::string_view panelName, PanelEventLogType eventType);

private:
    using Records = std::vector<Pooled<PanelInfo>>;

    /// Visits the records that are open now from the top down, skipping those that an earlier visit closes.
    template <class Visit>
    void ForEachFromTop(Visit visit) {
        std::vector<int> panelIDs;
        for (const auto& info : m_ActivePanelInfoList) panelIDs.push_back(info->panelID());
        for (auto id = panelIDs.rbegin(); id != panelIDs.rend(); ++id) {
            if (PanelInfo* info = FindPanelInfo(*id)) visit(*info);
        }
    }

    [[nodiscard]] PanelInfo* FindTopPanelInfo(int uiID) const;
    PanelInfo* LoadPanelInfo(int uiID);
    void Open(PanelInfo& info, const PanelCallback& listener);
    void AddPanelInfo(Pooled<PanelInfo> info);
    Pooled<PanelInfo> RemovePanelInfo(const PanelInfo& info);

    void ClosePanelInfo(PanelInfo& info);
    [[nodiscard]] bool ShouldCache(int uiID) const;
    void CheckNeedClosePanel(int panelID);
    void CloseInReverse(const std::vector<int>& panelIDs);
    void DestroyCached(bool (*isDoomed)(const PanelInfo&));
    void Forget(const PanelInfo& info);
    void ForgetLostPanels();

    [[nodiscard]] bool isDirty() const { return m_PanelSortingOrderDirty || m_IsPanelInfoListChange; }
    void ReSortIfDirty() {
        if (isDirty()) ReSortPanel();
    }
    void ReSortPanel();
    void SortActivePanelInfo();
    void ApplyVisibility();
    bool OpenWaitingPanels();
    void OnBackKeyDownEvent(int key, const Args& args);

    Pooled<EventSystem> m_UIEventSystem;
    Ref<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;
    /// From the bottom up after each re-sort.
    Records m_ActivePanelInfoList;
    std::unordered_map<int, PanelInfo*> m_ActivePanelInfoMap;
    /// In the order of closing.
    Records m_CachedPanelList;
    bool m_PanelSortingOrderDirty = false;
    bool m_IsPanelInfoListChange = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
    IPanelEventLogger* m_PanelEventLogger = nullptr;
};

}  // namespace Torvik
