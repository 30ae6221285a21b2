/*
 * Keeps a timed list of the node's past positions and draws it as a ribbon turned to the camera.
 * LateUpdate drops expired joints and moves or adds the head; Submit builds one quad between each
 * pair of neighbours, so it needs at least two joints.
 */
#include "platform/engine/render/effects/trail_renderer.h"

#include "platform/engine/game_time.h"
#include "platform/engine/render/camera.h"

namespace Platform {

void TrailRenderer::Describe(Fields& fields) {
    EffectRenderer::Describe(fields);
    fields("time", m_Time)("width", m_Width)("color", m_Color)("minVertexDistance", m_MinVertexDistance);
}

void TrailRenderer::Awake() {
    m_Joints.reserve(kMostJoints);
    m_Quads.reserve(kMostJoints * 4);
}

void TrailRenderer::OnDisable() {
    Clear();
    StopDrawing();
}

void TrailRenderer::LateUpdate() {
    const Joint head{node().position(), Time::time()};
    std::erase_if(m_Joints, [&](const Joint& joint) { return head.time - joint.time > m_Time; });
    const std::size_t count = m_Joints.size();
    // The last joint slides with the node until it is far enough from the one before it, then
    // stays and a new head follows. With a distance of 0.1, a head only 0.05 away is replaced.
    if (count >= 2 && glm::distance(m_Joints[count - 2].position, m_Joints.back().position) < m_MinVertexDistance) {
        m_Joints.pop_back();
    } else if (count == kMostJoints) {
        // Giving up the oldest joint at the limit keeps the list within the room reserved in
        // Awake.
        m_Joints.erase(m_Joints.begin());
    }
    m_Joints.push_back(head);
}

void TrailRenderer::Submit(DrawList& list) {
    if (m_Joints.size() < 2 || !list.camera().Sees(node().layer())) return;
    const Rect uv = uvRect();
    const auto edgeAt = [&](std::size_t index) {
        const Joint& joint = m_Joints[index];
        const Vector3 along =
            m_Joints[std::min(index + 1, m_Joints.size() - 1)].position - m_Joints[index > 0 ? index - 1 : 0].position;
        const float life = static_cast<float>(m_Joints.back().time - joint.time) / m_Time;
        Vector3 side = glm::cross(list.cameraAxes()[2], along);
        // A joint whose neighbours coincide has no direction; its side stays zero, which avoids
        // dividing by zero and pinches the ribbon there.
        if (const float length = glm::length(side); length > 0) side *= m_Width * SizeAt(life) / 2 / length;
        const Color32 color = Color32::From(m_Color * ColorAt(life));
        const float u = uv.x + uv.width * life;
        return std::pair(DrawVertex{joint.position - side, {u, uv.y}, color},
                         DrawVertex{joint.position + side, {u, uv.y + uv.height}, color});
    };

    m_Quads.clear();
    auto behind = edgeAt(0);
    for (std::size_t index = 1; index < m_Joints.size(); ++index) {
        const auto ahead = edgeAt(index);
        // Goes around the outline, as swapping the last two would cross the quad over itself.
        m_Quads.insert(m_Quads.end(), {behind.first, behind.second, ahead.second, ahead.first});
        behind = ahead;
    }
    SubmitQuads(list, m_Quads);
}

}  // namespace Platform
