/// What the things bought for the yard have in common: a view that is hidden until built.
#pragma once

#include "needs/contracts/INeedsProvider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "world/construction/IPurchasablePrisonObjectHandler.h"

class Animator;

class Facility : public Component, public IPurchasablePrisonObjectHandler {
public:
    Required<SceneObject> viewObject{"viewObject"};
    /// Each gets the trigger "Built" when the facility is bought.
    std::vector<Animator*> viewsAnimators;

    void SetAsBuilt(bool isBuilt, bool animated) override;
};

class Refrigerator final : public Facility {};
class Bookshelf final : public Facility {};

/// A facility whose needs its room offers once it is built.
class NeedsFacility : public Facility, public IBuildableNeedsProvider {
public:
    std::vector<NeedsTypes> needs;

    bool IsBuilt() const override { return _isBuilt; }
    std::vector<NeedsTypes> GetAvailableNeeds() const override { return needs; }
    void SetAsBuilt(bool isBuilt, bool animated) override;

private:
    bool _isBuilt = false;
};
