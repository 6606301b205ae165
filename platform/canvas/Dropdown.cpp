/*
 * Keeps an index into a list of strings and shows the chosen one in a caption. A click builds a
 * separate canvas with a button for each option over a covering button. Pressing an option closes
 * the list and sets the value, while pressing the cover only closes it.
 */
#include "platform/canvas/Dropdown.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/PlainWidgets.h"
#include "platform/core/Lists.h"

namespace {

constexpr int ListSortingOrder = 20000;
constexpr float RowHeight = 120;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) OnValueChanged(_value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options 7 becomes 2. With none the upper bound is -1, and the outer max still
    // gives 0.
    _value = std::max(std::min(index, Count(_options) - 1), 0);
    if (caption) caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (AcceptsPress() && !IsOpen()) Open();
}

void Dropdown::Open() {
    RectTransform& cover = Canvas::Create("Dropdown List", ListSortingOrder).Rectangle();
    cover.Node().Add<Button>().OnClick += {this, &Dropdown::Close};
    _list = cover.Node();

    RectTransform& list = cover.AddChild("Options");
    PlainWidgets::PaintCard(list, PlainWidgets::Dark);
    auto& column = list.Node().Add<Layout>(LayoutKind::Column, 8.0f);
    column.padding = Insets::All(8);
    column.fitsWidth = column.fitsHeight = true;
    for (int i = 0; i < Count(_options); ++i) {
        const Color color = i == _value ? PlainWidgets::Accent : PlainWidgets::Light;
        PlainWidgets::AddButton(list, _options[i], {Rectangle().Size().x, RowHeight}, color).OnClick +=
            {this, [this, i] {
                 // Closed first, so that a listener of `OnValueChanged` already finds `IsOpen()`
                 // false.
                 Close();
                 SetValue(i);
             }};
    }
    // Arranged now, because the placing below needs the list's fitted height.
    column.Arrange();

    // Below the dropdown, and pushed up if the screen ends there.
    const Rect own = Rectangle().ScreenRect();
    Vec2 top = cover.ScreenToLocal({own.Center().x, own.y});
    // With the cover's bottom at -540 and a list 400 high, `top` is at least -140.
    top.y = std::max(top.y, cover.LocalRect().y + list.Size().y);
    list.SetAnchoredPosition(top - Vec2(0, list.Size().y / 2));
}

void Dropdown::Close() {
    if (!_list) return;
    _list->SetActive(false);
    // `_list` is emptied before the destruction, so another call returns at once.
    std::exchange(_list, nullptr)->Destroy();
}
