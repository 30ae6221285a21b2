/*
 * Carries out render passes on the window or on a render texture, and reads pixels back. The
 * constructor sets up the vertex layout, blending and depth comparison once, and later draws rely
 * on those bindings staying in place. BeginFrame comes before the frame's passes, as it sets the
 * corner that window passes are offset by. Each pass then binds its target, clears, uploads its
 * geometry and draws its batches, while the window's depth clear is put off until a pass writes
 * depth.
 */
#include "platform/engine/render/gl/gl_device.h"

#include <algorithm>

#include "platform/engine/screen.h"

namespace Platform::Gl {
namespace {

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// OpenGL takes offsets into buffers as pointers.
const void* AtByte(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawVertex), AtByte(offset));
}

// OpenGL counts the scissor from the framebuffer's origin, so the area is shifted by the picture's
// corner.
void SetScissor(const std::optional<Rect>& area, glm::ivec2 corner) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    glScissor(corner.x + SaturatingCast(area->x), corner.y + SaturatingCast(area->y), SaturatingCast(area->width),
              SaturatingCast(area->height));
}

Color32 Unpremultiplied(Color32 pixel) {
    const Color color = pixel.ToColor();
    return pixel.a == 0 ? pixel : Color32::From({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
}

}  // namespace

Device::Device() {
    // The layout must be bound first: it records the index buffer and the attributes, and each
    // attribute keeps the vertex buffer bound when it is described.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    // Expects colours already multiplied by their alpha; one with alpha 0 is simply added to what
    // lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::BeginFrame(glm::ivec2 screenCorner) {
    m_ScreenCorner = screenCorner;
    m_Textures.Sweep();
    BindTarget(nullptr);
    // A clear obeys the scissor, and the last batch of the frame before may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_OwesDepthClear = true;
}

glm::ivec2 Device::BindTarget(const RenderTexture* target) {
    if (target) {
        m_Textures.BindTarget(*target);
        return {0, 0};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return m_ScreenCorner;
}

void Device::Draw(const RenderPass& pass) {
    const glm::ivec2 corner = BindTarget(pass.camera.targetTexture().get());
    const glm::ivec2 size = pass.camera.pixelSize();
    glViewport(corner.x, corner.y, size.x, size.y);
    Clear(pass, corner);
    if (pass.batches.empty()) return;

    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(pass.vertices)), pass.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(pass.indices)), pass.indices.data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : pass.batches) Draw(batch, pass, corner);
}

void Device::Clear(const RenderPass& pass, glm::ivec2 corner) {
    const Camera& camera = pass.camera;
    bool clearsDepth = camera.clearMode() != ClearMode::Nothing;
    bool testsDepth = true;
    if (!camera.targetTexture()) {
        // A pass that starts with no depth and writes none, as the UI's does, need neither wipe nor test it.
        const bool isEmpty = clearsDepth || m_OwesDepthClear;
        const bool writes = std::ranges::any_of(pass.batches, [](const auto& each) { return each.state.writesDepth; });
        // If a first pass writes no depth, the debt stays and its test is off. A second that
        // writes depth wipes it and settles the debt; a third that clears nothing then tests
        // against what the second wrote.
        m_OwesDepthClear = isEmpty && !writes;
        clearsDepth = isEmpty && writes;
        testsDepth = !m_OwesDepthClear;
    }
    Switch(GL_DEPTH_TEST, testsDepth);

    glDisable(GL_SCISSOR_TEST);
    // The depth mask also limits clears, so a batch that left it off would make the wipe do
    // nothing.
    glDepthMask(GL_TRUE);
    if (clearsDepth) glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.clearMode() != ClearMode::Color) return;
    // Only between bars, since a clear of the whole window is much the faster.
    if (corner != glm::ivec2(0)) SetScissor(Rect{0, 0, camera.pixelSize().x, camera.pixelSize().y}, corner);
    const Color color = camera.backgroundColor();
    // The window is kept opaque, while a render texture stores its background multiplied by alpha,
    // as the blending expects.
    const float alpha = camera.targetTexture() ? color.a : 1;
    glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const DrawBatch& batch, const RenderPass& pass, glm::ivec2 corner) {
    const DrawState& state = batch.state;
    // A texture cannot be read while it is drawn.
    if (state.texture && state.texture == pass.camera.targetTexture().get()) return;
    m_Programs.Use(state, pass.worldToClip);
    if (state.texture) m_Textures.Bind(*state.texture);
    Switch(GL_BLEND, state.blends);
    glDepthMask(state.writesDepth);
    SetScissor(state.scissor, corner);
    // The offset counts bytes, so a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   AtByte(batch.firstIndex * sizeof(std::uint32_t)));
}

void Device::ReadPixels(const RenderTexture* source, glm::ivec2 corner, Texture& into) {
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to =
        glm::min(corner + glm::ivec2(into.size()), glm::ivec2(source ? source->size() : Screen::size()));
    // Nothing overlaps the source, so `into` is left untouched.
    if (to.x <= from.x || to.y <= from.y) return;

    const glm::ivec2 origin = BindTarget(source) + from;
    const std::span<Color32> pixels = into.EditPixels();
    // Skips the part of `into` that lies outside the source: with corner (-2, 0), reading starts
    // at pixel 2 of the first row.
    const auto first = static_cast<std::size_t>((from.y - corner.y) * into.width() + from.x - corner.x);
    // Rows of a clipped read are shorter than those of `into`; the row length makes each one start
    // at the right place.
    glPixelStorei(GL_PACK_ROW_LENGTH, into.width());
    glReadPixels(origin.x, origin.y, to.x - from.x, to.y - from.y, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[first]);
    for (Color32& pixel : pixels) pixel = source ? Unpremultiplied(pixel) : Color32{pixel.r, pixel.g, pixel.b, 255};
}

}  // namespace Platform::Gl
