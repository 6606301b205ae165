/// Text on a canvas. It understands <b>, <color=#RRGGBB>, <size=120%> and <br>, and draws emoji in colour.
#pragma once

#include <memory>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/TextStyle.h"
#include "platform/text/LocalizedString.h"

struct TextBlock;

/// Which side of the rectangle follows the text, for a label inside a layout.
enum class TextFit { None, Width, Height };

class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    /// With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// Shown again whenever the language changes.
    void SetText(LocalizedString text);
    void SetNumber(int number) { SetText(std::to_string(number)); }
    /// Empty after a plain text was set.
    const LocalizedString& Localized() const { return _localized; }

    /// Shows the localised text with these arguments.
    template <class... Args>
    void SetArguments(const Args&... args) {
        SetText(_localized.With(args...));
    }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFit(TextFit fit);
    /// Of the text at its full size, wrapped to the rectangle unless its width follows the text.
    Vec2 PreferredSize() const;
    /// False when the text spills out of the rectangle even at its smallest.
    bool Fits() const;

    // Characters are counted without the tags. Their tints multiply the label's colour, and last until the next text.

    int CharacterCount() const;
    /// False for white space.
    bool IsCharacterVisible(int index) const;
    Color CharacterTint(int index) const;
    void SetCharacterTint(int index, Color tint);

    void Paint(CanvasMesh& mesh) const override;

private:
    void Show(std::string text);
    void OnLanguageChanged();
    void FitRectangle();
    const TextBlock& Block() const;

    std::string _text;
    LocalizedString _localized;
    TextStyle _style;
    TextFit _fit = TextFit::None;
    std::vector<Color> _tints;
    bool _followsLanguage = false;
    mutable std::unique_ptr<TextBlock> _block;
};
