#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/renderer.h"

namespace Torvik {

/// Keeps a renderer inside a panel, such as that of a particle effect, in step with one of the panel's canvases.
class SortingOrderObserver : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields("m_TargetCanvas", m_TargetCanvas)("m_OrderOffset", m_OrderOffset)("m_Renderer", m_Renderer);
    }

    virtual void OnSortingOrderUpdate() {
        if (m_Renderer && m_TargetCanvas) m_Renderer->setSortingOrder(m_TargetCanvas->sortingOrder() + m_OrderOffset);
    }

private:
    Ref<Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    Ref<Renderer> m_Renderer;
};

}  // namespace Torvik
