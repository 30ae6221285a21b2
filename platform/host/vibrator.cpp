#include "platform/host/vibrator.h"

#include "platform/host/stand_in.h"

namespace Platform::Vibrator {

void Vibrate() {
    kHostService.Record("vibrate");
}

void Vibrate(std::int64_t milliseconds) {
    kHostService.Record("vibrate", {{"milliseconds", milliseconds}});
}

void Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    kHostService.Record("vibrate",
                        {{"pattern", std::vector<Value>(pattern.begin(), pattern.end())}, {"repeat", repeat}});
}

void Cancel() {
    kHostService.Record("cancel");
}

}  // namespace Platform::Vibrator
