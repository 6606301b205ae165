/*
 * Credits money to the data at once, and leaves the flight of the coins and tokens to callbacks
 * given to the item views. `Init` has to come before any reward. Only `ShowMoneyReward` turns the
 * panel on and off by itself; for the other calls that is up to the caller.
 */
#include "ui/notifications/GUITaskCompletedPanel.h"

#include "foundation/data/DataProvider.h"
#include "foundation/sound/SFXAudioSource.h"
#include "tasks/model/PrisonTask.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"

void GUITaskCompletedPanel::Init(GUIMoneyPanel& moneyPanel, GUILevelPanel& levelPanel, DataProvider& dataProvider) {
    _moneyPanel = moneyPanel;
    _levelPanel = levelPanel;
    _dataProvider = dataProvider;
}

void GUITaskCompletedPanel::ShowMoneyReward(int moneyCount, Callback<> onComplete) {
    // Nothing to show: the caller is still told, and the panel is left as it was.
    if (moneyCount == 0) return onComplete();

    Node().SetActive(true);
    _dataProvider->IncreaseMoney(moneyCount);
    tokensView->Node().SetActive(false);
    taskCompleteAudioSource->Play();
    moneyView->Node().SetActive(true);

    // Copies the amount and the callback, since it may run after this method has returned.
    const auto fly = [this, moneyCount, onComplete] {
        _moneyPanel->AcceptReward(true, moneyView->ResourceContainer(), moneyCount, onComplete);
    };
    const auto hide = [this] {
        moneyView->Node().SetActive(false);
        Node().SetActive(false);
    };
    moneyView->Show(moneyCount, true, {this, fly}, {this, hide});
}

void GUITaskCompletedPanel::ShowTaskCompleted(const PrisonTask& task) {
    ShowReward(task.Reward());
}

void GUITaskCompletedPanel::ShowReward(PrisonTaskReward reward) {
    // Each part is hidden when its amount is zero, which clears what an earlier reward left
    // showing: 0 tokens and 10 money show the money alone.
    tokensView->Node().SetActive(reward.tokens > 0);
    moneyView->Node().SetActive(reward.money > 0);
    if (reward.tokens > 0) {
        // Tokens are not credited to the data here; they only reach the level panel through this
        // callback.
        const auto fly = [this, reward] { _levelPanel->AcceptReward(tokensView->ResourceContainer(), reward.tokens); };
        tokensView->Show(reward.tokens, true, {this, fly});
    }
    if (reward.money > 0) {
        _dataProvider->IncreaseMoney(reward.money);
        const auto fly = [this, reward] {
            _moneyPanel->AcceptReward(false, moneyView->ResourceContainer(), reward.money);
        };
        moneyView->Show(reward.money, true, {this, fly});
    }
    taskCompleteAudioSource->Play();
}
