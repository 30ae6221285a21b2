#pragma once

#include <cstdint>
#include <span>

/// The stand-in for the phone's vibrator: the journal gets "vibrate" and "cancel".
namespace Platform::Vibrator {

/// For the device's usual time.
void Vibrate();
void Vibrate(std::int64_t milliseconds);
/// Milliseconds off and on by turns; it repeats from the index `repeat`, or not at all for -1.
void Vibrate(std::span<const std::int64_t> pattern, int repeat);
void Cancel();

}  // namespace Platform::Vibrator
