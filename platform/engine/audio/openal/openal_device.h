#pragma once

#include <memory>

#include "platform/engine/audio/audio_device.h"

namespace Platform {

/// The system's sound device. It is opened and fed on a thread of its own, so this returns at once; when there is no
/// device, one warning is logged and all sounds are dropped.
std::unique_ptr<AudioDevice> OpenSystemAudioDevice();

}  // namespace Platform
