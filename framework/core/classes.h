/*
 * Declares the call that registers the framework's core classes.
 */
#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/class_registry.h"

namespace Torvik {

void RegisterCoreClasses(ClassRegistry& classes);

}  // namespace Torvik
