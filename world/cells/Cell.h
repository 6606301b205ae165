/// A cell for two: its beds, toilet, door and litter.
#pragma once

#include "platform/rendering/Material.h"
#include "world/construction/IPurchasablePrisonObjectHandler.h"
#include "world/doors/Door.h"

// Declares a cell that several systems use at once: construction marks it as built or not,
// prisoners find their places in it, and others wait for its door. Readiness rests on the door
// alone, as IsReady, IsOpened and OnToggle all go back to cellDoor. Litter and needs are left to
// components of their own, which the cell only hands out. The prisoners are kept in two slots,
// either of which may be empty.
class Building;
class CellNeedsBlocker;
class MeshRenderer;
class Prisoner;
class TrashController;

/// Something that a prisoner can wait for.
class IWishObject {
public:
    virtual ~IWishObject() = default;
    // Gives the state at the moment of the call; a listener to OnToggle asks it whether the wait
    // is over.
    virtual bool IsReady() const = 0;
};

class Cell final : public Component,
                   public IPurchasablePrisonObjectHandler,
                   public IWishObject,
                   public IDoorStatusObserver {
public:
    // This renderer and the next one get their material from SetAsBuilt, so one set by hand lasts
    // only until that call.
    Required<MeshRenderer> objectsInsideRenderer{"objectsInsideRenderer"};
    Required<MeshRenderer> insideWallsRenderer{"insideWallsRenderer"};
    // One of each for each bed. The free spot is outside, in front of the cell.
    std::vector<SceneObject*> freeTransform;
    std::vector<SceneObject*> prisonerTransform;
    std::vector<SceneObject*> layingTransforms;
    std::vector<SceneObject*> layDownTransforms;
    Required<SceneObject> toiletObjectTransform{"toiletObjectTransform"};
    Required<SceneObject> toiletTargetTransform{"toiletTargetTransform"};
    Ref<OffScreenTarget> offScreenTarget;
    Required<Door> cellDoor{"cellDoor"};
    Required<::Building> building{"building"};
    Required<::TrashController> trashController{"trashController"};
    Required<SFXAudioSource> toiletAudioSource{"toiletAudioSource"};
    /// Closes off a cell that is not built.
    Required<SceneObject> closedObject{"closedObject"};
    Required<CellNeedsBlocker> needsBlocker{"needsBlocker"};
    // SetAsBuilt picks one material from this pair and one from the next, so all four are needed.
    Material objectsInsideBuiltMaterial;
    Material objectsInsideNonBuiltMaterial;
    Material insideWallsBuiltMaterial;
    Material insideWallsNonBuiltMaterial;

    /// Whenever the door tells its observers its status.
    Event<IWishObject&> OnToggle;

    // Hands out the cell's own list and not a copy, so the reference is good only as long as the
    // cell lives. The next three do the same.
    const std::vector<SceneObject*>& FreeTransform() const { return freeTransform; }
    const std::vector<SceneObject*>& PrisonerTransform() const { return prisonerTransform; }
    const std::vector<SceneObject*>& LayingTransforms() const { return layingTransforms; }
    const std::vector<SceneObject*>& LayDownTransforms() const { return layDownTransforms; }
    SceneObject& ToiletTargetTransform() const { return *toiletTargetTransform; }
    SceneObject& ToiletObjectTransform() const { return *toiletObjectTransform; }
    ::Building& Building() const { return *building; }
    ::TrashController& TrashController() const { return *trashController; }
    SFXAudioSource& ToiletAudioSource() const { return *toiletAudioSource; }
    CellNeedsBlocker& NeedsBlocker() const { return *needsBlocker; }
    // Taken from the door on each call, and not from offScreenTarget above.
    OffScreenTarget* LeverOffScreenTarget() const { return cellDoor->OffScreenTarget(); }
    // Null when the slot is free, which can be so while the second is taken, because nobody moves
    // up.
    Prisoner* FirstPrisoner() const { return _firstPrisoner; }
    Prisoner* SecondPrisoner() const { return _secondPrisoner; }
    bool IsOpened() const { return cellDoor->IsOpen(); }
    bool IsReady() const override { return IsOpened(); }

    /// Into the first slot if that is empty, otherwise the second.
    void SetPrisoner(Prisoner& prisoner);
    // Compares addresses; a prisoner in neither slot changes nothing.
    void RemovePrisoner(Prisoner& prisoner);
    void SetDoorKeepOpen(bool keepOpen) { cellDoor->SetKeepOpen(keepOpen); }
    void OpenDoor() { cellDoor->Open(); }

    // Goes on to the door's locker, an empty value included; the cell keeps no copy.
    void SetInteractionData(const std::optional<BuildingInteractionData>& data) override;
    // The animation concerns only the door of a built cell. The materials and the closed object
    // change at once.
    void SetAsBuilt(bool isBuilt, bool animated) override;
    // SetAsBuilt registers the cell for this call when it is built.
    void OnDoorStatusChanged(Door& door, bool isOpen) override;

private:
    Ref<Prisoner> _firstPrisoner;
    Ref<Prisoner> _secondPrisoner;
};
