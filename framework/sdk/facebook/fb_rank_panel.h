#pragma once

#include <vector>

#include "framework/sdk/facebook/facebook_user_info.h"
#include "framework/sdk/facebook/fb_photo_view.h"
#include "framework/ui/list/list_item_view.h"
#include "framework/ui/list/list_view.h"
#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

/// The ranking of the player's Facebook friends by score, asked for anew at most every five minutes.
class FBRankPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

    /// Whether the ranking has anybody in it.
    [[nodiscard]] bool isReady2Show() const { return m_IsReadyShow; }
    /// Called whenever that changes. It replaces any earlier one.
    void RegisterReadyShowListener(Action callback) { m_ReadyShowCallback = std::move(callback); }

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    void setReady2Show(bool ready);
    void UpdateUI();
    void UpdateRankListview();
    void OnCellRenderer(Node& cell, int index);

    /// May be missing.
    Ref<Button> m_LoginButton;
    Ref<IUListView> m_ListView;
    /// May be missing.
    Ref<Button> m_CloseButton;
    std::vector<FacebookUserInfo*> m_DataArray;
    bool m_IsReadyShow = false;
    Action m_ReadyShowCallback;
};

/// One row of the ranking: place, crown for the first three, photo, name and score.
class FBRankCell final : public UListItemView {
public:
    void Describe(Fields& fields) override;

    /// `index` counts from 0.
    void SetData(const UserInfoBase& data, int index);

private:
    Ref<Label> m_RankNum;
    Ref<Label> m_NameLabel;
    Ref<Label> m_MaxScore;
    Ref<FBPhotoView> m_Icon;
    Ref<Image> m_SelfBackGround;
    Color m_FirstColor;
    Color m_ScenedColor;
    Ref<Image> m_RankIcon;
    /// The crowns of places 1 to 3.
    std::vector<Ref<Image>> m_CrownImage;
};

}  // namespace Torvik
