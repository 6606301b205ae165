/// The rehabilitation room: benches, a pulpit, and the board that is the stage of the mini-games.
#pragma once

class RehabilitationGameController;

namespace Rehabilitation {
class RehabilitationObject;
}

namespace Content {

struct PrisonParts;

struct RehabilitationParts {
    Rehabilitation::RehabilitationObject* object = nullptr;
    RehabilitationGameController* gameController = nullptr;
};

/// Before the navigation mesh is baked. It also defines the mini-games' templates.
RehabilitationParts BuildRehabilitation(PrisonParts& prison);

} // namespace Content
