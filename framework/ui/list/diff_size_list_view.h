#pragma once

#include "framework/ui/list/list_view.h"

namespace Torvik {

/// One column or row of items that differ in size, which the template's IUListItemView tells. It adds the sizes up
/// whenever it needs a place, so it suits hundreds of items rather than thousands. It has no padding.
class USimpleDiffSizeListView : public IUListView {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] int GetMaxShowItemNum() const override;
    [[nodiscard]] Vector2 GetContentSize() const override { return ContentSizeFor(LengthBefore(lstCount())); }
    [[nodiscard]] Vector2 GetItemAnchorPos(int index) const override;
    [[nodiscard]] Vector2 GetItemSize(int index) const override { return m_ItemView->GetItemSize(index); }

protected:
    void Init() override;
    [[nodiscard]] int IndexAt(float scrolled) const override;

private:
    /// The item's length and the gap before it.
    [[nodiscard]] float PitchOf(int index) const { return (GetItemSize(index) + spacing())[axis()]; }
    [[nodiscard]] double LengthBefore(int index) const;

    Alignment m_Alignment = Alignment::Left;
    Ref<IUListItemView> m_ItemView;
};

}  // namespace Torvik
