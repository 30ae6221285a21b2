#pragma once

#include "platform/base/values/value.h"
#include "platform/engine/scene/node.h"

namespace Testing {

/// In the scene "FBRankProbe": signs a player in to the Facebook stand-in and opens the ranking with friends' scores.
class FBRankProbe final : public Platform::Behaviour {
public:
    void Start() override;
    void Update() override;

private:
    void OnSignedIn(int key, const Platform::Args& args);
};

}  // namespace Testing
