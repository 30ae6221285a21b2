/*
 * Names the display's measurements for reading from the host's "display" setting, and tells an
 * absent setting, which gives nothing, from one to be read into DisplayMetrics.
 */
#include "platform/host/display.h"

#include "platform/host/stand_in.h"

namespace Platform {

void DisplayMetrics::Describe(Fields& fields) {
    fields("density", density)("densityDpi", densityDpi)("scaledDensity", scaledDensity);
    fields("heightPixels", heightPixels)("widthPixels", widthPixels)("xdpi", xdpi)("ydpi", ydpi);
}

std::optional<DisplayMetrics> Host::displayMetrics() {
    if (kHostService.SettingValue("display").isNull()) return std::nullopt;
    return kHostService.Setting<DisplayMetrics>("display");
}

}  // namespace Platform
