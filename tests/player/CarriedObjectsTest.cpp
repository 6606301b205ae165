/*
 * Checks what is carried, thrown, served or struck with, in a scene that holds little more than a
 * floor. Objects are drawn from one pool by the name of their template, and their state tells
 * whether they are in a hand, let go or back in the pool. The fixture itself observes the book and
 * records the states it is told, in order. Blows go to dummies, so the effect of TryHitTarget is
 * read straight from their fields.
 */
#include <gmock/gmock.h>

#include "content/items/Items.h"
#include "content/sounds/Sounds.h"
#include "foundation/GameLayers.h"
#include "foundation/weapons/Fist.h"
#include "foundation/weapons/Weapon.h"
#include "player/objects/Ball.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Food.h"
#include "player/objects/Parcel.h"
#include "player/objects/Tray.h"
#include "tests/support/EngineTest.h"
#include "world/collection/PoolableCollectableObject.h"

namespace {

using enum CollectableObjectState;

// Takes a blow at its full damage, with no guard and no lower limit to its health. Hits are
// counted apart from health, so that a blow of no damage can be told from a miss.
class Dummy final : public Component, public IFighter {
public:
    int health = 100;
    int hits = 0;

    SceneObject& Transform() const override { return Node(); }
    int CurrentHealth() const override { return health; }
    ::BodyPosition BodyPosition() const override { return {}; }
    ::CounterAttackAbility CounterAttackAbility() const override { return {}; }
    void NotifyTargetedForAttack(IFighter&) override {}
    void ResetEnemies() override {}

    void TakeHit(SceneObject&, int damage, AttackType, IFighter&) override {
        health -= damage;
        ++hits;
    }
};

class CarriedObjectsTest : public EngineTest, public IPickableObjectStateObserver {
protected:
    CarriedObjectsTest() {
        Scene::Build([] { Content::BuildSoundSystem(); });
        GameLayers::SetUpMatrix();
        Content::DefineItemTemplates();
        // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, from which the tests
        // measure heights.
        SceneObject::Create("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
    }

    template <class Item>
    Item& Get(const std::string& name) {
        Item& item = pool.Get<Item>(Template(name));
        item.Node().SetPosition({0, 1, 0});
        return item;
    }

    Food& Serve(Tray& tray, const std::string& dish) {
        Food& food = Get<Food>(dish);
        food.Node().Get<PoolableCollectableObject>().Init(pool, nullptr);
        tray.AddObject(food);
        tray.PutObject(food);
        return food;
    }

    Dummy& Fighter(Vec3 position) {
        Dummy& dummy = Spawn<Dummy>();
        dummy.Node().SetPosition(position);
        dummy.Node().Add<CapsuleCollider>(0.3f, 1.8f);
        return dummy;
    }

    void PickableObjectStateChanged(PickableObject&, CollectableObjectState state) override { states.push_back(state); }

    // Member initialisers run before the constructor's body, so the pool exists before the
    // templates are defined; nothing may be drawn from it until they are.
    GameObjectPool& pool = Spawn<GameObjectPool>();
    std::vector<CollectableObjectState> states;
};

TEST_F(CarriedObjectsTest, EachChangeOfStateIsToldOnceAndSetsTheBody) {
    auto& book = Get<PickableObject>(ItemTemplates::Book);
    book.AddStateObserver(this);
    book.SetState(Ready);
    book.OnPicked();
    EXPECT_FALSE(book.colliderComponent->IsEnabled());
    book.Throw(Math::Forward);
    EXPECT_EQ(book.rigidbodyComponent->Velocity(), Vec3(0, 0, 7));
    book.FallDown();
    book.SetState(Ready);
    EXPECT_TRUE(book.rigidbodyComponent->IsKinematic());
    pool.Pool(book.Node());
    // The first SetState(Ready) and the FallDown after Throw leave no entry, as the book is
    // already in that state.
    EXPECT_THAT(states, testing::ElementsAre(Picked, Leaved, Ready, NotActive));

    const auto& parcel = Get<Parcel>(ItemTemplates::Parcel);
    EXPECT_TRUE(parcel.CurrentState() == NotActive && !parcel.Node().IsActive());
}

TEST_F(CarriedObjectsTest, ATrayTakesOnlyWhatIsOrderedAndFits) {
    auto& tray = Get<Tray>(ItemTemplates::Tray);
    const FoodDataList order{Make<FoodData>(FoodType::Bakes, 2), Make<FoodData>(FoodType::Fruits, 9)};
    tray.SetCurrentFoodsData(order);
    EXPECT_FALSE(tray.CanPutObjectByType(FoodType::Meat));
    Serve(tray, "Bread");
    Serve(tray, "Bread");
    EXPECT_FALSE(tray.CanPutObjectByType(FoodType::Bakes));
    EXPECT_EQ(order[0]->currentCount, 0) << "the tray counts on copies";

    Food* last = nullptr;
    while (tray.CanPutObjectByType(FoodType::Fruits)) last = &Serve(tray, "Apple");
    // Two loaves take two containers, and the apples get the rest: a tray of 8 would end at 6
    // apples, although 9 were ordered.
    EXPECT_EQ(tray.CurrentFoodsData()[1]->currentCount, Count(tray.containers) - 2);
    EXPECT_EQ(tray.GetFirstObject(), last);

    // Picking the tray up closes the order but keeps the food on it; only Init, below, sends the
    // food back.
    tray.OnPicked();
    EXPECT_TRUE(tray.CurrentFoodsData().empty() && tray.GetFirstObject() == last);
    tray.Init();
    EXPECT_TRUE(!tray.GetFirstObject() && last->CurrentState() == NotActive);
}

TEST_F(CarriedObjectsTest, SpiltFoodGoesBackToThePoolAfterTwentySecondsUnlessPickedUp) {
    auto& tray = Get<Tray>(ItemTemplates::Tray);
    Food& left = Serve(tray, "Apple");
    Food& rescued = Serve(tray, "Steak");
    tray.FallDown();
    EXPECT_EQ(left.rigidbodyComponent->Velocity(), Vec3(0, -7, 0));
    RunSeconds(19);
    EXPECT_EQ(left.CurrentState(), Leaved);
    EXPECT_GT(left.Node().Position().y, 0);
    rescued.OnPicked();
    rescued.FallDown();
    // That makes 44 seconds since the spill for the apple, which is gone after twenty, and 25
    // since the second drop of the steak, which stays because being picked up ended its countdown.
    RunSeconds(25);
    EXPECT_EQ(left.CurrentState(), NotActive);
    EXPECT_EQ(rescued.CurrentState(), Leaved);
}

TEST_F(CarriedObjectsTest, ABallReturnsFromADribbleReachesTheBasketAndStaysWhereItIsDropped) {
    SceneObject& hand = SceneObject::Create("Hand");
    hand.SetPosition({10, 1, 10});
    auto& ball = Get<Ball>(ItemTemplates::Ball);
    const auto dribble = [&] {
        ball.OnPicked();
        ball.Node().SetParent(&hand);
        ball.Node().SetLocalPosition(Vec3(0));
        ball.Dribble();
        RunSeconds(0.14f);
        EXPECT_NEAR(ball.Node().Position().y, 0.2f, 0.01f);
    };
    dribble();
    RunSeconds(0.4f);
    EXPECT_LT(glm::distance(ball.Node().Position(), hand.Position()), 1e-3f);
    ball.ThrowBall({14, 3, 10});
    // The throw moves the ball kinematically, and physics takes over when it arrives, so the end
    // of the kinematic state marks the moment to compare positions.
    ASSERT_TRUE(RunUntil([&] { return !ball.rigidbodyComponent->IsKinematic(); }, 1.1f));
    EXPECT_LT(glm::distance(ball.Node().Position(), Vec3(14, 3, 10)), 0.01f);

    dribble();
    // Dropped near the floor, 0.14 s into the dribble, where the way back to the hand would
    // otherwise begin.
    ball.FallDown();
    RunSeconds(1);
    EXPECT_NEAR(ball.Node().Position().x, 10, 0.2f);
    EXPECT_EQ(ball.Node().LocalScale(), Vec3(1));
}

TEST_F(CarriedObjectsTest, AFistHitsOnlyItsTargetWithinReach) {
    Dummy &owner = Fighter({0, 0, 0}), &target = Fighter({0, 0, 1}), &bystander = Fighter({0.3f, 0, 1});
    Fist& fist = Spawn<Fist>([](Fist& made) { made.attackPoint = made.Node(); });
    fist.Init(owner);
    // The damage is 35, then 1, then 0, so health goes 100, 65, 64, 64. The blow of zero still
    // counts as a hit, which makes three in all.
    for (auto [type, health] :
         {std::pair(FistDamageType::Regular, 65), {FistDamageType::Low, 64}, {FistDamageType::Zero, 64}}) {
        fist.SetDamageType(type);
        fist.TryHitTarget(AttackType::Body, &target, &bystander, nullptr);
        EXPECT_EQ(target.health, health);
    }
    target.Node().SetPosition({0, 0, 2});
    fist.TryHitTarget(AttackType::Body, &target, &bystander, nullptr);
    fist.TryHitTarget(AttackType::Body, &owner, nullptr, nullptr);
    EXPECT_EQ(target.hits, 3);
    EXPECT_EQ(bystander.hits + owner.hits, 0);
}

TEST_F(CarriedObjectsTest, AWeaponHitsWhoIsAimedAtNowIfHeIsInReachAndOnHisFeet) {
    // The reach ends 2 m away, at the near side of the body, which is 0.3 m round.
    Dummy &owner = Fighter({0, 0, 0}), &near = Fighter({0, 0, 2.3f}), &far = Fighter({0, 0, 2.32f});
    auto& weapon = Get<Weapon>("Baton");
    weapon.Init(owner);
    // The second fighter given decides, and the first counts only when there is no second. Here
    // the second is out of reach, so nobody is hit, although the first is near enough. The fist
    // above does the opposite and keeps to the first.
    weapon.TryHitTarget(AttackType::RightHand, &near, &far, nullptr);
    EXPECT_EQ(near.hits + far.hits, 0);
    weapon.TryHitTarget(AttackType::RightHand, &far, &near, nullptr);
    weapon.TryHitTarget(AttackType::RightHand, &near, nullptr, nullptr);
    EXPECT_EQ(near.health, 100 - 2 * weapon.damage);
    near.health = 0;
    weapon.TryHitTarget(AttackType::RightHand, &near, &near, nullptr);
    EXPECT_EQ(near.hits, 2);
}

TEST_F(CarriedObjectsTest, TheCrosshairMarksAFighterExactlyWhenABlowWouldLandOnHim) {
    Dummy& owner = Fighter({0, 0, 0});
    SceneObject& eyes = SceneObject::Create("Eyes");
    eyes.SetPosition({0, 1.6f, -0.5f});
    auto& weapon = Get<Weapon>("Baton");
    weapon.Init(owner);
    struct Case {
        const char* name;
        Vec3 at;
        int health;
        bool fromEyes;
        bool lands;
    };
    for (const auto& [name, at, health, fromEyes, lands] : {
             Case{"at arm's length", {0, 0, 1}, 100, false, true},
             Case{"at the end of the reach", {0, 0, 2.3f}, 100, false, true},
             Case{"a hair beyond it", {0, 0, 2.32f}, 100, false, false},
             Case{"beyond it from the eyes behind", {0, 0, 2.3f}, 100, true, false},
             Case{"down", {0, 0, 1}, 0, false, false},
         }) {
        Dummy& target = Fighter(at);
        target.health = health;
        // The eyes are half a metre behind the owner, so a body whose near side is 2 m from him is
        // 2.5 m from them, past the reach.
        weapon.SetReachOrigin(fromEyes ? &eyes : nullptr);
        EXPECT_EQ(weapon.WouldHit(target), lands) << name;
        weapon.TryHitTarget(AttackType::RightHand, &target, nullptr, nullptr);
        EXPECT_EQ(target.hits, lands ? 1 : 0) << name;
    }
}

} // namespace
