/*
 * Brings a prisoner to his seat in the media room, keeps him busy while the device plays, and
 * sends him off toward the cells when it goes dark. The walk, the sitting down and OnSeated follow
 * one another through callbacks; after that the device's state changes drive him, and his need
 * picks FilmState or GameState as the inner state. The seat he was given stays his until
 * GiveUpSeat returns it, and _isMediaCompleted tells a return from combat whether to go back in or
 * leave.
 */
#include "tasks/media/MediaState.h"

#include <optional>
#include <utility>

#include "characters/combat/PrisonerCombatController.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Make.h"
#include "platform/scene/SceneObject.h"
#include "player/devices/DiscDevice.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "tasks/model/LeftRoomState.h"
#include "tasks/model/PrisonerMovingByContextState.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/MediaRoomController.h"

namespace {

/// One reaction to the film after another.
class FilmState final : public PrisonerTaskState {
public:
    explicit FilmState(Prisoner& prisoner) : PrisonerTaskState(prisoner, {}) {}

    // It passes itself on as the next step, so he goes on reacting, with a trigger asked for anew
    // each time, until MediaState ends it.
    void OnEnter() override { Play(_prisoner->AnimatorController().GetFilmTrigger(), Then(&FilmState::OnEnter)); }
};

/// He plays with one of the room's pads.
class GameState final : public PrisonerTaskState {
public:
    GameState(Prisoner& prisoner, MediaRoomController& mediaRoom)
        : PrisonerTaskState(prisoner, {}), _mediaRoom(mediaRoom) {}

    void OnEnter() override {
        _gamepad = _mediaRoom.GetGamepad();
        SetPadInHands(true);
        Play(Trigger::Gaming);
    }

    void OnExit() override {
        // The pad is shown in the room again before it goes back, while the pointer to it is still
        // at hand.
        SetPadInHands(false);
        _mediaRoom.ReturnGamepad(_gamepad);
    }

private:
    void SetPadInHands(bool isInHands) {
        // The room may have no pad left for him. Otherwise its pad is hidden while the one on his
        // suit is shown, so that there seems to be just one.
        if (_gamepad) _gamepad->SetActive(!isInHands);
        _prisoner->SuitComponent().SetJoystickActive(isInHands);
    }

    MediaRoomController& _mediaRoom;
    SceneObject* _gamepad = nullptr;
};

} // namespace

MediaState::MediaState(Prisoner& prisoner, MediaRoomController& mediaRoom, SceneObject* seat, DiscDevice& device,
                       IStateEventsHandler& eventsHandler, Callback<> onCompleted)
    : ResumableTaskState(prisoner, eventsHandler, std::move(onCompleted)),
      _mediaRoom(mediaRoom),
      _seat(seat),
      _device(device) {}

void MediaState::OnEnter() {
    CrashAnalytics::SendCrashEventIfValueIsNull(_prisoner, "MediaState", "OnEnter", "_prisoner");
    CrashAnalytics::SendCrashEventIfValueIsNull(_prisoner->CurrentNeed(), "MediaState", "OnEnter",
                                                "_prisoner.CurrentNeed");
    WalkToRoom();
}

// Also the way back after combat, when he walks to the room and the same seat once more.
void MediaState::WalkToRoom() {
    ShowNeed();
    ChangeState(Make<PrisonerMovingByContextState>(*_prisoner, _mediaRoom, Then(&MediaState::WalkToSeat)));
}

void MediaState::OnExit() {
    HideNeed();
    ResumableTaskState::OnExit();
    // He is no longer sitting, but the seat is not released here, so he can still return to it.
    SetInSeat(false);
}

void MediaState::OnContinueAfterCombat() {
    _isMediaCompleted ? LeaveRoom() : WalkToRoom();
}

void MediaState::OnRehabTerminate() {
    // The seat goes back to the room even though he never gets as far as LeaveRoom.
    GiveUpSeat();
}

void MediaState::WalkToSeat() {
    CrashAnalytics::SendCrashEventIfValueIsNull(_seat, "MediaState", "OnEnter", "_seat");
    WalkTo(_seat->Position(), Then(&MediaState::SitDown));
}

void MediaState::SitDown() {
    StandIdle();
    SetInSeat(true);
    SnapTo(*_seat);
    Play(Trigger::SitDownInBench, Then(&MediaState::OnSeated));
}

void MediaState::OnSeated() {
    Play(Trigger::SitingInBench);
    Report<OnArrivedToSeatEvent>();
    HideNeed();
    _subscriptions.Listen(_device, _device.OnStateChanged, {this, &MediaState::OnDeviceStateChanged});
    // He may have come in late.
    if (_device.State() == DiscDeviceState::Playing) OnDeviceStateChanged();
}

void MediaState::OnDeviceStateChanged() {
    // States other than Playing and Off change nothing for him; he stays seated as he is.
    if (_device.State() == DiscDeviceState::Playing) {
        if (_prisoner->HasNeed(NeedsTypes::Film)) ChangeState(Make<FilmState>(*_prisoner));
        if (_prisoner->HasNeed(NeedsTypes::Game)) ChangeState(Make<GameState>(*_prisoner, _mediaRoom));
    } else if (_device.State() == DiscDeviceState::Off) {
        // He stops listening before he gets up, or a device started again would pull him back into
        // a film or a game.
        _subscriptions.Clear();
        // Set before the animation, so a fight while he is getting up still ends with him leaving.
        _isMediaCompleted = true;
        Stop();
        Play(Trigger::StandUpFromBench, Then(&MediaState::LeaveRoom));
    }
}

void MediaState::SetInSeat(bool isInSeat) {
    // Combat is switched off for as long as he sits, so every way out of the seat has to pass
    // through here to switch it on again.
    _prisoner->CombatController().SetActive(!isInSeat);
    SetSeated(isInSeat);
}

void MediaState::GiveUpSeat() {
    SetInSeat(false);
    // The pointer is emptied as the seat is released, so calling this again cannot release a seat
    // that is already someone else's.
    if (_seat) _mediaRoom.ReleaseSeat(std::exchange(_seat, nullptr));
}

void MediaState::LeaveRoom() {
    GiveUpSeat();
    ChangeState(Make<LeftRoomState>(*_prisoner, *_mediaRoom.ToCellsArea().targetRoom, Then(&MediaState::CompleteNeed)));
}
