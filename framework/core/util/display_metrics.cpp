/*
 * Derives density, scale, physical lengths and a size class from the host's display metrics and
 * the engine's screen. The metrics are kept from one reading, with default values where the host
 * has none. Scale, lengths and dp all rest on GetDPI, which picks the source of the density, and
 * the size class follows from the short side in dp.
 */
#include "framework/core/util/display_metrics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/core/run_local.h"
#include "platform/engine/screen.h"
#include "platform/host/display.h"

namespace Torvik {

namespace DisplayMetricsAndroid {
namespace {

struct Phone {
    // Asks the host when the object is made. An empty value means that the host has no such
    // metrics, which is also what IsAndroid tests.
    std::optional<DisplayMetrics> display = Host::displayMetrics();
};

DisplayMetrics Metrics() {
    return RunLocal<Phone>().display.value_or(DisplayMetrics());
}

}  // namespace

bool IsAndroid() {
    return RunLocal<Phone>().display.has_value();
}

float Density() {
    return Metrics().density;
}

float DensityDPI() {
    return Metrics().densityDpi;
}

int HeightPixels() {
    return Metrics().heightPixels;
}

int WidthPixels() {
    return Metrics().widthPixels;
}

int ShortSidePixels() {
    // Uses the host's metrics, where GetShortSide uses the engine's screen, so the two need not
    // agree.
    return std::min(WidthPixels(), HeightPixels());
}

int LongSidePixels() {
    return std::max(WidthPixels(), HeightPixels());
}

float ScaledDensity() {
    return Metrics().scaledDensity;
}

float XDPI() {
    return Metrics().xdpi;
}

float YDPI() {
    return Metrics().ydpi;
}

}  // namespace DisplayMetricsAndroid

namespace DisplayMetricsUtil {
namespace {

constexpr float kCentimetersPerInch = 2.54f;

// Empty until GetScreenSize is first called.
std::optional<ScreenSize>& SettledSize() {
    return RunLocal<std::optional<ScreenSize>>();
}

float LengthOf(int pixels, float unitsPerInch = 1) {
    const double length = static_cast<float>(pixels) / GetDPI() * unitsPerInch;
    // Rounds to one decimal: 1080 pixels at 400 dots per inch are 2.7 inches, or 6.858 and so 6.9
    // centimetres.
    return static_cast<float>(std::nearbyint(length * 10) / 10);
}

}  // namespace

float GetDPI() {
    // A density of 0 or less counts as unknown and passes the choice on to the next source.
    // LengthOf divides by the result, so a zero from either source must not get through.
    if (DisplayMetricsAndroid::DensityDPI() > 0) return DisplayMetricsAndroid::DensityDPI();
    return Screen::dpi() > 0 ? Screen::dpi() : DEFAULT_DPI;
}

float GetScale() {
    return GetDPI() / DEFAULT_DPI;
}

int DpToPixel(float dp) {
    // Adds half a pixel before the cast: at a scale of 1.5, 3 dp give 4.5 + 0.5 = 5.
    return SaturatingCast(dp * GetScale() + 0.5f);
}

int PixelToDp(float px) {
    return SaturatingCast(px / GetScale() - 0.5f);
}

ResolutionType GetResolutionType() {
    const float scale = GetScale();
    // The bounds belong to the lower class: exactly 1.5 is hdpi, exactly 1 is mdpi and exactly
    // 0.75 is ldpi.
    if (scale > 1.5f) return ResolutionType::xhdpi;
    if (scale > 1) return ResolutionType::hdpi;
    return scale > 0.75f ? ResolutionType::mdpi : ResolutionType::ldpi;
}

ScreenSize GetScreenSize() {
    std::optional<ScreenSize>& size = SettledSize();
    // The first answer stays, so a later change of resolution or density does not move the class.
    if (size) return *size;
    const int dp = GetShortSideInDP();
    // 501 dp is a tablet, 500 and 300 are a smartphone, and 299 is a small one.
    if (dp > 500) return size.emplace(ScreenSize::tablet);
    return size.emplace(dp >= 300 ? ScreenSize::smartphone : ScreenSize::smartphoneSmall);
}

bool IsScreenSizeSmartphoneSmall() {
    return GetScreenSize() == ScreenSize::smartphoneSmall;
}

bool IsScreenSizeSmartphone() {
    return GetScreenSize() == ScreenSize::smartphone;
}

bool IsScreenSizeTablet() {
    return GetScreenSize() == ScreenSize::tablet;
}

bool isScreenPortrait() {
    // A square screen does not count as portrait.
    return Screen::width() < Screen::height();
}

int GetShortSide() {
    return std::min(Screen::width(), Screen::height());
}

int GetLongSide() {
    return std::max(Screen::width(), Screen::height());
}

float GetShortSideInInch() {
    return LengthOf(GetShortSide());
}

float GetLongSideInInch() {
    return LengthOf(GetLongSide());
}

float GetShortSideInCentimeters() {
    return LengthOf(GetShortSide(), kCentimetersPerInch);
}

float GetLongSideInCentimeters() {
    return LengthOf(GetLongSide(), kCentimetersPerInch);
}

int GetShortSideInDP() {
    return PixelToDp(static_cast<float>(GetShortSide()));
}

int GetLongSideInDP() {
    return PixelToDp(static_cast<float>(GetLongSide()));
}

float GetDPI_Debug() {
    return GetDPI();
}

float GetScale_DEBUG() {
    return GetScale();
}

ScreenSize GetScreenSize_DEBUG() {
    // Reads the settled class without settling it, so before the first GetScreenSize it gives
    // smartphoneSmall for whatever screen.
    return SettledSize().value_or(ScreenSize::smartphoneSmall);
}

}  // namespace DisplayMetricsUtil
}  // namespace Torvik
