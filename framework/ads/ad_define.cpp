/*
 * Translates a network's name into its analytics code by searching a fixed table from the top, and
 * falls back to one shared code for names without a row.
 */
#include "framework/ads/ad_define.h"

#include <utility>

namespace Torvik::ADs {

std::string TransSdkName(std::string_view sdkName) {
    // The codes are written out because they have gaps, such as 7, 13 to 16, 21 and 23, and cannot
    // be derived from a row's position. Analytics events carry them, so changing one changes what
    // is reported for that network.
    static constexpr std::pair<std::string_view, int> kCodes[] = {
        {AD_SDK_MOPUB, 0},         {AD_SDK_DFP, 1},           {AD_SDK_ADMOB, 2},
        {AD_SDK_FACEBOOK, 3},      {AD_SDK_APPLOVIN, 4},      {AD_SDK_APPLOVIN_MAX, 5},
        {AD_SDK_UNITY, 6},         {AD_SDK_IRON_SOURCE, 8},   {AD_SDK_ADCOLONY, 9},
        {AD_SDK_CHARTBOOST, 10},   {AD_SDK_VUNGLE, 11},       {AD_SDK_DISPLAYIO, 12},
        {AD_SDK_INMOBI, 17},       {AD_SDK_FYBER, 18},        {AD_SDK_TOUTIAO, 19},
        {AD_SDK_GDT, 20},          {AD_SDK_DSPMOB, 22},       {AD_SDK_360, 24},
        {AD_SDK_4399, 25},         {AD_SDK_BAIDU, 26},        {AD_SDK_MOBVISTA, 27},
        {AD_SDK_OPPO, 28},         {AD_SDK_VIVO, 29},         {AD_SDK_XIAOMI, 30},
        {AD_SDK_CREATIVE, 31},     {AD_SDK_DAP, 32},          {AD_SDK_AMAZON, 33},
        {AD_SDK_FLURRY, 34},       {AD_SDK_TAPJOY, 35},       {AD_SDK_NEND, 36},
        {AD_SDK_MOBRAIN, 37},      {AD_SDK_ADGENERATION, 38}, {AD_SDK_MAIO, 39},
        {AD_SDK_ALI_GAMES, 40},    {AD_SDK_TUIA, 42},         {AD_SDK_CRITEO, 44},
        {AD_SDK_ZHONGHUI_ADS, 45}, {AD_SDK_TMS, 46},          {AD_SDK_FIVE, 47},
        {AD_SDK_KUAI_SHOU, 48},    {AD_SDK_PANGLE, 49},       {AD_SDK_YKY, 50},
        {AD_SDK_IMOBILE, 51},      {AD_SDK_SIGMOB, 52},       {AD_SDK_PREBID, 53},
        {AD_SDK_OUPENG, 54},       {AD_SDK_APPNEXUS, 55},     {AD_SDK_IFLY, 56},
        {AD_SDK_YOUDAO, 57},       {AD_SDK_ALIBC, 58},        {AD_SDK_QTT, 59},
        {AD_SDK_LINKAI, 60},       {AD_SDK_JAD, 61},          {AD_SDK_TopOn, 62},
        {AD_SDK_TradPlus, 63},     {AD_SDK_MeiShu, 64},       {AD_SDK_AppLovin_Exchange, 65}};
    for (const auto& [name, code] : kCodes) {
        // The whole name must match: "admob" gives "2", but "AdMob" runs through to the end.
        if (name == sdkName) return std::to_string(code);
    }
    // Lies above the table's highest code, 65, so it cannot be taken for a listed network.
    // AD_SDK_UNKNOWN has no row and ends here too.
    return "99";
}

}  // namespace Torvik::ADs
