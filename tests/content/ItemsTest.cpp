/*
 * Checks item templates and the configs that refer to them, by making real objects from them. One
 * test throws items onto a floor and lets the physics settle; the others compare container sizes
 * with the amounts in the configs and make both prefabs of each weapon.
 */
#include "characters/suits/SuitTypes.h"
#include "content/items/ItemModels.h"
#include "content/items/Items.h"
#include "foundation/GameLayers.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prisoners/WishConfig.h"
#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/FactoryConfig.h"
#include "foundation/config/production/FoodsConfig.h"
#include "foundation/patterns/GameObjectPool.h"
#include "foundation/weapons/Weapon.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/objects/FactoryResourcesContainer.h"
#include "player/objects/Food.h"
#include "player/objects/Tray.h"
#include "tests/support/EngineTest.h"
#include "world/armory/ArmoryWeapon.h"

namespace {

class ItemsTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the templates are defined before each body
    // looks them up.
    ItemsTest() { Content::DefineItemTemplates(); }
};

TEST_F(ItemsTest, EveryThrownItemComesToRestOnTheFloor) {
    GameLayers::SetUpMatrix();
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the items are
    // measured against below.
    SceneObject::Create("Floor").Add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
    auto& pool = Spawn<GameObjectPool>();

    using namespace Content::ItemModels;
    std::vector<std::string> names{ItemTemplates::FactoryMaterial};
    for (const auto* family : {&Pastimes(), &Supplies(), &Foods()}) {
        for (const Named& named : *family) names.push_back(named.name);
    }
    for (BodyPartType slot : EnumValues<BodyPartType>()) {
        for (const std::string& id : SuitTypes::Of(slot)) {
            // An id without a clothes template is passed over, not counted as a failure.
            if (Template(ItemTemplates::ClothesOf(id)).IsDefined()) names.push_back(ItemTemplates::ClothesOf(id));
        }
    }
    // The dart is left out of both checks below.
    RemoveFirst(names, ItemTemplates::Dart);

    std::vector<PickableObject*> items;
    for (const std::string& name : names) {
        items.push_back(&pool.Get<PickableObject>(Template(name)));
        // The item is already in the list, so the first lands at x = 1, the next at x = 2: each
        // has a lane of its own.
        items.back()->Node().SetPosition({Count(items), 1.4f, 0});
        items.back()->Node().SetActive(true);
        items.back()->Throw(Math::Forward);
    }
    RunSeconds(6);

    for (const PickableObject* item : items) {
        // The lowest point of the collider counts, not the node's position, so items of different
        // sizes share one check.
        EXPECT_NEAR(item->colliderComponent->WorldBounds().min.y, 0, 0.06f) << item->Node().Name();
        EXPECT_LT(glm::length(item->rigidbodyComponent->Velocity()), 0.5f) << item->Node().Name();
    }
}

TEST_F(ItemsTest, ContainersHoldTheLargestOrderAndOutput) {
    // With 5 food types and a maxFoodCount of 4, the tray needs at least 5 * 3 = 15 containers.
    const int largestOrder = Count(EnumValues<FoodType>()) * (Configs::Get<WishConfig>().maxFoodCount - 1);
    EXPECT_GE(Count(Template(ItemTemplates::Tray).Instantiate<Tray>().containers), largestOrder);
    for (const FactoryConfig* machine : Configs::All<FactoryConfig>()) {
        EXPECT_GE(Count(machine->containerPrefab.Instantiate<FactoryResourcesContainer>().containers),
                  machine->maxProductCount);
        EXPECT_TRUE(machine->productPrefab.Instantiate().Find<PickableObject>());
    }
}

TEST_F(ItemsTest, EveryWeaponCanBeHeldAndHungUp) {
    for (const WeaponConfig& weapon : Configs::Get<ArmoryConfig>().weapons) {
        EXPECT_GT(weapon.handPrefab.Instantiate<Weapon>().damage, 0);
        // Compares addresses: the armory weapon must refer to this very entry of the config. The
        // loop therefore has to take the weapon by reference, as a copy would never match.
        EXPECT_EQ(&weapon.armoryPrefab.Instantiate<ArmoryWeapon>().Config(), &weapon);
    }
}

} // namespace
