/// The mini-games, which are played with picture cards on the classroom's board.
#pragma once

namespace Content {

/// One template for each record of `MiniGameConfig.json`, named by its id, whose beginning says which kind it is. Its
/// objects are written "card:" and a character of the colour font. A game is 3 m by 1.8 m around its origin.
void DefineMiniGameTemplates();

} // namespace Content
