/*
 * Watches the pointer each frame and calls OnClickEmptyArea when both the press and the release
 * miss the allowed nodes. Awake fills the two lists with the raycasters below this node and the
 * node itself, and callers may add more. Update keeps the verdict on the press in m_HasDown until
 * the release.
 */
#include "framework/ui/panels/tips_behaviour.h"

#include <algorithm>

#include "platform/engine/input/input.h"

namespace Torvik {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    // Skips null and repeated items, so callers may add the same one again.
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

void TipsBehaviour::Awake() {
    AddGraphicRaycaster(node().GetAllInChildren<GraphicRaycaster>());
    AddWhiteObject(node(), false);
}

void TipsBehaviour::AddWhiteObject(Ref<Node> allowed, bool findRaycaster) {
    AddOnce(m_WhiteObjectList, allowed);
    if (allowed && findRaycaster) AddGraphicRaycaster(allowed->GetInParents<GraphicRaycaster>());
}

void TipsBehaviour::AddGraphicRaycaster(Ref<GraphicRaycaster> raycaster) {
    AddOnce(m_GraphicRayCasterList, raycaster);
}

void TipsBehaviour::AddGraphicRaycaster(std::span<const Ref<GraphicRaycaster>> raycasters) {
    for (const Ref<GraphicRaycaster>& raycaster : raycasters) AddGraphicRaycaster(raycaster);
}

void TipsBehaviour::Update() {
    // Without a raycaster there are no hits, and every tap would count as outside.
    if (m_GraphicRayCasterList.empty()) return;
    if (Input::pointerDown()) m_HasDown = IsPointerOnEmptyArea();
    // The release uses up the press, even if it was cancelled or lands on an allowed node.
    if (!Input::pointerUp() || !std::exchange(m_HasDown, false)) return;
    if (!Input::pointerCancelled() && IsPointerOnEmptyArea()) OnClickEmptyArea();
}

bool TipsBehaviour::IsPointerOnEmptyArea() {
    m_Result.clear();
    for (const Ref<GraphicRaycaster>& raycaster : m_GraphicRayCasterList) {
        if (raycaster) raycaster->Raycast(Input::pointerPosition(), m_Result);
    }
    // The test below dereferences each entry, so null ones go first.
    std::erase(m_WhiteObjectList, Ref<Node>());
    // No hits at all also counts as empty.
    return std::ranges::none_of(m_Result, [this](const RaycastResult& hit) {
        return std::ranges::any_of(m_WhiteObjectList,
                                   [&](const Ref<Node>& allowed) { return hit.node->IsChildOf(*allowed); });
    });
}

}  // namespace Torvik
