/*
 * Binds the display's shop button to the shop popover and prepares that popover.
 */
#include "services/game/shop/ShopController.h"

#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/offers/GUIShopPopover.h"

void ShopController::Init(GUIController& guiController, DataProvider& dataProvider) {
    GUIShopPopover& shop = *guiController.shopPopover;
    // The popover owns the subscription that captures it by reference.
    guiController.hudView->shopButton->OnClick += {&shop, [&shop] { shop.Show(); }};
    shop.Init(*adsController, guiController, dataProvider);
}
