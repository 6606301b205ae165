/// The rehabilitation room: benches, a pulpit, and the board that is the stage of the mini-games.
#pragma once

namespace Content {

struct PrisonParts;

/// It also adds the game's controller, and defines the mini-games' templates.
void BuildRehabilitation(PrisonParts& prison);

} // namespace Content
