/// The base of the log console's commands.
#pragma once

#include <string>
#include <vector>

namespace Tallowick::LogConsole::Input {

struct CommandInfoAttribute {
    std::string alias;
    bool isOnlyForGame = false;
};

class Command {
public:
    virtual ~Command() = default;

    /// Refuses a command that is only for the game while none is running.
    std::string Execute(const std::vector<std::string>& args, bool& isError);
    virtual std::string Execute_hided(const std::vector<std::string>& args, bool& isError) = 0;
    virtual std::vector<std::string> GetCompletions(const std::string& lastArgument, int lastArgumentIndex,
                                                    const std::vector<std::string>& args) = 0;

    const CommandInfoAttribute& Info() const { return _info; }

protected:
    explicit Command(CommandInfoAttribute info) : _info(std::move(info)) {}

private:
    CommandInfoAttribute _info;
};

// The pieces of a command line. What they hold is up to a console window.
class CompletionLine {};
class Completion {};
class Splitter {};

} // namespace Tallowick::LogConsole::Input
