#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/core/delegate.h"

namespace Platform {

/// All texts are UTF-8. One with a line break in an address, the name or the subject is not sent.
struct MailMessage {
    std::string from;
    std::string displayName;
    std::string to;
    std::string subject;
    /// Plain text, which arrives byte for byte.
    std::string body;
    std::vector<std::filesystem::path> attachments;
};

struct MailResult {
    bool cancelled = false;
    /// Empty if the server has taken the mail. It never holds the password.
    std::string error;
};

class SmtpTransfer;

/// A handle to a mail on its way, for the main thread. Dropping it does not end the sending.
class MailTask {
public:
    explicit MailTask(std::weak_ptr<SmtpTransfer> transfer) : m_Transfer(std::move(transfer)) {}

    /// Unless the outcome is settled already, it will be "cancelled".
    void Cancel();

private:
    std::weak_ptr<SmtpTransfer> m_Transfer;
};

/// A mail server and the account on it.
struct SmtpClient {
    using Callback = Delegate<void(const MailResult& result)>;

    /// `done` is called once, on the main thread, on a later frame; not at all if the run ends first.
    MailTask SendAsync(MailMessage message, Callback done) const;

    std::string host;
    int port = 25;
    /// Without one there is no login. With one, STARTTLS and a trusted certificate come first whatever `enableSsl`
    /// says, and a server that offers no STARTTLS gets neither the password nor the mail.
    std::string userName;
    std::string password;
    /// Demands STARTTLS and a trusted certificate before anything else is said.
    bool enableSsl = true;
    /// Seconds of the system's own time for sending, and again for taking leave.
    double timeout = 100;
};

}  // namespace Platform
