/// A zone that, while active, reports the player walking into it.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class OffScreenTarget;
class PlayerObjectsInteractor;
class TargetArea;

class ITargetAreaObserver {
public:
    virtual ~ITargetAreaObserver() = default;
    // Has an empty default body, so an observer need not override it. It is called on each entry,
    // so walking in again reports again.
    virtual void OnTargetAreaPlayerEnter(TargetArea& /*area*/, PlayerObjectsInteractor& /*player*/) {}
};

class TargetArea final : public Component, public Observable<ITargetAreaObserver>, public ITriggerListener {
public:
    Required<SceneObject> view{"view"};
    Required<Collider> areaCollider{"areaCollider"};
    Required<::OffScreenTarget> offScreenTarget{"offScreenTarget"};

    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
    void SetActive(bool isActive);

    void OnTriggerEnter(Collider& other) override;

private:
    // Changed only by SetActive, so entries go unreported until the first SetActive(true),
    // whatever state the view and the collider start in.
    bool _isActive = false;
};
