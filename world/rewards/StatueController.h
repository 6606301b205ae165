/// Shows the statue that the player chose, and sells the others for an advertisement.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class AdsController;
class GUIStatuePopover;
class IStatueDataProvider;
class StatueObject;

// Tells the popover about one statue, and comes back from it as the player's choice.
struct StatueData {
    std::string id;
    bool isPurchased = false;
};

class StatueController final : public Component {
public:
    Required<StatueObject> defaultObject{"defaultObject"};
    /// Authored hidden.
    std::vector<StatueObject*> statueObjects;

    // Raised once the new statue is saved and in view.
    Event<const std::string&> OnStatueChanged;

    void Init(GUIStatuePopover& popover, IStatueDataProvider& dataProvider, AdsController& adsController);
    // Follows the order of statueObjects; the default is included only if it is listed there too.
    std::vector<std::string> GetStatueNames() const;

private:
    // Gives a statue for any name, falling back to the default when the name is empty or unknown.
    StatueObject& FindStatue(const std::string& name) const;
    void ChangeView(const std::string& name);
    void OnObjectInteract();
    void OnStatueSelected(const StatueData& data);
    // Returns before the purchase is settled; the statue changes only if the advertisement reports
    // success.
    void PurchaseStatue(const std::string& name);
    void ChangeStatue(const std::string& name);

    // Null until Init; after that, the one statue that is shown and has the handler attached.
    StatueObject* _current = nullptr;
    IStatueDataProvider* _dataProvider = nullptr;
    GUIStatuePopover* _popover = nullptr;
    AdsController* _adsController = nullptr;
};
