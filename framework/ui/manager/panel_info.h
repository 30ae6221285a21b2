#pragma once

#include <vector>

#include "framework/core/pool/object_pool.h"
#include "framework/ui/manager/panel_types.h"
#include "platform/base/values/value.h"
#include "platform/engine/scene/template.h"

namespace Torvik {

class ResLoader;
class UIData;
class UIMgr;

/// The UIMgr's record of one panel instance.
///
/// A panel stays open for as long as it has a master: itself when it was opened directly, and each open panel that has
/// opened it as a dependent. It sorts by its highest master, and is opened with that master's arguments.
class PanelInfo final : public Object, public ICacheAble {
public:
    static constexpr int kNone = -1;

    enum class ePanelState : std::uint8_t { UnInit, Loading, Ready, UnVisible, OnlyVisible, Interactive };

    /// One master's claim on the panel.
    struct OpenParam final : Object, ICacheAble {
        void OnCacheReset() override;

        int MasterID = kNone;
        Platform::Args Args;
        int SortIndexOffset = 0;
    };

    PanelInfo();
    ~PanelInfo() override;

    void Init(UIMgr& manager, int uiID, int panelID);
    void OnCacheReset() override;

    /// Null until the template has been instantiated.
    [[nodiscard]] Ref<AbstractPanel> panel() const { return m_Panel; }
    [[nodiscard]] bool isReady() const { return static_cast<bool>(m_Panel); }
    /// It had an instance, which something else has destroyed.
    [[nodiscard]] bool hasLostPanel() const { return m_HasHadPanel && !m_Panel; }
    /// The id of this instance.
    [[nodiscard]] int panelID() const { return m_PanelID; }
    /// The id in the registry.
    [[nodiscard]] int uiID() const { return m_UIID; }

    /// The panel's own index, if it fixes one.
    [[nodiscard]] int sortIndex() const;
    void setSortIndex(int index) { m_SortIndex = index; }
    [[nodiscard]] int maxSortingOrder() const;
    /// None for a panel that its caller has hidden.
    [[nodiscard]] PanelHideMask hideMask() const;
    void setCustomVisibleFlag(bool visible);
    void SetStateDirty() { m_IsStateDirty = true; }

    // Masters

    [[nodiscard]] bool hasMaster() const { return m_NextMaster > 0; }
    /// The master for which the panel was last opened.
    [[nodiscard]] int currentMaster() const { return m_CurrentMaster; }
    /// Replaces that master's earlier claim.
    void AddMaster(int master, int sortIndexOffset, const Args& args);
    /// The panel's own id also takes away the selected master, whoever that is.
    void RemoveMaster(int panelID);
    /// Picks the highest master, and has the panel opened again for it.
    void SelectNextMaster();
    [[nodiscard]] const OpenParam* GetOpenInfo(int master) const;

    // Loading. A template that another loader is loading in the background arrives when that load ends; any other has
    // arrived when the call returns.

    /// Called at once if the instance exists, else after its first opening.
    void AddOpenCallback(const PanelCallback& listener);
    void LoadPanelResAsync();
    void LoadPageResAsync(const UIData& data, Node& parent, bool singleton, const PageCallback& listener);
    /// Only singleton pages are tracked.
    [[nodiscard]] Ref<AbstractPage> GetPage(int uiID) const;

    // These run the panel's hooks, which may close it and so hand this record to another.

    void SetActive(bool visible, bool interactive);
    /// Opens the panel for its selected master, unless that is done or it has yet to be shown.
    void OpenPanel();
    void ClosePanel(bool destroy);

private:
    struct PageWrap {
        int m_UIID;
        Ref<AbstractPage> m_Page;
        std::vector<PageCallback> m_Listeners;
    };

    /// Null for a resource that is no template.
    using TemplateCallback = Delegate<void(const Template*)>;

    void RemoveOpenInfo(int master);
    /// Queues the template with its class's resources and loads them. `onLoaded` is called once the template has
    /// loaded, before the call returns or, if another loader is loading it in the background, when that ends. It is
    /// not called after a failure.
    void LoadTemplate(const UIData& data, const Args& args, const TemplateCallback& onLoaded);
    [[nodiscard]] Node& InstantiateInactive(const Template& source, Node& parent) const;
    void OnPanelResLoadSuccess(const UIData& data, const Template* source);
    void OnPageTemplate(const UIData& data, const Template* source, Ref<Node> parent, bool singleton,
                        const PageCallback& listener);
    Ref<AbstractPage> OnPageResLoadSuccess(const UIData& data, const Template* source, Node& parent);
    PageWrap* FindPageWrap(int uiID);
    Ref<AbstractPage> ProcessAttachPage(const UIData& data, Node& instance);
    void Show(bool interactive);
    void Park();

    Ref<UIMgr> m_Manager;
    Ref<AbstractPanel> m_Panel;
    bool m_HasHadPanel = false;
    int m_PanelID = kNone;
    int m_UIID = kNone;
    int m_NextMaster = kNone;
    int m_CurrentMaster = kNone;
    std::vector<Pooled<OpenParam>> m_OpenInfoList;
    int m_SortIndex = kNone;
    Vector3 m_DefaultPos{0};
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_CustomVisibleFlag = true;
    bool m_IsStateDirty = false;
    Pooled<ResLoader> m_ResLoader;
    std::vector<PanelCallback> m_OpenListeners;
    std::vector<PageWrap> m_PageWrapList;
};

}  // namespace Torvik
