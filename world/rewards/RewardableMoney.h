/// A bundle of money that is paid for watching an advertisement.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "player/interaction/InteractableObject.h"

// One object serves many placements in turn. The pool's hooks only show and hide it, while the
// Init that takes an amount and a container supplies what differs each time.
class RewardableMoney final : public InteractableObject, public IPoolableObject {
public:
    Ref<SceneObject> lookAtTarget;
    LocalizedString commandLabel;

    Event<RewardableMoney&> OnInteract;

    SceneObject* LookAtTarget() const { return lookAtTarget; }
    int MoneyReward() const { return _moneyReward; }

    // Needed after each take from the pool, because the amount of the previous use is still there.
    void Init(int moneyCount, SceneObject& container);

    // The pool's own overload; it sets neither amount nor place.
    void Init() override { Node().SetActive(true); }
    void Dispose() override { Node().SetActive(false); }
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Take; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override;
    std::shared_ptr<IInteractionData> GetInteractionData() override;

private:
    // Zero until the first placement, and left unchanged by Dispose.
    int _moneyReward = 0;
};
