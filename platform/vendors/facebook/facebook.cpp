/*
 * Plays the part of a social SDK from a script: requests are journalled at once, and their results
 * come later through Answer on the main thread. The shared state is SdkState, whose token decides
 * who is signed in. Init and the logins fill the token through Grant, LogOut clears it, and API
 * refuses to reply without it. Graph replies are looked up by ScriptedReply, while the share calls
 * all run through Dialog, which has just an outcome and no content.
 */
#include "platform/vendors/facebook/facebook.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/core/run_local.h"
#include "platform/base/files/files.h"
#include "platform/base/values/value_json.h"
#include "platform/host/stand_in.h"

namespace Platform::FB {
namespace {

constexpr StandIn kService("facebook");
constexpr std::string_view kReadPermission = "public_profile";

// A token that is present is what being signed in means; there is no separate flag. isInitialized
// is independent of it, and none of the calls here check it before they run.
struct SdkState {
    bool isInitialized = false;
    std::optional<AccessToken> token;
};

SdkState& state() {
    return RunLocal<SdkState>();
}

// The texts are first copied into Values, as a list in the journal's arguments is built from
// Values.
Args TextList(const std::vector<std::string>& texts) {
    std::vector<Value> values(texts.begin(), texts.end());
    return Args(std::move(values));
}

/// The permissions that a signed-in player holds after granting what was asked, less what the script declines.
AccessToken Grant(const std::vector<std::string>& asked) {
    // A present token is extended, so its user id and earlier permissions survive another login;
    // the scripted user is used just for a first sign-in.
    AccessToken token = state().token.value_or(AccessToken{kService.Setting<std::string>("user", "local"), {}});
    const auto declined = kService.Setting<std::vector<std::string>>("declined");
    for (const std::string& permission : asked) {
        // With "public_profile" held, "publish_actions" and "email" asked and "publish_actions"
        // declined, the result is "public_profile" and "email". Declining blocks new permissions
        // but takes none away that are already held. The search runs over the growing list, so a
        // permission asked for twice is added once.
        const bool refused = std::ranges::find(declined, permission) != declined.end();
        const bool held = std::ranges::find(token.permissions, permission) != token.permissions.end();
        if (!refused && !held) token.permissions.push_back(permission);
    }
    return token;
}

// The lambda captures copies, since the caller's list may be gone when the answer comes. Declined
// permissions are no error: the login succeeds, and the caller has to read the token to learn what
// was granted.
void LogIn(std::string_view call, const std::vector<std::string>& permissions, LoginCallback callback) {
    kService.Record(call, {{"permissions", TextList(permissions)}});
    kService.Answer(call, AnswerThread::Main, [permissions, callback](bool succeeded) {
        ILoginResult result;
        if (succeeded) {
            // The token is stored before the callback runs, so the callback can already rely on
            // CurrentAccessToken. On failure it is left untouched.
            state().token = Grant(permissions);
        } else {
            result.error = "The login failed.";
        }
        callback(result);
    });
}

// Both ways of failing, a file that is absent and one whose reading throws a runtime_error, become
// an error text, so the callback in API still gets its result.
IGraphResult ReadPicture(const std::string& file) {
    try {
        if (std::optional<std::string> bytes = ReadFile(file)) return {.rawResult = std::move(*bytes)};
        return {.error = fmt::format("The picture {} cannot be read: there is none.", file)};
    } catch (const std::runtime_error& error) {
        return {.error = fmt::format("The picture cannot be read. {}", error.what())};
    }
}

/// The scripted reply to a query: by the whole query, else by its path. A post that the script leaves out succeeds.
IGraphResult ScriptedReply(std::string_view query, HttpMethod method) {
    // If "graph" is absent or not an object, replies is empty and the lookup falls through to the
    // defaults at the end.
    const std::optional<ValueMap> replies = kService.SettingValue("graph").TryAs<ValueMap>();
    // Without a '?', find returns npos and substr keeps the whole query. "/me/scores?limit=5"
    // gives "/me/scores".
    const std::string_view path = query.substr(0, query.find('?'));
    // The order matters: the exact query wins over the bare path, so a script can answer one
    // particular query differently from the rest of its path.
    for (const std::string_view key : {query, path}) {
        const Value* reply = replies ? replies->Find(key) : nullptr;
        if (!reply) continue;
        if (std::optional<std::string> text = reply->TryAs<std::string>()) return {.rawResult = std::move(*text)};
        const std::optional<ValueMap> file = reply->TryAs<ValueMap>();
        // An object is taken for a file reference as soon as it has the key "file", so a scripted
        // JSON reply with such a key at its top level has to be written as a text.
        if (file && file->Contains("file")) {
            return ReadPicture(file->At("file").ToText());
        }
        return {.rawResult = DumpValue(*reply)};
    }
    if (method == HttpMethod::POST) return {.rawResult = R"({"success":true})"};
    return {.error = "Unknown path components: " + std::string(path)};
}

// Shared by the share calls. The arguments serve the journal alone; success is a result with an
// empty error, and `cancelled` stays false either way.
void Dialog(std::string_view call, const ValueMap& args, ShareCallback callback) {
    kService.Record(call, args);
    kService.Answer(call, AnswerThread::Main, [callback](bool succeeded) {
        callback(succeeded ? IShareResult{} : IShareResult{.error = "The dialog failed."});
    });
}

}  // namespace

EnumMembers MembersOf(HttpMethod) {
    // Static, so the table outlives the call that returns it.
    static constexpr EnumMember kMembers[] = {{HttpMethod::GET, "GET"}, {HttpMethod::POST, "POST"}};
    return kMembers;
}

// The scripted sign-in happens just on the first successful Init. After a LogOut, a further Init
// therefore does not sign the player in again, though its callback still runs. As the callback
// gets no outcome, callers ask IsInitialized.
void Init(Action onInitComplete) {
    kService.Record("Init");
    kService.Answer("Init", AnswerThread::Main, [onInitComplete](bool succeeded) {
        SdkState& sdk = state();
        if (succeeded && !sdk.isInitialized) {
            sdk.isInitialized = true;
            // Goes through Grant like a login, so a script that declines the read permission
            // yields a signed-in player without it.
            if (kService.Setting<bool>("signedIn")) sdk.token = Grant({std::string(kReadPermission)});
        }
        onInitComplete();
    });
}

bool IsInitialized() {
    return state().isInitialized;
}

void ActivateApp() {
    kService.Record("ActivateApp");
}

void LogAppEvent(std::string_view logEvent, float valueToSum, const ValueMap& parameters) {
    kService.Record("LogAppEvent", {{"event", logEvent}, {"value", valueToSum}, {"parameters", parameters}});
}

void LogPurchase(float amount, std::string_view currency, const ValueMap& parameters) {
    kService.Record("LogPurchase", {{"amount", amount}, {"currency", currency}, {"parameters", parameters}});
}

bool IsLoggedIn() {
    return state().token.has_value();
}

std::optional<AccessToken> CurrentAccessToken() {
    return state().token;
}

void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    LogIn("LogInWithReadPermissions", permissions, std::move(callback));
}

void LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    LogIn("LogInWithPublishPermissions", permissions, std::move(callback));
}

// Takes effect at once, with no answer to wait for. API requests still pending will then find no
// token.
void LogOut() {
    kService.Record("LogOut");
    state().token.reset();
}

void API(std::string_view query, HttpMethod method, GraphCallback callback, const TextMap& formData) {
    kService.Record("API", {{"query", query}, {"method", EnumName(method)}, {"formData", formData.values()}});
    // The query is copied into a string because the view may no longer be valid when the answer
    // comes.
    kService.Answer("API", AnswerThread::Main, [query = std::string(query), method, callback](bool succeeded) {
        if (!succeeded) return callback({.error = "The request failed."});
        // Sign-in is checked when the answer comes, not when the request is made: a login
        // completed in between lets the request through, and a LogOut in between makes it fail.
        if (!IsLoggedIn()) return callback({.error = "An active access token must be used."});
        callback(ScriptedReply(query, method));
    });
}

// The query is appended with no separator, so the setting should not end in a slash when queries
// begin with one. An empty setting gives an empty text rather than a bare path.
std::string GraphAddress(std::string_view query) {
    const auto address = kService.Setting<std::string>("graphAddress");
    return address.empty() ? std::string() : address + std::string(query);
}

void ShareLink(std::string_view contentURL, std::string_view contentTitle, std::string_view contentDescription,
               std::string_view photoURL, ShareCallback callback) {
    Dialog("ShareLink",
           {{"contentURL", contentURL},
            {"contentTitle", contentTitle},
            {"contentDescription", contentDescription},
            {"photoURL", photoURL}},
           std::move(callback));
}

void FeedShare(std::string_view toId, std::string_view link, std::string_view linkName, std::string_view linkCaption,
               std::string_view linkDescription, std::string_view picture, std::string_view mediaSource,
               ShareCallback callback) {
    Dialog("FeedShare",
           {{"toId", toId},
            {"link", link},
            {"linkName", linkName},
            {"linkCaption", linkCaption},
            {"linkDescription", linkDescription},
            {"picture", picture},
            {"mediaSource", mediaSource}},
           std::move(callback));
}

// The limit is journalled as given, so -1 appears as -1.
void AppRequest(std::string_view message, const std::vector<std::string>& to, const std::vector<std::string>& filters,
                const std::vector<std::string>& excludeIds, int maxRecipients, std::string_view data,
                std::string_view title, ShareCallback callback) {
    Dialog("AppRequest",
           {{"message", message},
            {"to", TextList(to)},
            {"filters", TextList(filters)},
            {"excludeIds", TextList(excludeIds)},
            {"maxRecipients", maxRecipients},
            {"data", data},
            {"title", title}},
           std::move(callback));
}

}  // namespace Platform::FB
