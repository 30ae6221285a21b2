/*
 * Loads the mail settings asset on first use and holds it in a RunLocal slot that TryS and
 * LoadInstance share.
 */
#include "framework/sdk/mail/mail_config.h"

#include "framework/core/config/project_path_config.h"
#include "framework/core/log/log.h"
#include "platform/base/core/run_local.h"
#include "platform/engine/assets/resources.h"

namespace Torvik {

EnumMembers MembersOf(MailConfig::MailClientType) {
    using enum MailConfig::MailClientType;
    static constexpr EnumMember kMembers[] = {{HOTMAIL, "HOTMAIL"}, {GMAIL, "GMAIL"}, {CUSTOM, "CUSTOM"}};
    return kMembers;
}

Ref<MailConfig> MailConfig::TryS() {
    // A failed load leaves the slot null, so each later call tries again and logs the error again.
    const Ref<MailConfig> held = RunLocal<AssetPtr<MailConfig>>().get();
    return held ? held : LoadInstance();
}

Ref<MailConfig> MailConfig::LoadInstance() {
    AssetPtr<MailConfig>& held = RunLocal<AssetPtr<MailConfig>>();
    // Replaces what was held, even with null when the asset is not found.
    held = Resources::Load<MailConfig>(ProjectPathConfig::ResourcesPath2Path(MAIL_CONFIG_PATH));
    if (!held) Log::e("Not Find Mail Config File.");
    return held.get();
}

void MailConfig::Describe(Fields& fields) {
    fields("m_MailSender", m_MailSender)("m_MailPWD", m_MailPWD)("m_MailReceiver", m_MailReceiver);
    fields("m_EnableSSL", m_EnableSSL)("m_SmtpPort", m_SmtpPort)("m_MailClient", m_MailClient);
    fields("m_HotmailSmtp", m_HotmailSmtp)("m_GmailSmtp", m_GmailSmtp)("m_CustomSmtp", m_CustomSmtp);
}

}  // namespace Torvik
