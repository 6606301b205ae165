/*
 * Puts the lobby together on its own canvas: a modal window that names the prison, a column of
 * targets and a play button that calls the controller.
 */
#include "content/screens/LobbyScreen.h"

#include "content/screens/popovers/PopoverKit.h"
#include "foundation/data/DataProvider.h"
#include "platform/canvas/Canvas.h"
#include "ui/loading/GUILobbyController.h"

using namespace Content::Ui;

GUILobbyController& Content::BuildLobby(DataProvider& dataProvider) {
    RectTransform& screen = AddRect(Canvas::Create("Lobby Canvas").Rectangle(), "Lobby");
    auto& lobby = screen.Node().Add<GUILobbyController>();
    lobby.dataProvider = dataProvider;

    RectTransform& panel = MakeModal(screen, {1180, 730}, 1);
    lobby.prisonNameText = AddWindow(panel, {}, Orange);
    // The play button reaches 50 + 140 = 190 above the bottom, so the inset of 216 leaves 26
    // between them.
    AddTargetRows(lobby, AddColumn(panel, Fill({50, 100, 50, 216}), 24));
    Button& play = AddButton(panel, At(Anchor::Bottom, {0, 50}, {520, 140}), Words("play"));
    play.OnClick += {&lobby, &GUILobbyController::OnPlay};
    AddShortcut(play.Rectangle(), Key::Enter);
    screen.Node().SetActive(true);
    return lobby;
}
