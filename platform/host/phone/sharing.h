#pragma once

#include <string_view>

/// The stand-in for the phone's share sheet and for the host's helpers that reach other apps. Each call goes to the
/// journal, and none has an answer.
namespace Platform::Sharing {

/// Lets the player choose the app that gets a plain text.
void OpenShareSheet(std::string_view chooserTitle, std::string_view subject, std::string_view text);
/// Straight to the app with that package id.
void ShareText(std::string_view title, std::string_view text, std::string_view package);
void SharePicture(std::string_view title, std::string_view path);
void OpenMarket(std::string_view appId);

}  // namespace Platform::Sharing
