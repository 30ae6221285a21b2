/*
 * Collects stateless helpers for weighted choice, angles, fractions, entity ids, elapsed time,
 * node search, UI placement, animator states and sharing. The public functions stand alone for the
 * most part; the unnamed namespace holds the steps that several of them share or that would
 * obscure their result.
 */
#include "game/util/game_extensions.h"

#include <charconv>
#include <cmath>
#include <numeric>

#include "framework/core/config/app_config.h"
#include "framework/core/scene/node_extensions.h"
#include "framework/core/util/random_helper.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/social/social_mgr.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "platform/base/time/date_text.h"

namespace Meridel::Game::GameExtensions {
namespace {

/// The shortest digits that read back as the number, never with an exponent.
std::string PlainDecimal(float number) {
    // Enough room: the largest float has 39 digits before the point, and tiny ones need fewer than
    // fifty characters.
    std::array<char, 64> buffer{};
    return {buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
}

// Euclid's method. The remainder is computed before the exchange, so `a` takes the old `b`: 75 and
// 100 go through (100, 75), (75, 25) and (25, 0) to 25.
BigInt GreatestCommonDivisor(BigInt a, BigInt b) {
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

// A missing argument is simply no match, whereas one that is present but not an integer throws.
bool HasIdAt(std::size_t index, int id, const Args& args) {
    if (index >= args.size()) return false;
    const std::optional<int> found = Text::ParseInt(args[index].ToText());
    if (!found) throw std::invalid_argument("Not an entity id: " + args[index].ToText());
    return *found == id;
}

template <NamedEnum State>
void ChangeAnimatorState(Animator& animator, State state, float speed) {
    // Visits every named state, so exactly the flags of the other values are cleared in the same
    // pass.
    for (const EnumMember& each : MembersOf(state)) animator.SetBool(each.name, each.value == static_cast<int>(state));
    animator.setSpeed(speed);
}

}  // namespace

int RandomByWeight(std::span<const int> weights, int maxIndex) {
    if (weights.size() < 2) return maxIndex;
    // The 64-bit start value makes the whole sum 64-bit, so large weights do not overflow an int.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    std::int64_t drawn = RandomHelper::Range(std::int64_t{0}, total);
    for (int index = 0; index < std::ssize(weights); ++index) {
        // Each weight takes its share off the draw. With weights 1, 3 and 6, a draw of 4 becomes
        // 3, 0 and then -6, which gives index 2; a weight of 0 cannot be chosen.
        drawn -= weights[index];
        if (drawn < 0) return index;
    }
    // Reached when no weight brings the draw below 0, as with a draw of 0 and weights that are all
    // 0.
    return 0;
}

float AngleSigned(Vector3 v1, Vector3 v2, Vector3 n) {
    // The cross product supplies the sine and the dot product the cosine, so the result lies
    // between -180 and 180. `n` should have unit length and be perpendicular to both vectors,
    // since its length scales only the sine.
    return glm::degrees(std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)));
}

std::optional<std::array<std::string, 2>> dicimalToFraction(float inNum) {
    if (!std::isfinite(inNum) || inNum <= 0) {
        Log::e("dicimalToFraction: {0} is no finite number above 0.", inNum);
        return std::nullopt;
    }
    std::vector<std::string> parts = Text::Split(PlainDecimal(inNum), '.');
    // A whole number has no second part; the empty one added here makes the denominator 10 to the
    // power 0, which is 1.
    parts.resize(2);
    // Dropping the point scales the number: 0.75 becomes 075 over 100, and the divisor 25 reduces
    // it to 3 over 4.
    const BigInt numerator = BigInt::Parse(parts[0] + parts[1]);
    const BigInt denominator = BigInt::Pow(10, static_cast<unsigned>(parts[1].size()));
    const BigInt divisor = GreatestCommonDivisor(numerator, denominator);
    return std::array{(numerator / divisor).ToText(), (denominator / divisor).ToText()};
}

bool IsSameEntity(int eId, const Args& args) {
    return HasIdAt(0, eId, args);
}

bool IsSameTargetEntity(int eId, const Args& args) {
    return HasIdAt(1, eId, args);
}

int GetDaysPass(std::string_view data) {
    const std::optional<DateTime> date = ParseDate(data);
    if (!date) throw std::invalid_argument("Not a date: " + std::string(data));
    // The absolute value makes yesterday and tomorrow both 1.
    return std::abs((*date - Clock::now().date()).days());
}

int GetSecondsPass(std::int64_t oldTicks, std::int64_t newTicks) {
    return SaturatingCast((TimeSpan(oldTicks) - TimeSpan(newTicks)).totalSeconds());
}

int GetSecondsPass(std::string_view oldTicks, std::string_view newTicks) {
    const std::optional<std::int64_t> first = Text::ParseInt64(oldTicks);
    const std::optional<std::int64_t> second = Text::ParseInt64(newTicks);
    return first && second ? GetSecondsPass(*first, *second) : -1;
}

std::string GetMaskImg(std::string_view name) {
    return std::string(name) + "_h";
}

Ref<Node> FindAllChild(Node& trans, std::string_view goName) {
    return CustomExtensions::FindFunc(trans, goName);
}

Ref<Node> FindAllChildIndexOfName(const Node& trans, std::string_view name) {
    const std::string part = Text::ToLower(name);
    for (const Ref<Node>& child : trans.children()) {
        if (Text::Contains(Text::ToLower(child->name()), part)) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (const Ref<Node> found = FindAllChildIndexOfName(*child, part)) return found;
    }
    return nullptr;
}

Vector3 LookAt2D(const Node& from, Vector3 to) {
    const Vector3 way = to - from.position();
    const float current = from.eulerAngles().z;
    // atan2 measures from the x axis but the node points along its y axis, hence the 90: a target
    // straight to the right gives -90 for an unturned node.
    const float turn = glm::degrees(std::atan2(way.y, way.x)) - 90 - current;
    return {0, 0, current + (turn > 180 ? turn - 360 : turn)};
}

void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScene, Node& uiTarget,
                              Vector3 offset) {
    CustomExtensions::ScenePosition2UIPosition(sceneCamera, uiCamera, posInScene, uiTarget);
    // Added after the projection has set the position, which would otherwise overwrite it.
    uiTarget.setLocalPosition(uiTarget.localPosition() + offset);
}

void ChangeRoleAnimatorState(Animator& animator, Define::RoleAnimState state, float speed) {
    ChangeAnimatorState(animator, state, speed);
}

void ChangeWeaponAnimatorState(Animator& animator, Define::WeaponAnimState state, float speed) {
    ChangeAnimatorState(animator, state, speed);
}

void ShareGame() {
    // Sent before the sheet opens, so it records the request and not a completed share.
    DataAnalysisMgr::S().CustomEvent(Define::EVT_SHARE);
    SocialMgr::S().ShareTextWithURL("Let's play!", "Such a Funny Game!", AppConfig::S().storeHomeUrl());
}

}  // namespace Meridel::Game::GameExtensions
