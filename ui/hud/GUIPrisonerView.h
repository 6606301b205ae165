/// A prisoner's portrait with his name.
#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;
class LocalizedString;
class Sprite;

class GUIPrisonerView final : public Component {
public:
    Required<Image> icon{"icon"};
    // May be unset, unlike the icon; the view then shows the portrait alone.
    Ref<Label> nameLabel;

    void SetData(const Sprite& portrait, const LocalizedString& name);
};
