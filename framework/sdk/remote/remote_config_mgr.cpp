/*
 * Refreshes the configuration files from a server, and uses the application table to compare
 * versions and open downloads. StartChecker runs the steps of m_CheckFuns as a chain: each step
 * calls OnStepFinish when it is over, at once or after a download or timer, and the last call
 * hands control to the listener. One failed file marks the whole batch as failed; then neither the
 * time stamp nor the tables are updated, yet the chain goes on.
 */
#include "framework/sdk/remote/remote_config_mgr.h"

#include <algorithm>

#include "framework/core/config/app_config.h"
#include "framework/core/files/file_path.h"
#include "framework/core/time/timer.h"
#include "framework/res/kinds/hot_update_res.h"
#include "framework/res/res_mgr.h"
#include "framework/sdk/ads_link.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/cloud/cloud_config.h"
#include "framework/sdk/config/sdk_config.h"
#include "framework/sdk/social/social_mgr.h"
#include "framework/table/table_mgr.h"
#include "framework/table/td_remote_config.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"
#include "platform/host/url_opener.h"

namespace Torvik {
namespace {

constexpr const char* kRelativePath = "config/";
constexpr double kUpdateSeconds = 3 * 60 * 60;
constexpr int kFileWeight = 1000;
constexpr double kWaitTickSeconds = 3;
constexpr int kWaitTicks = 3;

// A time that is missing or does not parse counts as due. Otherwise more than 10800 seconds, three
// hours, must have passed since the last complete download.
bool IsDownloadDue() {
    const std::optional<std::int64_t> last = Text::ParseInt64(Prefs::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME));
    return !last || (TimeSpan(Clock::now().ticks()) - TimeSpan(*last)).totalSeconds() > kUpdateSeconds;
}

/// Empty without a server, which fails the download.
std::string FileUrl(const std::string& relativePath) {
    // Slashes at the server's end are cut so that none is doubled when the bundle id, the version
    // unless blank, and the relative path are joined on.
    std::string url(Text::TrimEnd(Text::Trim(CloudConfig::S().remoteConfigServer), "/"));
    if (url.empty() || !SDKConfig::TryS()) return {};
    if (!url.starts_with("http://") && !url.starts_with("https://")) url.insert(0, "https://");

    url.append("/").append(Text::Trim(SDKConfig::S().bundleIDAndroid));
    const std::string_view version = Text::Trim(AppConfig::S().resUpdateVersion());
    if (!version.empty()) url.append("/").append(version);
    return url + '/' + relativePath;
}

// Given to each download along with its address: text that begins with "ID" passes, while an HTML
// page would not.
bool IsTable(std::string_view raw) {
    return raw.starts_with("ID");
}

/// Without the zeros at the end, so that 1.2 and 1.2.0 are the same. What is no number counts as 0.
std::vector<std::int64_t> VersionNumbers(std::string_view version) {
    std::vector<std::int64_t> numbers;
    for (const std::string& part : Text::Split(version, '.')) numbers.push_back(Text::ParseInt64(part).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

void RemoteConfigMgr::Init() {
    // The loader doubles as the mark of a finished set-up, so StartChecker can call this each
    // time.
    if (m_ResLoader) return;
    m_ResLoader = ResLoader::Allocate("RemoteConfig");
    m_CheckFuns = {Action(this, &RemoteConfigMgr::UpdateConfigFile),
                   Action(this, &RemoteConfigMgr::UpdateRemoteAdConfig)};
}

// The chain

void RemoteConfigMgr::StartChecker(Action listener) {
    Init();
    if (AppConfig::S().isResUpdateActive()) {
        m_Listener = std::move(listener);
        // OnStepFinish counts up before it looks, so -1 makes it start with step 0.
        m_CheckIndex = -1;
        OnStepFinish();
    } else {
        listener();
    }
    DataAnalysisMgr::S().CheckRemoteConfig();
}

void RemoteConfigMgr::OnStepFinish() {
    if (++m_CheckIndex < std::ssize(m_CheckFuns)) return m_CheckFuns[static_cast<std::size_t>(m_CheckIndex)]();
    // The member is emptied before the listener runs, so a new chain started by that listener
    // keeps the one it sets.
    std::exchange(m_Listener, nullptr)();
    Log::i("Config Update Finish.");
    DataAnalysisMgr::S().CheckRemoteConfig();
}

void RemoteConfigMgr::UpdateConfigFile() {
    if (!IsDownloadDue()) return OnStepFinish();

    m_ResLoader->ReleaseAllRes();
    m_IsDownloadRemoteSuccess = true;
    for (const char* name : {"app_config.txt", "remote_config.txt", "ad_config.txt"}) AddDownload(name);
    for (const std::string& name : m_ExtendConfigs) AddDownload(name);
    m_ResLoader->LoadAsync({this, &RemoteConfigMgr::OnConfigDownloadFinish});
}

void RemoteConfigMgr::UpdateRemoteAdConfig() {
    const auto onTick = [this](int tick) {
        // This step does nothing but wait: three ticks of 3 seconds, about 9 in all.
        if (tick == kWaitTicks) OnStepFinish();
    };
    Timer::S().Post2Scale({this, onTick}, kWaitTickSeconds, kWaitTicks);
}

// The download

void RemoteConfigMgr::AddDownload(const std::string& fileName) {
    const std::string resName = ResPackageHandler::AssetName2ResName(fileName);
    // One that an earlier chain has finished would report success without a download.
    if (IRes* earlier = ResMgr::S().GetRes(resName)) earlier->ReleaseRes();

    // Add2Load goes first, because the lookup below uses the resource without a check for null.
    m_ResLoader->Add2Load(resName, {this, &RemoteConfigMgr::OnConfigFileDownloadResult});
    const std::string relativePath = kRelativePath + fileName;
    ResMgr::S().GetRes<HotUpdateRes>(resName)->SetUpdateInfo(FilePath::persistentDataPath4Res() + relativePath,
                                                             FileUrl(relativePath), kFileWeight, &IsTable);
}

void RemoteConfigMgr::OnConfigFileDownloadResult(bool result, IRes& res) {
    if (result) return Log::i("Update Config Success:{0}", res.name());
    m_IsDownloadRemoteSuccess = false;
    Log::w("Update Config Error:{0}", res.name());
}

void RemoteConfigMgr::OnConfigDownloadFinish() {
    if (m_IsDownloadRemoteSuccess) {
        // Stamped after a complete batch alone, so a failed one is due again at the next chain.
        Prefs::SetString(KEY_LAST_UPDATE_TIME, std::to_string(Clock::now().ticks()));
        TableList tables{TDRemoteConfigTable::metaData()};
        if (AdsLink::S().adTable) tables.push_back(AdsLink::S().adTable());
        ResMgr::S().PostIEnumerator(TableMgr::S().ReadAll(std::move(tables), &OnTableReloadFinish));
    }
    OnStepFinish();
}

void RemoteConfigMgr::OnTableReloadFinish() {
    AdsLink::S().reInitAllAdData();
}

// The application's version

bool RemoteConfigMgr::CheckAppHasNewVersion() {
    const auto published = TDAppConfigTable::GetConfigHandler(Host::appIdentifier());
    // The lists compare number by number, so 1.10 is above 1.9, and 1.2.1 is above 1.2. An
    // application missing from the table has no new version.
    return published && VersionNumbers(published->version()) > VersionNumbers(Host::appVersion());
}

float RemoteConfigMgr::SafetyParseFloat(std::string_view value) {
    // Makes one number of a version: 1.2.3 splits into 1 and .2.3, whose points become zeros,
    // which gives 1.0203. Without a point, 5 becomes 5.0; text that does not parse gives 0.
    const std::size_t point = std::min(value.find('.'), value.size());
    const std::string fraction = point == value.size() ? "0" : Text::Replace(value.substr(point), ".", "0");
    return Text::ParseFloat(std::string(value.substr(0, point)) + '.' + fraction).value_or(0);
}

void RemoteConfigMgr::OpenAppDownloadUrl(const std::optional<TDAppConfigTable::ConfigHandler>& handler) {
    if (!handler) return;
    // The table's own address comes first; without one, the store page of the identifier is
    // opened.
    if (const std::string url = handler->download_url(); !url.empty()) {
        UrlOpener::Open(url);
    } else {
        SocialMgr::S().OpenMarketDownloadPage(handler->identifier);
    }
}

}  // namespace Torvik
