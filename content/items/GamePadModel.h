/// The game pad that lies by the television and appears in a player's hands.
#pragma once

class MeshBuilder;

namespace Content {

void GamePadModel(MeshBuilder& m);

} // namespace Content
