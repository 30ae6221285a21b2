#pragma once

#include "framework/core/prelude.h"
#include "platform/host/vibrator.h"

/// The vibrator itself. CustomExtensions::DoBuzz is the one that minds the player's switch.
namespace Torvik::CustomVibration {

using Vibrator::Cancel;
using Vibrator::Vibrate;

/// The device is not asked.
inline bool HasVibrator() {
    return true;
}

}  // namespace Torvik::CustomVibration
