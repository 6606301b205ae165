/*
 * Pairs cards with statues by position and, while shown, passes the chosen card's data on to its
 * own listeners.
 */
#include "ui/offers/GUIStatuePopover.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/core/Lists.h"
#include "platform/math/Color.h"

void GUIStatueCard::Init(const StatueData& data, bool isCurrent) {
    _data = data;
    backgroundImage->SetColor(isCurrent ? Color(0, 1, 0, 1) : Color::White());
    // At most one button shows: a bought statue can be chosen, one not bought can be won, and the
    // current one offers neither.
    changeStatueButton->Node().SetActive(data.isPurchased && !isCurrent);
    purchaseStatueButton->Node().SetActive(!data.isPurchased);
}

void GUIStatuePopover::Init(const std::vector<StatueData>& data, const std::string& currentStatueName) {
    for (int i = 0; i < Count(statueCards); ++i) statueCards[i]->Node().SetActive(i < Count(data));
    // There must be a card for each statue, as `at` throws beyond the last.
    for (int i = 0; i < Count(data); ++i) statueCards.at(i)->Init(data[i], data[i].id == currentStatueName);
}

void GUIStatuePopover::WillShow() {
    // Unsubscribing first keeps a second showing without a hide from subscribing twice.
    WillHide();
    for (GUIStatueCard* card : statueCards) card->OnSelect += {this, &GUIStatuePopover::OnCardSelected};
}

void GUIStatuePopover::WillHide() {
    for (GUIStatueCard* card : statueCards) card->OnSelect -= {this, &GUIStatuePopover::OnCardSelected};
}
