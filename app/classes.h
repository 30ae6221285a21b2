#pragma once

#include "platform/engine/class_registry.h"

namespace Meridel {

/// Every class that content may name.
Platform::ClassRegistry AllClasses();

}  // namespace Meridel
