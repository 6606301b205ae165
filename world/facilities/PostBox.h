/// The post box, from which parcels come and into which they go.
#pragma once

#include "platform/scene/Template.h"
#include "player/interaction/InteractableObject.h"
#include "world/facilities/Facility.h"

class GameObjectPool;
class OffScreenTarget;
class Parcel;
class Prisoner;

// Does not derive from Facility, so it shows its own view and keeps its own built flag.
class PostBox final : public InteractableObject,
                      public IPurchasablePrisonObjectHandler,
                      public IBuildableNeedsProvider {
public:
    std::vector<NeedsTypes> needs;
    Required<::OffScreenTarget> offScreenTarget{"offScreenTarget"};
    Required<SceneObject> viewObject{"viewObject"};
    /// Has the trigger "Built".
    Required<Animator> viewAnimator{"viewAnimator"};
    Template parcelPrefab;

    // Raised within CreateParcelForPrisoner, before it returns.
    Event<Parcel&> OnParcelCreated;

    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }

    // Must precede the first parcel, as the pool is used without a check. Only a pointer is kept,
    // so the pool has to outlive its use here.
    void Init(GameObjectPool& pool) { _pool = &pool; }
    /// The parcel is left switched off.
    Parcel& CreateParcelForPrisoner(Prisoner& prisoner);

    void SetAsBuilt(bool isBuilt, bool animated) override;
    // Follows the building: setting the box as not built closes it to the player again.
    bool IsInteractable() const override { return _isBuilt; }
    bool IsBuilt() const override { return _isBuilt; }
    // Returned whether built or not; IsBuilt answers that separately.
    std::vector<NeedsTypes> GetAvailableNeeds() const override { return needs; }
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Give; }

private:
    GameObjectPool* _pool = nullptr;
    bool _isBuilt = false;
};
