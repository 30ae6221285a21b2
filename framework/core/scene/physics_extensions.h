#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/physics/rigidbody.h"

/// Each acts on every body or collider of a node and of the active nodes below it.
namespace Torvik::CustomExtensions {

/// Bodies with the tag "StayKinematic" are always made kinematic.
void SetRigidBodiesKinematic(Node& node, bool state);
void SetColliderEnable(Node& node, bool state);
void AddRigidBodiesForce(Node& node, Vector3 force, ForceMode mode = ForceMode::Force);
void SetRigidBodiesDrag(Node& node, float dragVal);
void SetRigidBodiesAngularDrag(Node& node, float dragVal);

}  // namespace Torvik::CustomExtensions
