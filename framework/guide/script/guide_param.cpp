#include "framework/guide/script/guide_param.h"

#include <cmath>

#include "framework/core/log/log.h"
#include "framework/core/util/helper.h"
#include "platform/base/text/text.h"

namespace Torvik {

std::string GuideParam::AsText(const Value& param) {
    if (!param.Is<std::string>()) throw BadValue("a text is expected");
    return param.ToText();
}

bool GuideParam::AsFlag(const Value& param) {
    return Helper::String2Bool(AsText(param));
}

float GuideParam::AsNumber(const Value& param) {
    const std::optional<float> number = Text::ParseFloat(AsText(param));
    if (!number || !std::isfinite(*number)) throw BadValue("a number is expected");
    return *number;
}

Vector3 GuideParam::AsOffset(const Value& param) {
    return Helper::String2Vector3(AsText(param), '|');
}

FinderPtr GuideParam::AsFinder(const Value& param) {
    FinderPtr finder = TryAsFinder(param);
    if (!finder) throw BadValue("a node finder is expected");
    return finder;
}

FinderPtr GuideParam::TryAsFinder(const Value& param) {
    return std::dynamic_pointer_cast<IUINodeFinder>(param.TryAs<std::shared_ptr<IRuntimeParam>>().value_or(nullptr));
}

void GuideParam::LogInvalid(std::string_view className, std::string_view text) {
    Log::w("{0} Init With Invalid Param. {1}", className, text);
}

}  // namespace Torvik
