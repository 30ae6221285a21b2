#include "platform/host/permissions.h"

#include <mutex>
#include <set>

#include "platform/base/core/run_local.h"
#include "platform/host/stand_in.h"

namespace Platform::Permissions {
namespace {

struct Grants {
    std::mutex mutex;
    std::set<std::string, std::less<>> names;
};

std::string ScriptedAnswer(std::string_view permission) {
    const ValueMap answers = kHostService.SettingValue("permissions").TryAs<ValueMap>().value_or(ValueMap());
    const Value* answer = answers.Find(answers.Contains(permission) ? permission : "*");
    return answer ? answer->ToText() : "granted";
}

void Grant(const std::string& permission) {
    Grants& grants = RunLocal<Grants>();
    const std::lock_guard lock(grants.mutex);
    grants.names.insert(permission);
}

void Deliver(const std::string& permission, std::string_view answer, const Callbacks& callbacks) {
    if (answer == "granted") {
        Grant(permission);
        callbacks.granted(permission);
    } else if (answer == "deniedAndDontAskAgain") {
        callbacks.deniedAndDontAskAgain(permission);
    } else {
        callbacks.denied(permission);
    }
}

}  // namespace

bool IsGranted(std::string_view permission) {
    Grants& grants = RunLocal<Grants>();
    const std::lock_guard lock(grants.mutex);
    return grants.names.contains(permission);
}

void Request(std::vector<std::string> permissions, Callbacks callbacks) {
    kHostService.Record("RequestPermissions", {{"permissions", permissions}});
    kHostService.Answer("RequestPermissions", AnswerThread::Service,
                        [names = std::move(permissions), callbacks = std::move(callbacks)](bool succeeded) {
                            for (const std::string& name : names) {
                                Deliver(name, succeeded ? ScriptedAnswer(name) : "denied", callbacks);
                            }
                        });
}

}  // namespace Platform::Permissions
