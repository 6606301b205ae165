/// The real game, with the player in the middle of the hall and things put in front of him.
#pragma once

#include "player/combat/PlayerCombatController.h"
#include "player/hands/HandController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "tests/fixtures/GameTest.h"
#include "ui/GUIController.h"

class PlayerTest : public GameTest, public IPlayerObjectsInteractorObserver {
protected:
    /// He faces north there.
    static constexpr Vec3 Spot{0, 0, 6};

    PlayerTest();

    PlayerObjectsInteractor& Hands() const { return *Game().objectsInteractor; }
    PlayerCombatController& Combat() const { return *Game().combatController; }
    GUIController& Gui() const { return *Game().guiController; }

    /// A new item that floats within reach, and is aimed at.
    PickableObject& Offer(const std::string& item);
    PickableObject& Take(const std::string& item);
    /// The first prisoner, put within reach as he is: asleep, unless the cells have been opened.
    Prisoner& BringPrisoner();
    /// Puts the crosshair on the collider of `thing`.
    void AimAt(const Component& thing);
    void StandBefore(const Component& thing);

    std::vector<CommandType> Offered() const;
    /// Touches the command's button.
    [[nodiscard]] bool Press(CommandType type);
    /// As a press would, but in this very frame.
    void Execute(CommandType type);
    void Press(Key key);
    [[nodiscard]] bool WaitForHands();

    /// "picking", "picked", "dropped" and "transferred", as the observers heard them.
    std::vector<std::string> heard;

private:
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject&) override;
    void PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject&) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                  IInteractableObject&) override;
};
