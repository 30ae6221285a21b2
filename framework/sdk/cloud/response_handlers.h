#pragma once

#include <string>

#include "framework/core/prelude.h"
#include "platform/net/http_client.h"

namespace Torvik {

/// The three ways in which a request to a cloud service ends.
struct ResponseHandlers {
    using Handler = Delegate<void(const std::string& text)>;

    void operator()(const HttpResponse& response) const;

    /// The status was 200: gets the body.
    Handler succeeded;
    /// It was any other: gets the status, " >>> " and, unless the status is one of success, what that means.
    Handler refused;
    /// No whole reply came, or one of the other two has thrown: gets the reason.
    Handler failed;
};

}  // namespace Torvik
