#pragma once

#include "platform/base/text/enum_names.h"

namespace Platform {

enum class RuntimePlatform { Android, IPhone, MacOS, TvOS };

EnumMembers MembersOf(RuntimePlatform);

namespace Host {

/// The system that the stand-ins play: Android, unless the script names another as "platform" under "host".
RuntimePlatform runtimePlatform();

}  // namespace Host
}  // namespace Platform
