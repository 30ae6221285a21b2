#include "framework/core/event/event_register_helper.h"

namespace Torvik {

void EventRegisterHelper::Register(EnumValue key, const OnEvent& listener) {
    if (m_EventSystem->Register(key, listener)) m_DataList.push_back({key.value(), listener});
}

void EventRegisterHelper::UnRegisterAll() {
    for (; !m_DataList.empty(); m_DataList.pop_back()) {
        if (m_EventSystem) m_DataList.back().UnRegister(*m_EventSystem);
    }
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
}

}  // namespace Torvik
