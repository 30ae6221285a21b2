/*
 * Builds typed records from the members of a TradPlus callback. TextOf supplies the texts, and
 * EcpmOf passes the figures through ParseAmount and puts kDefaultEcpm in place of one that it
 * cannot use. A member that is absent therefore does not stop a record from being built.
 */
#include "framework/ads/tradplus/tradplus_ad_info.h"

#include <cmath>

#include "platform/base/text/text.h"

namespace Torvik {
namespace {

std::string TextOf(const ValueMap& members, std::string_view key) {
    const Value* value = members.Find(key);
    return value ? value->ToText() : std::string();
}

/// Also takes thousands separators, a currency sign, a sign at the end, and brackets for a minus.
std::optional<double> ParseAmount(std::string text) {
    // Trimming comes after this, since "$ 1,234.50" leaves a space in front once the sign is gone.
    for (const std::string_view ornament : {",", "¤", "$"}) text = Text::Replace(text, ornament, "");
    text = std::string(Text::Trim(text));
    // "(2.50)" becomes "-2.50".
    if (text.starts_with('(') && text.ends_with(')')) text = "-" + text.substr(1, text.size() - 2);
    // Moves the last character to the front, so "5-" becomes "-5". An empty text fails both tests,
    // so the end is not stepped back from there.
    if (text.ends_with('-') || text.ends_with('+')) std::ranges::rotate(text, text.end() - 1);
    return Text::ParseDouble(text);
}

double EcpmOf(const ValueMap& members, std::string_view key) {
    const std::optional<double> amount = ParseAmount(TextOf(members, key));
    // An infinite or NaN figure would spoil any sum it joined, so it is treated like an unreadable
    // one. A negative figure is kept.
    return amount && std::isfinite(*amount) ? *amount : TradPlusAdInfo::kDefaultEcpm;
}

}  // namespace

TradPlusAdInfo::TradPlusAdInfo(const ValueMap& members)
    : TpAdUnitId(TextOf(members, "tpAdUnitId")),
      AdSourceName(TextOf(members, "adSourceName")),
      AdNetworkId(TextOf(members, "adNetworkId")),
      AdSourceId(TextOf(members, "adSourceId")),
      Ecpm(EcpmOf(members, "ecpm")),
      EcpmPrecision(TextOf(members, "ecpmPrecision")),
      EcpmExact(EcpmOf(members, "ecpmExact")),
      IsoCode(TextOf(members, "isoCode")),
      NetworkType(TextOf(members, "networkType")) {
    if (const Value* bean = members.Find("configBean")) ConfigBeanConfig = bean->TryAs<ValueMap>();
}

ConfigBean::ConfigBean(const ValueMap& members)
    : AppId(TextOf(members, "appId")),
      AppKey(TextOf(members, "appKey")),
      PlacementId(TextOf(members, "placementId")),
      UnitId(TextOf(members, "unitId")) {}

}  // namespace Torvik
