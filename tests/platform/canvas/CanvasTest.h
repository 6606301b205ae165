/// A screen canvas on a screen of its own size, so that units are pixels, and a finger to touch it with.
#pragma once

#include <gmock/gmock.h>

#include "platform/application/Application.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/Input.h"
#include "tests/support/EngineTest.h"

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Screen::SetSize(1920, 1080);
        root = &Canvas::Create("Root").Rectangle();
    }

    /// Placed from the parent's bottom left corner.
    static RectTransform& AddBox(RectTransform& parent, Rect place) {
        RectTransform& box = parent.AddChild("Box");
        box.Place(Anchor::BottomLeft, place.Min(), place.Size());
        return box;
    }

    void Drag(Vec2 from, Vec2 to) {
        Input::Inject::FingerDown(1, from);
        RunFrames();
        for (int step = 1; step <= 10; ++step) {
            Input::Inject::FingerMove(1, glm::mix(from, to, step / 10.0f));
            RunFrames();
        }
        Input::Inject::FingerUp(1, to);
        RunFrames();
    }

    void Tap(Vec2 point) {
        Input::Inject::FingerDown(1, point);
        Input::Inject::FingerUp(1, point);
        RunFrames(2);
    }

    RectTransform* root;
};
