/// Hands out indicators, which are pooled, and their views, which are made anew each time.
#pragma once

#include <map>
#include <string>

#include "platform/scene/Template.h"

class GameObjectPool;
class IndicatorView;
class OffScreenIndicator;

class OffScreenFactory final : public Component {
public:
    Required<GameObjectPool> pool{"pool"};
    Template indicatorPrefab;
    /// By identifier.
    std::map<std::string, Template> onScreenViews;
    std::map<std::string, Template> offScreenViews;

    OffScreenIndicator& GetIndicator();
    void Pool(OffScreenIndicator& indicator);

    // These throw for an identifier that has no such view.
    IndicatorView& GetOnScreenView(const std::string& identificator) const;
    IndicatorView& GetOffScreenView(const std::string& identificator) const;
};
