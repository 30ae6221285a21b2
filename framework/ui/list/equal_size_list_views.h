#pragma once

#include "framework/ui/list/list_view.h"

namespace Torvik {

/// Lines of equal cells, one after another along the scrolling axis. No frame's cost depends on the number of items.
class EqualSizeListView : public IUListView {
public:
    [[nodiscard]] Vector2 GetItemSize(int) const override { return m_ItemSize; }

protected:
    void Init() override;

    [[nodiscard]] Vector2 itemSize() const { return m_ItemSize; }
    /// From one cell to the next.
    [[nodiscard]] Vector2 pitch() const { return m_ItemSize + spacing(); }
    [[nodiscard]] double LineStart(int line) const { return static_cast<double>(pitch()[axis()]) * line; }
    [[nodiscard]] double LengthOfLines(int lines) const;

private:
    Vector2 m_ItemSize{0};
};

/// A grid. "m_MaxRow" is the number of cells in a row and "m_MaxCol" that in a column; 0 takes as many as fit. A view
/// that is too small for one cell is an error in the log, and shows a single line that does not snap.
class UGridListView : public EqualSizeListView {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] int GetMaxShowItemNum() const override;
    [[nodiscard]] Vector2 GetContentSize() const override;
    [[nodiscard]] Vector2 GetItemAnchorPos(int index) const override;

protected:
    void Init() override;
    [[nodiscard]] bool CanSnap() const override { return m_NumPerRow > 0 && m_NumPerColumn > 0; }
    [[nodiscard]] int IndexAt(float scrolled) const override;

private:
    [[nodiscard]] int cellsPerLine() const;

    int m_MaxRow = 0;
    int m_MaxCol = 0;
    int m_NumPerRow = 0;
    int m_NumPerColumn = 0;
};

/// One column or row. With the "alignment" Mid, a "viewPort" shrinks to content that does not fill the view.
class USimpleListView : public EqualSizeListView {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] int GetMaxShowItemNum() const override;
    [[nodiscard]] Vector2 GetContentSize() const override;
    [[nodiscard]] Vector2 GetItemAnchorPos(int index) const override;
    void HideNonuseableItems() override { HideItemsFrom(GetCurrentShowItemNum()); }

protected:
    void AdjustViewportSize(Vector2 contentSize) override;
    [[nodiscard]] int IndexAt(float scrolled) const override;

private:
    Alignment m_Alignment = Alignment::Left;
    bool m_HasShrunk = false;
};

}  // namespace Torvik
