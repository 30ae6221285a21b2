/*
 * Keeps one file path per run behind a mutex; the setter replaces it and the getter returns a
 * copy, both under the lock, because threads share it.
 */
#include "platform/net/trust.h"

#include <mutex>

#include "platform/base/core/run_local.h"

namespace Platform::Net {
namespace {

struct Trust {
    std::mutex mutex;
    std::filesystem::path caFile;
};

}  // namespace

void SetCaFile(const std::filesystem::path& file) {
    auto& trust = RunLocal<Trust>();
    const std::lock_guard lock(trust.mutex);
    trust.caFile = file;
}

std::filesystem::path caFile() {
    auto& trust = RunLocal<Trust>();
    const std::lock_guard lock(trust.mutex);
    return trust.caFile;
}

}  // namespace Platform::Net
