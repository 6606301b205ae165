/// The scene of the clothes preview: a prisoner on a turntable, between its two panels.
#pragma once

namespace Content {

void BuildClothesPreviewScene();

} // namespace Content
