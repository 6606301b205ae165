/*
 * Makes the pieces that the popovers' screens have in common: table lookups, showcases, amounts,
 * advert buttons and goal rows. Each function adds its piece to the given parent and returns the
 * part a caller still has to fill or connect. Callers also reach the surrounding row through that
 * part's parent, so the nesting matters as much as the look.
 */
#include "content/screens/popovers/PopoverKit.h"

namespace Content::Ui {

LocalizedString Words(const std::string& entry) {
    return {"Popovers", entry};
}

Image& AddShowcase(RectTransform& parent, const Spot& spot, const Sprite& sprite, Color color) {
    Image& well = AddShape(parent, spot, Color::Lerp(color, Color::White(), 0.45f), 32);
    well.bottomTint = Color::White().Shaded(0.88f);
    const Vec2 size = well.Rectangle().Size();
    // The shorter side keeps rays and picture square inside any well: 350 by 340 gives rays of 340
    // and a picture of about 224.
    const float side = std::min(size.x, size.y);
    AddRays(well.Rectangle(), Sized(side, side), Color::White().WithAlpha(0.8f));
    return AddPicture(well.Rectangle(), Sized(side * 0.66f, side * 0.66f), sprite);
}

Label& AddAmount(RectTransform& parent, const Spot& spot) {
    RectTransform& row = AddRow(parent, spot, 10);
    const float height = row.Size().y;
    AddPicture(row, Sized(height, height), Sprite::Named("hud/coin"));
    Label& amount = AddText(row, Sized(height, height), {}, height * 0.78f);
    // The label starts as a square and takes the width of its text, so the pair stays centred for
    // short and long numbers alike.
    amount.SetFit(TextFit::Width);
    return amount;
}

Button& AddAdButton(RectTransform& parent, const Spot& spot, const LocalizedString& text) {
    return AddButton(parent, spot, text, Green, Sprite::Named("hud/ad"));
}

Label& AddTarget(RectTransform& column, const std::string& entry, const char* emoji, Color color) {
    RectTransform& row = AddShape(column, Sized(1080, 190), Sand, 32).Rectangle();
    AddPicture(row, At(Anchor::Left, {34, 0}, {132, 132}), Sprite::Emoji(emoji));
    AddText(row, At(Anchor::Left, {200, 40}, {600, 64}), Words(entry), 50, Ink, Anchor::Left);
    AddText(row, At(Anchor::Left, {200, -34}, {600, 84}), Words(entry + "_hint"), 32, SoftInk, Anchor::TopLeft);
    const Spot badge = At(Anchor::Right, {-28, 0}, {230, 104});
    AddCard(row, badge, color, 36);
    // Added to the row and not to the badge, because AddTargetRows takes the label's parent for
    // the whole row.
    return AddTitle(row, At(Anchor::Right, {-42, 5}, {202, 80}), {}, 54);
}

} // namespace Content::Ui
