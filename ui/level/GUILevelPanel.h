/// The level badge. Tokens are credited here one by one as they land, so the level may rise in mid flight.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class DataProvider;
class GUIPlayerResourceAnimator;
class GUIProgressCircle;
class GUIPunchAnimator;
class GameObjectPool;
class Label;
class LevelController;
class RectTransform;
class SFXAudioSource;

class GUILevelPanel final : public Component {
public:
    Required<GUIProgressCircle> progressFill{"progressFill"};
    Required<Label> levelNumberText{"levelNumberText"};
    Required<RectTransform> tokenTransform{"tokenTransform"};
    Required<GUIPunchAnimator> punchAnimator{"punchAnimator"};
    Required<SFXAudioSource> audioSource{"audioSource"};
    Required<DataProvider> dataProvider{"dataProvider"};
    Required<GUIPlayerResourceAnimator> playerResourceAnimator{"playerResourceAnimator"};

    Event<> OnPointerUpEvent;

    void Init(LevelController& levelController, GameObjectPool& pool);

    /// The tokens are saved when no flight is left in the air.
    void AcceptReward(const RectTransform& container, int count, Callback<> onComplete = {});
    void TokensReceived(int number);
    void On7TokensReceived() { TokensReceived(7); }

private:
    float Progress() const;
    void ShowCurrentLevel();

    Ref<LevelController> _levelController;
};
