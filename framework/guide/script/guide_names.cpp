#include "framework/guide/script/guide_names.h"

#include "framework/core/log/log.h"

namespace Torvik {
namespace {

std::nullptr_t Fail(std::string_view message, std::string_view name) {
    Log::e("{0}{1}", message, name);
    return nullptr;
}

}  // namespace

int GuideNames::ResolveEnum(const Value& typeName, const Value& memberName) const {
    const auto type = m_Enums.find(GuideParam::AsText(typeName));
    const std::string member = GuideParam::AsText(memberName);
    const std::optional<int> value = type == m_Enums.end() ? std::nullopt : ParseEnum(type->second, member);
    if (!value) Log::e("Not Find Enum Member:{0}.{1}", typeName, memberName);
    return value.value_or(-1);
}

Ref<Node> GuideNames::Call(Node& node, const std::string& typeName, const std::string& methodName, Texts texts) const {
    const auto type = m_Components.find(typeName);
    if (type == m_Components.end()) return Fail("Not Find Type Class:", typeName);
    const auto& [find, methods] = type->second;
    Behaviour* target = find(node);
    if (!target) return Fail("Not Find Componment:", typeName);
    const auto method = methods.find(methodName);
    if (method == methods.end()) return Fail("Not Find Method Info:", methodName);

    try {
        return method->second(*target, texts);
    } catch (const std::exception& error) {
        Log::e("{0}.{1}: {2}", typeName, methodName, error.what());
        return nullptr;
    }
}

}  // namespace Torvik
