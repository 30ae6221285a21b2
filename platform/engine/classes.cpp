#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"

namespace Platform {

void RegisterEngineClasses([[maybe_unused]] ClassRegistry& classes) {
    // Drawing
    classes.Add<Camera>("Camera").Add<Material>("Material");

    // Canvas

    // Physics

    // Audio
}

}  // namespace Platform
