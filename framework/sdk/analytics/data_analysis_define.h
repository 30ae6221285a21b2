/*
 * Holds the event names, preference keys and ad platform names that analytics code shares, so that
 * callers refer to a constant instead of repeating a text. The constants are views of string
 * literals: they last for the whole run, and a copied view stays valid. Two tables number the ad
 * platforms differently, and GetPlatformIndexByOvsdkIndex goes from a position in one, through the
 * name, to a position in the other. A platform must therefore be spelled alike in both, and moving
 * an entry changes the numbers after it. The language groups are likewise views of constant
 * tables.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

/// The vocabulary of the analytics. The services' reports are built on these texts, so none of them may change.
namespace Torvik::DataAnalysisDefine {

// Keys of preferences; the last is also an event.
inline constexpr std::string_view FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2021";
// A separate entry from the timestamp above: a value stored under one key is not found under the
// other.
inline constexpr std::string_view FIRST_INSTALL_TIME = "game_first_install_time_9999";
// Stored text and constant name differ here, so search saved preferences for
// "retention_flag_day1". With another text, a flag saved by an earlier run would no longer be
// found.
inline constexpr std::string_view HAS_RETENTION = "retention_flag_day1";
// Since the text has two uses, changing it would both lose the stored preference and split the
// event in the reports.
inline constexpr std::string_view DAY1_RETENTION = "day1_retention";

// Play, purchases, ads, panels and logins.
inline constexpr std::string_view EVENTID_STARTLEVEL = "Event_StartLevel";
inline constexpr std::string_view EVENTID_OVERLEVEL = "Event_OverLevel";
inline constexpr std::string_view EVENTID_DYING = "Event_Dying";
inline constexpr std::string_view EVENTID_REVIVE = "Event_ReviveLevel";
// Despite the LEVELID_ prefix, these are fixed texts and not the ids of levels. "Level_Begin" and
// "Event_StartLevel" are different texts, so a count of one does not include the other.
inline constexpr std::string_view LEVELID_BEGIN = "Level_Begin";
inline constexpr std::string_view LEVELID_OVER = "Level_Over";
inline constexpr std::string_view LEVELID_SCORE = "Level_Score";
inline constexpr std::string_view CHALLENGE_LEVENT = "Level_Challenge";
// The text does not mention a postcard; look for "Share2Social" in reports.
inline constexpr std::string_view SHARE_POSTCARD = "Share2Social";
// These purchase texts are distinct from the W_PURCHASE_ ones below: "PurchaseSuccess" and
// "w_purchase_success" are two events to a service, so the constants cannot stand in for each
// other.
inline constexpr std::string_view PURCHASE_REQUEST = "PurchaseRequest";
inline constexpr std::string_view PURCHASE_FAILED = "PurchaseFailed";
inline constexpr std::string_view PURCHASE_SUCCESS = "PurchaseSuccess";
inline constexpr std::string_view PURCHASE_CANCEL = "PurchaseCancel";
// Breaks the pattern of its neighbours: the text starts with "Product", so a filter on "Purchase"
// misses it.
inline constexpr std::string_view PURCHASE_PRODUCT_FAILED = "ProductRequestFailed";
inline constexpr std::string_view CROSS_EXT = "CrossExt";
inline constexpr std::string_view REWARD_VIDEO_STATE = "RewardVideoState";
inline constexpr std::string_view INTERSTITIAL_STATE = "InterstitialState";
// "IPU" ends the constant's name but begins its text, as it does for the interstitial and mix view
// counterparts.
inline constexpr std::string_view REWARD_VIDEO_IPU = "IPU_RewardVideo";
inline constexpr std::string_view INTERSTITIAL_IPU = "IPU_Interstitial";
inline constexpr std::string_view IMPRESSION_VIDEO = "Impression_Video";
// The text is shortened to "Impression_Inter", so it cannot be built from the ad type's full name.
inline constexpr std::string_view IMPRESSION_INTERSTITIAL = "Impression_Inter";
inline constexpr std::string_view OPEN_MARKET = "OpenMarketRatePage";
inline constexpr std::string_view AD_DISPLAY = "ShowAD";
inline constexpr std::string_view AD_IN_CD = "c_ads_in_cd";
// DataAnalysisMgr sends this for panels logged as Repeat or Mix, on each opening and closing, with
// a label such as "Shop_open". It goes through CustomEvent and therefore not to the attribution
// adapter.
inline constexpr std::string_view PANEL_EVENT = "PanelEvent";
// The counterpart for panels logged as Single or Mix, sent through CustomEventSingleton, so that a
// label counts once in a run. A Mix panel can produce both events for the same opening.
inline constexpr std::string_view SINGLE_PANEL_EVENT = "SinglePanelEvent";
inline constexpr std::string_view LOGIN_COUNT_INDAY = "Login_Count_InDay";
// The constant leaves out the word "Count", which the text contains.
inline constexpr std::string_view LOGIN_OUTDAY = "Login_Count_OutDay";
inline constexpr std::string_view LOGIN_DAILY_COUNT = "Login_Daily_Count";
inline constexpr std::string_view LOGIN_DAILY_TIMES = "Login_Daily_Times";
inline constexpr std::string_view W_AD_IMP = "w_ad_imp";
inline constexpr std::string_view W_PAGE_VIEW = "w_page_view";
// The text is "w_click", without the "page" that the constant and "w_page_view" both have.
inline constexpr std::string_view W_PAGE_CLICK = "w_click";
inline constexpr std::string_view MIXVIEW_STATE = "MixViewState";
inline constexpr std::string_view MIXVIEW_VIDEO_IPU = "IPU_MixView";
inline constexpr std::string_view IMPRESSION_MIXVIEW = "Impression_MixView";

// The TT group.
inline constexpr std::string_view TT_AD_SHOW = "ad_show";
inline constexpr std::string_view TT_AD_POSITION = "ad_position";
// Neither this text nor "is_completed" has the "ad_" prefix of the rest of the group, so a filter
// on that prefix misses both.
inline constexpr std::string_view TT_IS_AD_SUCCESS = "is_success";
inline constexpr std::string_view TT_AD_CLICK = "ad_button_click";
inline constexpr std::string_view TT_AD_VIEW = "ad_view";
inline constexpr std::string_view TT_AD_COMPLETE = "is_completed";

// Attribution, and our own event scheme.
inline constexpr std::string_view AF_SDK_VALUE = "af_revenue";
inline constexpr std::string_view AF_WATCH_AD = "af_watch_ad";
inline constexpr std::string_view W_RATE_STAR = "w_rate_star";
inline constexpr std::string_view W_OPEN_MARKET = "w_open_market_rate_page";
inline constexpr std::string_view W_GUIDE = "w_guide";
inline constexpr std::string_view W_CHECK_IN = "w_check_in";
inline constexpr std::string_view W_SIGNUP = "w_sign_up";
inline constexpr std::string_view W_COIN_ACQUIRED = "w_coin_acquired";
inline constexpr std::string_view W_COIN_USED = "w_coin_used";
inline constexpr std::string_view W_LEVEL_UP = "w_level_up";
inline constexpr std::string_view W_TOOL_ACQUIRED = "w_tool_acquired";
inline constexpr std::string_view W_TOOL_UPDATE = "w_tool_update";
inline constexpr std::string_view W_TOOL_USED = "w_tool_used";
inline constexpr std::string_view W_TOOL_SOLD = "w_tool_sold";
inline constexpr std::string_view W_GAME_MATCH = "w_game_match";
inline constexpr std::string_view W_START_PLAY = "w_start_play";
inline constexpr std::string_view W_END_PLAY = "w_end_play";
inline constexpr std::string_view W_TASK = "w_task";
inline constexpr std::string_view W_ADSCENE_SHOW = "w_adscene_show";
// The constant begins with a small w, unlike the others of this scheme. C++ names are
// case-sensitive, so W_ADREWARD_CLICK would not compile.
inline constexpr std::string_view w_ADREWARD_CLICK = "w_adreward_click";
// Constant and text put the words in opposite order: SHARE_START is "start_share", and the next
// one follows suit.
inline constexpr std::string_view W_SHARE_START = "w_start_share";
inline constexpr std::string_view W_SHARE_OPEN = "w_open_share";
inline constexpr std::string_view W_WITHDRAW = "w_withdraw";
inline constexpr std::string_view W_WITHDRAW_FAIL = "w_withdraw_fail";
inline constexpr std::string_view W_PURCHASE_REQUEST = "w_purchase_request";
inline constexpr std::string_view W_PURCHASE_FAILED = "w_purchase_failed";
inline constexpr std::string_view W_PURCHASE_SUCCESS = "w_purchase_success";
inline constexpr std::string_view W_PURCHASE_CANCEL = "w_purchase_cancel";
inline constexpr std::string_view W_LOG_IN = "w_log_in";
inline constexpr std::string_view W_LOGOUT = "w_log_out";
// The one W_ constant whose text lacks the "w_" prefix, so selecting the scheme's events by prefix
// leaves it out.
inline constexpr std::string_view W_FIRST_GET_COINS = "first_get_coin";
inline constexpr std::string_view W_RETENTION = "w_retention";
// The number follows the word without an underscore: index 10 gives "w_key_behavior10". Compare
// whole texts, because "w_key_behavior1" is also the beginning of the texts for 10 and 11.
inline constexpr std::string_view W_KEY_BEHAVIOR_1 = "w_key_behavior1";
inline constexpr std::string_view W_KEY_BEHAVIOR_2 = "w_key_behavior2";
// CustomEvent_KeyBehavior documents number 3 as taken by the back end, so choose another number
// for an event sent from the game.
inline constexpr std::string_view W_KEY_BEHAVIOR_3 = "w_key_behavior3";
inline constexpr std::string_view W_KEY_BEHAVIOR_4 = "w_key_behavior4";
inline constexpr std::string_view W_KEY_BEHAVIOR_5 = "w_key_behavior5";
inline constexpr std::string_view W_KEY_BEHAVIOR_6 = "w_key_behavior6";
inline constexpr std::string_view W_KEY_BEHAVIOR_7 = "w_key_behavior7";
inline constexpr std::string_view W_KEY_BEHAVIOR_8 = "w_key_behavior8";
inline constexpr std::string_view W_KEY_BEHAVIOR_9 = "w_key_behavior9";
inline constexpr std::string_view W_KEY_BEHAVIOR_10 = "w_key_behavior10";
inline constexpr std::string_view W_KEY_BEHAVIOR_11 = "w_key_behavior11";

// Standard conversions.
inline constexpr std::string_view START_APP = "START_APP";
// Case and prefix both matter: "PAGE_VIEW" and the scheme's "w_page_view" are different events.
inline constexpr std::string_view PAGE_VIEW = "PAGE_VIEW";
inline constexpr std::string_view REGISTER = "REGISTER";
inline constexpr std::string_view VIEW_CONTENT = "VIEW_CONTENT";
inline constexpr std::string_view CONSULT = "CONSULT";
inline constexpr std::string_view ADD_TO_CART = "ADD_TO_CART";
// Names as general as PURCHASE, SHARE and RATE rely on the namespace to avoid clashes. A
// using-directive gives that up, and a macro of the same name would replace them regardless of the
// namespace.
inline constexpr std::string_view PURCHASE = "PURCHASE";
inline constexpr std::string_view SEARCH = "SEARCH";
inline constexpr std::string_view ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
inline constexpr std::string_view INITIATE_CHECKOUT = "INITIATE_CHECKOUT";
inline constexpr std::string_view COMPLETE_ORDER = "COMPLETE_ORDER";
inline constexpr std::string_view DOWNLOAD_APP = "DOWNLOAD_APP";
inline constexpr std::string_view RATE = "RATE";
inline constexpr std::string_view RESERVATION = "RESERVATION";
inline constexpr std::string_view SHARE = "SHARE";
inline constexpr std::string_view APPLY = "APPLY";
inline constexpr std::string_view CLAIM_OFFER = "CLAIM_OFFER";
inline constexpr std::string_view NAVIGATE = "NAVIGATE";
inline constexpr std::string_view PRODUCT_RECOMMEND = "PRODUCT_RECOMMEND";

// Milestones.
inline constexpr std::string_view AdLTV_OneDay_Top10Percent = "AdLTV_OneDay_Top10Percent";
// In this group constant and text match letter for letter, so one search finds both the code and
// the reported event.
inline constexpr std::string_view AdLTV_OneDay_Top20Percent = "AdLTV_OneDay_Top20Percent";
inline constexpr std::string_view AdLTV_OneDay_Top30Percent = "AdLTV_OneDay_Top30Percent";
inline constexpr std::string_view AdLTV_OneDay_Top40Percent = "AdLTV_OneDay_Top40Percent";
inline constexpr std::string_view AdLTV_OneDay_Top50Percent = "AdLTV_OneDay_Top50Percent";
inline constexpr std::string_view Total_Ads_Revenue_001 = "Total_Ads_Revenue_001";
inline constexpr std::string_view FirstDay_LevelEvents_ThirtyPercent = "FirstDay_LevelEvents_ThirtyPercent";
inline constexpr std::string_view FirstDay_LevelEvents_FortyPercent = "FirstDay_LevelEvents_FortyPercent";
// Stands after FortyPercent, so do not read a ranking from the order of the lines; the threshold
// appears only in the text.
inline constexpr std::string_view FirstDay_LevelEvents_ThirtyFivePercent = "FirstDay_LevelEvents_ThirtyFivePercent";
inline constexpr std::string_view FirstDay_RewardVideo_ThirtyPercent = "FirstDay_RewardVideo_ThirtyPercent";
inline constexpr std::string_view FirstDay_RewardVideo_FortyPercent = "FirstDay_RewardVideo_FortyPercent";
inline constexpr std::string_view FirstDay_RewardVideo_ThirtyFivePercent = "FirstDay_RewardVideo_ThirtyFivePercent";
inline constexpr std::string_view FirstDay_withdraw_success = "FirstDay_withdraw_success";
inline constexpr std::string_view Daily_withdraw_success = "Daily_withdraw_success";
// The name AppsFlyer predefines for a purchase event; "af_revenue" above is its parameter for the
// amount.
inline constexpr std::string_view af_purchase = "af_purchase";
inline constexpr std::string_view af_app_opened = "af_app_opened";
// The level is part of the event's name, so a milestone at another level needs a constant of its
// own.
inline constexpr std::string_view Pass_Level_10 = "Pass_Level_10";
inline constexpr std::string_view Pass_Level_15 = "Pass_Level_15";
inline constexpr std::string_view c_end_play_ox = "c_end_play_ox";

/// The ad platforms, by our numbers.
inline constexpr std::array<std::string_view, 41> PLATFORMLIST = {
    "mopub",  "adx",        "admob",    "facebook",     "applovin",     "max",       "unity",
    "fyber",  "ironsource", "adcolony", "chartboost",   "vungle",       "displayio", "alt",
    "senjoy", "appnext",    "bat",      "inmobi",       "inneractive",  "csj",       "gdt",
    "spread", "dspmob",     "ovkast",   "360",          "4399",         "baidu",     "mobvista",
    "oppo",   "vivo",       "xiaomi",   "creative",     "duadplatform", "amazon",    "flurry",
    "tapjoy", "nend",       "unknown",  "adgeneration", "maio",         "aligames"};

/// The ad platforms, by the numbers of the embedded SDK.
inline constexpr std::array<std::string_view, 40> OvsdkPlatformList = {
    "unknown",  "adcolony",    "admob",       "applovin", "chartboost", "facebook", "ironsource",   "mopub",
    "unity",    "marketplace", "fyber",       "inmobi",   "vungle",     "dfp",      "creative",     "duadplatform",
    "baidu",    "displayio",   "csj",         "gdt",      "amazon",     "flurry",   "tapjoy",       "360",
    "xiaomi",   "4399",        "oppo",        "vivo",     "mobvista",   "nend",     "adgeneration", "maio",
    "aligames", "criteo",      "zhonghuiads", "tms",      "five",       "kuaishou", "imobile",      "pangle"};

/// Our number for a platform of the embedded SDK; that of "unknown" if we have none.
int GetPlatformIndexByOvsdkIndex(int index);

/// What an ad is worth to the speakers of some languages.
struct LanguageGroup {
    // A relative weight, from 1.0 for the first group of countryRatioDic down to 0.1 for the last.
    // Languages outside the groups have none, so a caller needs its own answer for them.
    float ratio;
    // A view that owns nothing: the array behind it must outlive the group. countryRatioDic meets
    // this with static arrays.
    std::span<const std::string_view> languages;
};

/// Best first. A language that stands in two groups belongs to the first.
std::span<const LanguageGroup> countryRatioDic();

}  // namespace Torvik::DataAnalysisDefine
