/*
 * Switches its object on or off whenever the input kind changes, and once when constructed.
 */
#include "platform/canvas/InputKindFilter.h"

InputKindFilter::InputKindFilter(InputKind shownWith) : _shownWith(shownWith) {
    Input::OnKindChanged() += {this, &InputKindFilter::Apply};
    Apply();
}

void InputKindFilter::Apply() {
    Node().SetActive(Input::Kind() == _shownWith);
}
