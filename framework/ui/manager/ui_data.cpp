/*
 * Builds the resource name of a template and queues the extra resources its class asks for. The
 * panel and page prefixes are shared by all records and read at each call, so a changed prefix
 * also affects records made earlier.
 */
#include "framework/ui/manager/ui_data.h"

#include "framework/core/event/runner.h"
#include "framework/core/files/path_helper.h"
#include "framework/res/res_loader.h"
#include "platform/base/text/format.h"

namespace Torvik {
namespace {

struct Prefixes {
    std::string panel;
    std::string page;
};

}  // namespace

UIData::UIData(int uiID, const PanelClass* panelClass, std::string_view name, bool singleton, int cacheCount,
               bool abMode)
    : m_Name(name),
      m_UIID(uiID),
      m_PanelClassType(panelClass),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
    ProcessNameAsABMode();
}

std::string UIData::fullPath() const {
    // With the prefix "UI/{0}" the name "Shop/Main" gives "UI/Shop/Main".
    return m_IsABMode ? m_Name : Format(prefixPath(), m_Name);
}

void UIData::ProcessNameAsABMode() {
    if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

void UIData::PrepareDynamicResource(ResLoader& loader, const Args& args) const {
    if (!m_PanelClassType) return;
    ERunner::Run([&] {
        // The whole list is made before the first name is queued, so an exception while making it
        // queues nothing.
        for (const std::string& name : m_PanelClassType->dynamicResources(args)) loader.Add2Load(name);
    });
}

std::string& PanelData::PREFIX_PATH() {
    return RunLocal<Prefixes>().panel;
}

std::string& PageData::PREFIX_PATH() {
    return RunLocal<Prefixes>().page;
}

}  // namespace Torvik
