/*
 * Stocks the prison in two ways: with shelves that fill themselves from the pool, and with single
 * wish objects that each have a fixed container and home room. Init fills the shelves and makes
 * the starting objects, and the building callbacks add others as facilities appear.
 * CreateCollectableObject hands each single object to the collection system, and to the room
 * object provider once that is known. The pool callbacks keep the collection system in step with
 * what the pool creates and takes back.
 */
#include "world/inventory/InventoryController.h"

#include "needs/bindings/PrisonRoomObjectProvider.h"
#include "needs/bindings/SingleNeedObject.h"
#include "platform/core/Log.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Guitar.h"
#include "player/objects/Supplies.h"
#include "world/collection/FixedPlaceCollectableObject.h"
#include "world/collection/ObjectCollectionSystem.h"
#include "world/facilities/DartsObject.h"
#include "world/facilities/PostBox.h"
#include "world/furniture/ShowerClothesShelf.h"
#include "world/inventory/RewardableShelf.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/SecurityRoomController.h"
#include "world/rooms/ShowerRoomController.h"

void InventoryController::Init(PrisonController& prisonController, GameObjectPool& pool,
                               MovementTracker& playerMovementTracker, PlayerObjectsInteractor& interactor,
                               GUIGetRewardableController& rewardableController) {
    // Kept first, because InitShelves and InitStartingWishObjects read the home rooms from it.
    _prisonController = &prisonController;
    prisonController.AddObserver(this);
    _pool = &pool;
    pool.AddObserver(this);
    // Must be set before the shelves fill. They draw on the pool observed just above, and
    // PoolOnObjectCreated uses this pointer without a check.
    _objectCollectionSystem = &Node().Get<ObjectCollectionSystem>();
    _objectCollectionSystem->Init(playerMovementTracker);
    InitShelves(playerMovementTracker, interactor, rewardableController);
    InitStartingWishObjects();
}

void InventoryController::InitShelves(MovementTracker& player, PlayerObjectsInteractor& interactor,
                                      GUIGetRewardableController& rewardableController) {
    const PrisonController& prison = *_prisonController;
    // Shelf::Init fills the shelf at once. The room passed here is the one the player can enter
    // without setting off a refill.
    medicineShelf->Init(*_pool, prison.RegistryRoomController(), player);
    paperShelf->Init(*_pool, prison.CellRoomController(), player);
    bandagesShelf->Init(*_pool, prison.RegistryRoomController(), player);
    gameDiscsShelf->Init(*_pool, prison.MediaRoomController(), player);
    dvdDiscsShelf->Init(*_pool, prison.MediaRoomController(), player);
    towelsShelf->Init(*_pool, prison.ShowerRoomController(), player);
    shampooShelf->Init(*_pool, prison.ShowerRoomController(), player);
    rewardableShampooShelf->Init(*_pool, prison.ShowerRoomController(), player, interactor, rewardableController);
    showerClothesShelf->Init();
    // With neither court built the bandages are hidden. The shelf has been filled above all the
    // same, so the callbacks of the two courts only have to show it.
    if (!prison.HorizontalBarCourt() && !prison.BarbellsCourt()) bandagesShelf->Node().SetActive(false);
}

// Gets the T component from the pool and reaches the rest through its node, so the prefab must
// carry both a T and a FixedPlaceCollectableObject.
template <class T>
T* InventoryController::CreateCollectableObject(const Template& prefab, SceneObject& container, PrisonRoom& homeRoom) {
    T& object = _pool->Get<T>(prefab);
    SceneObject& node = object.Node();
    auto& collectable = node.Get<FixedPlaceCollectableObject>();
    collectable.Init(container, &homeRoom);
    _objectCollectionSystem->AddObject(collectable);
    // Has no effect until SetRoomObjectProvider has run. An object made before that is picked up
    // by the loop there, and one made later is registered here.
    TryRegisterNeedObject(&object);
    return &object;
}

void InventoryController::InitStartingWishObjects() {
    const PrisonController& prison = *_prisonController;
    _guitar = CreateCollectableObject<::Guitar>(guitarPrefab, *guitarContainer, prison.SecurityRoomController());
    _book = CreateCollectableObject<::Book>(bookPrefab, *bookContainer, prison.SecurityRoomController());
    _cleanUpTools = CreateCollectableObject<::CleanUpTools>(cleanUpToolsPrefab, *cleanUpToolsContainer,
                                                            prison.CellRoomController());
    _razor = CreateCollectableObject<::Razor>(razorPrefab, *razorContainer, prison.ShowerRoomController());
}

void InventoryController::SetRoomObjectProvider(PrisonRoomObjectProvider& provider) {
    _roomObjectProvider = &provider;
    // Some of these may still be null, for example the ball while there is no basketball court.
    // They are skipped now and registered by CreateCollectableObject when they are made.
    Component* const objects[] = {_guitar, _book,         _cleanUpTools,  _razor,
                                  _ball,   _boxingGloves, _telephoneCard, _dartBox};
    for (Component* object : objects) TryRegisterNeedObject(object);
}

void InventoryController::TryRegisterNeedObject(Component* object) {
    // A null object, one without a SingleNeedObject and a call before the provider is set all end
    // quietly here, so callers need no checks of their own.
    auto* needObject = object ? object->Node().Find<SingleNeedObject>() : nullptr;
    if (!needObject || !_roomObjectProvider) return;
    Log::Information("[NeedObjects] InventoryController registering: {}", object->Node().Name());
    _roomObjectProvider->RegisterNeedObject(*needObject);
}

void InventoryController::PrisonControllerOnBuildPunchingBagsCourt(PrisonController& prison, PunchingBagsCourt&) {
    // Does not look for an earlier pair, so it counts on being called once for each prison.
    _boxingGloves = CreateCollectableObject<::BoxingGloves>(boxingGlovesPrefab, *boxingGlovesContainer,
                                                            prison.SecurityRoomController());
}

void InventoryController::PrisonControllerOnBuildBasketballCourt(PrisonController& prison, BasketballCourt&) {
    _ball = CreateCollectableObject<::Ball>(ballPrefab, *ballContainer, prison.SecurityRoomController());
}

void InventoryController::PrisonControllerOnBuildPostBox(PrisonController&, PostBox& postBox) {
    postBox.Init(*_pool);
}

void InventoryController::PrisonControllerOnBuildBarbellsCourt(PrisonController&, BarbellsCourt&) {
    // The other court may have shown the shelf already; setting it active again changes nothing,
    // so the two can be built in either order.
    bandagesShelf->Node().SetActive(true);
}

void InventoryController::PrisonControllerOnBuildHorizontalBarCourt(PrisonController&, HorizontalBarCourt&) {
    bandagesShelf->Node().SetActive(true);
}

void InventoryController::PrisonControllerOnBuildTelephones(PrisonController& prison, Telephones&) {
    _telephoneCard = CreateCollectableObject<::TelephoneCard>(telephoneCardPrefab, *telephoneCardContainer,
                                                              prison.SecurityRoomController());
}

void InventoryController::PrisonControllerOnBuildDarts(PrisonController& prison, DartsObject& darts) {
    darts.Init(*_pool);
    _dartBox = CreateCollectableObject<::DartBox>(dartBoxPrefab, *dartBoxContainer, prison.SecurityRoomController());
}

void InventoryController::PoolOnObjectCreated(SceneObject& object) {
    // Pooled objects without a CollectableObject are ignored, here and when they go back.
    if (auto* collectable = object.Find<CollectableObject>()) _objectCollectionSystem->AddObject(*collectable);
}

void InventoryController::PoolOnObjectPooled(SceneObject& object) {
    if (auto* collectable = object.Find<CollectableObject>()) _objectCollectionSystem->RemoveObject(*collectable);
}
