#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "framework/i18n/td_app_config.h"
#include "framework/res/res_loader.h"

namespace Torvik {

/// Replaces configuration tables with the copies on CloudConfig's server, at most once in three hours. A copy must
/// begin with "ID", and lies at <server>/<Android bundle id>/[<update version>/]config/<file>.
class RemoteConfigMgr final : public TSingleton<RemoteConfigMgr> {
public:
    static constexpr std::string_view KEY_LAST_UPDATE_TIME = "k_lpt123";

    void Init();
    /// Names a file that is downloaded besides those of app_config, remote_config and ad_config.
    void AddExtendConfig(std::string name) { m_ExtendConfigs.push_back(std::move(name)); }
    /// Downloads the files if that is due, and calls `listener` nine seconds of game time after that, whatever came of
    /// it. With AppConfig's resource update off it only calls `listener`, at once.
    void StartChecker(Action listener);
    void CheckFirebaseADConfig() const {}

    /// Whether app_config names a later version of this application, compared number by number.
    [[nodiscard]] static bool CheckAppHasNewVersion();
    /// A version as one number, with a 0 for each point: 1.2.3 is 1.0203. It is 0 for a text that is no version.
    [[nodiscard]] static float SafetyParseFloat(std::string_view value);
    /// Opens the application's download address, or else its page in the store.
    static void OpenAppDownloadUrl(const std::optional<TDAppConfigTable::ConfigHandler>& handler);

private:
    void OnStepFinish();
    void UpdateConfigFile();
    void UpdateRemoteAdConfig();

    void AddDownload(const std::string& fileName);
    void OnConfigFileDownloadResult(bool result, IRes& res);
    void OnConfigDownloadFinish();
    static void OnTableReloadFinish();

    std::vector<Action> m_CheckFuns;
    int m_CheckIndex = -1;
    Pooled<ResLoader> m_ResLoader;
    Action m_Listener;
    std::vector<std::string> m_ExtendConfigs;
    bool m_IsDownloadRemoteSuccess = true;
};

}  // namespace Torvik
