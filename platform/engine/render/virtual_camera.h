#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/node.h"

namespace Platform {

/// A point of view that keeps its target in the middle, at a distance, and lends its pose to a real camera.
class VirtualCamera final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields("camera", camera)("follow", follow)("cameraDistance", cameraDistance);
    }

    void LateUpdate() override {
        if (follow) node().setPosition(follow->position() - node().rotation() * Vector3(0, 0, cameraDistance));
        if (!camera) return;
        camera->node().setPosition(node().position());
        camera->node().setRotation(node().rotation());
    }

    Ref<Camera> camera;
    Ref<Node> follow;
    float cameraDistance = 10;
};

}  // namespace Platform
