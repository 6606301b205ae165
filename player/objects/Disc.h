/// A film or a game, for the disc player of its kind.
#pragma once

#include "player/objects/PickableObject.h"

struct MediaConfig;

NAMED_ENUM(DiscType, Film, Game);

class Disc final : public PickableObject {
public:
    const MediaConfig* config = nullptr;
    DiscType discType = DiscType::Film;

    DiscType Type() const { return discType; }
};
