/*
 * Indicators come from the pool and go back to it, while views are instantiated from one of two
 * maps, chosen by whether the marker is in view or on the edge.
 */
#include "ui/markers/OffScreenFactory.h"

#include <stdexcept>

#include "ui/markers/IndicatorView.h"
#include "ui/markers/OffScreenIndicator.h"

namespace {

IndicatorView& MakeView(const std::map<std::string, Template>& templates, const std::string& identificator) {
    const auto found = templates.find(identificator);
    // Thrown before anything is instantiated, so a failed lookup leaves no stray object in the
    // scene.
    if (found == templates.end()) throw std::out_of_range("There is no such marker for \"" + identificator + "\"");
    SceneObject& view = found->second.Instantiate();
    // The view does not come through the pool, so its poolable parts are initialised here, before
    // the caller gets it.
    for (IPoolableObject* poolable : view.FindAll<IPoolableObject>()) poolable->Init();
    return view.Get<IndicatorView>();
}

} // namespace

OffScreenIndicator& OffScreenFactory::GetIndicator() {
    return pool->Get<OffScreenIndicator>(indicatorPrefab);
}

void OffScreenFactory::Pool(OffScreenIndicator& indicator) {
    pool->Pool(indicator.Node());
}

IndicatorView& OffScreenFactory::GetOnScreenView(const std::string& identificator) const {
    return MakeView(onScreenViews, identificator);
}

IndicatorView& OffScreenFactory::GetOffScreenView(const std::string& identificator) const {
    return MakeView(offScreenViews, identificator);
}
