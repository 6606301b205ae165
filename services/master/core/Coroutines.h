/// The owner of the library's timed routines. It outlives every scene.
#pragma once

#include "platform/network/Http.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace Vexmoor::Master {

class Coroutines final : public Component {
public:
    /// Starts `routine(runner, args...)`.
    template <class Function, class... Args>
    static Routine Run(Function routine, Args... args) {
        return routine(Runner(), std::move(args)...);
    }

    static void Stop(const Routine& routine) { routine.Stop(); }

    /// Sends the request and waits for its answer.
    Routine Fetch(HttpRequest request, std::shared_ptr<HttpResponse> answer);

private:
    static Coroutines& Runner();

    static inline Ref<Coroutines> _runner;
};

} // namespace Vexmoor::Master
