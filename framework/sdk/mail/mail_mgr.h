#pragma once

#include <optional>
#include <string_view>

#include "framework/core/singleton/singleton.h"
#include "platform/net/smtp_client.h"

namespace Torvik {

/// Sends a player's feedback as a mail, as MailConfig says. A failure is logged, and nothing is retried.
class MailMgr final : public TSingleton<MailMgr> {
public:
    /// The player's `name` and `addr` only go into the body. An empty path attaches nothing.
    void SendFeedbackMail(std::string_view name, std::string_view addr, std::string_view content,
                          std::string_view attachmentPath = {});

    /// False, with an error, unless there is a sender, a password and a receiver.
    [[nodiscard]] static bool IsMailConfValid();
    /// Whether it is blank.
    [[nodiscard]] static bool IsInputInvalid(std::string_view input);
    /// With the host alone filled in. Nothing for an unknown type of client.
    [[nodiscard]] static std::optional<SmtpClient> GetSmtpClient();

    void OnMailSendComplete(const MailResult& result) const;

    /// Called after each mail that the server has taken.
    Action sentCallback;
};

}  // namespace Torvik
