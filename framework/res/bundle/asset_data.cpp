/*
 * Formats a bundle record as one line of text, with its dependencies appended after " #:" marks.
 */
#include "framework/res/bundle/asset_data.h"

#include <fmt/format.h>

namespace Torvik {

std::string ABUnit::ToString() const {
    std::string text = fmt::format("ABName:{}<{}>-<{}>-<{}B>", abName, md5, buildTime, fileSize);
    for (const std::string& depend : abDepends) text += " #:" + depend;
    return text;
}

}  // namespace Torvik
