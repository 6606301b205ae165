/*
 * Runs a command unless it is only for the game and no game is running; then it sets `isError` and
 * returns the refusal.
 */
#include "devtools/console/ConsoleCommand.h"

#include "platform/application/Application.h"

std::string Tallowick::LogConsole::Input::Command::Execute(const std::vector<std::string>& args, bool& isError) {
    if (Application::IsPlaying() || !_info.isOnlyForGame) return Execute_hided(args, isError);
    isError = true;
    return "This command can only be used during game is running!";
}
