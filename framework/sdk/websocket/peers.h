#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/scene/behaviour.h"

namespace Torvik {

// Bases for behaviours that play one side of a connection.
class AbstractClient : public Behaviour {};
class AbstractServer : public Behaviour {};

}  // namespace Torvik
