/*
 * Credits tokens to the player's data as they arrive, and keeps the ring and the level number in
 * step. AcceptReward starts the flights and hands over TokensReceived, which either fills the ring
 * further or, on a new level, empties it and asks the level controller for a popup. Init has to
 * come first, since it supplies that controller and the animator's pool.
 */
#include "ui/level/GUILevelPanel.h"

#include "foundation/data/DataProvider.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Label.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/level/GUIProgressCircle.h"
#include "ui/level/LevelController.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"

void GUILevelPanel::Init(LevelController& levelController, GameObjectPool& pool) {
    _levelController = levelController;
    playerResourceAnimator->Init(*tokenTransform, pool);
    progressFill->SetProgress(Progress());
    ShowCurrentLevel();
}

void GUILevelPanel::AcceptReward(const RectTransform& container, int count, Callback<> onComplete) {
    playerResourceAnimator->Animate(container, count, PlayerResourceAnimationParameters::GenerateDefaultParameters(),
                                    {this, &GUILevelPanel::TokensReceived}, onComplete,
                                    {dataProvider.Get(), &DataProvider::SaveData});
}

void GUILevelPanel::TokensReceived(int number) {
    const RevieveTokensResult result = dataProvider->ReceiveTokens(number);
    if (result.isLevelUpdated) {
        // Jumping to zero also kills a running fill, which would otherwise carry on towards the
        // old level's target.
        progressFill->SetProgress(0);
        ShowCurrentLevel();
        _levelController->ShowLevelUpPopup(result.levelData);
    } else {
        progressFill->AnimateProgress(Progress(), {this, &GUILevelPanel::ShowCurrentLevel});
    }
    punchAnimator->Play();
    audioSource->Play();
}

float GUILevelPanel::Progress() const {
    const LevelData level = dataProvider->GetCurrentLevelData();
    // The cast forces a fractional division: 3 of 4 tokens give 0.75 even if both counts are
    // integers.
    return static_cast<float>(level.currentTokens) / level.levelTokens;
}

void GUILevelPanel::ShowCurrentLevel() {
    levelNumberText->SetNumber(dataProvider->GetCurrentLevelData().level);
}
