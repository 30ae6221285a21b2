#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/event/event_register_helper.h"
#include "framework/res/graphics/sprites_data.h"
#include "framework/ui/manager/panel_event_logger.h"
#include "framework/ui/manager/panel_types.h"
#include "platform/engine/render/sprite/sprite.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

class ResLoader;

class IView {
public:
    virtual ~IView() = default;
};

/// The base of every view.
class AbstractUIElement : public Behaviour, public IView {};

/// A piece of UI that is set up once, and then opened and closed with the panel that it belongs to. An exception from
/// one of its hooks is logged, and the sequence goes on. A subclass that overrides Describe calls its base's.
class AbstractPage : public AbstractUIElement {
public:
    AbstractPage();
    ~AbstractPage() override;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    /// The id in the registry.
    [[nodiscard]] int uiID() const { return m_UIID; }
    void setUiID(int uiID) { m_UIID = uiID; }
    /// The short name in the registry; empty for a page that is not in it.
    [[nodiscard]] std::string uiName() const;
    [[nodiscard]] bool hasOpen() const { return m_HasOpen; }
    /// Null for the root of a panel.
    [[nodiscard]] Ref<AbstractPage> parentPage() const { return m_ParentPage; }
    void setParentPage(Ref<AbstractPage> parent) { m_ParentPage = parent; }
    /// The instance id of its root panel; -1 for one that the manager has not made.
    [[nodiscard]] int panelID() const { return GetParentPanelID(); }
    void setPanelID(int panelID) { m_PanelID = panelID; }
    [[nodiscard]] int GetParentPanelID() const { return m_ParentPage ? m_ParentPage->GetParentPanelID() : m_PanelID; }

    void OpenPage();
    void ClosePage();

    /// From its own atlases, then its parent's, then with `global` as a resource. Null, with a warning, otherwise.
    AssetPtr<Sprite> FindSprite(std::string_view spriteName, bool global = false);
    /// The page holds the resource until it is released or the page destroyed.
    AssetPtr<> LoadPageRes(std::string_view resName);
    void ReleasePageRes(std::string_view resName);
    void ReleaseAllGlobalRes();

    /// Listens on the global bus until the page closes.
    void RegisterEvent(EnumValue key, const OnEvent& callback);
    void UnRegisterAllEvent() { m_EventRegisterHelper.reset(); }
    template <class... Values>
    static void SendEvent(EnumValue key, const Values&... values) {
        EventSystem::S().Send(key, values...);
    }

    /// Reaches every page of its panel, the root included.
    void SendViewEvent(ViewEvent key, const Args& args = {});
    /// A panel that is not cached is destroyed by this, with the Refs to its nodes.
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

    // The UIMgr's operations, for its own panel.

    void AttachPage(EnumValue uiID, Ref<Node> parent, const PageCallback& listener = {}, bool singleton = true);
    [[nodiscard]] Ref<AbstractPage> GetPage(EnumValue uiID) const;
    void OpenDependPanel(EnumValue uiID, const Args& args = {}) { OpenDependPanel(uiID, 1, args); }
    /// A dialog dims what lies below it with `OpenDependPanel(EngineUI::MaskPanel, -1, {})`.
    void OpenDependPanel(EnumValue uiID, int sortIndexOffset, const Args& args);
    void CloseDependPanel(EnumValue uiID);

protected:
    /// Not called while the application quits.
    virtual void BeforDestroy() {}
    /// Once, when it is first shown.
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnSortingLayerUpdate() {}
    /// The panel has been given its arguments.
    virtual void OnParamUpdate() {}
    /// The sender's arguments are the one item of `args`.
    virtual void OnViewEvent(ViewEvent /*e*/, const Args& /*args*/) {}

    [[nodiscard]] bool isRootPage() const { return !m_ParentPage; }

private:
    void OnParentPanelEvent(int key, const Args& args);
    ResLoader& loader();

    Ref<AbstractPage> m_ParentPage;
    std::vector<AssetPtr<SpritesData>> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
    int m_PanelID = -1;
    Pooled<EventRegisterHelper> m_EventRegisterHelper;
    bool m_HasOpen = false;
    Pooled<ResLoader> m_GlobalResLoader;
    int m_UIID = -1;
};

}  // namespace Torvik
