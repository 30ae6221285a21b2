/*
 * Loads the project's configuration asset on demand, holds it for the run and builds folders and
 * bundle addresses from its relative paths. The getters that read a setting go through S and TryS,
 * so the first one called triggers the load and Reset makes the next one load again. Bundle names
 * are turned into addresses by putting the relative path and a platform folder in front.
 */
#include "framework/core/config/project_path_config.h"

#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "platform/base/core/run_local.h"
#include "platform/base/text/text.h"
#include "platform/engine/assets/resources.h"
#include "platform/host/host.h"

namespace Torvik {
namespace {

AssetPtr<ProjectPathConfig>& Held() {
    return RunLocal<AssetPtr<ProjectPathConfig>>();
}

}  // namespace

Ref<ProjectPathConfig> ProjectPathConfig::TryS() {
    if (Held()) return Held().get();

    // The constant starts with "Resources/", which the loader's names go without:
    // "Resources/Config/ProjectConfig" is asked for as "Config/ProjectConfig".
    AssetPtr<> asset = Resources::Load(ResourcesPath2Path(PROJECT_CONFIG_PATH));
    if (!asset) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        asset = Resources::Load(ResourcesPath2Path(DEFAULT_PROJECT_CONFIG_PATH));
    }
    if (!asset) Log::e("Not Find Default Project Config File!");
    // The cast gives null for an asset of another type too. A null result does not count as held,
    // so the next call tries to load again.
    Held() = std::dynamic_pointer_cast<ProjectPathConfig>(asset);
    return Held().get();
}

void ProjectPathConfig::Reset() {
    Held().reset();
}

std::string ProjectPathConfig::ResourcesPath2Path(std::string_view path) {
    // The prefix is cut by length and not compared. A path shorter than ten characters makes
    // substr throw std::out_of_range.
    return std::string(path.substr(std::string_view("Resources/").size()));
}

std::string ProjectPathConfig::absExportRootFolder() {
    return FilePath::streamingAssetsPath() + abRelativePath();
}

std::string ProjectPathConfig::AssetBundleUrl2Name(std::string_view url) {
    return Text::Replace(url, absExportRootFolder(), "");
}

std::string ProjectPathConfig::AssetBundleName2Url(std::string_view name) {
    // The getter returns a copy, so append builds "Assets/" plus the name without touching the
    // setting.
    return FilePath::GetResPathInPersistentOrStream(abRelativePath().append(name));
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    return FilePath::persistentDataPath4Res() + abRelativePath().append(name);
}

std::string ProjectPathConfig::projectToolsFolder() {
    // The setting brings its own leading slash, as in "/../../../Tools/", so the two parts are
    // joined as they are.
    return Host::packagePath().string() + S().m_ProjectToolsFolder;
}

void ProjectPathConfig::Describe(Fields& fields) {
    fields("m_AppConfigPath", m_AppConfigPath);
    fields("m_UIRootPath", m_UIRootPath);
    fields("m_ABRelativePath", m_ABRelativePath);
    fields("m_ExportABConfigFile", m_ExportABConfigFile);
    fields("m_TableFolder", m_TableFolder);
    fields("m_BuildSourceWinShell", m_BuildSourceWinShell);
    fields("m_BuildSourceLinuxShell", m_BuildSourceLinuxShell);
    fields("m_BuildProtocolWinShell", m_BuildProtocolWinShell);
    fields("m_BuildTxtDataWinShell", m_BuildTxtDataWinShell);
    fields("m_BuildLrgDataWinShell", m_BuildLrgDataWinShell);
    fields("m_BuildTxtDataLinuxShell", m_BuildTxtDataLinuxShell);
    fields("m_BuildTxtDataUnixShell", m_BuildTxtDataUnixShell);
    fields("m_BuildLrgDataLinuxShell", m_BuildLrgDataLinuxShell);
    fields("m_ProjectToolsFolder", m_ProjectToolsFolder);
}

}  // namespace Torvik
