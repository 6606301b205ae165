/*
 * Reads tagged text into characters once, then sets them in lines for a box. `BreakLines` and
 * `SizeOf` work in ems, so the same characters can be tried at any font size by dividing the width
 * by it. `Measure` does this at full size; `SetIn` repeats it at smaller sizes until the text fits
 * or may shrink no more, and then writes the pens.
 */
#include "platform/canvas/TextBlock.h"

#include "platform/pictures/Fonts.h"

namespace {

using Character = TextBlock::Character;

// In ems. Capitals sit in the middle of their line.
constexpr float LineHeight = 1.2f;
constexpr float Baseline = 0.95f;
constexpr float ShrinkStep = 0.93f;
// Added to the box's lengths in canvas units, so that rounding does not break or shrink a text
// that just fits.
constexpr float Slack = 0.5f;

/// Lengths are in ems.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    float scale = 0;
};

float AdvanceOf(const Character& character) {
    return character.code == '\n' ? 0 : Fonts::Advance(character.code, character.isBold) * character.scale;
}

/// Joiners and variation selectors, which have no picture.
bool IsMark(char32_t code) {
    return code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F) || code == '\r';
}

/// False for something in angle brackets that is no tag.
bool ApplyTag(std::string_view tag, std::vector<Character>& looks) {
    Character look = looks.back();
    if (tag == "/b" || tag == "/color" || tag == "/size") {
        // A closing tag drops the latest look, whatever opened it. The first look is the label's
        // own and stays, so `looks.back()` is always valid.
        if (looks.size() > 1) looks.pop_back();
        return true;
    }
    if (tag == "b") {
        look.isBold = true;
    } else if (tag.starts_with("color=")) {
        look.color = Color::Parse(tag.substr(6));
    } else if (tag.starts_with("size=")) {
        // 150 gives 1.5, in place of an outer size and not multiplied by it. `atoi` makes 0 of a
        // text that is no number, which becomes 0.1.
        look.scale = std::clamp(std::atoi(std::string(tag.substr(5)).c_str()), 10, 1000) / 100.0f;
    } else {
        return false;
    }
    looks.push_back(look);
    return true;
}

std::vector<Line> BreakLines(const std::vector<Character>& characters, float maxWidth) {
    std::vector<Line> lines(1);
    float pen = 0;
    // Each turn takes one whole word or one space.
    for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
        const bool isSpace = characters[first].IsSpace();
        float width = 0;
        float scale = 0;
        do {
            width += AdvanceOf(characters[end]);
            scale = std::max(scale, characters[end++].scale);
        } while (!isSpace && end < characters.size() && !characters[end].IsSpace());

        // Words of 3 and 4 with a space of 0.3 come to 7.3, so at a width of 7 the second moves
        // down. A word too wide for any line stays on an empty one and sticks out.
        if (!isSpace && lines.back().width > 0 && pen + width > maxWidth) {
            lines.push_back({first});
            pen = 0;
        }
        pen += width;
        Line& line = lines.back();
        // A space moves the pen but not the line's width, so trailing spaces do not shift aligned
        // text.
        line = {line.first, end, isSpace ? line.width : pen, std::max(line.scale, scale)};
        if (characters[first].code != '\n') continue;
        // The break belongs to the line that it ends and gives that line its height. A line with
        // no characters has a scale of 0 and no height.
        lines.push_back({end, end});
        pen = 0;
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, float lineSpacing) {
    Vec2 size{0};
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        // Spacing applies between lines only: two lines at spacing 1.5 are 1.8 + 1.2 = 3 high.
        size.y += line.scale * LineHeight * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return size;
}

} // namespace

TextBlock::TextBlock(const std::string& text, const TextStyle& style) : style(style) {
    std::vector<Character> looks{{.isBold = style.weight == FontWeight::Bold}};
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t close = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
        const std::string_view tag = close == std::string_view::npos ? "" : rest.substr(1, close - 1);
        char32_t code = '\n';
        // Brackets that hold no known tag fall through, and their `<` is read as an ordinary
        // character.
        if (tag == "br" || ApplyTag(tag, looks)) {
            rest.remove_prefix(close + 1);
            if (tag != "br") continue;
        } else {
            code = Fonts::TakeCharacter(rest);
        }
        if (!IsMark(code)) characters.emplace_back(looks.back()).code = code;
    }
}

Vec2 TextBlock::Measure(float width) const {
    return SizeOf(BreakLines(characters, style.wraps ? (width + Slack) / style.size : INFINITY), style.lineSpacing) *
           style.size;
}

void TextBlock::SetIn(Vec2 boxSize) {
    box = boxSize;
    std::vector<Line> lines;
    Vec2 size;
    // The lower bound stays above 0 for a positive size, so the shrinking below comes to an end.
    const float smallest = style.size * std::max(style.minimumScale, 0.05f);
    for (fontSize = style.size;; fontSize = std::max(fontSize * ShrinkStep, smallest)) {
        lines = BreakLines(characters, style.wraps ? (boxSize.x + Slack) / fontSize : INFINITY);
        size = SizeOf(lines, style.lineSpacing) * fontSize;
        // The room above the first line and below the last is empty, and may stick out.
        fits = size.x <= boxSize.x + Slack && size.y - (LineHeight - 1) * fontSize <= boxSize.y + Slack;
        if (fits || fontSize <= smallest) break;
    }

    // Heights count upwards: a text 60 high, centred in a box of 100, starts at 60 + 20 = 80.
    float top = size.y + (boxSize.y - size.y) * style.alignment.y;
    for (const Line& line : lines) {
        Vec2 pen{(boxSize.x - line.width * fontSize) * style.alignment.x, top - Baseline * line.scale * fontSize};
        for (std::size_t i = line.first; i < line.end; ++i) {
            characters[i].pen = pen;
            pen.x += AdvanceOf(characters[i]) * fontSize;
        }
        top -= line.scale * LineHeight * style.lineSpacing * fontSize;
    }
}
