#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/values/value.h"

namespace Torvik {

class ResLoader;

/// What the registry knows of a page's or a panel's class. A class has resources loaded along with its template by
///
///     static std::vector<std::string> PrepareDynamicResource(const Args& args);    // or a single std::string
struct PanelClass {
    template <class T>
    static const PanelClass* Of() {
        static const PanelClass kClass{typeid(T), &DynamicResourcesOf<T>};
        return &kClass;
    }

    const std::type_info& type;
    std::vector<std::string> (*dynamicResources)(const Args& args);

private:
    template <class T>
    static std::vector<std::string> DynamicResourcesOf([[maybe_unused]] const Args& args) {
        if constexpr (requires { T::PrepareDynamicResource(args); }) return {T::PrepareDynamicResource(args)};
        return {};
    }
};

/// One record of the registry: where the template of an id is found, and how its instances are kept.
class UIData {
public:
    /// Without a `panelClass` the template's class is not checked.
    UIData(int uiID, const PanelClass* panelClass, std::string_view name, bool singleton, int cacheCount, bool abMode);
    UIData(int uiID, const PanelClass* panelClass, std::string_view name, bool abMode)
        : UIData(uiID, panelClass, name, true, 0, abMode) {}
    virtual ~UIData() = default;

    /// The template's resource name.
    [[nodiscard]] virtual std::string fullPath() const;
    /// A pattern whose {0} takes the name, outside bundle mode.
    [[nodiscard]] virtual std::string prefixPath() const { return {}; }

    [[nodiscard]] int uiID() const { return m_UIID; }
    [[nodiscard]] const std::string& name() const { return m_Name; }
    /// The last segment of the name.
    [[nodiscard]] std::string shortName() const { return m_Name.substr(m_Name.rfind('/') + 1); }
    [[nodiscard]] const PanelClass* panelClassType() const { return m_PanelClassType; }
    /// Whether an open instance is reused when the id is opened again.
    [[nodiscard]] bool isSingleton() const { return m_IsSingleton; }
    /// How many closed instances may be kept, the temporary allowance included.
    [[nodiscard]] int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    void AddShortCacheCount(int change) { m_ShortCacheCount += change; }

    /// In bundle mode, reduces the name to that of its asset.
    void ProcessNameAsABMode();
    /// Queues the resources that the class asks for. An exception from the class is logged.
    void PrepareDynamicResource(ResLoader& loader, const Args& args) const;

private:
    std::string m_Name;
    int m_UIID;
    const PanelClass* m_PanelClassType;
    int m_CacheCount;
    int m_ShortCacheCount = 0;
    bool m_IsSingleton;
    bool m_IsABMode;
};

class PanelData final : public UIData {
public:
    using UIData::UIData;

    /// May be assigned to; empty at first.
    static std::string& PREFIX_PATH();
    [[nodiscard]] std::string prefixPath() const override { return PREFIX_PATH(); }
};

class PageData final : public UIData {
public:
    PageData(int uiID, const PanelClass* pageClass, std::string_view name, bool abMode)
        : UIData(uiID, pageClass, name, false, -1, abMode) {}

    /// May be assigned to; empty at first.
    static std::string& PREFIX_PATH();
    [[nodiscard]] std::string prefixPath() const override { return PREFIX_PATH(); }
};

}  // namespace Torvik
