#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/core/delegate.h"

/// The stand-in for Game Center. It is used, and answers, on the main thread.
namespace Platform::GameCenter {

using Completion = Delegate<void(bool succeeded)>;

/// True unless "gameCenter" under "host" in the script is false.
bool hasLocalPlayer();
/// Whether an Authenticate of this run has succeeded.
bool isAuthenticated();
void Authenticate(Completion completion);

void ShowLeaderboardUI();
void ShowAchievementsUI();
void ReportScore(std::int64_t score, std::string_view leaderboardId, Completion completion);
void ReportProgress(std::string_view achievementId, double progress, Completion completion);

}  // namespace Platform::GameCenter
