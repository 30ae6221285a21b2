#include "framework/core/scene/node_extensions.h"

#include <cmath>

namespace Torvik::CustomExtensions {
namespace {

Vector3 With(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void SetPos(Node& node, Vector3 pos) {
    node.setPosition(pos);
}

void SetLocalPos(Node& node, Vector3 pos) {
    node.setLocalPosition(pos);
}

void SetAngle(Node& node, Vector3 angle) {
    node.setLocalEulerAngles(angle);
}

void SetX(Node& node, float x) {
    node.setPosition(With(node.position(), 0, x));
}

void SetY(Node& node, float y) {
    node.setPosition(With(node.position(), 1, y));
}

void SetZ(Node& node, float z) {
    node.setPosition(With(node.position(), 2, z));
}

void SetLocalX(Node& node, float x) {
    node.setLocalPosition(With(node.localPosition(), 0, x));
}

void SetLocalY(Node& node, float y) {
    node.setLocalPosition(With(node.localPosition(), 1, y));
}

void SetLocalZ(Node& node, float z) {
    node.setLocalPosition(With(node.localPosition(), 2, z));
}

void LookAtXZ(Node& node, Vector3 target) {
    const Vector3 way = target - node.position();
    if (way.x != 0 || way.z != 0) node.setEulerAngles({0, glm::degrees(std::atan2(way.x, way.z)), 0});
}

void ResetTrans(Node& node, float scaleRate, bool /*local*/) {
    ResetLocalPos(node);
    ResetLocalAngle(node);
    node.setLocalScale(Vector3(scaleRate));
}

void ResetTrs(Node& node) {
    ResetTrans(node);
}

void ResetLocalAngle(Node& node) {
    node.setLocalEulerAngles(Vector3(0));
}

void ResetLocalPos(Node& node) {
    node.setLocalPosition(Vector3(0));
}

std::vector<Ref<Node>> GetChildTrsList(const Node& node) {
    return node.children();
}

void IterateSceneObject(Node& node, const Delegate<void(Node&)>& handle) {
    std::vector<Ref<Node>> queue{node};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Ref<Node> current = queue[next];
        if (!current) continue;
        for (int i = 0; i < current->childCount(); ++i) queue.emplace_back(current->child(i));
        handle(*current);
    }
}

void SetAllLayer(Node& node, int layer) {
    node.ForEachNode([layer](Node& each) { each.setLayer(layer); });
}

Ref<Node> FindFunc(Node& node, std::string_view name, bool /*fullMatch*/, bool /*ignoreCase*/) {
    Ref<Node> found = node.Find(name);
    for (int i = 0; !found && i < node.childCount(); ++i) found = FindFunc(node.child(i), name);
    return found;
}

}  // namespace Torvik::CustomExtensions
