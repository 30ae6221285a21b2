#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/canvas/rect_transform.h"

namespace Torvik {

/// On the cell template of a list view: tells the size of the items.
class IUListItemView : public CanvasBehaviour {
public:
    void Describe(Fields& fields) override { fields("rectTransform", m_Measured); }

    /// That of the field "rectTransform", by default its own rectangle. Layouts of equal cells ask for the index -1.
    [[nodiscard]] virtual Vector2 GetItemSize(int /*index*/) const {
        return (m_Measured ? *m_Measured : rectTransform()).rect().size();
    }

protected:
    IUListItemView() = default;

private:
    Ref<RectTransform> m_Measured;
};

class UListItemView : public IUListItemView {};

}  // namespace Torvik
