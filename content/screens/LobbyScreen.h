/// The lobby: the prison's name and goals over a play button. No scene holds it at present.
#pragma once

class DataProvider;
class GUILobbyController;

namespace Content {

/// On a canvas of its own.
GUILobbyController& BuildLobby(DataProvider& dataProvider);

} // namespace Content
