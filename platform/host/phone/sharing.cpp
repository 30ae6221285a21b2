#include "platform/host/phone/sharing.h"

#include "platform/host/stand_in.h"

namespace Platform::Sharing {

void OpenShareSheet(std::string_view chooserTitle, std::string_view subject, std::string_view text) {
    kHostService.Record("startActivity", {{"action", "ACTION_SEND"},
                                          {"type", "text/plain"},
                                          {"subject", subject},
                                          {"text", text},
                                          {"chooserTitle", chooserTitle}});
}

void ShareText(std::string_view title, std::string_view text, std::string_view package) {
    kHostService.Record("shareText", {{"title", title}, {"text", text}, {"package", package}});
}

void SharePicture(std::string_view title, std::string_view path) {
    kHostService.Record("sharePicture", {{"title", title}, {"path", path}});
}

void OpenMarket(std::string_view appId) {
    kHostService.Record("openMarket", {{"appId", appId}});
}

}  // namespace Platform::Sharing
