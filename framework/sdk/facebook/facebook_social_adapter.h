/*
 * Holds the Facebook sign-in state, the players' records and the commands that fetch them. Each
 * command keeps its own busy flag, so different queries can overlap while the same one cannot, and
 * reaches the adapter through a reference to store its answer. The order of use is Init, then a
 * login prompt, then the refresh and post calls; a call that comes too early returns without an
 * event. Time recorders tell a caller when the rank and friend data are due for another fetch.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "framework/core/time/time_helper.h"
#include "framework/sdk/facebook/facebook_user_info.h"
#include "platform/vendors/facebook/facebook.h"

namespace Torvik {

/// Compared by value: signed in is Logined or more.
enum class SocialState {
    // The values must keep rising along the sign-in path, because the prompts and isLoggedIn use <
    // and >=. Error (1) and Init (4) both lie below Logined (16), so either counts as signed out.
    UnInit = 0,
    Error = 1,
    Init = 4,
    Logining = 8,
    Logined = 16,
    AskPublishPermissioning = 32,
    // The highest value: it passes the isLoggedIn test as well, since 64 >= 16.
    PublishPermission = 64,
};

/// Signs the player in to Facebook, keeps the players met there with their names and scores, posts the player's score,
/// and opens the share and invitation dialogs. Every result goes out on the global bus, as the events OnFB*.
class FacebookSocialAdapter final : public TSingleton<FacebookSocialAdapter> {
public:
    using DialogCallback = Delegate<void(bool ok)>;

    static const std::vector<std::string> readPermissions;
    static const std::vector<std::string> publishPermissions;

    /// A query that refuses to start while its last run still waits for its answer.
    class FBCommand {
    public:
        enum class ExecuteState { Idle = 0, Execute = 1 };

        // Stores the reference, so a command must not outlive its adapter.
        explicit FBCommand(FacebookSocialAdapter& adapter) : m_Adapter(adapter) {}
        virtual ~FBCommand() = default;

        [[nodiscard]] bool isExecuteAble() const;
        // The number of runs started so far, not a duration.
        [[nodiscard]] int executeTime() const { return m_ExecuteTime; }

    protected:
        // Must be paired with OnExecuteFinish on each path of the answer; a command left in
        // Execute refuses all later runs.
        void OnExecuteBegin();
        void OnExecuteFinish() { m_State = ExecuteState::Idle; }
        /// Sends `query`; at its answer, `onReply` for a reply without an error, and then `event` with whether it had.
        void Query(const std::string& query, Platform::FB::GraphCallback onReply, EnumValue event);

        // Lets a command hand its answer to the adapter's private callbacks, which nested classes
        // may reach.
        FacebookSocialAdapter& m_Adapter;

    private:
        int m_ExecuteTime = 0;
        ExecuteState m_State = ExecuteState::Idle;
    };

    class FBLoginCommand final : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute(bool publishPermissions);

    private:
        void OnLoginFinish(bool publish, const Platform::FB::ILoginResult& result);
    };

    class FBRefreshFriendsCommand final : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute();
    };

    class FBRefreshRankScoreCommand final : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute(int limit);
    };

    class FBRefreshSelfScoreCommand final : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute();
    };

    FacebookSocialAdapter() = default;

    /// Starts the SDK, follows the application's resumes, and lets "FBPhoto:" resources load.
    void Init();
    // Also called on each resume, so it has to cope with an SDK that is already running.
    void InitFBSDK();

    [[nodiscard]] SocialState socialState() const { return m_SocialState; }
    [[nodiscard]] bool isLoggedIn() const { return m_SocialState >= SocialState::Logined; }
    // Tells what the last login or start set, while havePublishActions looks at the token itself.
    [[nodiscard]] bool isPublishLoggedIn() const { return m_SocialState == SocialState::PublishPermission; }
    [[nodiscard]] static bool havePublishActions();
    // False while signed out, even if the data is old, so polling it does not lead to a fetch that
    // would be refused.
    [[nodiscard]] bool isRankDataNeedRefresh() const { return isLoggedIn() && m_RankDataTimeRecorder.needRefresh(); }
    [[nodiscard]] bool isFriendsDataNeedRefresh() const {
        return isLoggedIn() && m_FriendsDataTimeRecorder.needRefresh();
    }
    [[nodiscard]] static std::string selfUserID() { return FacebookUserInfoMgr::userID(); }
    // Can be null when the player has no record, so test it before use, as PostScore does.
    [[nodiscard]] FacebookUserInfo* selfUserInfo() const { return m_Mgr.GetUserBase(selfUserID()); }
    [[nodiscard]] FacebookUserInfoMgr& fbUserInfoMgr() { return m_Mgr; }
    [[nodiscard]] const std::vector<FacebookUserInfo*>& allUserInfoList() const { return m_Mgr.allUserInfoList(); }
    [[nodiscard]] const std::vector<FacebookUserInfo*>& allGamerUserInfoList() const {
        return m_Mgr.gamerUserInfoList();
    }

    void PromptForLogin();
    void PromptForPublishLogin();
    void LogOutSocialPlatform();

    void RefreshSelfPlayerInfo() { RefreshPlayerInfo(selfUserID()); }
    void RefreshPlayerInfo(const std::string& userID);
    void RefreshFriends();
    void RefreshSelfScore();
    // `limit` goes into the query text as it is, without a range check.
    void RefreshRankScore(int limit);
    void RetrieveProfilePhoto();
    // A score below the one on record is dropped without an event.
    void PostScore(int score);

    // The callback may be empty. While the SDK is not ready it is called with false before this
    // returns; otherwise it is called when the dialog ends.
    void ShareLink(std::string_view contentURL, std::string_view contentTitle, std::string_view contentDescription,
                   std::string_view photoURL, DialogCallback callback);
    void FeedShare(std::string_view toId, std::string_view link, std::string_view linkName,
                   std::string_view linkCaption, std::string_view linkDescription, std::string_view picture,
                   std::string_view mediaSource, DialogCallback callback);
    void RequestFriends(std::string_view message, std::string_view title, std::string_view data,
                        DialogCallback callBack);
    void RequestFriends(std::string_view message, DialogCallback callBack) {
        RequestFriends(message, {}, {}, callBack);
    }

private:
    void OnInitComplateDelegate();
    void OnApplicationPauseChange(int key, const Args& args);
    void OnLoginWithReadPermissions();
    void OnLoginWithPublishPermission();
    void OnRefreshFriendsCallback(const Platform::FB::IGraphResult& result);
    void OnRefreshScoreCallBack(const Platform::FB::IGraphResult& result);
    void ProfilePhotoCallback(const Platform::FB::IGraphResult& result);
    void OnPostScoreCallback(const Platform::FB::IGraphResult& result);

    // The commands receive *this while the adapter is still being built and the members below do
    // not exist yet. That works because their constructor just stores the reference; it must not
    // call into the adapter.
    FBRefreshSelfScoreCommand m_RefreshSelfScoreCommand{*this};
    FBRefreshRankScoreCommand m_RefreshRankScoreCommand{*this};
    FBRefreshFriendsCommand m_RefreshFriendsCommand{*this};
    FBLoginCommand m_LoginCommand{*this};
    DataRefreshTimeRecorder m_RankDataTimeRecorder{300};
    DataRefreshTimeRecorder m_FriendsDataTimeRecorder{1200};
    FacebookUserInfoMgr m_Mgr;
    // Changed by the end of a start, by a login and by a logout; the SDK's own session is
    // consulted at those points and not followed in between.
    SocialState m_SocialState = SocialState::UnInit;
};

/// Opens the login and logout panels.
class FBHelper final : public TSingleton<FBHelper> {
public:
    // Judges by the adapter's state, so the adapter should have been started before.
    void Login();
    void Logout();
};

}  // namespace Torvik
