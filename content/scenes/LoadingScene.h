/// The scene that the program starts in: the loading screen, which loads the game.
#pragma once

namespace Content {

void BuildLoadingScene();

} // namespace Content
