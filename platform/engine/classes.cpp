#include "platform/engine/class_registry.h"

namespace Platform {

void RegisterEngineClasses([[maybe_unused]] ClassRegistry& classes) {
    // Drawing

    // Canvas

    // Physics

    // Audio
}

}  // namespace Platform
