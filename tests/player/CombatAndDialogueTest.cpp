/*
 * Plays fights, defeats and dialogues through the running game, by keys, taps and commands, and
 * reads the outcome from the fighters, the hands and the views. A swing occupies the hands until
 * it ends, and a blow that lands costs the prisoner health and makes him the player's enemy. A
 * defeat cuts short whatever is under way, be it a take, a swing or a dialogue, and input stays
 * off until the defeat popover is answered. As these steps take time, the tests wait for the hands
 * or for a condition before they go on. Dialogues are held with a partner that remembers the
 * answer it was given.
 */
#include <gmock/gmock.h>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/combat/CombatState.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/staff/NPC.h"
#include "characters/staff/NPCInteractor.h"
#include "content/items/Items.h"
#include "foundation/weapons/Weapon.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/sdk/AdScreen.h"
#include "player/devices/MainGatesLever.h"
#include "player/dialogues/DialogueController.h"
#include "player/dialogues/GUIDialogueView.h"
#include "tests/player/PlayerTest.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIInteractionView.h"
#include "ui/settings/GUISettingsPopover.h"
#include "world/doors/Door.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"

namespace {

class CombatTest : public PlayerTest {
protected:
    // The player is named as his own attacker, so the wound brings him no enemy; the health test
    // depends on that, as health would not return otherwise.
    void Hurt(int damage) { Combat().TakeHit(Combat().Node(), damage, AttackType::Body, Combat()); }

    // Takes the popover's other way out, without the ad: he wakes at the start point instead of
    // where he fell. A failed ASSERT here leaves only this helper, and the test that called it
    // runs on.
    void GiveIn() {
        ASSERT_TRUE(Tap(Gui().defeatPopover->defeatButton->Node()));
        ASSERT_TRUE(RunUntil([&] { return Game().player->IsInputEnabled(); }));
    }

    // What has to hold after any defeat: the weapon is put away, the camera is back at standing
    // height, and an object can be taken. It moves the player to Spot first, so where he woke up
    // must be checked before the call.
    void ExpectEmptyWorkingHands() {
        Game().player->SetPosition(Spot);
        ASSERT_TRUE(WaitForHands());
        EXPECT_FALSE(Hands().handController->Weapon()->Node().IsActive());
        EXPECT_NEAR(Game().playerCamera->Node().Position().y, 1.6f, 0.01f);
        const PickableObject& towel = Take(ItemTemplates::Towel);
        EXPECT_EQ(Hands().PickedObject(), &towel);
    }
};

TEST_F(CombatTest, HeFightsIsDefeatedAndGetsUpWhereHeFell) {
    StandBefore(*Scene::Find<MainGatesLever>());
    ASSERT_TRUE(Press(CommandType::OpenCells));
    RunSeconds(15);
    ASSERT_TRUE(Tap(Gui().hudView->fightButton->Node()) && WaitForHands());
    Game().player->SetPosition(Spot);
    Prisoner& prisoner = BringPrisoner();
    AimAt(prisoner);
    const int health = prisoner.combatController->CurrentHealth();
    ASSERT_TRUE(Tap(Gui().hudView->actionButton->Node()) && WaitForHands());
    EXPECT_EQ(prisoner.combatController->CurrentHealth(), health - Hands().handController->Weapon()->damage);
    EXPECT_TRUE(Combat().HasEnemies());

    // Starts as true, so the test also fails if the event is never raised. The handler looks at
    // the very moment of defeat: the enemies must be let go before OnDefeated is told, not some
    // time after.
    bool hadEnemies = true;
    Combat().OnDefeated += {this, [&] { hadEnemies = Combat().HasEnemies(); }};
    ASSERT_TRUE(RunUntil([&] { return Combat().IsDefeat(); }, 40));
    EXPECT_FALSE(hadEnemies);
    ASSERT_TRUE(RunUntil([&] { return Gui().defeatPopover->IsShown(); }));
    EXPECT_LT(Game().playerCamera->Node().Position().y, 0.5f);

    ASSERT_TRUE(Tap(Gui().defeatPopover->recoverButton->Node()));
    ASSERT_TRUE(RunUntil([] { return Scene::Find<Sdk::AdScreen>(); }));
    ASSERT_TRUE(Tap(Scene::Find<Sdk::AdScreen>()->finishButton->Node()));
    ASSERT_TRUE(RunUntil([&] { return Game().player->IsInputEnabled(); }));
    EXPECT_EQ(Combat().CurrentHealth(), 100);
    // Recovering by the ad gives full health and leaves him where he fell.
    EXPECT_LT(glm::distance(Game().player->Node().Position(), Spot), 0.1f);
    // Taken out of the scene, as he could otherwise go on fighting during the check of the hands.
    prisoner.Node().SetActive(false);
    ExpectEmptyWorkingHands();
}

TEST_F(CombatTest, ADefeatInTheMiddleOfATakeDropsTheObjectAndIgnoresTheKeys) {
    PickableObject& book = Offer(ItemTemplates::Book);
    Execute(CommandType::Take);
    // Stops as soon as the book counts as picked, so that the defeat falls within the take and not
    // after it.
    ASSERT_TRUE(RunUntil([&] { return book.CurrentState() == CollectableObjectState::Picked; }));
    Hurt(100);
    RunSeconds(1.5f);
    // Elsewhere this key starts a fight; a defeated player must get no response from it.
    Press(Key::T);
    EXPECT_FALSE(Combat().IsCombatActive());
    EXPECT_EQ(book.CurrentState(), CollectableObjectState::Leaved);
    // The full list, in order: the drop is told once, and nothing follows it.
    EXPECT_THAT(heard, testing::ElementsAre("picking", "picked", "dropped"));
    GiveIn();
    EXPECT_GT(glm::distance(Game().player->Node().Position(), Spot), 1) << "he wakes up at the start point";
    EXPECT_FALSE(Gui().hudView->dropButton->Node().IsActive());
    ExpectEmptyWorkingHands();
}

TEST_F(CombatTest, ASwingThatADefeatOvertakesHitsNobody) {
    Prisoner& prisoner = BringPrisoner();
    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    AimAt(prisoner);
    Press(Key::E);
    // The swing must still be in progress here, or the defeat would overtake nothing and the test
    // would prove nothing.
    ASSERT_FALSE(Hands().CanUseHands());
    Hurt(100);
    GiveIn();
    // Full health shows that the blow was dropped together with the swing, and did not land later.
    EXPECT_EQ(prisoner.combatController->CurrentHealth(), 100);
    ExpectEmptyWorkingHands();
}

TEST_F(CombatTest, InAFightTheCrosshairMarksOnlyAPrisonerThatABlowWouldLandOn) {
    Prisoner& prisoner = BringPrisoner();
    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    prisoner.Node().SetPosition(Spot + Vec3(0, 0, 1.2f));
    AimAt(prisoner);
    const GUIInteractionView& view = *Gui().hudView->interactionView;
    const IInteractableObject* aimed = &prisoner.Interactor();
    // Being aimed at and being open to a blow are separate: the first stays true below while the
    // cross for a target goes out.
    ASSERT_EQ(Hands().CurrentObject(), aimed);
    EXPECT_TRUE(view.combatTargetCross->IsActive());

    // Seated out of the fight, as in a lesson or before a film, a blow passes him by.
    prisoner.combatController->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Hands().CurrentObject(), aimed) << "he is still named";
    EXPECT_FALSE(view.combatTargetCross->IsActive());
    EXPECT_TRUE(view.combatCross->IsActive());
    const int health = prisoner.combatController->CurrentHealth();
    Press(Key::E);
    // The swing is made all the same and has to run its course before its lack of effect can be
    // judged.
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(prisoner.combatController->CurrentHealth(), health);
    EXPECT_FALSE(Combat().HasEnemies());
}

TEST_F(CombatTest, ByTouchATapOnTheAimedPrisonerStrikesHimWhereverOnHimItFalls) {
    Prisoner& prisoner = BringPrisoner();
    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    const int damage = Hands().handController->Weapon()->damage;
    // Once at the crosshair, once on his head beside it.
    for (const bool atTheHead : {false, true}) {
        // Put back for each round, as the blow before may have set him moving.
        prisoner.Node().SetPosition(Spot + Vec3(0, 0, 1.2f));
        AimAt(prisoner);
        ASSERT_EQ(Hands().CurrentObject(), &prisoner.Interactor());
        const SceneObject& eye = Game().playerCamera->Node();
        // A point straight ahead of the eye projects onto the crosshair at any distance; his head
        // lies off it, so the second tap lands beside the aim.
        const Vec3 point = atTheHead ? prisoner.LookAtTarget().Position() : eye.Position() + eye.Forward();
        const Vec2 onScreen = Game().playerCamera->WorldToScreenPoint(point);
        const int health = prisoner.combatController->CurrentHealth();
        Input::Inject::FingerDown(1, onScreen);
        Input::Inject::FingerUp(1, onScreen);
        RunFrames(2);
        EXPECT_FALSE(Hands().CanUseHands()) << "a swing";
        ASSERT_TRUE(WaitForHands());
        // Health is read anew in each round, so each tap has to cost exactly one blow, neither
        // none nor two.
        EXPECT_EQ(prisoner.combatController->CurrentHealth(), health - damage);
    }
    EXPECT_TRUE(Combat().HasEnemies());
}

TEST_F(CombatTest, OneStruckThroughTheBarsOfAShutCellLetsThePlayerGoAndOneLetOutFightsOn) {
    // A blow reaches between the bars of the holding cell. The one inside once chased the player for good from behind
    // them, and the player kept an enemy whom nobody could fight.
    Door& cellDoor = Game().prisonController->RegistryRoomController().CellDoor();
    for (const bool isShut : {true, false}) {
        SCOPED_TRACE(isShut ? "shut" : "open");
        Prisoner& prisoner = BringPrisoner();
        prisoner.BehaviorController().SetRegularBehavior(PrisonerRegularAction::Idle);
        prisoner.Node().SetPosition({-25.6f, 0, -7.8f});
        // The two stand 1.1 m apart in x and 1.5 m in z, about 1.86 m in all: near enough for a
        // blow, with the cell's door between them.
        Game().player->SetPosition({-24.5f, 0, -6.3f});
        isShut ? cellDoor.Close() : cellDoor.Open();
        RunSeconds(2);
        ASSERT_NE(cellDoor.IsOpen(), isShut);
        // The second round can begin with the fight mode still on from the first, so the key is
        // pressed only when it is off.
        if (!Combat().IsCombatActive()) Press(Key::T);
        ASSERT_TRUE(WaitForHands());
        AimAt(prisoner);
        const int health = prisoner.combatController->CurrentHealth();
        Press(Key::E);
        ASSERT_TRUE(WaitForHands());
        ASSERT_LT(prisoner.combatController->CurrentHealth(), health) << "the blow was to land";
        ASSERT_TRUE(Combat().HasEnemies());

        // Both sides must have let go: the player has no enemies, and the prisoner's behaviour has
        // left its combat state. Either one alone would leave a fight that cannot end.
        const auto isOver = [&] {
            return !Combat().HasEnemies() &&
                   !dynamic_cast<CombatState*>(prisoner.BehaviorController().GetCurrentState());
        };
        if (isShut) {
            EXPECT_TRUE(RunUntil(isOver, 8));
            EXPECT_EQ(Combat().CurrentHealth(), Combat().MaxHealth);
        } else {
            // Lost health proves that he came out and struck, which being listed as an enemy would
            // not.
            EXPECT_TRUE(RunUntil([&] { return Combat().CurrentHealth() < Combat().MaxHealth; }, 20))
                << "let out, he comes at the player";
            EXPECT_TRUE(Combat().HasEnemies());
        }
    }
}

TEST_F(CombatTest, HealthReturnsAtFiveASecondOnlyWithoutEnemies) {
    IFighter& enemy = *BringPrisoner().combatController;
    Hurt(50);
    // At 5 a second, 2.1 seconds give 10.5: health shows 60, and half a point is carried over.
    RunSeconds(2.1f);
    EXPECT_EQ(Combat().CurrentHealth(), 60);
    Combat().NotifyTargetedForAttack(enemy);
    RunSeconds(1);
    EXPECT_EQ(Combat().CurrentHealth(), 60);
    enemy.OnTargetLeaveFormBattle(enemy, Combat());
    // This adds 0.75 to the half point kept from before, 1.25 in all, hence 61. Had the enemy's
    // arrival wiped the fraction, 0.75 would not make a whole point and health would still be 60.
    RunSeconds(0.15f);
    EXPECT_EQ(Combat().CurrentHealth(), 61) << "the fraction was kept";
}

class Partner final : public Component, public IDialogueObject, public IDialogueStateHandler {
public:
    // Answers are compared by address with this step's options, so the list must not be changed
    // between HandleDialogue and the check.
    DialogueData step;
    const DialogueOption* answer = nullptr;

    SceneObject& Transform() const override { return Node(); }
    SceneObject& DialogueReplicaTransform() const override { return Node(); }
    // The method is const, so *this cannot be returned as a non-const handler; the node gives the
    // same component without const.
    IDialogueStateHandler& DialogueStateHandler() const override { return Node().Get<Partner>(); }
    const DialogueData* GetDialogueData() const override { return &step; }
    void StartDialogue(SceneObject&) override {}
    void StopDialogue(const DialogueData*, const DialogueOption* option) override { answer = option; }
};

using DialogueTest = PlayerTest;

TEST_F(DialogueTest, AnEarlyChoiceLeavesNoOldButtonsAmongTheNextSteps) {
    Partner& partner = Spawn<Partner>();
    GUIDialogueView& view = *Gui().dialogueView;
    Game().dialogueController->HandleDialogue(partner);
    EXPECT_TRUE(Game().player->IsInputEnabled()) << "a step with no options does not open";

    const auto next = Make<DialogueData>(DialogueData{.options = {{.result = DialogueOptionResult::AcceptQuest}}});
    const DialogueOption extra{.dialogueData = next};
    partner.step.options.resize(2);
    // Shown ahead of the partner's own two options: the test picks the view's first one and
    // expects it to lead to the next step.
    Hands().DialogueOptions().AddDialogueOptionForDialogueObject(extra, partner);
    Game().dialogueController->HandleDialogue(partner);
    // Goes on at the first button, while the others of this step may still be on their way; any
    // that came late would raise the count of 1 expected below.
    ASSERT_TRUE(RunUntil([&] { return !view.Options().empty(); }));
    view.Options()[0]->OnSelected();
    RunSeconds(1);
    ASSERT_EQ(Count(view.Options()), 1);
    view.Options()[0]->OnSelected();
    EXPECT_EQ(partner.answer, &next->options[0]);
    EXPECT_TRUE(Game().player->IsInputEnabled());
}

TEST_F(DialogueTest, EnterGivesTheFirstAnswerAndADigitEachOther) {
    Partner& partner = Spawn<Partner>();
    GUIDialogueView& view = *Gui().dialogueView;
    partner.step.options = {{.result = DialogueOptionResult::AcceptQuest},
                            {.result = DialogueOptionResult::AcceptQuest}};
    // Down and up are both sent before the next frame, so a tap shorter than a frame must still
    // count.
    const auto press = [this](Key key) {
        Input::Inject::KeyDown(key);
        Input::Inject::KeyUp(key);
        RunFrames(3);
    };
    for (const auto& [key, index] : {std::pair(Key::Enter, 0), {Key::Digit2, 1}}) {
        // Cleared so that the second round cannot pass on the answer of the first.
        partner.answer = nullptr;
        Game().dialogueController->HandleDialogue(partner);
        ASSERT_TRUE(RunUntil([&] { return Count(view.Options()) == 2; }));
        RunSeconds(1);
        EXPECT_EQ(view.Options()[0]->keyLabel->Text(), "Enter");
        EXPECT_EQ(view.Options()[1]->keyLabel->Text(), "2");
        press(key);
        EXPECT_EQ(partner.answer, &partner.step.options[index]) << EnumName(key);
        ASSERT_TRUE(RunUntil([this] { return Game().player->IsInputEnabled(); }));
    }
}

TEST_F(DialogueTest, BritIsSpokenToAndLeft) {
    NPCInteractor& brit = *Game().brit->interactor;
    brit.SetInteractionData(Make<NPCInteractionData>(NPCInteractionData{Game().britAcceptDialogue}));
    StandBefore(brit);
    ASSERT_TRUE(Press(CommandType::Talk));
    EXPECT_FALSE(Game().player->IsInputEnabled());
    RunSeconds(1);
    // The dialogue turns his gaze to a pitch of 10 degrees, which it has reached within the
    // second.
    EXPECT_NEAR(Game().player->Pitch(), 10, 0.1f);
    ASSERT_TRUE(Tap(Gui().dialogueView->closeButton->Node().FindInChildren<Button>()->Node()));
    EXPECT_TRUE(Game().player->IsInputEnabled());
}

TEST_F(CombatTest, ADefeatEndsTheDialogueThatHeWasIn) {
    Partner& partner = Spawn<Partner>();
    // One option is enough to open the dialogue; with none it would not start, and the defeat
    // would have nothing to end.
    partner.step.options.resize(1);
    Game().dialogueController->HandleDialogue(partner);
    RunSeconds(1);
    Hurt(100);
    EXPECT_FALSE(Game().dialogueController->IsRunning());
    // The end of a dialogue normally gives input back; here the defeat has to keep it off until
    // GiveIn.
    EXPECT_FALSE(Game().player->IsInputEnabled());
    GiveIn();
    ExpectEmptyWorkingHands();
}

using BootStrapTest = PlayerTest;

TEST_F(BootStrapTest, F2SwitchesTheInputAndTabTheSettings) {
    // The first press leads to the keyboard and the second to touch, so the test relies on touch
    // being the kind it starts with.
    for (InputKind kind : {InputKind::KeyboardAndMouse, InputKind::Touch}) {
        Press(Key::F2);
        EXPECT_EQ(Input::Kind(), kind);
    }
    for (bool isShown : {true, false}) {
        Press(Key::Tab);
        // Leaves the popover time to come or go before its state is read.
        RunSeconds(1);
        EXPECT_EQ(Gui().settingsPopover->IsShown(), isShown);
    }
}

} // namespace
