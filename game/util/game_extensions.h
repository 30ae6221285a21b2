#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/containers/collection_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scene/view_extensions.h"
#include "game/define.h"
#include "platform/engine/render/animation/animator.h"

namespace Meridel::Game::GameExtensions {

/// Up to `count` entries of a map, in a random order. Leaves RandomHelper's sequence alone.
template <class Map>
auto RandomValues(const Map& dict, int count) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> entries(dict.begin(), dict.end());
    CustomExtensions::ShuffleList(entries);
    entries.erase(entries.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(entries)), entries.end());
    return entries;
}

/// Nothing, and an error in the log, for an empty map.
template <class Map>
std::optional<typename Map::mapped_type> RandomValue(const Map& dict) {
    if (!dict.empty()) return RandomValues(dict, 1).front().second;
    Log::e("RandomValue: there is nothing to choose from.");
    return std::nullopt;
}

/// An index, as likely as its weight; `maxIndex` when there are fewer than two.
int RandomByWeight(std::span<const int> weights, int maxIndex);

/// The degrees from `v1` to `v2` about the axis `n`.
float AngleSigned(Vector3 v1, Vector3 v2, Vector3 n);
/// Numerator and denominator in lowest terms. Nothing, and an error in the log, unless it is finite and above 0.
std::optional<std::array<std::string, 2>> dicimalToFraction(float inNum);

// Whether the first, or the second, argument is there and is that id. Throws std::invalid_argument if it is no integer.
bool IsSameEntity(int eId, const Args& args);
bool IsSameTargetEntity(int eId, const Args& args);

/// The whole days between a date and today's midnight, either way. Throws std::invalid_argument if it is no date.
int GetDaysPass(std::string_view data);
/// Negative when the first is the earlier.
int GetSecondsPass(std::int64_t oldTicks, std::int64_t newTicks);
/// -1 if either is no number.
int GetSecondsPass(std::string_view oldTicks, std::string_view newTicks);

std::string GetMaskImg(std::string_view name);

/// Looks for a name or a path below the node, and then below each child in turn.
Ref<Node> FindAllChild(Node& trans, std::string_view goName);
/// The first node below it, depth first, whose name has `name` in it in any case.
Ref<Node> FindAllChildIndexOfName(const Node& trans, std::string_view name);

/// The angles that turn the node's up axis towards `to`, in the x-y plane.
Vector3 LookAt2D(const Node& from, Vector3 to);
/// Puts `uiTarget` over that point at the local depth 0, and then moves it by `offset`.
void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScene, Node& uiTarget,
                              Vector3 offset = {});

// Sets the parameter of that state's name, and clears those of the others.
void ChangeRoleAnimatorState(Animator& animator, Define::RoleAnimState state, float speed);
void ChangeWeaponAnimatorState(Animator& animator, Define::WeaponAnimState state, float speed);

/// Reports the share, and opens the share sheet with a link to the app store.
void ShareGame();

}  // namespace Meridel::Game::GameExtensions
