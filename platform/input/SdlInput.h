/// Turns the window's events into input.
#pragma once

union SDL_Event;

/// Passes on key, mouse and finger events and ignores the rest. `pixelsPerPoint` is the drawable's size over the
/// window's.
void InjectSdlEvent(const SDL_Event& event, float pixelsPerPoint = 1);
