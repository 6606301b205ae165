/// Lettering and pictures in the world. Like models, they face their own +z.
#pragma once

#include "content/kit/Paints.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LocalizedString.h"

class Label;

namespace Content {

/// Bare letters that fill `size` metres. Set the text on the result.
Label& AddLettering(SceneObject& parent, Vec3 position, float yaw, Vec2 size, Color color);
/// A bare picture, `size` metres square.
SceneObject& AddPicture(SceneObject& parent, Vec3 position, float yaw, const Sprite& picture, float size);

/// A board with a picture and a text, whose back is at `position`.
SceneObject& AddSign(SceneObject& parent, Vec3 position, float yaw, const LocalizedString& text, const Sprite& picture,
                     Color color, Vec2 size = {2.2f, 0.55f});
/// A sheet on the wall with a big picture and a slogan under it.
SceneObject& AddPoster(SceneObject& parent, Vec3 position, float yaw, const LocalizedString& text,
                       const Sprite& picture, Color color);

} // namespace Content
