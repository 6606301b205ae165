/// The invented adverts that the local ad service and the house ad show.
#pragma once

namespace Content {

void DefineAdTemplates();

} // namespace Content
