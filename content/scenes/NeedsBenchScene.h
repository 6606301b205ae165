/// The development scene that runs the needs and the flows on widgets.
#pragma once

namespace Content {

void BuildNeedsBenchScene();

} // namespace Content
