/// The pooled holder of one marker's view on the canvas.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/canvas/RectTransform.h"

class IndicatorView;
class OffScreenTarget;

/// Which point of the view lies on the indicator's position.
enum class AlignmentType { None, Bottom, Right };

class OffScreenIndicator final : public RectComponent, public IPoolableObject {
public:
    /// What is scaled and turned.
    Required<RectTransform> content{"content"};

    /// Destroys the view that it held before.
    void Init() override;
    void Dispose() override;

    IndicatorView& View() const { return *_view; }
    void SetView(IndicatorView& view, AlignmentType alignment);

private:
    Ref<IndicatorView> _view;
};
