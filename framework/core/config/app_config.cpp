/*
 * Loads the application's settings on first use and keeps one private copy for later calls. TryS
 * asks the loader for the configured path and then for the default, and copies the asset through
 * JSON by the fields that Describe lists. InitAppConfig then applies the log level.
 */
#include "framework/core/config/app_config.h"

#include "framework/core/config/project_path_config.h"
#include "platform/base/core/run_local.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/assets/resources.h"

namespace Torvik {
namespace {

AssetPtr<> LoadBuiltIn(std::string_view name) {
    // Loads only names under "Resources/"; any other gives null, which TryS takes as not found.
    return name.starts_with("Resources/") ? Resources::Load(ProjectPathConfig::ResourcesPath2Path(name)) : nullptr;
}

struct AppConfigState {
    AppConfig::Loader load = &LoadBuiltIn;
    std::unique_ptr<AppConfig> instance;
};

}  // namespace

EnumMembers MembersOf(eServerMode) {
    static constexpr EnumMember kMembers[] = {{eServerMode::kLocal, "kLocal"}, {eServerMode::kRemote, "kRemote"}};
    return kMembers;
}

EnumMembers MembersOf(APP_MODE) {
    using enum APP_MODE;
    static constexpr EnumMember kMembers[] = {
        {DebugMode, "DebugMode"}, {TestMode, "TestMode"}, {ReleaseMode, "ReleaseMode"}};
    return kMembers;
}

void DebugSetting::Describe(Fields& fields) {
    fields("m_DumpPath", m_DumpPath)("m_DumpToScreen", m_DumpToScreen)("m_DumpToFile", m_DumpToFile);
}

// Null if neither path yields an AppConfig. Nothing is stored then, so the next call tries again.
Ref<AppConfig> AppConfig::TryS() {
    auto& state = RunLocal<AppConfigState>();
    if (state.instance) return *state.instance;

    AssetPtr<> asset = state.load(ProjectPathConfig::appConfigPath());
    if (!asset) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        // Reached only when there is no asset at all; one of another class does not lead to the
        // default.
        asset = state.load(ProjectPathConfig::DEFAULT_APP_CONFIG_PATH);
    }
    if (!asset) Log::e("Not Find Default App Config File!");

    if (const auto original = std::dynamic_pointer_cast<AppConfig>(asset)) {
        state.instance = std::make_unique<AppConfig>();
        // The instance is a copy, so changes made to it at run time leave the loaded asset as it
        // was. A member that Describe omits keeps its default value.
        FromJsonText(ToJsonText(*original), *state.instance);
    }
    return state.instance.get();
}

// Must come before the first successful TryS, as an instance that exists is not loaded again.
void AppConfig::SetLoader(Loader loader) {
    RunLocal<AppConfigState>().load = std::move(loader);
}

void AppConfig::InitAppConfig() const {
    Log::i("Init[AppConfig]");
    Log::setLevel(m_LogLevel);
}

// The keys, and not the member names, tie the settings to their text: "m_ServerIp" fills
// m_Normal.server and "m_TestServerIp" fills m_Test.server. Members can be renamed freely, while a
// changed key no longer matches saved files.
void AppConfig::Describe(Fields& fields) {
    fields("m_ServerIp", m_Normal.server);
    fields("m_ServerPort", m_ServerPort);
    fields("m_ServerMode", m_ServerMode);
    fields("m_AppMode", m_AppMode);
    fields("m_DebugSetting", m_DebugSetting);
    fields("m_LogLevel", m_LogLevel);
    fields("m_IsGuideActive", m_IsGuideActive);
    fields("m_IsResUpdateActive", m_IsResUpdateActive);
    fields("m_ResUpdateVersion", m_ResUpdateVersion);
    fields("m_OvkastAppKey", m_OvkastAppKey);
    fields("m_OvkastChannelID", m_OvkastChannelID);
    fields("m_WebsocketUri", m_Normal.websocket);
    fields("m_CloudUtl", m_CloudUtl);
    fields("m_IsCloudLanguage", m_IsCloudLanguage);
    fields("m_IsCloudCashout", m_IsCloudCashout);
    fields("m_IsCloudLevel", m_IsCloudLevel);
    fields("m_TestServerIp", m_Test.server);
    fields("m_TestWebsocketUri", m_Test.websocket);
    fields("m_KvsServerIp", m_Normal.keyValueStore);
    fields("m_TestKvsServerIp", m_Test.keyValueStore);
    fields("m_AppCode", m_AppCode);
    fields("m_StoreHomeUrl", m_StoreHomeUrl);
}

}  // namespace Torvik
