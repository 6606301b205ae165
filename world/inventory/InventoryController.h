/// Where the things that prisoners wish for come from: the shelves, and the single objects with their home places.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/scene/Template.h"
#include "world/rooms/PrisonController.h"

class Ball;
class Book;
class BoxingGloves;
class CleanUpTools;
class DartBox;
class DiscDevice;
class GUIGetRewardableController;
class Guitar;
class MovementTracker;
class ObjectCollectionSystem;
class PlayerObjectsInteractor;
class PrisonRoomObjectProvider;
class Razor;
class RewardableShelf;
class Shelf;
class ShowerClothesShelf;
class TelephoneCard;

/// It needs an `ObjectCollectionSystem` on its object.
class InventoryController final : public Component, public IPrisonControllerObserver, public IPoolObserver {
public:
    // The shelves differ in home room: medicine and bandages have the registry, paper the cells,
    // both kinds of disc the media room, and towels and both shampoos the showers. Entering
    // another room is what lets a shelf refill.
    Required<Shelf> medicineShelf{"medicineShelf"};
    Required<Shelf> paperShelf{"paperShelf"};
    /// Hidden until there is a court to get hurt on.
    Required<Shelf> bandagesShelf{"bandagesShelf"};
    Required<Shelf> gameDiscsShelf{"gameDiscsShelf"};
    Required<Shelf> dvdDiscsShelf{"dvdDiscsShelf"};
    // The leading colons are needed because the getter of the same name hides the class inside
    // this scope.
    Required<::ShowerClothesShelf> showerClothesShelf{"showerClothesShelf"};
    Required<Shelf> towelsShelf{"towelsShelf"};
    Required<Shelf> shampooShelf{"shampooShelf"};
    // Shares its home room with the plain shampoo shelf, but its Init also needs the interactor
    // and the rewardable controller.
    Required<RewardableShelf> rewardableShampooShelf{"rewardableShampooShelf"};
    // The two disc devices are only handed out through their getters; Init does not touch them.
    Required<DiscDevice> gameConsole{"gameConsole"};
    Required<DiscDevice> dvdPlayer{"dvdPlayer"};

    // Each prefab needs the component of its own kind and a FixedPlaceCollectableObject. A
    // SingleNeedObject is optional and decides whether the object is offered to the room object
    // provider.
    Template guitarPrefab, ballPrefab, bookPrefab, cleanUpToolsPrefab, boxingGlovesPrefab, telephoneCardPrefab,
        razorPrefab, dartBoxPrefab;
    // Each container is the fixed place of the object made from the matching prefab. The cleaning
    // tools have the cells as their home room and the razor the showers; the other six have the
    // security room.
    Required<SceneObject> guitarContainer{"guitarContainer"};
    Required<SceneObject> ballContainer{"ballContainer"};
    Required<SceneObject> bookContainer{"bookContainer"};
    Required<SceneObject> cleanUpToolsContainer{"cleanUpToolsContainer"};
    Required<SceneObject> boxingGlovesContainer{"boxingGlovesContainer"};
    Required<SceneObject> telephoneCardContainer{"telephoneCardContainer"};
    Required<SceneObject> razorContainer{"razorContainer"};
    Required<SceneObject> dartBoxContainer{"dartBoxContainer"};

    // The shelf getters read the authored fields, so they do not depend on Init, but the shelves
    // are stocked only once Init has run.
    Shelf& MedicineShelf() const { return *medicineShelf; }
    Shelf& PaperShelf() const { return *paperShelf; }
    Shelf& BandagesShelf() const { return *bandagesShelf; }
    Shelf& GameDiscsShelf() const { return *gameDiscsShelf; }
    Shelf& DvdDiscsShelf() const { return *dvdDiscsShelf; }
    ::ShowerClothesShelf& ShowerClothesShelf() const { return *showerClothesShelf; }
    Shelf& TowelsShelf() const { return *towelsShelf; }
    Shelf& ShampooShelf() const { return *shampooShelf; }
    RewardableShelf& RewardableShampooShelf() const { return *rewardableShampooShelf; }
    DiscDevice& GameConsole() const { return *gameConsole; }
    DiscDevice& DvdPlayer() const { return *dvdPlayer; }

    ::Guitar* Guitar() const { return _guitar; }
    ::Book* Book() const { return _book; }
    ::CleanUpTools* CleanUpTools() const { return _cleanUpTools; }
    ::Razor* Razor() const { return _razor; }
    // Each is null until its facility is built.
    ::Ball* Ball() const { return _ball; }
    ::BoxingGloves* BoxingGloves() const { return _boxingGloves; }
    ::TelephoneCard* TelephoneCard() const { return _telephoneCard; }
    ::DartBox* DartBox() const { return _dartBox; }

    /// Before the buildings are restored.
    void Init(PrisonController& prisonController, GameObjectPool& pool, MovementTracker& playerMovementTracker,
              PlayerObjectsInteractor& interactor, GUIGetRewardableController& rewardableController);
    /// Also registers the wish objects that exist already.
    void SetRoomObjectProvider(PrisonRoomObjectProvider& provider);
    // Keeps no record of what it has registered, so a second call for the same object passes it to
    // the provider again.
    void TryRegisterNeedObject(Component* object);

    void PrisonControllerOnBuildPunchingBagsCourt(PrisonController&, PunchingBagsCourt&) override;
    void PrisonControllerOnBuildBasketballCourt(PrisonController&, BasketballCourt&) override;
    void PrisonControllerOnBuildPostBox(PrisonController&, PostBox& postBox) override;
    // This callback and the one for the horizontal bar show the same bandages shelf, so the first
    // of the two courts is enough.
    void PrisonControllerOnBuildBarbellsCourt(PrisonController&, BarbellsCourt&) override;
    void PrisonControllerOnBuildHorizontalBarCourt(PrisonController&, HorizontalBarCourt&) override;
    void PrisonControllerOnBuildTelephones(PrisonController&, Telephones&) override;
    void PrisonControllerOnBuildDarts(PrisonController&, DartsObject& darts) override;
    void PoolOnObjectCreated(SceneObject& object) override;
    // Takes the object out of the collection system, the counterpart of adding it on creation.
    void PoolOnObjectPooled(SceneObject& object) override;

private:
    void InitShelves(MovementTracker& player, PlayerObjectsInteractor& interactor,
                     GUIGetRewardableController& rewardableController);
    void InitStartingWishObjects();
    // Defined in the source file, so it can be instantiated only from there.
    template <class T>
    T* CreateCollectableObject(const Template& prefab, SceneObject& container, PrisonRoom& homeRoom);

    // Init sets this pointer and the next two. They are used without null checks, so Init must
    // come before the building and pool callbacks.
    PrisonController* _prisonController = nullptr;
    GameObjectPool* _pool = nullptr;
    ObjectCollectionSystem* _objectCollectionSystem = nullptr;
    // Null until SetRoomObjectProvider is called. Unlike the pointers above it is checked before
    // use, because objects may be created first.
    PrisonRoomObjectProvider* _roomObjectProvider = nullptr;
    ::Guitar* _guitar = nullptr;
    ::Book* _book = nullptr;
    ::CleanUpTools* _cleanUpTools = nullptr;
    ::Razor* _razor = nullptr;
    ::Ball* _ball = nullptr;
    ::BoxingGloves* _boxingGloves = nullptr;
    ::TelephoneCard* _telephoneCard = nullptr;
    ::DartBox* _dartBox = nullptr;
};
