/// The player's stock of workshop resources, shown for a moment under the money counter.
#pragma once

#include <vector>

#include "foundation/config/production/FactoryType.h"
#include "platform/scene/Component.h"

class DataProvider;
class GUIFadeMaskMoveAnimator;
class Label;

namespace FactoryResources {

class GUIResourceView final : public Component {
public:
    Required<Label> label{"label"};
    FactoryType factoryType = FactoryType::Wood;

    void SetResources(int count);
};

} // namespace FactoryResources

class GUIFactoryResourcesPanel final : public Component {
public:
    std::vector<FactoryResources::GUIResourceView*> resources;
    Required<GUIFadeMaskMoveAnimator> panelAnimator{"panelAnimator"};
    float hideDelay = 2.5f;

    void Init(DataProvider& dataProvider);

    /// Only once it has slid in.
    bool IsVisible() const { return _isVisible; }
    void Show();
    void Hide();

private:
    void EachFrame(float deltaTime) override;

    Ref<DataProvider> _dataProvider;
    bool _isVisible = false;
    float _timer = 0;
};
