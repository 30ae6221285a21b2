#pragma once

#include <string>

#include "framework/res/res.h"
#include "platform/engine/canvas/image.h"

namespace Torvik {

/// Shows the picture of the resource that its prefix and its URL name, in a RawImage: by default its node's.
class NetImageView : public Behaviour {
public:
    /// One that has never been awake may hold resources too.
    ~NetImageView() override { ReleaseAll(); }

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override { ReleaseAll(); }
    /// For a tool that has changed the fields: loads anew if "m_Refresh" is set.
    void OnValidate();

    [[nodiscard]] const std::string& prefixKey() const { return m_PrefixKey; }
    void setPrefixKey(std::string prefix) { m_PrefixKey = std::move(prefix); }
    [[nodiscard]] const std::string& imageUrl() const { return m_Url; }
    void setImageUrl(std::string url);
    /// Called after each picture is shown. It replaces any earlier one.
    void RegisterShowCallback(Action callBack) { m_ShowCallback = std::move(callBack); }

private:
    void RequestUpdateImage();
    void OnResLoadFinish(bool result, IRes& res);
    void Release(Ref<IRes>& held);
    void ReleaseAll();
    [[nodiscard]] ResListener listener() { return {this, &NetImageView::OnResLoadFinish}; }

    Ref<RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    bool m_Refresh = false;
    /// If off, the old picture stays until the new one has arrived.
    bool m_HideWhenLoading = true;

    // Each holds one reference.
    Ref<IRes> m_Res;
    Ref<IRes> m_PreRes;
    Action m_ShowCallback;
};

}  // namespace Torvik
