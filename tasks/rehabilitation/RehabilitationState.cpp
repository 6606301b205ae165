#include "tasks/rehabilitation/RehabilitationState.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/PrisonerEffects.h"
#include "characters/combat/PrisonerCombatController.h"
#include "foundation/logging/DTDebug.h"
#include "needs/rehabilitation/IRehabilitationSource.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/core/Lists.h"
#include "platform/core/Make.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "tasks/model/PrisonerMovingByContextState.h"
#include "world/rooms/PrisonRoom.h"

namespace {

/// Room by room, and then to his seat.
class PrisonerMovingToRehabilitation final : public PrisonerTaskState {
public:
    PrisonerMovingToRehabilitation(Prisoner& prisoner, PrisonRoom& targetRoom, SceneObject& targetTransform,
                                   Callback<> onCompleted)
        : PrisonerTaskState(prisoner, std::move(onCompleted)),
          _targetRoom(targetRoom),
          _targetTransform(targetTransform) {}

    void OnEnter() override {
        const Callback<> walkToSeat{this, [this] { WalkTo(_targetTransform.Position(), _onCompleted); }};
        ChangeState(Make<PrisonerMovingByContextState>(*_prisoner, _targetRoom, walkToSeat));
    }

private:
    PrisonRoom& _targetRoom;
    SceneObject& _targetTransform;
};

/// He sits and listens, nods at every game that the player has won, and stands up at the end.
class SittingState final : public PrisonerTaskState, public IRehabilitationObserver {
public:
    SittingState(Prisoner& prisoner, SceneObject& seat, IRehabilitationSource& rehabilitationSource,
                 Callback<> onSittingComplete, Callback<> onRehabilitationCompleted, Callback<> onCompleted)
        : PrisonerTaskState(prisoner, std::move(onCompleted)),
          _seat(seat),
          _rehabilitationSource(rehabilitationSource),
          _onSittingComplete(std::move(onSittingComplete)),
          _onRehabilitationCompleted(std::move(onRehabilitationCompleted)) {}

    void OnEnter() override {
        _prisoner->CombatController().SetActive(false);
        SetSeated(true);
        SnapTo(_seat);
        Play(Trigger::SitDownInBench, {this, [this] {
                                           _isListening = true;
                                           _rehabilitationSource.AddObserver(this);
                                           _onSittingComplete();
                                           SitStill();
                                       }});
    }

    void OnExit() override {
        StopListening();
        SetSeated(false);
        _onCompleted = {};
        _prisoner->CombatController().SetActive(true);
    }

private:
    static constexpr float MaxNodDelay = 1.5f;

    // Every confirmation has its nod, each after its own delay.
    void OnMiniGameCompleteConfirmed(IRehabilitationSource&) override {
        std::erase_if(_nodTweens, [](const Tween& tween) { return !tween.IsActive(); });
        const Callback<> nod{this, [this] { Play(Trigger::Nod, Then(&SittingState::SitStill)); }};
        _nodTweens.push_back(Tweens::DelayedCall(Random::Range(0.0f, MaxNodDelay), nod).InRealTime());
    }

    void OnRehabilitationTaskCompleted(IRehabilitationSource&, const RehabilitationTaskData& data) override {
        LogProgress(fmt::format(" with id: {0} catch rehabilitation task completed", _prisoner->ID()));
        if (!Contains(data.unitsId, _prisoner->ID())) return;
        LogProgress(" current rehabilitation unit");
        StopListening();
        _onRehabilitationCompleted();
        Play(Trigger::StandUpFromBench, {this, [this] {
                                             LogProgress(" complete rehabilitation");
                                             _onCompleted();
                                         }});
    }

    void SitStill() { Play(Trigger::SitingInBench); }

    void StopListening() {
        for (Tween& tween : std::exchange(_nodTweens, {})) tween.Kill();
        if (std::exchange(_isListening, false)) _rehabilitationSource.RemoveObserver(this);
    }

    void LogProgress(const std::string& text) const {
        DTDebug::Log(_prisoner->LogName() + text, DTLogLayers::Rehab, DTLogMessageType::Info, "[REHABILITATION]");
    }

    SceneObject& _seat;
    IRehabilitationSource& _rehabilitationSource;
    Callback<> _onSittingComplete;
    Callback<> _onRehabilitationCompleted;
    std::vector<Tween> _nodTweens;
    bool _isListening = false;
};

} // namespace

RehabilitationState::RehabilitationState(Prisoner& prisoner, IStateEventsHandler& eventsHandler,
                                         IRehabilitationSource& rehabilitationSource, Callback<> onCompleted)
    : ResumableTaskState(prisoner, eventsHandler, std::move(onCompleted)), _rehabilitationSource(rehabilitationSource) {
    auto& room =
        dynamic_cast<Rehabilitation::RehabilitationObject&>(*rehabilitationSource.GetObjectByPrisonerId(prisoner.ID()));
    _targetRoom = &room.Room();
    _seatTransform = room.GetFreeSeatTransform();
}

void RehabilitationState::OnEnter() {
    StopAsking();
    DropHeldObject();
    _prisoner->Effects().SetSmellEffectActive(false);
    _prisoner->BehaviorController().SetActionTaskData(std::nullopt);
    _prisoner->SetCurrentNeed(std::nullopt);
    ChangeState(Make<PrisonerMovingToRehabilitation>(*_prisoner, *_targetRoom, *_seatTransform,
                                                     Then(&RehabilitationState::OnArrivedToSeat)));
}

void RehabilitationState::OnContinueAfterCombat() {
    _isRehabilitationCompleted ? _onCompleted() : OnEnter();
}

void RehabilitationState::OnArrivedToSeat() {
    const Callback<> onSeated{this, [this] { Report<PrisonerReadyToRehabilitationEvent>(); }};
    const Callback<> onOver{this, [this] { _isRehabilitationCompleted = true; }};
    ChangeState(Make<SittingState>(*_prisoner, *_seatTransform, _rehabilitationSource, onSeated, onOver, _onCompleted));
}
