#pragma once

#include <optional>
#include <string_view>

#include "framework/i18n/td_app_config.h"
#include "framework/res/graphics/net_image_view.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

/// Shows one application of the table app_config, with a button that leads to its download. Any widget may be missing.
class CrossExtensionView final : public Behaviour {
public:
    using App = TDAppConfigTable::ConfigHandler;

    void Describe(Fields& fields) override;
    void Awake() override;

    // No application, or the one that it shows, changes nothing.
    void SetIdentifyer(const std::optional<App>& handler);
    void SetIdentifyer(std::string_view identifyer) { SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifyer)); }

    void UpdateUI();
    void OnClickDownloadButton();

private:
    Ref<NetImageView> m_IconImage;
    Ref<NetImageView> m_PreviewImage;
    Ref<Label> m_DescLabel;
    Ref<Label> m_NameLabel;
    Ref<Button> m_DownloadButton;
    /// Whether it picks one of the other applications when it wakes.
    bool m_AutoShow = false;

    std::optional<App> m_ConfigHandler;
};

}  // namespace Torvik
