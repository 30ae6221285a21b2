#pragma once

#include "platform/engine/scene/node.h"

namespace Testing {

/// On the canvas of the scene "WidgetGallery": sets off the widgets that wait for code.
class WidgetGallery final : public Platform::Behaviour {
public:
    void Start() override;
};

}  // namespace Testing
