#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {

/// Replaces the node's tweens by a glide of `distance` from where it stands, which starts over every second.
inline void Bob(Node& node, Vector3 distance) {
    Tweens::Kill(node);
    if (distance == Vector3(0)) return;
    Tweens::LocalMove(node, node.localPosition() + distance, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

}  // namespace Torvik
