#pragma once

#include "framework/res/graphics/net_image_view.h"
#include "framework/sdk/facebook/facebook_user_info.h"

namespace Torvik {

/// Shows a user's Facebook profile photo, in the size of its template if it names both sides.
class FBPhotoView final : public NetImageView {
public:
    void Describe(Fields& fields) override;

    /// Null shows nothing.
    void setUserBase(const UserInfoBase* user);

private:
    int m_PhotoWidth = -1;
    int m_PhotoHeight = -1;
};

}  // namespace Torvik
