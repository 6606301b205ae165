/*
 * Turns touches and shortcut keys into down, drag, up and click notices. `Route` follows the
 * touches first, then the keys, and last the wheel. `Begin` records a press with the handlers its
 * target has at that moment, and `End` removes it by finger id, so drags and the release reach
 * those same handlers wherever the finger has gone. A drag that goes far enough can pass to a
 * `ScrollView` above the target, as a new press with the same id.
 */
#include "platform/canvas/PointerRouter.h"

#include "platform/application/Application.h"
#include "platform/canvas/ScrollView.h"
#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/input/Input.h"

namespace {

/// As a share of the screen's height: further than this and a finger is dragging, not pressing.
constexpr float DragThreshold = 0.02f;

// Keys get negative ids, so that their presses can share `_presses` and `Find` with the fingers.
int FingerOf(Key key) {
    return -static_cast<int>(key);
}

} // namespace

PointerRouter::PointerRouter() {
    Engine::On(FramePhase::Pointers) += {this, &PointerRouter::Route};
}

void PointerRouter::Add(KeyShortcut& shortcut) {
    RemoveGone(_shortcuts);
    // Put at the front, so that `FollowKeys` asks the newest first.
    _shortcuts.insert(_shortcuts.begin(), shortcut);
}

std::vector<Ref<IPointerHandler>> PointerRouter::HandlersOn(const SceneObject& object) {
    std::vector<Ref<IPointerHandler>> handlers;
    for (Component* component : object.Components()) {
        auto* handler = dynamic_cast<IPointerHandler*>(component);
        if (handler && component->IsEnabled() && handler->TakesTouches()) handlers.emplace_back(handler);
    }
    return handlers;
}

SceneObject* PointerRouter::TargetAt(Vec2 screenPoint) {
    // Climbs from the object that was hit to the nearest one with handlers, so that a touch on a
    // button's text reaches the button.
    SceneObject* object = Pointers::ObjectAt(screenPoint);
    while (object && HandlersOn(*object).empty()) object = object->Parent();
    return object;
}

void PointerRouter::Route() {
    for (const Touch& touch : std::vector(Input::Touches())) Follow(touch);
    FollowKeys();
    if (Input::WheelDelta() == 0 || Input::IsPointerCaptured()) return;
    const SceneObject* hovered = Pointers::ObjectAt(Input::MousePosition());
    if (auto* view = hovered ? hovered->FindInParents<ScrollView>() : nullptr)
        view->ScrollBy(Vec2(120, -120) * Input::WheelDelta());
}

void PointerRouter::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (SceneObject* target = TargetAt(touch.position))
            Begin(*target, {touch.fingerId, touch.position, touch.position});
        return;
    }
    Press* press = Find(touch.fingerId);
    if (!press) return;
    press->event.position = touch.position;
    press->event.delta = touch.delta;
    // Handlers may begin or end presses, which can move or remove elements of `_presses`. From
    // here on the copy is used, not the pointer.
    const Press moved = *press;
    if (touch.delta != Vec2(0)) {
        Tell(moved, &IPointerHandler::OnPointerDrag);
        OfferToScrollView(moved);
    }
    // A click needs the phase `Ended` over the same target; a touch that is over in another way
    // gives only the up.
    if (touch.IsOver())
        End(touch.fingerId, touch.phase == TouchPhase::Ended && TargetAt(touch.position) == moved.target);
}

void PointerRouter::FollowKeys() {
    // Goes through a copy, because `End` erases from `_presses`. Presses by fingers have
    // `Key::None` and are left to `Follow`.
    for (const Press& press : std::vector(_presses)) {
        const bool isHeld = press.answersWhileModal ? Input::IsHeldEvenIfModal(press.key) : Input::IsHeld(press.key);
        if (press.key == Key::None || isHeld) continue;
        const bool wasReleased =
            press.answersWhileModal ? Input::WasReleasedEvenIfModal(press.key) : Input::WasReleased(press.key);
        // A key may count as no longer held without counting as released. Its handlers then get
        // the up but no click, as they do when the target can no longer be pressed.
        End(press.event.fingerId, wasReleased && press.target && Pointers::PressPoint(*press.target));
    }
    std::vector<Key> taken;
    for (KeyShortcut* shortcut : std::vector(_shortcuts)) {
        if (!shortcut || !shortcut->IsActiveAndEnabled()) continue;
        for (Key key : shortcut->keys) {
            const bool isPointing = key == Key::MouseLeft && !Input::IsPointerCaptured();
            const bool wasPressed =
                shortcut->answersWhileModal ? Input::WasPressedEvenIfModal(key) : Input::WasPressed(key);
            if (!wasPressed || isPointing || Contains(taken, key) || shortcut->Rectangle().ShownAlpha() <= 0) continue;
            const std::optional<Vec2> point = Pointers::PressPoint(shortcut->Node());
            if (!point) continue;
            // Taken only once a press point is found, so a covered or switched off shortcut leaves
            // the key to an older one.
            taken.push_back(key);
            Begin(shortcut->Node(), {FingerOf(key), *point, *point}, key, shortcut->answersWhileModal);
        }
    }
}

void PointerRouter::Begin(SceneObject& target, const PointerEvent& event, Key key, bool answersWhileModal) {
    const Press press{event, target, HandlersOn(target), key, answersWhileModal};
    // Listed before the handlers are told, so that one which calls `Release` during its down finds
    // the press.
    _presses.push_back(press);
    Tell(press, &IPointerHandler::OnPointerDown);
}

void PointerRouter::End(int fingerId, bool mayClick) {
    const Press* found = Find(fingerId);
    if (!found) return;
    // Copied and erased before the notices, so that a handler which calls `Release` from its up
    // does not get a second one.
    const Press press = *found;
    _presses.erase(_presses.begin() + (found - _presses.data()));
    Tell(press, &IPointerHandler::OnPointerUp);
    if (mayClick) Tell(press, &IPointerHandler::OnPointerClick);
}

void PointerRouter::Release(const SceneObject& object) {
    for (const Press& press : std::vector(_presses)) {
        if (press.target == &object) End(press.event.fingerId, false);
    }
}

void PointerRouter::OfferToScrollView(const Press& press) {
    // The distance is straight from the point of the press, not along the path: on a screen 1000
    // high it must reach 20.
    if (!press.target ||
        glm::distance(press.event.position, press.event.pressPosition) < DragThreshold * Screen::Size().y)
        return;
    if (std::ranges::any_of(press.handlers, [](IPointerHandler* handler) { return handler && handler->KeepsDrag(); }))
        return;
    auto* view = press.target->FindInParents<ScrollView>();
    // The drag notice sent just before may have ended this press, and `Begin` would then start
    // another for a finger no longer followed.
    if (!view || !Find(press.event.fingerId)) return;
    // The old target gets its up without a click. The view's press starts from the same event, so
    // it keeps the original `pressPosition`.
    End(press.event.fingerId, false);
    Begin(view->Node(), press.event);
}

PointerRouter::Press* PointerRouter::Find(int fingerId) {
    const auto found =
        std::ranges::find_if(_presses, [=](const Press& press) { return press.event.fingerId == fingerId; });
    return found == _presses.end() ? nullptr : &*found;
}

void PointerRouter::Tell(const Press& press, void (IPointerHandler::*notice)(const PointerEvent&)) {
    for (IPointerHandler* handler : press.handlers) {
        // Checked at each turn, since an earlier handler's notice may have destroyed a later one.
        if (handler) Engine::Guard([&] { (handler->*notice)(press.event); });
    }
}
