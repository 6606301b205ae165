/*
 * Drives the running game for tests the way a player would: it places things, turns the view,
 * touches command buttons or keys, and runs frames so that the game can respond. Aiming comes
 * first, because the commands on offer are read back from the HUD only after frames have passed
 * with the new view. Taking an item joins these steps: offer it, aim, press, wait for the hands.
 * Meanwhile the fixture listens to the interactor and logs what it hears, in order.
 */
#include "tests/player/PlayerTest.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavMesh.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUICommandView.h"
#include "ui/hud/GUIHUDView.h"
#include "world/collection/PoolableCollectableObject.h"
#include "world/population/PrisonersGenerator.h"

namespace {

// The first collider on an aimable layer decides; a thing without one throws instead of yielding a
// false target.
Vec3 AimPoint(const Component& thing) {
    for (const Collider* collider : thing.Node().FindAllInChildren<Collider>()) {
        if (GameLayers::Aimable.Contains(collider->Node().Layer())) return collider->WorldCenter();
    }
    throw std::logic_error(thing.ToString() + " cannot be aimed at");
}

} // namespace

PlayerTest::PlayerTest() {
    StartGame();
    Game().player->SetPosition(Spot);
    Game().player->SetYaw(0);
    Hands().AddObserver(this);
    RunSeconds(0.5f);
}

// The offset follows the world's axes, not the player's view, so the item hangs 1 m along +z
// whichever way he faces; AimAt then turns him to it.
PickableObject& PlayerTest::Offer(const std::string& item) {
    auto& object = Game().pool->Get<PickableObject>(Template(item));
    if (auto* collectable = object.Node().Find<PoolableCollectableObject>()) collectable->Init(*Game().pool, nullptr);
    object.Node().SetActive(true);
    object.Node().SetPosition(Game().player->Node().Position() + Vec3(0, 1.5f, 1));
    AimAt(object);
    return object;
}

// If the command is not on offer, the wait is skipped. A failure is recorded without ending the
// test, and the item is returned all the same.
PickableObject& PlayerTest::Take(const std::string& item) {
    PickableObject& object = Offer(item);
    EXPECT_TRUE(Press(CommandType::Take) && WaitForHands()) << item;
    return object;
}

// Placed relative to Spot, not to where the player is now, and without turning the view: a test
// that needs the aim calls AimAt afterwards.
Prisoner& PlayerTest::BringPrisoner() {
    Prisoner& prisoner = *Game().prisonersGenerator->Prisoners().at(0);
    prisoner.Node().SetPosition(Spot + Vec3(1.5f, 0, 0));
    return prisoner;
}

void PlayerTest::AimAt(const Component& thing) {
    FirstPersonController& player = *Game().player;
    player.SetYaw(Math::YawOf(AimPoint(thing) - player.Node().Position()));
    player.SetPitch(player.PitchTowards(AimPoint(thing)));
    RunFrames(3);
}

// Tries eight places 1.5 m round the thing, 45 degrees apart, and stops at the first from which
// the interactor really picks it. FAIL leaves only this function, so the calling test runs on.
void PlayerTest::StandBefore(const Component& thing) {
    for (float yaw = 0; yaw < 360; yaw += 45) {
        const auto place = NavMesh::SamplePosition(AimPoint(thing) + Math::Euler(0, yaw, 0) * Vec3(0, 0, 1.5f), 0.3f);
        if (!place) continue;
        Game().player->SetPosition(*place);
        AimAt(thing);
        if (AsObject(Hands().CurrentObject()) == &thing) return;
    }
    FAIL() << thing.ToString() << " is out of reach";
}

// Keeps the order of the shown views, so an index into this list is also an index into
// ShownViews(), as Press and Execute need.
std::vector<CommandType> PlayerTest::Offered() const {
    std::vector<CommandType> types;
    for (const GUICommandView* view : Gui().hudView->commandPanel->ShownViews()) types.push_back(view->Type());
    return types;
}

// False if the command is not shown, in which case nothing is tapped.
bool PlayerTest::Press(CommandType type) {
    const int index = IndexOf(Offered(), type);
    return index >= 0 && Tap(Gui().hudView->commandPanel->ShownViews()[index]->Node());
}

// Calls the button's handler directly and runs no frame. The command must be on offer, since no
// result tells the caller otherwise.
void PlayerTest::Execute(CommandType type) {
    Gui().hudView->commandPanel->ShownViews().at(IndexOf(Offered(), type))->OnPointerUp({});
}

void PlayerTest::Press(Key key) {
    Input::Inject::KeyDown(key);
    Input::Inject::KeyUp(key);
    RunFrames(2);
}

// The two extra frames run whether or not the hands came free in time; the result is the one from
// before them.
bool PlayerTest::WaitForHands() {
    const bool areFree = RunUntil([this] { return Hands().CanUseHands(); }, 3);
    RunFrames(2);
    return areFree;
}

// This and the callbacks below add one word each, so `heard` also holds what Take caused earlier
// in the same test.
void PlayerTest::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject&) {
    heard.push_back("picking");
}

void PlayerTest::PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject&) {
    heard.push_back("picked");
}

void PlayerTest::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    heard.push_back("dropped");
}

void PlayerTest::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                          IInteractableObject&) {
    heard.push_back("transferred");
}
