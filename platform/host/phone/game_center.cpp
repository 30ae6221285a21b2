#include "platform/host/phone/game_center.h"

#include "platform/base/core/run_local.h"
#include "platform/host/stand_in.h"

namespace Platform::GameCenter {
namespace {

struct LocalPlayer {
    bool authenticated = false;
};

void Ask(std::string_view call, const ValueMap& args, Completion completion) {
    kHostService.Record(call, args);
    kHostService.Answer(call, AnswerThread::Main, std::move(completion));
}

}  // namespace

bool hasLocalPlayer() {
    return kHostService.Setting("gameCenter", true);
}

bool isAuthenticated() {
    return RunLocal<LocalPlayer>().authenticated;
}

void Authenticate(Completion completion) {
    Ask("Authenticate", {}, [completion = std::move(completion)](bool succeeded) {
        RunLocal<LocalPlayer>().authenticated = succeeded;
        completion(succeeded);
    });
}

void ShowLeaderboardUI() {
    kHostService.Record("ShowLeaderboardUI");
}

void ShowAchievementsUI() {
    kHostService.Record("ShowAchievementsUI");
}

void ReportScore(std::int64_t score, std::string_view leaderboardId, Completion completion) {
    Ask("ReportScore", {{"score", score}, {"leaderboard", leaderboardId}}, std::move(completion));
}

void ReportProgress(std::string_view achievementId, double progress, Completion completion) {
    Ask("ReportProgress", {{"achievement", achievementId}, {"progress", progress}}, std::move(completion));
}

}  // namespace Platform::GameCenter
