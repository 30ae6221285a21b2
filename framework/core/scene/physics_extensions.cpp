#include "framework/core/scene/physics_extensions.h"

#include "platform/engine/physics/box_collider.h"

namespace Torvik::CustomExtensions {

void SetRigidBodiesKinematic(Node& node, bool state) {
    for (const auto& body : node.GetAllInChildren<Rigidbody>()) {
        body->setIsKinematic(state || body->node().HasTag("StayKinematic"));
    }
}

void SetColliderEnable(Node& node, bool state) {
    for (const auto& collider : node.GetAllInChildren<BoxCollider>()) collider->setEnabled(state);
}

void AddRigidBodiesForce(Node& node, Vector3 force, ForceMode mode) {
    for (const auto& body : node.GetAllInChildren<Rigidbody>()) body->AddForce(force, mode);
}

void SetRigidBodiesDrag(Node& node, float dragVal) {
    for (const auto& body : node.GetAllInChildren<Rigidbody>()) body->setDrag(dragVal);
}

void SetRigidBodiesAngularDrag(Node& node, float dragVal) {
    for (const auto& body : node.GetAllInChildren<Rigidbody>()) body->setAngularDrag(dragVal);
}

}  // namespace Torvik::CustomExtensions
