/*
 * Keeps a text and its style, and lays them out on demand in a cached `TextBlock`. Both `SetText`
 * overloads end in `Show`, which drops the tints and, for a different text, the block. Painting
 * and measuring reach the block through `Block()`, which builds it again if needed and fits it to
 * the rectangle. `Paint` goes over the same glyphs for shadow, outline and face.
 */
#include "platform/canvas/Label.h"

#include "platform/canvas/CanvasMesh.h"
#include "platform/canvas/TextBlock.h"
#include "platform/core/Lists.h"
#include "platform/pictures/Fonts.h"

Label::Label() = default;

// Defined here because the `unique_ptr` needs the complete `TextBlock` to delete it.
Label::~Label() = default;

void Label::SetText(std::string text) {
    _localized = {};
    Show(std::move(text));
}

void Label::SetText(LocalizedString text) {
    // Subscribes once per label, at its first localised text. The subscription stays after a plain
    // text, when `OnLanguageChanged` finds `_localized` empty and does nothing.
    if (!std::exchange(_followsLanguage, true)) Localization::OnLanguageChanged() += {this, &Label::OnLanguageChanged};
    _localized = std::move(text);
    Show(_localized.Resolve());
}

void Label::OnLanguageChanged() {
    if (!_localized.IsEmpty()) Show(_localized.Resolve());
}

void Label::Show(std::string text) {
    // Cleared before the comparison, so that setting the same text again still removes the tints.
    _tints.clear();
    if (text == _text) return;
    _text = std::move(text);
    _block.reset();
    FitRectangle();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    _block.reset();
    FitRectangle();
}

void Label::SetFit(TextFit fit) {
    _fit = fit;
    FitRectangle();
}

void Label::FitRectangle() {
    if (_fit == TextFit::None) return;
    const int axis = _fit == TextFit::Width ? 0 : 1;
    Vec2 size = Rectangle().Size();
    size[axis] = PreferredSize()[axis];
    Rectangle().SetSize(size);
}

Vec2 Label::PreferredSize() const {
    // A width that follows the text is measured without a limit, or the present width would wrap
    // the text and hold it back.
    return Block().Measure(_fit == TextFit::Width ? INFINITY : Rectangle().Size().x);
}

bool Label::Fits() const {
    return Block().fits;
}

int Label::CharacterCount() const {
    return Count(Block().characters);
}

bool Label::IsCharacterVisible(int index) const {
    return !Block().characters.at(index).IsSpace();
}

Color Label::CharacterTint(int index) const {
    return index < Count(_tints) ? _tints.at(index) : Color::White();
}

void Label::SetCharacterTint(int index, Color tint) {
    _tints.resize(CharacterCount());
    _tints.at(index) = tint;
}

const TextBlock& Label::Block() const {
    if (!_block) _block = std::make_unique<TextBlock>(_text, _style);
    if (_block->box != Rectangle().Size()) _block->SetIn(Rectangle().Size());
    return *_block;
}

void Label::Paint(CanvasMesh& mesh) const {
    const TextBlock& block = Block();
    const float shrink = block.fontSize / _style.size;
    // At size 70 the outline stops at 10, and if the text had to shrink to half its size, 5 is
    // drawn.
    const float outline = std::min(_style.outlineWidth, _style.size / 7) * shrink;

    const auto paintAll = [&](bool isFace, float grow, float drop) {
        for (int i = 0; i < Count(block.characters); ++i) {
            const TextBlock::Character& character = block.characters[i];
            if (character.IsSpace()) continue;
            const GlyphPicture& glyph = Fonts::PictureOf(character.code, character.isBold);
            // Colour glyphs appear in the face pass alone, so emoji get neither outline nor
            // shadow.
            if (!glyph.texture || (glyph.isColour && !isFace)) continue;

            const Color own = character.color.value_or(GetColor()).WithAlpha(Alpha()) * CharacterTint(i);
            const Color color = glyph.isColour ? Color::White().WithAlpha(own.a)
                                : isFace       ? own
                                               : _style.outlineColor * Color::White().WithAlpha(own.a);
            const float em = block.fontSize * character.scale;
            const float fieldSpan = 2 * Fonts::FieldRange * em;
            const float sharpness = std::max(fieldSpan * mesh.PixelsPerUnit(), 2.0f);
            // Taken as slope and offset, the pair gives 0.5 where the field is 0.5 - grow /
            // fieldSpan, so growing lowers that threshold. A sharpness of 4 without growth gives
            // (4, -1.5).
            const Vec2 edge = glyph.isColour ? Vec2(0) : Vec2(sharpness, 0.5f - sharpness * (0.5f - grow / fieldSpan));
            const Vec2 corner = Rectangle().LocalRect().Min() + character.pen + glyph.box.Min() * em - Vec2(0, drop);
            // A distance field stays sharp at half the texels that a picture needs.
            mesh.UseTexture(glyph.texture, glyph.box.height * em / glyph.texture->Height() * (glyph.isColour ? 1 : 2));
            mesh.AddQuad({corner.x, corner.y, glyph.box.width * em, glyph.box.height * em}, {0, 0, 1, 1}, color, color,
                         edge);
        }
    };
    // Painted from back to front. The shadow is as wide as the outlined glyph, so it is not hidden
    // by the outline's extra width.
    if (_style.shadowDrop > 0) paintAll(false, outline, _style.shadowDrop * shrink);
    if (outline > 0) paintAll(false, outline, 0);
    paintAll(true, 0, 0);
}
