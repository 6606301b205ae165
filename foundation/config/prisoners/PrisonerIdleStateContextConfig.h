/// What idling prisoners may do in a room.
#pragma once

class JsonMembers;

struct PrisonerIdleStateContextConfig {
    bool includeIdleStanding = false;

    void Members(JsonMembers& member);
};
