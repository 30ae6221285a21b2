#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/render/animation/animation.h"
#include "platform/engine/render/animation/animator.h"

namespace Torvik::CustomExtensions {

/// Freezes the pose at that point of the state. An animator has the one layer, 0: any other shows nothing.
void SampleAnim(Animator& animator, std::string_view stateName, float normalizedTime, int layer = 0);
void SampleAnim(Animation& animation, std::string_view stateName, float normalizedTime);
/// At normal speed.
void PlayAnim(Animation& animation, std::string_view stateName);
/// Adds an event at the clip's end, and plays nothing. Throws NullReference if there is no such clip.
void AddAnimationEventAndPlay(Animation& animation, std::string_view clipName, std::string evnetFunction);

}  // namespace Torvik::CustomExtensions
