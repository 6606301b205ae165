/// The root of "PrisonDayProgressData.json": where everybody was, and what they were doing.
#pragma once

#include <string>
#include <vector>

class JsonMembers;

struct PrisonerProgressData {
    int prisonerId = 0;
    std::string roomId;
    std::string regularBehaviorId;

    void Members(JsonMembers& member);
};

struct PrisonProgressData {
    std::string playerRoomId = "Cells Room";
    std::vector<PrisonerProgressData> prisonersDayProgressData;

    void Members(JsonMembers& member);
};
