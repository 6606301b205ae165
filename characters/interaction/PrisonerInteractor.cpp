/*
 * Keeps what a prisoner asks for, what he holds and the reasons that block dealing with him, and
 * passes changes on to his markers, his observers and the player's commands. A change of request
 * or of blocking reason goes through `Refresh`, while a change of behavior touches only the combat
 * flag and the views. An object offered by the player is judged by `CheckCanTakeObject`, then
 * taken by `GivePickableObject`, which attaches it to a point on his body and tells the observers.
 * `Init` has to run before the player's side asks for commands or display data.
 */
#include "characters/interaction/PrisonerInteractor.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/PrisonerContainers.h"
#include "characters/interaction/PrisonerInteractorCommandsFactory.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/data/DataProvider.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/interaction/InteractionData.h"
#include "foundation/interaction/PrisonerInteractionData.h"
#include "player/dialogues/DialogueData.h"
#include "player/interaction/ObjectHighligher.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Clothes.h"
#include "player/objects/Guitar.h"
#include "player/objects/Parcel.h"
#include "player/objects/Supplies.h"
#include "player/objects/Tray.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "ui/kit/CensoredPanel.h"
#include "ui/markers/DialogueOffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "world/wardrobe/Hat.h"

namespace {

// Gives null for a null object as well as for one of another kind, so the tests below need no null
// check of their own. A class derived from `Kind` matches too.
template <class Kind>
const Kind* As(const PickableObject* object) {
    return dynamic_cast<const Kind*>(object);
}

// Mostly the kind alone decides, but two requests ask for more: a tray counts only once its food
// is collected, and a parcel only if this very prisoner owns it. So an empty tray does not satisfy
// `Eat`. There is no `default`, which lets a compiler warn about a new kind without a case; until
// it gets one, it is refused.
bool Satisfies(const PickableObject* object, ExpectedObject expected, const Prisoner& prisoner) {
    switch (expected) {
        case ExpectedObject::Bandages: return As<Bandages>(object);
        case ExpectedObject::Gloves: return As<BoxingGloves>(object);
        case ExpectedObject::Guitar: return As<Guitar>(object);
        case ExpectedObject::Eat: return As<Tray>(object) && As<Tray>(object)->IsFoodCollected();
        case ExpectedObject::CleanUp: return As<CleanUpTools>(object);
        case ExpectedObject::Clothes: return As<Clothes>(object);
        case ExpectedObject::Medicine: return As<Medical>(object);
        case ExpectedObject::Book: return As<Book>(object);
        case ExpectedObject::BasketBall: return As<Ball>(object);
        case ExpectedObject::Paper: return As<Paper>(object);
        case ExpectedObject::Parcel: return As<Parcel>(object) && As<Parcel>(object)->Owner() == &prisoner;
        case ExpectedObject::TelephoneCard: return As<TelephoneCard>(object);
        case ExpectedObject::Razor: return As<Razor>(object);
        case ExpectedObject::DartBox: return As<DartBox>(object);
        case ExpectedObject::Towel: return As<Towel>(object);
        case ExpectedObject::Shampoo: return As<Shampoo>(object);
        case ExpectedObject::None: break;
    }
    return false;
}

// The first match wins, and a kind without a line here ends up at the tray's point. Clean-up tools
// do not come this way, because `PickUpObject` splits them over two points.
SceneObject& HoldingPoint(const PickableObject* object, const PrisonerContainers& points) {
    if (As<Medical>(object)) return points.MedicineContainer();
    if (As<Guitar>(object)) return points.GuitarMovingContainer();
    if (As<Book>(object)) return points.BookMovingContainer();
    if (As<Ball>(object)) return points.BallContainer();
    if (As<Paper>(object)) return points.PaperContainer();
    if (As<Parcel>(object)) return points.ParcelContainer();
    if (As<Razor>(object)) return points.RazorContainer();
    if (As<Shampoo>(object)) return points.ShampooContainer();
    return points.TrayContainer();
}

} // namespace

// Both `dataProvider` and `factoryController` are kept for later calls, so they must outlive this
// component.
void PrisonerInteractor::Init(DataProvider& dataProvider, DialogueController&, FactoryController& factoryController,
                              SceneObject& camera) {
    _dialogueData = defaultDialogueData;
    _dataProvider = &dataProvider;
    _commandsFactory = Make<PrisonerInteractorCommandsFactory>(*this, factoryController);
    dialogueOffScreenTarget->SetVisible(true);
    censoredPanel->Init(camera);
    needView->Init(camera);
}

void PrisonerInteractor::PrepareToDestroy() {
    // The field is emptied before the throw, so code that runs because of the throw already finds
    // his hands empty. Here the object goes straight down; `DropCurrentObject` throws it forward.
    if (PickableObject* held = std::exchange(_currentObject, nullptr)) held->Throw(-Math::Up);
    offScreenTarget->SetVisible(false);
    dialogueOffScreenTarget->SetVisible(false);
    objectsOffScreenTarget->SetVisible(false);
    combatTargetOffScreenTarget->SetVisible(false);
    SetCensoredVisible(false);
}

// The leading `::` is needed because inside this class the plain name means this method, not the
// type.
Prisoner& PrisonerInteractor::Prisoner() const {
    return Node().Get<::Prisoner>();
}

LocalizedString PrisonerInteractor::GetPrisonerName() const {
    // From his own record, which he keeps while he walks out after the save has dropped it.
    return Prisoner().Name();
}

int PrisonerInteractor::GetRehabilitation() const {
    return Prisoner().RehabilitationPoints();
}

// Null is a valid value and means that he asks for nothing. Even then everyone is told, through
// `Refresh`.
void PrisonerInteractor::SetInteractionData(std::shared_ptr<PrisonerInteractionData> data) {
    _prisonerInteractionData = std::move(data);
    Refresh();
}

// The line goes back to the default first, because the second call notifies observers, and one
// that reads `GetDialogueData` at that moment would otherwise still get the old line.
void PrisonerInteractor::ResetInteractionData() {
    SetDialogueData(nullptr);
    SetInteractionData(nullptr);
}

// Tells nobody: the new line is simply found by the next `GetDialogueData`.
void PrisonerInteractor::SetDialogueData(const DialogueData* data) {
    _dialogueData = data ? data : defaultDialogueData;
}

// The request's own line wins over the one from `SetDialogueData`, which in turn stands in for the
// default. The result is null if none of them is set, so callers have to test it.
const DialogueData* PrisonerInteractor::GetDialogueData() const {
    const PrisonerInteractionData* data = CurrentInteractionData();
    return data && data->dialogueData ? data->dialogueData : _dialogueData;
}

void PrisonerInteractor::ShowReplica() {
    if (const DialogueData* data = GetDialogueData()) dialogueOffScreenTarget->ShowDialogue(*data, true);
}

// Only passes the choice on; what follows from it is up to the observers.
void PrisonerInteractor::AcceptDialogueOptionAction(const DialogueOption& option) {
    _dialogueObservator.Notify(&IPrisonerDialogueInteractorObserver::PrisonerAcceptedDialogueOption, *this, option);
}

// Each reason is held at most once, however often it is added, so a single removal lifts it. With
// `InCombat` and `WatchingDuel` both present, removing one still leaves him blocked by the other.
void PrisonerInteractor::AddDisableReason(InteractionDataDisableReason reason) {
    if (!Contains(_disableReasons, reason)) _disableReasons.push_back(reason);
    Refresh();
}

void PrisonerInteractor::RemoveDisableReason(InteractionDataDisableReason reason) {
    // Removing the first match is enough, since `AddDisableReason` lets no duplicate in.
    RemoveFirst(_disableReasons, reason);
    Refresh();
}

void PrisonerInteractor::SetCurrentBehavior(PrisonerBehavior behavior) {
    // This flag is separate from the `InCombat` disable reason: setting one does not change the
    // other. It is set before `RefreshMarker`, which reads it.
    _isInCombat = behavior == PrisonerBehavior::Combat;
    offScreenTarget->SetInCombat(_isInCombat);
    offScreenTarget->SetShowOffScreenIndicator(false);
    offScreenTarget->UpdateViews();
    needView->SetInCombat(_isInCombat);
    RefreshMarker();
}

void PrisonerInteractor::SetHealth(int maxHealth, int currentHealth) {
    offScreenTarget->SetHealth(maxHealth, currentHealth);
}

void PrisonerInteractor::SetCensoredVisible(bool isVisible) {
    censoredPanel->SetActive(isVisible);
}

void PrisonerInteractor::SetCensoredSitting(bool isSitting) {
    censoredPanel->SetSitting(isSitting);
}

bool PrisonerInteractor::IsAccessory(const PickableObject* object) {
    return As<Hat>(object) || As<Glasses>(object);
}

// The order matters. A blocked prisoner takes nothing, not even a hat; an accessory then passes
// without any request; all else must match what he asks for. A null object is refused, as it is
// neither an accessory nor a match.
bool PrisonerInteractor::CheckCanTakeObject(const PickableObject* object) const {
    if (!IsInteractable()) return false;
    if (IsAccessory(object)) return true;
    return _prisonerInteractionData && Satisfies(object, _prisonerInteractionData->expectedObject, Prisoner());
}

// Whether he wants the object is not tested here; the commands factory asks `CheckCanTakeObject`
// before it hands anything over. A null object or a missing request is reported and then handled,
// not treated as fatal.
void PrisonerInteractor::GivePickableObject(PickableObject* object) {
    const PrisonerInteractionData* data = CurrentInteractionData();
    CrashAnalytics::SendCrashEventIfValueIsNull(object, "PrisonerInteractor", "GivePickableObject", "obj");
    CrashAnalytics::SendCrashEventIfValueIsNull(data, "PrisonerInteractor", "GivePickableObject",
                                                "_prisonerInteractionData");
    if (!object) return;
    if (!data) return object->FallDown();

    // Copied out before anything else happens: `data` points into an object that is freed once the
    // request is replaced and nobody else shares it.
    const ExpectedObject expected = data->expectedObject;
    PickUpObject(*object);
    _objectsObservator.Notify(&IPrisonerObjectsInteractorObserver::PrisonerRecievedObject, *this, expected, *object);
}

// An object he already holds is merely forgotten, not dropped, so call `DropCurrentObject` first
// if it should fall. Observers hear nothing from here.
void PrisonerInteractor::PickUpObject(PickableObject& object) {
    const PrisonerContainers& points = Prisoner().Containers();
    _currentObject = object;
    // The tools are one object with two parts that are carried apart, so the mop and the bucket
    // are attached to a point each, and the state is set directly instead of through `OnPicked`.
    if (auto* tools = dynamic_cast<CleanUpTools*>(&object)) {
        tools->SetState(CollectableObjectState::Picked);
        tools->Node().SetParent(&points.BucketContainer());
        TransformExtensions::Attach(*tools->mop, points.MopContainer());
        TransformExtensions::Attach(*tools->bucket, points.BucketContainer());
    } else {
        object.OnPicked();
        TransformExtensions::Attach(object.Node(), HoldingPoint(&object, points));
    }
}

void PrisonerInteractor::DropCurrentObject() {
    // With nothing in his hands this does nothing.
    if (PickableObject* held = std::exchange(_currentObject, nullptr)) held->Throw(Node().Forward());
}

void PrisonerInteractor::OnInteractionStarted(PlayerInteractionType type) {
    highlighter->SetHighlighted(
        true, type == PlayerInteractionType::Combat ? HighlighterColor::Danger : HighlighterColor::Normal);
}

void PrisonerInteractor::OnInteractionFinished(PlayerInteractionType) {
    highlighter->SetHighlighted(false);
}

// An object in the player's hands decides alone: the icon is then Give or CantGive, whatever there
// is to talk about. With empty hands, a choice offered by either his own line or the player's side
// makes it Talk; with neither, he can only be listened to.
InteractionIcon PrisonerInteractor::GetInteractionIconForInteractor(PlayerObjectsInteractor& player) {
    if (const PickableObject* held = player.PickedObject())
        return CheckCanTakeObject(held) ? InteractionIcon::Give : InteractionIcon::CantGive;
    const DialogueData* dialogue = GetDialogueData();
    const bool hasOptions =
        (dialogue && !dialogue->options.empty()) || !player.GetDialogueOptionsForDialogueObject(*this).empty();
    return hasOptions ? InteractionIcon::Talk : InteractionIcon::Listen;
}

Commands PrisonerInteractor::GetCommandsForInteractor(PlayerObjectsInteractor& player) {
    return _commandsFactory->Create(player);
}

// Built anew on each call, so it shows the score at the time of asking and does not follow later
// changes.
std::shared_ptr<IInteractionData> PrisonerInteractor::GetInteractionData() {
    return Make<Interaction::PrisonerData>(GetPrisonerName(), GetRehabilitation(),
                                           _dataProvider->MaxRehabilitationScore());
}

IDialogueStateHandler& PrisonerInteractor::DialogueStateHandler() const {
    return Prisoner().BehaviorController();
}

// The markers are brought up to date first, then the observers, and the commands come last, so
// that a list built in answer sees what the observers changed. An observer that sets a new request
// from its callback enters this method again, so such a chain must come to an end.
void PrisonerInteractor::Refresh() {
    offScreenTarget->SetInteractionData(CurrentInteractionData());
    offScreenTarget->UpdateViews();
    RefreshMarker();
    _dataObservator.Notify(&IPrisonerInteractionDataObserver::PrisonerInteractionDataChanged, *this,
                           CurrentInteractionData());
    // What he asks for decides what the player can do with him: one who is aimed at as he starts asking gets a Give.
    UpdateCommands();
}

void PrisonerInteractor::RefreshMarker() {
    // Combat shows the marker even while interaction is blocked. Out of combat he needs both a
    // request and no blocking reason: one who wants a book but is watching a duel has no marker.
    offScreenTarget->SetVisible(_isInCombat || (IsInteractable() && _prisonerInteractionData));
}
