#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/core/delegate.h"
#include "platform/base/text/text_map.h"
#include "platform/base/values/value.h"

/// The Facebook SDK: its start, app events, login, Graph API and dialogs, and their stand-in under "facebook" in the
/// script. For the main thread; every answer comes on the main thread, on a later frame.
///
///     "facebook": {
///         "signedIn": false,                 whether a player is signed in from the start, with read permission
///         "user": "local",                   the user id of the player who signs in
///         "declined": ["publish_actions"],   permissions that the player refuses at a login
///         "graph": {"/me/scores": {...}},    replies by path, or by path without its query; a text is the reply as
///                                            it stands, {"file": path} the bytes of a file; a GET without one
///                                            gets an error, a POST succeeds
///         "graphAddress": ""                 where the Graph API's addresses lead, such as a picture's
///     }
///
/// The outcome "fail" of a call gives its result an error; that of Init leaves the SDK uninitialised.
namespace Platform::FB {

/// Takes effect on a later frame. `onInitComplete` is then called on the main thread, also after a failure.
void Init(Action onInitComplete = {});
bool IsInitialized();
void ActivateApp();

void LogAppEvent(std::string_view logEvent, float valueToSum, const ValueMap& parameters);
void LogPurchase(float amount, std::string_view currency, const ValueMap& parameters);

/// The signed-in player's token. Its secret part never leaves the SDK.
struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

bool IsLoggedIn();
/// None while nobody is signed in.
std::optional<AccessToken> CurrentAccessToken();

/// Whatever the SDK answers, an error is a text; empty when there is none.
struct ILoginResult {
    std::string error;
    bool cancelled = false;
};
using LoginCallback = Delegate<void(const ILoginResult& result)>;

/// A login that the player refuses leaves an earlier sign-in as it was.
void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
void LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
void LogOut();

enum class HttpMethod { GET, POST };
EnumMembers MembersOf(HttpMethod);

struct IGraphResult {
    std::string error;
    /// The reply as it came: a JSON text, or the bytes of a picture.
    std::string rawResult;
};
using GraphCallback = Delegate<void(const IGraphResult& result)>;

/// `query` is a path with its query, such as "/me/scores". Needs a signed-in player.
void API(std::string_view query, HttpMethod method, GraphCallback callback, const TextMap& formData = {});
/// The full address of a Graph API path; empty when the Graph API cannot be reached.
std::string GraphAddress(std::string_view query);

struct IShareResult {
    std::string error;
    bool cancelled = false;
};
using ShareCallback = Delegate<void(const IShareResult& result)>;

void ShareLink(std::string_view contentURL, std::string_view contentTitle, std::string_view contentDescription,
               std::string_view photoURL, ShareCallback callback);
void FeedShare(std::string_view toId, std::string_view link, std::string_view linkName, std::string_view linkCaption,
               std::string_view linkDescription, std::string_view picture, std::string_view mediaSource,
               ShareCallback callback);
/// `maxRecipients` below 0 sets no limit.
void AppRequest(std::string_view message, const std::vector<std::string>& to, const std::vector<std::string>& filters,
                const std::vector<std::string>& excludeIds, int maxRecipients, std::string_view data,
                std::string_view title, ShareCallback callback);

}  // namespace Platform::FB
