#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/values/json_fields.h"

namespace Testing {

/// The lines of services.jsonl in a data folder. During a run, call Journal::Flush first.
std::vector<Platform::Json> ReadJournal(const std::filesystem::path& dataFolder);

/// The "args" of each such call that the running engine's stand-ins have recorded, oldest first.
std::vector<Platform::Json> RecordedCalls(std::string_view service, std::string_view call);

}  // namespace Testing
