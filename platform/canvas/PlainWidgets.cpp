/*
 * Builds widgets out of child objects and components. A button is a rounded card with a text child
 * and a `Button` on the same object as the card.
 */
#include "platform/canvas/PlainWidgets.h"

#include "platform/canvas/Image.h"

void PlainWidgets::PaintCard(RectTransform& rectangle, Color color) {
    auto& image = rectangle.Node().Add<Image>();
    image.SetSprite(Sprite::RoundedRect(24));
    image.SetColor(color);
}

Label& PlainWidgets::AddText(RectTransform& parent, const std::string& text, float size) {
    auto& label = parent.AddChild("Text").Node().Add<Label>();
    label.Rectangle().Stretch(Insets::Sides(16, 4));
    label.SetStyle({.size = size});
    label.SetText(text);
    return label;
}

Button& PlainWidgets::AddButton(RectTransform& parent, const std::string& text, Vec2 size, Color color) {
    RectTransform& rectangle = parent.AddChild(text);
    rectangle.SetSize(size);
    PaintCard(rectangle, color);
    // The text is a third of the height, so a button 120 high gets size 40.
    AddText(rectangle, text, size.y / 3);
    return rectangle.Node().Add<Button>();
}
