/*
 * Turns the presence or absence of an offer into what the player sees and can do.
 * `SetInteractionData` stores the offer, tells listeners, and updates the marker and the commands.
 * While there is an offer the command opens a dialogue through the controller; without one it
 * shows the stock line in the off-screen bubble. `Init` must come first, as it supplies the
 * handler and the controller.
 */
#include "characters/staff/NPCInteractor.h"

#include "foundation/interaction/InteractionData.h"
#include "platform/core/Make.h"
#include "player/dialogues/DialogueController.h"
#include "player/interaction/ObjectHighligher.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "ui/markers/DialogueOffScreenTarget.h"

namespace {

// Reports a missing value to the crash analytics and also returns whether it is there, so callers
// can skip the step instead of failing. A plain bool works too: false counts as missing.
template <class Nullable>
bool IsPresent(const Nullable& value, std::string_view method, std::string_view field) {
    CrashAnalytics::SendCrashEventIfValueIsNull(value, "NPCInteractor", method, field);
    return static_cast<bool>(value);
}

} // namespace

void NPCInteractor::Init(IDialogueStateHandler& handler, DialogueController& dialogueController) {
    _dialogueStateHandler = &handler;
    _dialogueController = &dialogueController;
    dialogueOffScreenTarget->SetVisible(true);
}

void NPCInteractor::SetInteractionData(std::shared_ptr<NPCInteractionData> data) {
    // Stored before the event goes out, because listeners such as `NPCTargetObserver` read
    // `CurrentInteractionData` again instead of using the argument.
    _interactionData = std::move(data);
    OnInteractionDataChanged(*this, CurrentInteractionData());
    offScreenTarget->SetVisible(_interactionData != nullptr);
    OnCommandsUpdated();
}

void NPCInteractor::OnInteractionStarted(PlayerInteractionType) {
    highlighter->SetHighlighted(true);
}

void NPCInteractor::OnInteractionFinished(PlayerInteractionType) {
    highlighter->SetHighlighted(false);
}

Commands NPCInteractor::GetCommandsForInteractor(PlayerObjectsInteractor&) {
    if (_interactionData) {
        // The result is ignored on purpose of reporting alone: an empty label is reported, yet the
        // command is still offered.
        IsPresent(!dialogueCommandLabel.IsEmpty(), "GetCommandsForEmptyInteractionData", "dialogueCommandLabel");
        return {MakeCommand(dialogueCommandLabel, CommandType::Talk, {this, &NPCInteractor::StartDialogue})};
    }
    IsPresent(!listeningCommandLabel.IsEmpty(), "GetCommandsWithInteractionData", "listeningCommandLabel");
    return {MakeCommand(listeningCommandLabel, CommandType::Listen, {this, &NPCInteractor::SayStockLine})};
}

std::shared_ptr<IInteractionData> NPCInteractor::GetInteractionData() {
    return Make<StaffInteractionData>(npcName, roleName);
}

const DialogueData* NPCInteractor::GetDialogueData() const {
    return _interactionData ? _interactionData->dialogueData : nullptr;
}

void NPCInteractor::StartDialogue() {
    // Without a controller the command is reported and does nothing.
    if (IsPresent(_dialogueController, "GetCommandsForEmptyInteractionData.CommandAction", "_dialogueController"))
        _dialogueController->HandleDialogue(*this);
}

void NPCInteractor::SayStockLine() {
    constexpr std::string_view method = "GetCommandsWithInteractionData.CommandAction";
    // Both checks run before the test below, so if the bubble and the line are both missing, both
    // are reported.
    const bool hasBubble = IsPresent(dialogueOffScreenTarget.Get(), method, "dialogueOffScreenTarget");
    const bool hasLine = IsPresent(defaultDialogueData, method, "defaultDialogueData");
    if (hasBubble && hasLine) dialogueOffScreenTarget->ShowDialogue(*defaultDialogueData, true);
}
