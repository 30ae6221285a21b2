#include "platform/host/runtime_platform.h"

#include "platform/host/stand_in.h"

namespace Platform {

EnumMembers MembersOf(RuntimePlatform) {
    using enum RuntimePlatform;
    static constexpr EnumMember kMembers[] = {
        {Android, "Android"}, {IPhone, "IPhone"}, {MacOS, "MacOS"}, {TvOS, "TvOS"}};
    return kMembers;
}

RuntimePlatform Host::runtimePlatform() {
    return kHostService.Setting("platform", RuntimePlatform::Android);
}

}  // namespace Platform
