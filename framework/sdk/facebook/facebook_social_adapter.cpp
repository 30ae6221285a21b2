/*
 * Turns Facebook SDK calls and their later answers into a sign-in state, player records and
 * events. A finished start or login sets m_SocialState, which gates the refresh, photo and score
 * calls. Friend and score lists are fetched through commands that allow one run at a time; their
 * replies are parsed as JSON and stored in m_Mgr before the event goes out. The dialogs need just
 * an initialized SDK and answer through the caller's callback instead of an event.
 */
#include "framework/sdk/facebook/facebook_social_adapter.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include <nlohmann/json.hpp>

#include "framework/core/event/engine_event_id.h"
#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/res/res_factory.h"
#include "framework/sdk/facebook/fb_photo_res.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/sdk/sdk_ui.h"
#include "framework/ui/manager/ui_mgr.h"
#include "platform/base/maths/maths.h"
#include "platform/base/text/format.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/render/texture/texture.h"

namespace Torvik {
namespace FB = Platform::FB;
namespace {

constexpr std::string_view kPublishActions = "publish_actions";

/// The reply as a JSON object; none if it is anything else.
std::optional<Json> ParseReply(std::string_view raw) {
    try {
        // ParseJson reports bad text by throwing DataError. The catch turns that into an empty
        // result, so a malformed reply does not escape into the SDK's callback.
        Json reply = ParseJson(raw);
        if (reply.is_object()) return reply;
    } catch (const DataError&) {
    }
    return std::nullopt;
}

/// A missing member, or one that is no text, reads as "".
std::string TextMember(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The list under "data"; null if there is none.
const Json* DataList(const Json& reply) {
    const auto found = reply.find("data");
    // Points into `reply`, so the caller must keep the parsed reply alive for as long as it walks
    // the list.
    return found != reply.end() && found->is_array() ? &*found : nullptr;
}

std::string FullName(const Json& user) {
    return TextMember(user, "first_name") + TextMember(user, "last_name");
}

}  // namespace

const std::vector<std::string> FacebookSocialAdapter::readPermissions{"public_profile"};
const std::vector<std::string> FacebookSocialAdapter::publishPermissions{std::string(kPublishActions)};

// A command that is refused here returns at once and sends no event, so a caller must not wait for
// one.
bool FacebookSocialAdapter::FBCommand::isExecuteAble() const {
    return FB::IsInitialized() && m_State == ExecuteState::Idle;
}

void FacebookSocialAdapter::FBCommand::OnExecuteBegin() {
    // Counts the runs that were started; refused ones do not get this far.
    ++m_ExecuteTime;
    m_State = ExecuteState::Execute;
}

// The order at the answer matters. The command is idle again first, so a listener may start the
// next run from within the event. The reply is stored second, so that listeners already find the
// new data when the event reaches them. On an error `onReply` is skipped and the event carries
// false.
void FacebookSocialAdapter::FBCommand::Query(const std::string& query, FB::GraphCallback onReply, EnumValue event) {
    if (!isExecuteAble()) return;
    OnExecuteBegin();
    FB::API(query, FB::HttpMethod::GET, [this, onReply, event](const FB::IGraphResult& result) {
        OnExecuteFinish();
        const bool ok = result.error.empty();
        if (ok) onReply(result);
        EventSystem::S().Send(event, ok);
    });
}

void FacebookSocialAdapter::FBLoginCommand::Execute(bool publishPermissions) {
    if (!isExecuteAble()) return;
    OnExecuteBegin();
    const FB::LoginCallback done = [this, publishPermissions](const FB::ILoginResult& result) {
        OnLoginFinish(publishPermissions, result);
    };
    // The parameter hides the static list of the same name, which is why that list is written with
    // its class name below.
    if (publishPermissions) {
        FB::LogInWithPublishPermissions(FacebookSocialAdapter::publishPermissions, done);
    } else {
        FB::LogInWithReadPermissions(readPermissions, done);
    }
}

// Judges the login by what the SDK and its token say now, not by the result alone, which serves
// just for the error text. Example: a publish login is refused by a player who has a session with
// read permission. IsLoggedIn is true but havePublishActions is false, so `ok` is false and the
// event says so. If the adapter still stood at Init, it moves up to Logined all the same.
void FacebookSocialAdapter::FBLoginCommand::OnLoginFinish(bool publish, const FB::ILoginResult& result) {
    OnExecuteFinish();
    // A player who refuses the publish permission stays signed in from before: that is no publish login.
    const bool ok = FB::IsLoggedIn() && (!publish || havePublishActions());
    if (ok) {
        publish ? m_Adapter.OnLoginWithPublishPermission() : m_Adapter.OnLoginWithReadPermissions();
    } else {
        // Signed in all the same, with read permission.
        if (FB::IsLoggedIn() && !m_Adapter.isLoggedIn()) m_Adapter.OnLoginWithReadPermissions();
        if (!result.error.empty()) Log::e(result.error);
        Log::e(publish ? "#Facebook Not Logged In with public permission." : "#Facebook Not Logged In");
    }
    EventSystem::S().Send(SDKEventID::OnFBLoginEvent, ok);
}

void FacebookSocialAdapter::FBRefreshFriendsCommand::Execute() {
    Query("/me/friends?fields=first_name,last_name", {&m_Adapter, &FacebookSocialAdapter::OnRefreshFriendsCallback},
          SDKEventID::OnFBRefreshFriendEvent);
}

void FacebookSocialAdapter::FBRefreshRankScoreCommand::Execute(int limit) {
    // A limit of 20 gives "/app/scores?fields=score,user.limit(20)".
    Query(Format("/app/scores?fields=score,user.limit({0})", limit),
          {&m_Adapter, &FacebookSocialAdapter::OnRefreshScoreCallBack}, SDKEventID::OnFBRefreshRankScoreEvent);
}

void FacebookSocialAdapter::FBRefreshSelfScoreCommand::Execute() {
    Query("/me/scores", {&m_Adapter, &FacebookSocialAdapter::OnRefreshScoreCallBack},
          SDKEventID::OnFBRefreshSelfScoreEvent);
}

void FacebookSocialAdapter::Init() {
    InitFBSDK();
    EventSystem::S().Register(EngineEventID::OnApplicationPauseChange,
                              {this, &FacebookSocialAdapter::OnApplicationPauseChange});
    // Ties the photo prefix to a creator, so that the resource factory can build an FBPhotoRes for
    // such a name.
    ResFactory::RegisterResCreate(std::string(FBPhotoRes::PREFIX_KEY), &ResFactory::Allocate<FBPhotoRes>);
}

void FacebookSocialAdapter::InitFBSDK() {
    // The SDK is started once. When it is already up, the completion step runs directly, so a
    // resume still reports the activation through ActivateApp.
    if (FB::IsInitialized()) return OnInitComplateDelegate();
    Log::i("Init[Facebook Socail adapter]");
    FB::Init({this, &FacebookSocialAdapter::OnInitComplateDelegate});
}

void FacebookSocialAdapter::OnInitComplateDelegate() {
    if (FB::IsInitialized()) {
        m_SocialState = SocialState::Init;
        FB::ActivateApp();
    } else {
        m_SocialState = SocialState::Error;
        Log::e("FaceBook SDK Init Failed");
    }
    // Comes last so that it overrides the Init set above: a session that the SDK already holds
    // counts as signed in without a new login.
    if (FB::IsLoggedIn()) m_SocialState = SocialState::Logined;
}

void FacebookSocialAdapter::OnApplicationPauseChange(int /*key*/, const Args& args) {
    // The argument is true when the application pauses, so just the resume gets through. It also
    // gives a failed start another try.
    if (!args[0].As<bool>()) InitFBSDK();
}

bool FacebookSocialAdapter::havePublishActions() {
    const std::optional<FB::AccessToken> token = FB::CurrentAccessToken();
    // Reads the permissions of the current token instead of m_SocialState. Without a token the
    // answer is false, and the list is not touched.
    return FB::IsLoggedIn() && token &&
           std::ranges::find(token->permissions, kPublishActions) != token->permissions.end();
}

void FacebookSocialAdapter::PromptForLogin() {
    // The states compare by value, so a player at PublishPermission (64) is not asked again for
    // the lower Logined (16).
    if (m_SocialState < SocialState::Logined) m_LoginCommand.Execute(false);
}

void FacebookSocialAdapter::PromptForPublishLogin() {
    // A player at Logined (16) is below PublishPermission (64), so a read login can still be
    // raised to a publish login.
    if (m_SocialState < SocialState::PublishPermission) m_LoginCommand.Execute(true);
}

// The state drops and the records are cleared before the event, so its listeners see a signed-out
// adapter without the old player's data. The two time records are reset together with the data
// they belong to.
void FacebookSocialAdapter::LogOutSocialPlatform() {
    if (!FB::IsInitialized() || !isLoggedIn()) return;
    m_SocialState = SocialState::Init;
    FB::LogOut();
    m_Mgr.ClearAllData();
    m_RankDataTimeRecorder.Reset();
    m_FriendsDataTimeRecorder.Reset();
    EventSystem::S().Send(SDKEventID::OnFBLogoutEvent);
}

void FacebookSocialAdapter::OnLoginWithReadPermissions() {
    // Must be set before the refresh, which returns at once while the state is below Logined. The
    // publish variant below keeps the same order.
    m_SocialState = SocialState::Logined;
    RefreshPlayerInfo(selfUserID());
}

void FacebookSocialAdapter::OnLoginWithPublishPermission() {
    m_SocialState = SocialState::PublishPermission;
    RefreshPlayerInfo(selfUserID());
}

void FacebookSocialAdapter::RefreshPlayerInfo(const std::string& userID) {
    if (!isLoggedIn()) return;
    // The id is captured by value because the answer arrives after this method has returned. The
    // request does not go through a command, so requests for several players can be under way
    // together; the event carries the id to tell them apart. A reply that is no JSON object is
    // reported as false, like an error.
    FB::API(Format("/{0}?fields=first_name,last_name", userID), FB::HttpMethod::GET,
            [this, userID](const FB::IGraphResult& result) {
                const std::optional<Json> reply = result.error.empty() ? ParseReply(result.rawResult) : std::nullopt;
                if (reply) m_Mgr.GetUserBase(userID, true)->userName = FullName(*reply);
                EventSystem::S().Send(SDKEventID::OnFBRefreshPlayerInfoEvent, userID, reply.has_value());
            });
}

void FacebookSocialAdapter::RefreshFriends() {
    if (isLoggedIn()) m_RefreshFriendsCommand.Execute();
}

void FacebookSocialAdapter::RefreshSelfScore() {
    if (isLoggedIn()) m_RefreshSelfScoreCommand.Execute();
}

void FacebookSocialAdapter::RefreshRankScore(int limit) {
    if (isLoggedIn()) m_RefreshRankScoreCommand.Execute(limit);
}

void FacebookSocialAdapter::OnRefreshFriendsCallback(const FB::IGraphResult& result) {
    const std::optional<Json> reply = ParseReply(result.rawResult);
    const Json* friends = reply ? DataList(*reply) : nullptr;
    if (!friends) return;
    // Recorded once a list has really arrived, so an unreadable reply does not count as a refresh.
    m_FriendsDataTimeRecorder.RecordRefreshTime();
    for (const Json& user : *friends | std::views::reverse) {
        // An entry that is no object, or has no id, gives "" and is skipped; the others are still
        // taken.
        const std::string id = user.is_object() ? TextMember(user, "id") : std::string();
        if (!id.empty()) m_Mgr.GetUserBase(id, true)->userName = FullName(user);
    }
}

void FacebookSocialAdapter::OnRefreshScoreCallBack(const FB::IGraphResult& result) {
    const std::optional<Json> reply = ParseReply(result.rawResult);
    const Json* scores = reply ? DataList(*reply) : nullptr;
    if (!scores) return;
    m_RankDataTimeRecorder.RecordRefreshTime();
    for (const Json& entry : *scores | std::views::reverse) {
        // The order of the tests matters: on a const JSON object, operator[] with a missing key is
        // undefined, so contains must come first. A bad entry is passed over without losing the
        // rest of the list.
        if (!entry.is_object() || !entry.contains("user") || !entry["user"].is_object()) continue;
        const auto score = entry.find("score");
        const Json& user = entry["user"];
        const std::string id = TextMember(user, "id");
        if (id.empty() || score == entry.end() || !score->is_number()) continue;
        FacebookUserInfo* record = m_Mgr.GetUserBase(id, true);
        // Read as a double first, so a score with a fraction or beyond the range of int is
        // accepted too and is narrowed in one place.
        record->gameSocre = SaturatingCast<int>(score->get<double>());
        record->userName = TextMember(user, "name");
    }
    // Done once after the loop, when all the scores are in, rather than for each entry.
    m_Mgr.RebuildGamerUserInfoList();
}

void FacebookSocialAdapter::RetrieveProfilePhoto() {
    if (isLoggedIn()) FB::API("/me/picture", FB::HttpMethod::GET, {this, &FacebookSocialAdapter::ProfilePhotoCallback});
}

// All three outcomes send the same event. Just the success carries a texture as a second argument,
// so a listener must look at the flag before it reads that one.
void FacebookSocialAdapter::ProfilePhotoCallback(const FB::IGraphResult& result) {
    if (!result.error.empty()) {
        Log::e("Retrieve Profile Photo Error" + result.error);
        EventSystem::S().Send(SDKEventID::OnFBRetrievePhoto, false);
    } else if (AssetPtr<Texture> photo = Texture::Decode(result.rawResult)) {
        EventSystem::S().Send(SDKEventID::OnFBRetrievePhoto, true, std::move(photo));
    } else {
        Log::e("Retrieve Profile Photo Null");
        EventSystem::S().Send(SDKEventID::OnFBRetrievePhoto, false);
    }
}

void FacebookSocialAdapter::PostScore(int score) {
    if (!isLoggedIn()) return;
    if (FacebookUserInfo* self = selfUserInfo()) {
        // With 120 on record, a 100 ends here without an event, while 120 and 150 go on; an equal
        // score can thus be posted again. A player without a record skips this comparison and goes
        // straight to the permission test.
        if (score < self->gameSocre) return;
        self->gameSocre = score;
        // The ranking changes at once, without waiting for the answer from Facebook.
        m_Mgr.SortGamerUserInfo();
    }
    // Posting needs the publish permission on the token. Without it no request is made, but the
    // event still tells listeners that the post did not happen.
    if (!havePublishActions()) {
        EventSystem::S().Send(SDKEventID::OnFBPostScoreEvent, false);
        return;
    }
    FB::API("/me/scores", FB::HttpMethod::POST, {this, &FacebookSocialAdapter::OnPostScoreCallback},
            {{"score", std::to_string(score)}});
}

void FacebookSocialAdapter::OnPostScoreCallback(const FB::IGraphResult& result) {
    if (!result.error.empty()) Log::e("The Post Score Error" + result.error);
    EventSystem::S().Send(SDKEventID::OnFBPostScoreEvent, result.error.empty());
}

namespace {

/// The callback of a dialog, told whether it ended without an error; the error goes to the log after `context`.
FB::ShareCallback DialogEnd(std::string_view context, FacebookSocialAdapter::DialogCallback callback) {
    // `context` is captured as a view and read when the dialog ends, so it must outlive the
    // dialog. The callers pass string literals, which last for the whole run; a temporary string
    // would dangle.
    return [context, callback](const FB::IShareResult& result) {
        if (!result.error.empty()) Log::e(std::string(context) + result.error);
        if (callback) callback(result.error.empty());
    };
}

/// False, and the callback told so, while the SDK is not ready.
bool DialogPossible(const FacebookSocialAdapter::DialogCallback& callback) {
    if (FB::IsInitialized()) return true;
    if (callback) callback(false);
    return false;
}

}  // namespace

void FacebookSocialAdapter::ShareLink(std::string_view contentURL, std::string_view contentTitle,
                                      std::string_view contentDescription, std::string_view photoURL,
                                      DialogCallback callback) {
    // Must come before the callback is moved into DialogEnd, since a refusal is reported through
    // that same callback.
    if (!DialogPossible(callback)) return;
    FB::ShareLink(contentURL, contentTitle, contentDescription, photoURL,
                  DialogEnd("Share Context 2 FB Error:", std::move(callback)));
}

void FacebookSocialAdapter::FeedShare(std::string_view toId, std::string_view link, std::string_view linkName,
                                      std::string_view linkCaption, std::string_view linkDescription,
                                      std::string_view picture, std::string_view mediaSource, DialogCallback callback) {
    if (!DialogPossible(callback)) return;
    FB::FeedShare(toId, link, linkName, linkCaption, linkDescription, picture, mediaSource,
                  DialogEnd("FeedShare Context 2 FB Error:", std::move(callback)));
}

void FacebookSocialAdapter::RequestFriends(std::string_view message, std::string_view title, std::string_view data,
                                           DialogCallback callBack) {
    if (!DialogPossible(callBack)) return;
    // AppRequest takes the data before the title, the reverse of this method's own order.
    FB::AppRequest(message, {}, {}, {}, -1, data, title, DialogEnd("RequestFriends2 FB Error:", std::move(callBack)));
}

void FBHelper::Login() {
    // A player at Logined still gets the login panel, since the publish permission is what counts
    // here; Logout uses the same measure.
    if (FacebookSocialAdapter::S().socialState() != SocialState::PublishPermission)
        UIMgr::S().OpenTopPanel(SDKUI::FBLoginPanel);
}

void FBHelper::Logout() {
    if (FacebookSocialAdapter::S().socialState() == SocialState::PublishPermission)
        UIMgr::S().OpenTopPanel(SDKUI::FBLogoutPanel);
}

}  // namespace Torvik
