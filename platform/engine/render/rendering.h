#pragma once

#include <vector>

#include "platform/base/core/run_local.h"
#include "platform/engine/render/batcher.h"

namespace Platform {

class Light;

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws what the cameras see. Without a device it does all the work but the last step, so tests can count.
class Rendering {
public:
    static Rendering& S() { return RunLocal<Rendering>(); }
    ~Rendering();

    /// `device` must outlive the run, or be taken back with null.
    void setDevice(GraphicsDevice* device) { m_Device = device; }

    /// Draws every enabled camera: those with a target texture first, and each kind by depth.
    void DrawFrame();
    void Draw(const Camera& camera);
    /// Since the last DrawFrame began.
    [[nodiscard]] DrawCounts counts() const { return m_Counts; }

    /// A copy of an area of the screen, in pixels. Call it at the end of a frame, when that frame has been drawn.
    [[nodiscard]] AssetPtr<Texture> CaptureScreen(Rect area) const { return ReadPixels(nullptr, area); }
    /// What lies outside `source`, and everything when there is no device, is black.
    [[nodiscard]] AssetPtr<Texture> ReadPixels(const RenderTexture* source, Rect area) const;

    /// The enabled ones, which enter and leave by themselves.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;

private:
    friend class DrawSource;

    void Add(DrawSource& source);
    void Remove(DrawSource& source);
    void CloseGaps();

    GraphicsDevice* m_Device = nullptr;
    /// In the order of their arrival, which settles ties in sorting; null where one has left.
    std::vector<DrawSource*> m_Sources;
    std::size_t m_Gaps = 0;
    std::vector<Camera*> m_CameraOrder;
    DrawList m_List;
    Batcher m_Batcher;
    DrawCounts m_Counts;
};

}  // namespace Platform
