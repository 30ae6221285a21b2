#include "framework/core/scene/animation_extensions.h"

namespace Torvik::CustomExtensions {

void SampleAnim(Animator& animator, std::string_view stateName, float normalizedTime, int layer) {
    animator.StopPlayback();
    if (layer <= 0) animator.Play(stateName, normalizedTime);
    animator.StartPlayback();
}

void SampleAnim(Animation& animation, std::string_view stateName, float normalizedTime) {
    if (animation.Play(stateName, normalizedTime)) animation.setSpeed(0);
}

void PlayAnim(Animation& animation, std::string_view stateName) {
    if (animation.Play(stateName)) animation.setSpeed(1);
}

void AddAnimationEventAndPlay(Animation& animation, std::string_view clipName, std::string evnetFunction) {
    const AssetPtr<AnimationClip> clip = animation.GetClip(clipName);
    if (!clip) ThrowNullReference();
    clip->events.push_back({clip->length(), std::move(evnetFunction)});
}

}  // namespace Torvik::CustomExtensions
