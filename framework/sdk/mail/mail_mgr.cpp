/*
 * Builds a feedback mail and an SMTP client from MailConfig and sends the mail asynchronously. The
 * settings are checked first, then the chosen client type gives the host, and port, account and
 * encryption are added to it. The outcome arrives in OnMailSendComplete, which logs it and, on
 * success alone, calls sentCallback.
 */
#include "framework/sdk/mail/mail_mgr.h"

#include <fmt/format.h>

#include "framework/core/log/log.h"
#include "framework/sdk/mail/mail_config.h"
#include "platform/base/text/text.h"
#include "platform/host/host.h"

namespace Torvik {

void MailMgr::SendFeedbackMail(std::string_view name, std::string_view addr, std::string_view content,
                               std::string_view attachmentPath) {
    // Has to come first: the getters below throw when the asset is missing.
    if (!IsMailConfValid()) return;

    const std::string displayName = "Feedback from " + Host::appName();
    MailMessage mail{.from = MailConfig::mailSender(),
                     .displayName = displayName,
                     .to = MailConfig::mailReceiver(),
                     .subject = displayName,
                     .body = fmt::format("Name: {}\nEmail: {}\n\nFeedback\n\n{}", name, addr, content)};
    if (!attachmentPath.empty()) mail.attachments.emplace_back(attachmentPath);

    // A client without a host reports that as its error.
    SmtpClient client = GetSmtpClient().value_or(SmtpClient());
    client.port = MailConfig::smtpPort();
    client.userName = MailConfig::mailSender();
    client.password = MailConfig::mailPWD();
    client.enableSsl = MailConfig::enableSSL();
    client.SendAsync(std::move(mail), {this, &MailMgr::OnMailSendComplete});
}

bool MailMgr::IsMailConfValid() {
    // The order matters: TryS is tested first, and && stops there on null, before a getter could
    // throw. A value of spaces alone counts as missing.
    const bool valid = MailConfig::TryS() && !IsInputInvalid(MailConfig::mailSender()) &&
                       !IsInputInvalid(MailConfig::mailPWD()) && !IsInputInvalid(MailConfig::mailReceiver());
    if (!valid) Log::e("MailConfig info missing.");
    return valid;
}

bool MailMgr::IsInputInvalid(std::string_view input) {
    return Text::Trim(input).empty();
}

std::optional<SmtpClient> MailMgr::GetSmtpClient() {
    switch (MailConfig::mailClient()) {
        using enum MailConfig::MailClientType;
        case HOTMAIL: return SmtpClient{.host = MailConfig::hotmailSmtp()};
        case GMAIL: return SmtpClient{.host = MailConfig::gmailSmtp()};
        case CUSTOM: return SmtpClient{.host = MailConfig::customSmtp()};
    }
    // Reached when the stored type is none of the three, such as a number outside the enum.
    return std::nullopt;
}

void MailMgr::OnMailSendComplete(const MailResult& result) const {
    // Tested before the error, so a cancelled mail is logged as information even if it carries an
    // error text.
    if (result.cancelled) return Log::i("Mail sending was cancelled");
    if (!result.error.empty()) return Log::e("Mail Error: {0}", result.error);
    Log::i("Mail sent!");
    sentCallback();
}

}  // namespace Torvik
