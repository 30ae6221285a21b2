#pragma once

#include "platform/engine/class_registry.h"

namespace Testing {

/// The game's classes, and those that only tests/content names. The latter are declared under tests/support.
Platform::ClassRegistry TestClasses();

}  // namespace Testing
