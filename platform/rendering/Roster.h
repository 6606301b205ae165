/// The components of one kind that the renderer looks at, in the order in which they joined.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Lists.h"

template <class T>
class Roster {
public:
    /// Moves one that is already listed to the end when `mayBeListed`.
    static void Add(T& member, bool mayBeListed = false) {
        Roster& roster = Engine::Get<Roster>();
        if (mayBeListed) RemoveFirst(roster._members, &member);
        // A run with no screen never reads the list, so it is also pruned as it grows.
        if (roster._members.size() >= roster._pruneAt) {
            RemoveGone(roster._members);
            roster._pruneAt = 2 * roster._members.size() + 64;
        }
        roster._members.push_back(&member);
    }

    static const std::vector<Ref<T>>& All() {
        Roster& roster = Engine::Get<Roster>();
        RemoveGone(roster._members);
        return roster._members;
    }

    /// Those that are active and enabled.
    static std::vector<T*> Running() {
        std::vector<T*> running;
        for (T* member : All()) {
            if (member->IsActiveAndEnabled()) running.push_back(member);
        }
        return running;
    }

private:
    std::vector<Ref<T>> _members;
    std::size_t _pruneAt = 64;
};
