/// Slides in under the money counter to receive a machine's output, which has been credited already.
#pragma once

#include <vector>

#include "foundation/config/production/FactoryType.h"
#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "ui/rewards/PlayerResourceAnimationParameters.h"

class DataProvider;
class GUIFadeMaskMoveAnimator;
class GUIPlayerResourceAnimator;
class GUIPunchAnimator;
class GameObjectPool;
class Label;
class RectTransform;
class SFXAudioSource;

/// One resource's row.
class GUIFactoryResource final : public Component {
public:
    FactoryType factoryType = FactoryType::Wood;
    Required<Label> label{"label"};
    Required<GUIPlayerResourceAnimator> playerResourceAnimator{"playerResourceAnimator"};
    Required<RectTransform> resourceIconTransform{"resourceIconTransform"};
    Required<SFXAudioSource> coinAudioSource{"coinAudioSource"};
    Required<GUIPunchAnimator> punchAnimator{"punchAnimator"};

    void Init(GameObjectPool& pool);
    void SetResources(int count);
    /// `origin` is a screen point.
    void ShowAcceptReward(Vec3 origin, int count, PlayerResourceAnimationParameters parameters,
                          Callback<> onAllComplete);

private:
    void OnAnyParticleReceived(int amount);

    int _count = 0;
};

class GUIReceivingResourcesPanel final : public Component {
public:
    /// One of each type.
    std::vector<GUIFactoryResource*> resources;
    Required<GUIFadeMaskMoveAnimator> panelAnimator{"panelAnimator"};

    void Init(GameObjectPool& pool, DataProvider& dataProvider);

    bool IsVisible() const { return _isVisible; }
    /// The flight starts, once the panel is in, from where `container` is now.
    void AcceptReward(FactoryType factoryType, const RectTransform& container, int count,
                      PlayerResourceAnimationParameters parameters = {}, Callback<> onComplete = {});
    void Hide();

private:
    void OnSlideEnded(bool isVisible);

    /// Flights that wait for the slide to end, whichever way it ends.
    std::vector<Callback<>> _waitingFlights;
    int _unfinishedFlights = 0;
    bool _isVisible = false;
};
