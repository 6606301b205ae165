/// Takes a picture of each room, task step and screen the first time that the automatic player meets it.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/core/Object.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "tests/playtest/player/PlayedGame.h"

class PrisonRoom;

namespace Playtest {

class Shots final : public Object {
public:
    Shots(AutoPlayer& player, std::filesystem::path folder);

    /// Does nothing if there is a picture of that name already.
    void Take(const std::string& name);

private:
    void LookAround();
    /// From where he stands, the longest way into the room that nothing blocks, without the display.
    void TakeRoom(const PrisonRoom& room, const std::string& name);
    void WatchPrisoners(const PlayedGame& game);
    /// True once, when the subject has been on view for that long.
    bool IsDue(const std::string& name, float seconds);
    std::filesystem::path FileFor(const std::string& name) const;

    AutoPlayer& _player;
    std::filesystem::path _folder;
    std::map<std::string, float> _secondsOnView;
    std::set<std::string> _taken;
};

} // namespace Playtest
