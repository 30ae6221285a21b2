#pragma once

#include "framework/core/prelude.h"

namespace Torvik {

/// The phone's own figures, read once. All are 0 where the host has none.
namespace DisplayMetricsAndroid {

bool IsAndroid();
float Density();
float DensityDPI();
int HeightPixels();
int WidthPixels();
int ShortSidePixels();
int LongSidePixels();
float ScaledDensity();
float XDPI();
float YDPI();

}  // namespace DisplayMetricsAndroid

/// The screen's density and size. A dp is a pixel at DEFAULT_DPI.
namespace DisplayMetricsUtil {

inline constexpr float DEFAULT_DPI = 160;

enum class ResolutionType { ldpi, mdpi, hdpi, xhdpi };
enum class ScreenSize { smartphoneSmall, smartphone, tablet };

/// The phone's figure if there is one, else the screen's.
float GetDPI();
/// Pixels to a dp.
float GetScale();
/// To the nearest pixel.
int DpToPixel(float dp);
/// Half a dp less, with the fraction dropped: 30 pixels at a scale of 3 are 9.
int PixelToDp(float px);
ResolutionType GetResolutionType();

/// Settled by the first call.
ScreenSize GetScreenSize();
bool IsScreenSizeSmartphoneSmall();
bool IsScreenSizeSmartphone();
bool IsScreenSizeTablet();

bool isScreenPortrait();
// In pixels.
int GetShortSide();
int GetLongSide();
// To one decimal.
float GetShortSideInInch();
float GetLongSideInInch();
float GetShortSideInCentimeters();
float GetLongSideInCentimeters();
int GetShortSideInDP();
int GetLongSideInDP();

float GetDPI_Debug();
float GetScale_DEBUG();
/// Does not settle it, and is smartphoneSmall until then.
ScreenSize GetScreenSize_DEBUG();

}  // namespace DisplayMetricsUtil
}  // namespace Torvik
