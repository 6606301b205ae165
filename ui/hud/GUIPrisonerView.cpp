/*
 * Fills in the portrait and, if there is a label, the name.
 */
#include "ui/hud/GUIPrisonerView.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

void GUIPrisonerView::SetData(const Sprite& portrait, const LocalizedString& name) {
    icon->SetSprite(portrait);
    if (nameLabel) nameLabel->SetText(name);
}
