/// Sets its active children in a row, a column or a grid, and again whenever they or its own size change.
#pragma once

#include "platform/canvas/RectTransform.h"

enum class LayoutKind { Row, Column, Grid };

/// Rows run to the right and columns down. Children keep their sizes unless told otherwise; their scale is ignored.
class Layout final : public RectComponent {
public:
    explicit Layout(LayoutKind kind, float spacing = 0);

    /// Now, instead of before the frame is drawn.
    void Arrange();
    /// Needed after changing a field once the layout is in use.
    void MarkDirty();

    LayoutKind kind;
    Vec2 spacing;
    Insets padding;
    /// Where the children sit, as a block and each across its line.
    Vec2 alignment = Anchor::Center;
    /// A row's children take its height, a column's its width.
    bool stretchesChildren = false;
    /// Its own rectangle follows the children.
    bool fitsWidth = false;
    bool fitsHeight = false;
    /// A grid gives every child this size.
    Vec2 cellSize{100};
    /// Of a grid; 0 is as many as fit.
    int columns = 0;

private:
    friend class CanvasSystem;

    void WhenEnabled() override { MarkDirty(); }
    Vec2 Fit(Vec2 contentSize);
    void ArrangeLine(const std::vector<RectTransform*>& children);
    void ArrangeGrid(const std::vector<RectTransform*>& children);

    bool _isDirty = false;
};
