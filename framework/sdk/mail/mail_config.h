#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

/// The account that feedback is sent from, and where it goes. The static getters throw NullReference without the asset.
class MailConfig final : public Asset {
public:
    enum class MailClientType { HOTMAIL, GMAIL, CUSTOM };

    static constexpr std::string_view MAIL_CONFIG_PATH = "Resources/Config/MailConfig";

    /// Throws NullReference where TryS gives null.
    static MailConfig& S() { return *TryS(); }
    /// The one that is held, else LoadInstance.
    static Ref<MailConfig> TryS();
    /// Null, with an error, if there is no such asset.
    static Ref<MailConfig> LoadInstance();

    /// Also the user name on the server.
    static const std::string& mailSender() { return S().m_MailSender; }
    static const std::string& mailPWD() { return S().m_MailPWD; }
    static const std::string& mailReceiver() { return S().m_MailReceiver; }
    static bool enableSSL() { return S().m_EnableSSL; }
    static int smtpPort() { return S().m_SmtpPort; }
    static MailClientType mailClient() { return S().m_MailClient; }
    // The host of each type of client.
    static const std::string& hotmailSmtp() { return S().m_HotmailSmtp; }
    static const std::string& gmailSmtp() { return S().m_GmailSmtp; }
    static const std::string& customSmtp() { return S().m_CustomSmtp; }

    void Describe(Fields& fields) override;

private:
    std::string m_MailSender;
    std::string m_MailPWD;
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::HOTMAIL;
    std::string m_HotmailSmtp;
    std::string m_GmailSmtp;
    std::string m_CustomSmtp;
};

EnumMembers MembersOf(MailConfig::MailClientType);

}  // namespace Torvik
