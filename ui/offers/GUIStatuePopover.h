/// Lets the player choose or win the prison's statue.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/GUIPopover.h"
#include "world/rewards/StatueController.h"

class Button;
class Image;

class GUIStatueCard final : public Component {
public:
    Required<Image> backgroundImage{"backgroundImage"};
    Required<Button> changeStatueButton{"changeStatueButton"};
    Required<Button> purchaseStatueButton{"purchaseStatueButton"};

    // The argument is a temporary copy of the card's data, so a listener may call `Init` on the
    // card without changing what the next listener sees. It must not keep the reference after the
    // call.
    Event<const StatueData&> OnSelect;

    void Init(const StatueData& data, bool isCurrent);
    // For the two buttons and the background.
    void OnSelected() { OnSelect(StatueData(_data)); }
    void OnBackgroundSelected() { OnSelected(); }

private:
    StatueData _data;
};

class GUIStatuePopover final : public UI::GUIPopover {
public:
    /// One for each statue, in order.
    std::vector<GUIStatueCard*> statueCards;

    // Relays the choice of whichever card was picked, so listeners need not know the cards.
    Event<const StatueData&> OnStatueSelected;

    using GUIPopover::Init;
    // The second argument is compared with each statue's `id`. If none matches, no card is marked
    // as current.
    void Init(const std::vector<StatueData>& data, const std::string& currentStatueName);

private:
    void WillShow() override;
    void WillHide() override;
    void OnCardSelected(const StatueData& data) { OnStatueSelected(data); }
};
