/*
 * Holds the fixed texts of the ad code: event labels, and the network names that TransSdkName
 * looks up. A name gets a code of its own only if it also has a row in that function's table; a
 * constant added here alone would be reported as "99". The lookup compares exact text, so the
 * values matter and not the spelling of the constants.
 */
#pragma once

#include <string>
#include <string_view>

namespace Torvik {

namespace ADLabelDefine {
inline constexpr std::string_view CLKICK = "click";
inline constexpr std::string_view REWARD = "reward";
inline constexpr std::string_view ABANDON = "abandon";
inline constexpr std::string_view SHOW = "show";
inline constexpr std::string_view IMPRESSION = "impression";
// The three loading labels begin with "load_" in their text, not "loaded_" as the constants might
// suggest.
inline constexpr std::string_view LOADED_SUCCESS = "load_success";
inline constexpr std::string_view LOADED_FAILED = "load_failed";
inline constexpr std::string_view LOADED_REQUEST = "load_request";
inline constexpr std::string_view INIT = "init";
}  // namespace ADLabelDefine

/// The ad networks, by the names that the mediation services report.
namespace ADs {

// Has no row in the table, so it gives "99" like a name that is not listed.
inline constexpr std::string_view AD_SDK_UNKNOWN = "unknown";
inline constexpr std::string_view AD_SDK_MOPUB = "mopub";
// Separate from "admob": this text gives "1" and that one "2".
inline constexpr std::string_view AD_SDK_DFP = "google_ad_manager";
inline constexpr std::string_view AD_SDK_ADMOB = "admob";
inline constexpr std::string_view AD_SDK_FACEBOOK = "facebook";
// Names are compared whole, so the shared beginning does no harm: "applovin" gives "4",
// "applovin_max" "5" and "applovin_exchange" "65".
inline constexpr std::string_view AD_SDK_APPLOVIN = "applovin";
inline constexpr std::string_view AD_SDK_APPLOVIN_MAX = "applovin_max";
// The space is part of the name; "unity" or "unity_ads" would give "99".
inline constexpr std::string_view AD_SDK_UNITY = "unity ads";
inline constexpr std::string_view AD_SDK_IRON_SOURCE = "ironsource";
inline constexpr std::string_view AD_SDK_ADCOLONY = "adcolony";
inline constexpr std::string_view AD_SDK_CHARTBOOST = "chartboost";
inline constexpr std::string_view AD_SDK_VUNGLE = "vungle";
inline constexpr std::string_view AD_SDK_DISPLAYIO = "displayio";
inline constexpr std::string_view AD_SDK_INMOBI = "inmobi";
inline constexpr std::string_view AD_SDK_FYBER = "fyber";
inline constexpr std::string_view AD_SDK_TOUTIAO = "toutiao";
inline constexpr std::string_view AD_SDK_GDT = "gdt";
// The text has nothing in common with the constant's name; "dspmob" would give "99".
inline constexpr std::string_view AD_SDK_DSPMOB = "marketplace";
// A name that consists of digits, not a code: "360" gives "24", and "4399" below gives "25".
inline constexpr std::string_view AD_SDK_360 = "360";
inline constexpr std::string_view AD_SDK_4399 = "4399";
inline constexpr std::string_view AD_SDK_BAIDU = "baidu";
// Matched as "mintegral"; "mobvista" would give "99".
inline constexpr std::string_view AD_SDK_MOBVISTA = "mintegral";
inline constexpr std::string_view AD_SDK_OPPO = "oppo";
inline constexpr std::string_view AD_SDK_VIVO = "vivo";
inline constexpr std::string_view AD_SDK_XIAOMI = "xiaomi";
inline constexpr std::string_view AD_SDK_CREATIVE = "creative";
inline constexpr std::string_view AD_SDK_DAP = "dap";
inline constexpr std::string_view AD_SDK_AMAZON = "amazon";
inline constexpr std::string_view AD_SDK_FLURRY = "flurry";
inline constexpr std::string_view AD_SDK_TAPJOY = "tapjoy";
inline constexpr std::string_view AD_SDK_NEND = "nend";
inline constexpr std::string_view AD_SDK_MOBRAIN = "mobrain";
inline constexpr std::string_view AD_SDK_ADGENERATION = "adgeneration";
inline constexpr std::string_view AD_SDK_MAIO = "maio";
// Written without an underscore, as is "kuaishou", whereas "zhonghui_ads" keeps its own.
inline constexpr std::string_view AD_SDK_ALI_GAMES = "aligames";
inline constexpr std::string_view AD_SDK_TUIA = "tuia";
inline constexpr std::string_view AD_SDK_CRITEO = "criteo";
inline constexpr std::string_view AD_SDK_ZHONGHUI_ADS = "zhonghui_ads";
inline constexpr std::string_view AD_SDK_TMS = "tms";
inline constexpr std::string_view AD_SDK_FIVE = "five";
inline constexpr std::string_view AD_SDK_KUAI_SHOU = "kuaishou";
inline constexpr std::string_view AD_SDK_PANGLE = "pangle";
inline constexpr std::string_view AD_SDK_YKY = "yky";
inline constexpr std::string_view AD_SDK_IMOBILE = "imobile";
inline constexpr std::string_view AD_SDK_SIGMOB = "sigmob";
inline constexpr std::string_view AD_SDK_PREBID = "prebid";
inline constexpr std::string_view AD_SDK_OUPENG = "oupeng";
inline constexpr std::string_view AD_SDK_APPNEXUS = "appnexus";
inline constexpr std::string_view AD_SDK_IFLY = "ifly";
inline constexpr std::string_view AD_SDK_YOUDAO = "youdao";
inline constexpr std::string_view AD_SDK_ALIBC = "alibc";
inline constexpr std::string_view AD_SDK_QTT = "qtt";
inline constexpr std::string_view AD_SDK_LINKAI = "linkai";
inline constexpr std::string_view AD_SDK_JAD = "jad";
// Lower case like the other values, although the constant is not. AdReport lowers the mediated
// network's name before the lookup, so a capital letter in a value would keep it from matching
// there.
inline constexpr std::string_view AD_SDK_TopOn = "topon";
inline constexpr std::string_view AD_SDK_TradPlus = "tradplus";
inline constexpr std::string_view AD_SDK_MeiShu = "meishu";
inline constexpr std::string_view AD_SDK_AppLovin_Exchange = "applovin_exchange";

/// The network's code in analytics events; "99" for any other name. Letter case matters.
std::string TransSdkName(std::string_view sdkName);

}  // namespace ADs
}  // namespace Torvik
