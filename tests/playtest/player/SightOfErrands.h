/// What the automatic player has seen of the building sites, the staff, the workshop and the offers, and the buttons
/// of the screen that opens them, handed to his errands as plain values.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/SightOfWay.h"

class Component;
class NPCInteractor;
class Prisoner;
class RandomStream;

namespace Playtest {

/// What is offered to him about the prison, by what it looks like.
enum class OfferKind { Money, Income, Weapon, Statue, Clothes, ShelfReward, CookPoster };

/// One whom he sees in the yard with no bubble, standing about.
struct Bystander {
    Aimable handle;
    /// As Sight names him, to pick a fight with.
    Handle person;
};

class SightOfErrands {
public:
    SightOfErrands(const PlayedGame& game, const Sight& sight);

    /// Building sites whose pin sparkled when he last saw it.
    std::vector<Aimable> PinsSeenSparkling() const;
    /// Officers with a lit marker over them.
    std::vector<Aimable> OfficersCalling() const;
    /// Workshop machines that he last saw with a full crate.
    std::vector<Aimable> MachinesSeenFull() const;
    /// One that he last saw with its work clothes hanging on it.
    bool HasSeenAMachineFree() const;
    /// The workshop's door, as the floor plan and the sign over it show.
    Aimable WorkshopDoor() const;
    /// A place in the middle of the workshop's floor.
    std::optional<Vec3> WorkshopFloor() const;
    std::optional<Bystander> IdleInYard() const;
    /// One of that kind that he knows of, by chance.
    Aimable AnyOffer(OfferKind kind, RandomStream& random) const;
    /// Those that open the buildings, the shop, the targets and the settings.
    std::vector<const Component*> ScreenButtons() const;
    /// The handles that slide the money panel and the task panel in and out.
    std::vector<const Component*> PanelHandles() const;

private:
    const PlayedGame& _game;
    const Sight& _sight;
    std::vector<NPCInteractor*> _staff;
};

} // namespace Playtest
