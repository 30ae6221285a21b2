#include "framework/sdk/cloud/response_handlers.h"

#include <fmt/format.h>

namespace Torvik {

void ResponseHandlers::operator()(const HttpResponse& response) const {
    if (!response.error.empty()) return failed(response.error);
    try {
        if (response.status == 200) return succeeded(response.body);
        refused(fmt::format("{} >>> {}", response.status, response.ok() ? "" : response.problem()));
    } catch (const std::exception& error) {
        failed(error.what());
    }
}

}  // namespace Torvik
