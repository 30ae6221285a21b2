#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// Either declares an application of the cross-promotion list, or is one of an application's texts, images and links.
struct TDAppConfig : TextRow {
    static constexpr TableTraits kTable{.rowName = "TDAppConfig", .fileName = "app_config"};
};

/// The lists are built on first use, on the main thread, and kept until Reset.
class TDAppConfigTable : public Table<TDAppConfig> {
public:
    /// One application. A value without a row is empty, with a warning.
    struct ConfigHandler {
        [[nodiscard]] std::string version() const { return Read("version"); }
        /// In the current language if there is such a row, as is the description.
        [[nodiscard]] std::string name() const { return ReadTranslated("name"); }
        [[nodiscard]] std::string desc() const { return ReadTranslated("desc"); }
        [[nodiscard]] std::string app_id() const { return Read("app_id"); }
        [[nodiscard]] std::string download_url() const { return Read("download_android"); }
        [[nodiscard]] std::string icon() const { return Read("icon"); }
        [[nodiscard]] std::string preview_image() const { return Read("preview_image"); }
        bool operator==(const ConfigHandler&) const = default;

        std::string identifier;

    private:
        [[nodiscard]] std::string Read(const std::string& property) const;
        [[nodiscard]] std::string ReadTranslated(const std::string& property) const;
    };

    /// In file order.
    static const std::vector<ConfigHandler>& GetConfigHandlerList();
    static std::optional<ConfigHandler> GetConfigHandler(std::string_view bundleID);
    /// All but the running application.
    static const std::vector<ConfigHandler>& GetExtensionConfigList();
    static std::optional<ConfigHandler> GetRandomExtensionConfig();
    static void Reset();
};

}  // namespace Torvik
