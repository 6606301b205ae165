/// The game scene: the prison, its people, the player and the interface, handed to the composition root.
#pragma once

namespace Content {

void BuildGameScene();

} // namespace Content
