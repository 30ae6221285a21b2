/*
 * Requests a picture by prefix and URL and shows it once loaded. Each request moves resources
 * through m_Res and m_PreRes, which carry the references and listeners that Release undoes.
 */
#include "framework/res/graphics/net_image_view.h"

#include "framework/res/res_mgr.h"
#include "platform/engine/render/texture/texture.h"

namespace Torvik {

void NetImageView::Describe(Fields& fields) {
    fields("m_Image", m_Image)("m_PrefixKey", m_PrefixKey)("m_Url", m_Url);
    fields("m_Refresh", m_Refresh)("m_HideWhenLoading", m_HideWhenLoading);
}

void NetImageView::Awake() {
    if (!m_Image) m_Image = node().Get<RawImage>();
    RequestUpdateImage();
}

void NetImageView::OnValidate() {
    if (std::exchange(m_Refresh, false)) RequestUpdateImage();
}

void NetImageView::setImageUrl(std::string url) {
    if (url == m_Url) return;
    m_Url = std::move(url);
    RequestUpdateImage();
}

void NetImageView::RequestUpdateImage() {
    Release(m_PreRes);
    if (m_Res && !m_HideWhenLoading) {
        // If it is still on its way, it must not be taken for the new picture.
        m_Res->UnRegisteResListener(listener());
        std::swap(m_PreRes, m_Res);
    }
    Release(m_Res);
    // Without a kept predecessor there is nothing to show. Otherwise the image stays as it is:
    // going from A to B, A waits in m_PreRes until B reports its result.
    if (m_Image && !m_PreRes) m_Image->setEnabled(false);
    if (m_Url.empty()) return;

    IRes* res = ResMgr::S().GetRes(m_PrefixKey + m_Url, true);
    if (!res) return;
    m_Res = res;
    res->AddRef();
    // The listener is registered before loading starts, so that a result which comes at once is
    // not missed.
    res->RegisteResListener(listener());
    res->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool result, IRes& res) {
    Release(m_PreRes);
    if (!m_Image || !result) return;
    m_Image->setEnabled(true);
    m_Image->setTexture(res.assetAs<Texture>());
    m_ShowCallback();
}

void NetImageView::Release(Ref<IRes>& held) {
    // The field is emptied first, so a second Release of it does nothing and the reference is
    // dropped once.
    const Ref<IRes> res = std::exchange(held, nullptr);
    if (!res) return;
    res->UnRegisteResListener(listener());
    res->SubRef();
}

void NetImageView::ReleaseAll() {
    Release(m_Res);
    Release(m_PreRes);
}

}  // namespace Torvik
