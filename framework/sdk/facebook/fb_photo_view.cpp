/*
 * Turns a user record into the prefix and URL under which NetImageView loads the photo.
 */
#include "framework/sdk/facebook/fb_photo_view.h"

#include "framework/sdk/facebook/fb_photo_res.h"

namespace Torvik {

void FBPhotoView::Describe(Fields& fields) {
    NetImageView::Describe(fields);
    fields("m_PhotoWidth", m_PhotoWidth)("m_PhotoHeight", m_PhotoHeight);
}

void FBPhotoView::setUserBase(const UserInfoBase* user) {
    if (!user) return setImageUrl({});
    setPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
    // Both sides are needed: 100 by -1 falls back to the plain id.
    const bool sized = m_PhotoWidth >= 0 && m_PhotoHeight >= 0;
    setImageUrl(sized ? FBPhotoRes::CreatePhotoURL(user->userID, m_PhotoWidth, m_PhotoHeight) : user->userID);
}

}  // namespace Torvik
