/*
 * Ends the program on a key press and shows the frame rate.
 */
#include "foundation/scenetools/SceneUtilities.h"

#include "platform/application/Application.h"
#include "platform/canvas/Label.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void Quit::EachFrame(float) {
    if (Input::WasPressed(Key::Escape)) Application::Quit();
}

namespace Brackenwhistle::DebugComponents {

void FPSText::WhenCreated() {
    _text = Node().Get<Label>();
}

void FPSText::EachFrame(float) {
    // A step of 0.016 s shows 62, and a step of zero keeps the last number.
    if (Time::UnscaledDelta() > 0) _text->SetNumber(static_cast<int>(1 / Time::UnscaledDelta()));
}

} // namespace Brackenwhistle::DebugComponents
