/*
 * Keeps the application on show and copies its texts and images into whichever widgets are
 * present. Both overloads of SetIdentifyer and the automatic pick at wake-up pass the same check,
 * after which UpdateUI draws from the stored application.
 */
#include "framework/sdk/promotion/cross_extension_view.h"

#include "framework/sdk/remote/remote_config_mgr.h"

namespace Torvik {

void CrossExtensionView::Describe(Fields& fields) {
    fields("m_IconImage", m_IconImage)("m_PreviewImage", m_PreviewImage);
    fields("m_DescLabel", m_DescLabel)("m_NameLabel", m_NameLabel);
    fields("m_DownloadButton", m_DownloadButton)("m_AutoShow", m_AutoShow);
}

void CrossExtensionView::Awake() {
    if (m_DownloadButton) m_DownloadButton->onClick.Add({this, &CrossExtensionView::OnClickDownloadButton});
    if (m_AutoShow) SetIdentifyer(TDAppConfigTable::GetRandomExtensionConfig());
}

void CrossExtensionView::SetIdentifyer(const std::optional<App>& handler) {
    // A cell that is handed the application it already shows returns here, which spares setting
    // its images again.
    if (!handler || handler == m_ConfigHandler) return;
    m_ConfigHandler = handler;
    UpdateUI();
}

void CrossExtensionView::UpdateUI() {
    if (!m_ConfigHandler) return;
    if (m_IconImage) m_IconImage->setImageUrl(m_ConfigHandler->icon());
    if (m_PreviewImage) m_PreviewImage->setImageUrl(m_ConfigHandler->preview_image());
    if (m_DescLabel) m_DescLabel->setText(m_ConfigHandler->desc());
    if (m_NameLabel) m_NameLabel->setText(m_ConfigHandler->name());
}

void CrossExtensionView::OnClickDownloadButton() {
    // Before an application is set this passes an empty optional, which OpenAppDownloadUrl
    // ignores.
    RemoteConfigMgr::OpenAppDownloadUrl(m_ConfigHandler);
}

}  // namespace Torvik
