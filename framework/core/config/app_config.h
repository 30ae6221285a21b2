#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/log/log.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

enum class eServerMode { kLocal, kRemote };
enum class APP_MODE { DebugMode, TestMode, ReleaseMode };

EnumMembers MembersOf(eServerMode);
EnumMembers MembersOf(APP_MODE);

struct DebugSetting {
    void Describe(Fields& fields);

    std::string m_DumpPath;
    bool m_DumpToScreen = false;
    bool m_DumpToFile = true;
};

/// The application's configuration asset: log level, switches and the addresses of its servers.
class AppConfig final : public Asset {
public:
    /// Gives the asset of a resource name, or null.
    using Loader = Delegate<AssetPtr<>(std::string_view name)>;

    /// Throws NullReference where TryS gives null.
    static AppConfig& S() { return *TryS(); }
    /// A copy of the asset, or else of the default one, made whenever none is held. That belongs on the main thread.
    static Ref<AppConfig> TryS();
    /// For the resource manager. Until then the asset is sought among the built-in ones alone.
    static void SetLoader(Loader loader);

    /// Hands the level to the log.
    void InitAppConfig() const;

    [[nodiscard]] APP_MODE appMode() const { return m_AppMode; }
    void setAppMode(APP_MODE mode) { m_AppMode = mode; }

    // TestMode has addresses of its own for these three.
    [[nodiscard]] const std::string& serverIp() const { return endpoints().server; }
    void setServerIp(std::string address) { endpoints().server = std::move(address); }
    [[nodiscard]] const std::string& websocketUri() const { return endpoints().websocket; }
    void setWebsocketUri(std::string address) { endpoints().websocket = std::move(address); }
    [[nodiscard]] const std::string& KvsServerIp() const { return endpoints().keyValueStore; }
    void setKvsServerIp(std::string address) { endpoints().keyValueStore = std::move(address); }

    [[nodiscard]] std::uint32_t serverPort() const { return static_cast<std::uint32_t>(m_ServerPort); }
    [[nodiscard]] eServerMode serverMode() const { return m_ServerMode; }
    [[nodiscard]] const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
    [[nodiscard]] bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
    [[nodiscard]] bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }
    [[nodiscard]] bool isGuideActive() const { return m_IsGuideActive; }
    [[nodiscard]] bool isResUpdateActive() const { return m_IsResUpdateActive; }
    [[nodiscard]] const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
    [[nodiscard]] const std::string& OvkastAppkey() const { return m_OvkastAppKey; }
    [[nodiscard]] const std::string& OvkastChannelID() const { return m_OvkastChannelID; }
    [[nodiscard]] const std::string& cloudUrl() const { return m_CloudUtl; }
    [[nodiscard]] bool isCloudLanguage() const { return m_IsCloudLanguage; }
    [[nodiscard]] bool isCloudCashout() const { return m_IsCloudCashout; }
    [[nodiscard]] bool isCloudLevel() const { return m_IsCloudLevel; }
    [[nodiscard]] const std::string& AppCode() const { return m_AppCode; }
    /// The app store's home page, which a shared link leads to.
    [[nodiscard]] const std::string& storeHomeUrl() const { return m_StoreHomeUrl; }

    void Describe(Fields& fields) override;

private:
    struct Endpoints {
        std::string server;
        std::string websocket;
        std::string keyValueStore;
    };

    [[nodiscard]] const Endpoints& endpoints() const { return m_AppMode == APP_MODE::TestMode ? m_Test : m_Normal; }
    Endpoints& endpoints() { return m_AppMode == APP_MODE::TestMode ? m_Test : m_Normal; }

    Endpoints m_Normal;
    Endpoints m_Test;
    std::int64_t m_ServerPort = 0;
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::DebugMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateVersion;
    std::string m_OvkastAppKey;
    std::string m_OvkastChannelID;
    std::string m_CloudUtl;
    bool m_IsCloudLanguage = false;
    bool m_IsCloudCashout = false;
    bool m_IsCloudLevel = false;
    std::string m_AppCode;
    std::string m_StoreHomeUrl;
};

}  // namespace Torvik
