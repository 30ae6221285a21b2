#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

/// The configuration asset that says where other things lie. The static getters throw NullReference without one.
class ProjectPathConfig final : public Asset {
public:
    static constexpr std::string_view PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
    static constexpr std::string_view DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";
    static constexpr std::string_view DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";
    static constexpr std::string_view DEFAULT_TABLE_EXPORT_PATH = "StreamingAssets/config";

    /// Throws NullReference where TryS gives null.
    static ProjectPathConfig& S() { return *TryS(); }
    /// Loads the asset, or else the default one, whenever none is held. That belongs on the main thread.
    static Ref<ProjectPathConfig> TryS();
    /// Lets go of the asset.
    static void Reset();

    /// Without its first ten characters, "Resources/".
    static std::string ResourcesPath2Path(std::string_view path);

    static std::string appConfigPath() { return S().m_AppConfigPath; }
    static std::string uiRootPath() { return S().m_UIRootPath; }
    static std::string tableFolder() { return S().m_TableFolder; }
    static std::string abRelativePath() { return S().m_ABRelativePath; }
    static std::string abConfigfileName() { return S().m_ExportABConfigFile; }
    static std::string exportRootFolder() { return "StreamingAssets/" + abRelativePath(); }
    static std::string absExportRootFolder();

    static std::string AssetBundleUrl2Name(std::string_view url);
    /// A downloaded bundle comes before the shipped one.
    static std::string AssetBundleName2Url(std::string_view name);
    /// Where a downloaded bundle is kept.
    static std::string AssetBundleName2ExterUrl(std::string_view name);

    // For tools that prepare tables.
    static std::string projectToolsFolder();
    static std::string buildSourceWinShell() { return S().m_BuildSourceWinShell; }
    static std::string buildSourceLinuxShell() { return S().m_BuildSourceLinuxShell; }
    static std::string buildProtocolWinShell() { return S().m_BuildProtocolWinShell; }
    static std::string buildTxtDataWinShell() { return S().m_BuildTxtDataWinShell; }
    static std::string buildLrgDataWinShell() { return S().m_BuildLrgDataWinShell; }
    static std::string buildTxtDataLinuxShell() { return S().m_BuildTxtDataLinuxShell; }
    static std::string buildTxtDataUnixShell() { return S().m_BuildTxtDataUnixShell; }
    static std::string buildLrgDataLinuxShell() { return S().m_BuildLrgDataLinuxShell; }

    void Describe(Fields& fields) override;

private:
    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile = "asset_bindle_config.bin";
    std::string m_TableFolder = "config/";
    std::string m_BuildSourceWinShell = "table/output_code.bat";
    std::string m_BuildSourceLinuxShell = "table/output_code.sh";
    std::string m_BuildProtocolWinShell = "protocol/output_code.bat";
    std::string m_BuildTxtDataWinShell = "table/output_txt.bat";
    std::string m_BuildLrgDataWinShell = "table/output_xc.bat";
    std::string m_BuildTxtDataLinuxShell = "table/output_txt.sh";
    std::string m_BuildTxtDataUnixShell = "table/output_txt_unix.sh";
    std::string m_BuildLrgDataLinuxShell = "table/output_xc.sh";
    std::string m_ProjectToolsFolder = "/../../../Tools/";
};

}  // namespace Torvik
