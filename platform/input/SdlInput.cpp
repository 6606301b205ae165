/*
 * Translates SDL events into calls of Input::Inject. Positions become pixels from the bottom left,
 * and keys or buttons that have no counterpart in Key are dropped. No input state is kept here, so
 * each event is handled on its own.
 */
#include "platform/input/SdlInput.h"

#include <map>

#include <SDL.h>

#include "platform/application/Application.h"
#include "platform/input/Input.h"

namespace {

// Relies on Key listing each range in the same order as SDL's scancodes: C is 2 after A in both.
Key KeyAfter(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    // SDL puts 0 after 9, so 0 is not part of this range and has its own entry in the map.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    static const std::map<SDL_Scancode, Key> others{{SDL_SCANCODE_0, Key::Digit0},
                                                    {SDL_SCANCODE_SPACE, Key::Space},
                                                    {SDL_SCANCODE_RETURN, Key::Enter},
                                                    {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                    {SDL_SCANCODE_TAB, Key::Tab},
                                                    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                    {SDL_SCANCODE_GRAVE, Key::Backquote},
                                                    {SDL_SCANCODE_LEFT, Key::Left},
                                                    {SDL_SCANCODE_RIGHT, Key::Right},
                                                    {SDL_SCANCODE_UP, Key::Up},
                                                    {SDL_SCANCODE_DOWN, Key::Down},
                                                    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                    {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                    {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                                    {SDL_SCANCODE_RCTRL, Key::RightControl},
                                                    {SDL_SCANCODE_LALT, Key::LeftAlt},
                                                    {SDL_SCANCODE_RALT, Key::RightAlt}};
    const auto found = others.find(code);
    // None marks a key the game does not know; SendKey leaves it out.
    return found == others.end() ? Key::None : found->second;
}

Key KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

void SendKey(Key key, bool isDown) {
    if (key != Key::None) isDown ? Input::Inject::KeyDown(key) : Input::Inject::KeyUp(key);
}

// SDL's finger ids can be any 64-bit number. The remainder is at most INT_MAX - 1, so adding 1
// gives 1 to INT_MAX and never the mouse's 0. The cast to unsigned comes first, as a negative id
// would otherwise leave a negative remainder.
void SendFinger(const SDL_TouchFingerEvent& finger) {
    // The mouse is finger 0.
    const int id = 1 + static_cast<int>(static_cast<Uint64>(finger.fingerId) % INT_MAX);
    // SDL gives fingers as shares of the window, from 0 to 1, with y downwards: 0.25 on a screen
    // 1000 pixels high becomes 750.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen::Size();
    if (finger.type == SDL_FINGERDOWN) Input::Inject::FingerDown(id, position);
    if (finger.type == SDL_FINGERMOTION) Input::Inject::FingerMove(id, position);
    if (finger.type == SDL_FINGERUP) Input::Inject::FingerUp(id, position);
}

} // namespace

// SDL repeats fingers as mouse events and the other way round; the repeats are dropped.
void InjectSdlEvent(const SDL_Event& event, float pixelsPerPoint) {
    // Mouse positions come in window points with y downwards. At 2 pixels a point, y = 100 on a
    // screen 1200 pixels high becomes 1200 - 200 = 1000.
    const auto screenPoint = [=](int x, int y) {
        return Vec2(x * pixelsPerPoint, Screen::Size().y - y * pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        // Scancodes name the place of a key, not its letter, so the movement keys stay together on
        // other keyboard layouts.
        case SDL_KEYUP: SendKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // Sent before the button, so that the touch it starts or ends is at the place of the
            // click. The delta is zero because motion events already carry the movement, and
            // counting it twice would turn the view too far.
            Input::Inject::MouseMove(screenPoint(event.button.x, event.button.y), Vec2(0));
            SendKey(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // SDL's relative y grows downwards, so it is negated to match the y-up delta. Unlike
            // the position, the delta is not scaled by `pixelsPerPoint`.
            Input::Inject::MouseMove(screenPoint(event.motion.x, event.motion.y),
                                     Vec2(event.motion.xrel, -event.motion.yrel));
            break;
        // The precise value keeps the fractions of a notch that smooth wheels and touchpads
        // report.
        case SDL_MOUSEWHEEL: Input::Inject::Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) SendFinger(event.tfinger);
            break;
        default: break;
    }
}
