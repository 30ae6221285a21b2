#include "platform/host/phone/install_referrer.h"

#include "platform/host/stand_in.h"

namespace Platform::InstallReferrer {

void Request(Delegate<void(bool isOrganic)> onReceiveRefererResult) {
    constexpr std::string_view kCall = "initInstallReferer";
    kHostService.Record(kCall);
    kHostService.Answer(kCall, AnswerThread::Service, [answer = std::move(onReceiveRefererResult)](bool succeeded) {
        if (succeeded) answer(kHostService.Setting("organicInstall", true));
    });
}

}  // namespace Platform::InstallReferrer
