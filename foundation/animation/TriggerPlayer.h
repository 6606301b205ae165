/// What the animator controllers share: one current trigger, with the callbacks that were given with it.
#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/NamedEnum.h"

/// `Trigger` and `Moment` are named enumerations. The clips report their end as the event "OnTriggerCompleted", and
/// their moments as "OnAnimationEvent" with a `Moment`'s name.
template <class Trigger, class Moment>
class TriggerPlayer final : public Object {
public:
    using NameOf = std::string (*)(Trigger);

    explicit TriggerPlayer(NameOf nameOf) : _nameOf(nameOf) {}

    Trigger Current() const { return _current; }

    void Set(Animator& animator, Trigger trigger, Callback<> onCompleted, Callback<> onCancelled,
             Callback<Moment> onMoment) {
        ListenTo(animator);
        std::exchange(_onCancelled, {})();
        _onCompleted = std::move(onCompleted);
        _onCancelled = std::move(onCancelled);
        _onMoment = std::move(onMoment);
        animator.ResetTrigger(_nameOf(_current));
        _current = trigger;
        animator.SetTrigger(_nameOf(trigger));
    }

    void OnCompleted(Trigger trigger) { Report(trigger == _current); }
    void OnMoment(Moment moment) { _onMoment(moment); }

private:
    void ListenTo(Animator& animator) {
        if (std::exchange(_isListening, true)) return;
        if (animator.HasEvent("OnTriggerCompleted"))
            animator.Listen("OnTriggerCompleted", {this, &TriggerPlayer::OnClipEnded});
        if (animator.HasEvent("OnAnimationEvent"))
            animator.Listen("OnAnimationEvent", {this, &TriggerPlayer::OnClipMoment});
    }

    void OnClipEnded(const std::string& clip) { Report(clip == _nameOf(_current)); }
    void OnClipMoment(const std::string& name) { OnMoment(ParseEnum<Moment>(name).value()); }

    void Report(bool isCurrent) {
        if (isCurrent) _onCompleted();
        _onCancelled = {};
    }

    NameOf _nameOf;
    bool _isListening = false;
    Trigger _current{};
    Callback<> _onCompleted;
    Callback<> _onCancelled;
    Callback<Moment> _onMoment;
};
