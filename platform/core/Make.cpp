/*
 * Puts off deletion: when the last owner lets go, the `shared_ptr` deleter only queues a record,
 * and `DeleteWaiting` frees the memory later.
 */
#include "platform/core/Make.h"

#include <vector>

namespace {

struct Released {
    void* memory;
    Object* object;
    Graveyard::Deleter deleter;
};

// Never destroyed: a static may let go of its record while the program exits.
std::vector<Released>& Waiting() {
    static auto* waiting = new std::vector<Released>;
    return *waiting;
}

bool isCollecting = false;

} // namespace

std::shared_ptr<void> Graveyard::Own(void* memory, Object* object, Deleter deleter) {
    std::shared_ptr<void> owner(memory, [object, deleter](void* released) {
        // `BeginCollection` has already passed over the list, so what is released during a
        // collection must be marked here.
        if (isCollecting && object) MarkGone(*object);
        Waiting().push_back({released, object, deleter});
    });
    if (object) object->_shared = owner;
    return owner;
}

void Graveyard::BeginCollection() {
    isCollecting = true;
    for (const Released& released : Waiting()) {
        if (released.object) MarkGone(*released.object);
    }
}

bool Graveyard::DeleteWaiting() {
    // Swapped out first, because a destructor may release more and so push onto the list; that
    // waits for the next call.
    const std::vector<Released> batch = std::exchange(Waiting(), {});
    for (const Released& released : batch) released.deleter(released.memory);
    return !batch.empty();
}

void Graveyard::EndCollection() {
    isCollecting = false;
}
