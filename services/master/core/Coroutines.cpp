/*
 * Creates the runner on first use and lets a routine wait for an HTTP answer by watching a shared
 * flag.
 */
#include "services/master/core/Coroutines.h"

namespace Vexmoor::Master {

Coroutines& Coroutines::Runner() {
    if (!_runner) {
        _runner = SceneObject::Create("VexmoorMasterCoroutines").Add<Coroutines>();
        _runner->Node().KeepAcrossLoads();
    }
    return *_runner;
}

Routine Coroutines::Fetch(HttpRequest request, std::shared_ptr<HttpResponse> answer) {
    // Shared, because the callback may outlive this frame; it stores the answer before raising the
    // flag.
    const auto isDone = std::make_shared<bool>(false);
    Http::Send(request, {this, [isDone, answer](const HttpResponse& response) {
                             *answer = response;
                             *isDone = true;
                         }});
    auto wait = Until([isDone] { return *isDone; });
    co_await wait;
}

} // namespace Vexmoor::Master
