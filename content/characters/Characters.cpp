/*
 * Assembles the people of the prison: each builder takes a dressed figure, puts the physics,
 * movement and logic components on its root, and joins them by filling in their fields. Prisoners,
 * Brit, Boss and the cook share MakeWalker, which gives a figure its agent and body. The prisoner
 * is registered as a template through BuildPrisoner, while the staff are built directly by calling
 * their functions. The order of steps matters, because some helpers read fields that earlier steps
 * fill. Nothing is kept here between calls: the components stay on their scene objects, and the
 * builders only pass references to them.
 */
#include "content/characters/Characters.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/EyesController.h"
#include "characters/body/HeadRoom.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/body/PrisonerAudioSource.h"
#include "characters/body/PrisonerContainers.h"
#include "characters/body/PrisonerEffects.h"
#include "characters/body/TurnSmoother.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/cook/CookAnimatorController.h"
#include "characters/cook/CookController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/staff/BoosQuestProvider.h"
#include "characters/staff/NPC.h"
#include "characters/staff/NPCAnimator.h"
#include "characters/staff/NPCIdleContext.h"
#include "characters/staff/NPCInteractor.h"
#include "characters/staff/NPCStateFactory.h"
#include "characters/staff/PlayerNPC.h"
#include "characters/staff/StaffDialoguesConfig.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "content/characters/Figures.h"
#include "content/kit/Paints.h"
#include "foundation/GameLayers.h"
#include "foundation/config/Configs.h"
#include "foundation/config/DialoguesConfig.h"
#include "foundation/config/ReplicaConfig.h"
#include "foundation/config/prison/QuestConfig.h"
#include "foundation/config/prisoners/WishConfig.h"
#include "foundation/config/production/FoodsConfig.h"
#include "foundation/config/views/PrisonerNeedsSpritesConfig.h"
#include "foundation/tracking/CellEntranceTracker.h"
#include "foundation/tracking/MovementTracker.h"
#include "foundation/weapons/Fist.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/kit/CensoredPanel.h"
#include "ui/markers/DialogueOffScreenTarget.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"

namespace Content {
namespace {

// In metres: the standing figure, whose crown is at 1.75, with a little to spare.
constexpr float Height = 1.8f;
// The speed that each walker starts with, prisoners too; BuildCook replaces it after MakeWalker.
constexpr float StaffSpeed = 1.4f;

LocalizedString Text(const std::string& entry) {
    return {"People", entry};
}

// The centre is half the height up, so the capsule runs from 0 to 1.8 m along its object's own up
// axis: on the root it stands on the floor, and below a tilted parent it lies down with it.
CapsuleCollider& AddCapsule(SceneObject& object, float radius, bool isTrigger) {
    auto& capsule = object.Add<CapsuleCollider>(radius, Height, Vec3(0, Height / 2, 0));
    capsule.SetTrigger(isTrigger);
    return capsule;
}

// Two references to components that the root holds. A caller may drop either, and the component
// still stays in place.
struct Walker {
    NavAgent& agent;
    CapsuleCollider& body;
};

// Needs a figure with a model and a head. The agent goes on before the capsule, because the
// capsule takes the agent's radius, so that body and agent are equally wide.
Walker MakeWalker(SceneObject& root, const Figure& figure) {
    root.SetLayer(GameLayers::Character);
    root.Add<Rigidbody>(true);
    figure.model->Add<TurnSmoother>();
    figure.head->AddChild("Head Room", {0, 0.24f, 0}).Add<HeadRoom>().body = root;
    auto& agent = root.Add<NavAgent>();
    agent.speed = StaffSpeed;
    // The agent moves the root but leaves its turning to other code.
    agent.updateRotation = false;
    return {agent, AddCapsule(root, agent.radius, false)};
}

// A child of its own, because the root is already on the Character layer. It is a trigger, so its
// radius of 0.42 m pushes nobody away.
SceneObject& AddAimTarget(SceneObject& parent) {
    SceneObject& target = parent.AddChild("Aim Target");
    target.SetLayer(GameLayers::Interactable);
    AddCapsule(target, 0.42f, true);
    return target;
}

// Each container is an offset from the root for one pose; a collider hung below it without an
// offset of its own takes that pose. Just one aim target is made, below the standing container,
// and the controller gets it along with the five containers.
void AddPoses(SceneObject& root, PrisonerAnimatorController& animator) {
    animator.defaultColliderContainer = root.AddChild("Standing");
    animator.sittingColliderContainer = root.AddChild("Sitting", {0, -0.2f, -0.25f});
    // Turned by -90 about x, up becomes -z: a capsule from 0 to 1.8 m then lies 0.65 m above the
    // root, from z = 0.7 to z = -1.1.
    animator.layingColliderContainer = root.AddChild("Laying", {0, 0.65f, 0.7f}, {-90, 0, 0});
    // The same turn, but only 0.3 m up, and reaching from z = 0.4 to z = -1.4.
    animator.defeatedColliderContainer = root.AddChild("Defeated", {0, 0.3f, 0.4f}, {-90, 0, 0});
    // Sitting on the floor, hugging his knees: his head about a metre up.
    animator.coweringColliderContainer = root.AddChild("Cowering", {0, -0.8f, 0});
    animator.interactionColliderObject = AddAimTarget(*animator.defaultColliderContainer);
}

// The fist is a child of the limb and its own attack point, so the point of the blow travels with
// the clip.
Fist* AddFist(SceneObject& limb, std::vector<AttackType> attacks) {
    auto& fist = limb.AddChild("Fist").Add<Fist>();
    fist.attackPoint = fist.Node();
    fist.attacksType = std::move(attacks);
    // Light enough that a fight between prisoners, left alone, lasts until the player can get there from anywhere in
    // the prison: three who beat one knock him out in about a minute.
    fist.damageToPrisoner = 2;
    return &fist;
}

// Reads the radius of `prisoner.capsuleCollider`, so that field must be filled before the call.
PrisonerCombatController& AddCombat(Prisoner& prisoner, const Figure& figure) {
    using enum AttackType;
    auto& combat = prisoner.Node().Add<PrisonerCombatController>();
    combat.prisoner = prisoner;
    // The same shape as the body, so that both cross a room's edge in the same step.
    combat.collider = AddCapsule(prisoner.Node(), prisoner.capsuleCollider->radius, true);
    // One fist to an attack: two would land the blow twice.
    combat.weapon = {AddFist(*figure.rightHand, {Body, Slap, Series, RightHand}), AddFist(*figure.leftFoot, {LeftLeg}),
                     AddFist(*figure.rightFoot, {RightLeg})};
    return combat;
}

// The position is counted from the middle of the parent, and the size is the diameter in canvas
// units.
Image& AddDisc(RectTransform& parent, Vec2 position, float size, Color color) {
    auto& disc = parent.AddChild("Disc").Node().Add<Image>();
    disc.SetSprite(Sprite::Circle());
    disc.SetColor(color);
    disc.Rectangle().Place(Anchor::Center, position, Vec2(size));
    return disc;
}

/// A thought bubble beside the head, clear of the markers above it.
PrisonerNeedView& AddNeedBubble(SceneObject& root) {
    auto& view = root.AddChild("Need Bubble", {0, 1.75f, 0}).Add<PrisonerNeedView>();
    view.spritesConfig = &Configs::Get<PrisonerNeedsSpritesConfig>();

    SceneObject& sheet = view.Node().AddChild("Canvas");
    RectTransform& canvas = sheet.Add<Canvas>(CanvasSpace::World).Rectangle();
    sheet.SetLocalEulerAngles({0, 180, 0});
    // Metres to a canvas unit: the bubble's centre, at 205, lies 0.574 m to the side of the node.
    constexpr float Scale = 0.0028f;
    sheet.SetLocalScale(Vec3(Scale));
    view.sheet = sheet;

    const Vec2 center{205, 5};
    constexpr float Size = 160, Ink = 10;
    // Two small discs lead from the head to the bubble. Ink goes in first and glass over it, and
    // as the ink is 10 units wider, a rim of 5 shows all round: 30 behind 20, 44 behind 34, 170
    // behind 160.
    for (const auto& [position, size] : {std::pair{Vec2(88, -62), 20.0f}, {Vec2(114, -44), 34.0f}, {center, Size}}) {
        AddDisc(canvas, position, size + Ink, Paints::Ink);
        AddDisc(canvas, position, size, Paints::Glass);
    }
    // The bubble with its rim, in metres: (160 + 10) * 0.0028 = 0.476.
    view.height = (Size + Ink) * Scale;
    // A square picture of 108 units has a diagonal of about 153, so its corners stay inside the
    // glass disc of 160. White leaves the colours of a sprite as they are.
    view.image = AddDisc(canvas, center, 108, Color::White());
    return view;
}

// Hangs from the hips, so the mosaic follows them through the clips. It is built hidden and shows
// only once something activates it.
CensoredPanel& AddCensorPanel(const Figure& figure) {
    auto& panel = figure.hips->AddChild("Censor", {0, -0.08f, 0}).Add<CensoredPanel>();
    panel.pelvis = figure.hips;
    panel.censoredPlane = panel.censoredObject = panel.Node().AddChild("Mosaic");

    constexpr float Tile = 0.09f;
    constexpr std::uint32_t Tones[] = {0xE8B48C, 0xC98F68, 0xF2C9A4, 0xB07A56, 0xDCA37A};
    MeshBuilder m;
    // Six tiles by four make 0.54 by 0.36 m, centred on the node: columns run from -2.5 to 2.5
    // tiles and rows from -1.5 to 1.5.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Scatters the five tones without random numbers, so the mosaic is the same on each
            // prisoner: the first row takes tones 0, 2, 1, 2, 0, 0 and the second 2, 4, 3, 4, 2,
            // 2.
            m.Glow(Tones[(row * 7 + column * column + column) % 5])
                .Panel({(column - 2.5f) * Tile, (row - 1.5f) * Tile, 0}, Vec2(Tile));
        }
    }
    m.AddTo(*panel.censoredPlane);
    panel.censoredObject->SetActive(false);
    return panel;
}

// The configs are held by address, so they must outlive the prisoner. Markers and bubble hang from
// the root and not from a bone, so that no clip shakes them about.
PrisonerInteractor& AddInteractor(SceneObject& root, const Figure& figure) {
    auto& interactor = root.Add<PrisonerInteractor>();
    interactor.defaultDialogueData = &Configs::Get<DialoguesConfig>().defaultPrisonerReplica;
    interactor.replicaConfig = &Configs::Get<ReplicaConfig>();
    interactor.highlighter = ObjectHighligher::AddTo(*figure.model);
    interactor.releaseCommandLabel = Text("release");
    interactor.giveCommandLabel = Text("give");
    interactor.sendToWorkCommandLabel = Text("sendToWork");
    interactor.talkCommandLabel = Text("talk");

    interactor.offScreenTarget = root.AddChild("Status Marker", {0, 1.9f, 0}).Add<PrisonerOffScreenTarget>();
    interactor.objectsOffScreenTarget = root.AddChild("Give Marker", {0, 1.9f, 0}).Add<ObjectOffScreenTarget>();
    // 0.2 m above the other two markers, so that it does not sit on top of them.
    interactor.combatTargetOffScreenTarget =
        root.AddChild("Fight Marker", {0, 2.1f, 0}).Add<ObjectOffScreenTarget>(OffScreenIdentifiers::Fight);
    interactor.dialogueReplicaTransform = root.AddChild("Replica", {0, 1.85f, 0});
    interactor.dialogueOffScreenTarget = interactor.dialogueReplicaTransform->Add<DialogueOffScreenTarget>();
    interactor.needView = AddNeedBubble(root);
    interactor.censoredPanel = AddCensorPanel(figure);
    return interactor;
}

// A ball of 0.1 m in the middle of the body, on a layer of its own: what it touches depends on
// where his middle is, and not on what his wider capsule brushes against.
CellEntranceTracker& AddCellTracker(SceneObject& root) {
    SceneObject& tracker = root.AddChild("Cell Tracker", {0, 0.9f, 0});
    tracker.SetLayer(GameLayers::CellTracker);
    tracker.Add<SphereCollider>(0.1f).SetTrigger(true);
    return tracker.Add<CellEntranceTracker>();
}

void BuildPrisoner(SceneObject& root) {
    const PrisonerFigure figure = AddPrisonerFigure(root);
    const Walker walker = MakeWalker(root, figure);
    // Together with the line after it, this fills the collider fields that AddPrisonerFigure
    // leaves open.
    AddPoses(root, *figure.animatorController);
    figure.animatorController->physicsCollider = walker.body;

    auto& prisoner = root.Add<Prisoner>();
    prisoner.agent = walker.agent;
    // Has to come before AddCombat, which takes the radius from it.
    prisoner.capsuleCollider = walker.body;
    prisoner.skinChanger = figure.skinChanger;
    prisoner.suitComponent = figure.suit;
    prisoner.containers = figure.containers;
    prisoner.animatorController = figure.animatorController;
    prisoner.effects = figure.effects;
    prisoner.audioSource = figure.audio;
    prisoner.eyesController = figure.eyesController;
    prisoner.interactor = AddInteractor(root, figure);
    prisoner.behaviorController = root.Add<PrisonerBehaviorController>();
    prisoner.combatController = AddCombat(prisoner, figure);
    prisoner.movementTracker = root.Add<MovementTracker>();
    prisoner.cellEntranceTracker = AddCellTracker(root);
    prisoner.lookAtTarget = figure.head->AddChild("Look At");
    prisoner.wishConfig = &Configs::Get<WishConfig>();
}

// The places hang from an object of their own; below the walker they would move along with him.
// They keep the order of the list.
NPCIdleContext& AddIdlePoints(const std::string& name, const std::vector<Vec3>& positions) {
    auto& context = SceneObject::Create(name + "'s Places").Add<BritIdleContext>();
    for (Vec3 position : positions)
        context.idlePoints.push_back(&context.Node().AddChild("Idle Point", position).Add<IdlePoint>());
    return context;
}

/// `key` begins his entries in the table of texts.
template <class Member>
Member& BuildStaff(const std::string& name, const std::string& key, Figure (*addFigure)(SceneObject&),
                   const DialogueData& stockLine, const std::vector<Vec3>& idlePoints) {
    // `addFigure` must return exactly a Figure, so AddCookFigure, which returns a CookFigure, does
    // not fit here.
    SceneObject& root = SceneObject::Create(name);
    // `at` throws std::out_of_range for an empty list, so at least one place is required.
    root.SetPosition(idlePoints.at(0));
    const Figure figure = addFigure(root);

    auto& member = root.Add<Member>();
    member.agent = MakeWalker(root, figure).agent;
    member.animator = root.Add<NPCAnimator>();
    member.animator->animator = figure.animator;
    member.idleContext = AddIdlePoints(name, idlePoints);
    // Boss gets this factory and the BritIdleContext too; `Member` decides only the class of the
    // main component.
    member.stateFactory = root.Add<BritStateFactory>();
    AddAimTarget(root);

    auto& interactor = root.Add<NPCInteractor>();
    member.interactor = interactor;
    interactor.highlighter = ObjectHighligher::AddTo(*figure.model);
    interactor.offScreenTarget = root.AddChild("Offer Marker", {0, 2, 0}).Add<NPCOffScreenTarget>();
    interactor.dialogueReplicaTransform = root.AddChild("Replica", {0, 1.85f, 0});
    interactor.dialogueOffScreenTarget = interactor.dialogueReplicaTransform->Add<DialogueOffScreenTarget>();
    // Held by address, so the line must outlive him; both callers pass one from the configs.
    interactor.defaultDialogueData = &stockLine;
    // With the key "brit" the two entries are "britName" and "britRole".
    interactor.npcName = Text(key + "Name");
    interactor.roleName = Text(key + "Role");
    interactor.dialogueCommandLabel = Text("talk");
    interactor.listeningCommandLabel = Text("listen");
    return member;
}

} // namespace

CharacterTemplates DefineCharacterTemplates() {
    return {Template::Define("Prisoner", BuildPrisoner)};
}

Brit& BuildBrit(const std::vector<Vec3>& idlePoints) {
    return BuildStaff<Brit>("Brit", "brit", AddBritFigure, Configs::Get<StaffDialoguesConfig>().britStockLine,
                            idlePoints);
}

Boss& BuildBoss(const std::vector<Vec3>& idlePoints) {
    Boss& boss =
        BuildStaff<Boss>("Boss", "boss", AddBossFigure, Configs::Get<StaffDialoguesConfig>().bossStockLine, idlePoints);
    // Comes after BuildStaff, because it needs the interactor that is made there.
    boss.questProvider = boss.Node().Add<BoosQuestProvider>();
    boss.questProvider->npcInteractor = boss.interactor.Get();
    boss.questProvider->buildObjectQuestConfig = &Configs::Get<BuildObjectQuestConfig>();
    return boss;
}

// He shares the walker with the others, but gets no interactor, aim target or idle points here.
CookController& BuildCook(const SceneObject& place) {
    SceneObject& root = SceneObject::Create("Cook");
    root.SetPosition(place.Position());
    root.SetRotation(place.Rotation());
    const CookFigure figure = AddCookFigure(root);

    auto& cook = root.Add<CookController>();
    cook.agent = MakeWalker(root, figure).agent;
    // Somebody is always waiting for him.
    cook.agent->speed = 2;
    cook.animator = root.Add<CookAnimatorController>();
    cook.animator->animator = figure.animator;
    cook.trayContainer = figure.trayContainer;
    cook.foodContainer = figure.foodContainer;
    cook.foodsConfig = &Configs::Get<FoodsConfig>();
    return cook;
}

// Builds onto the object it is given, without a walker: no agent or capsule is added here.
PlayerNPC& AddPlayerAvatar(SceneObject& stand) {
    const AvatarFigure figure = AddAvatarFigure(stand);
    auto& avatar = stand.Add<PlayerNPC>();
    avatar.animator = figure.animatorController;
    return avatar;
}

const DialogueData& BritAcceptDialogue() {
    return Configs::Get<StaffDialoguesConfig>().britAcceptDialogue;
}

} // namespace Content
