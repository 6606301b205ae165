/// A shower of coloured scraps, shot up from the two bottom corners of its rectangle.
#pragma once

#include <optional>

#include "platform/canvas/Graphic.h"

/// Each scrap's place follows from the real time alone, so it costs nothing unless it is drawn.
class CanvasConfetti final : public Graphic {
public:
    /// Starts again from nothing.
    void Play();

    void Paint(CanvasMesh& mesh) const override;

    std::vector<Color> colors{Color::White()};
    int count = 140;
    float scrapSize = 30;
    float seconds = 2.4f;

private:
    std::optional<double> _startTime;
};
