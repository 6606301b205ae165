/// The development scene that runs the needs and the flows on widgets.
#pragma once

namespace Content {

inline constexpr const char* NeedsBenchSceneName = "Needs Test Bench";

void BuildNeedsBenchScene();

} // namespace Content
