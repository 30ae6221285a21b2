/*
 * Declares the call that registers the guide's panel classes.
 */
#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/class_registry.h"

namespace Torvik {

void RegisterGuideClasses(ClassRegistry& classes);

}  // namespace Torvik
