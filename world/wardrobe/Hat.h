/// The kinds of carried clothes that the hands hold in a way of their own.
#pragma once

#include "player/objects/Clothes.h"

class Hat final : public Clothes {
public:
    bool IsLarge() const;
};

class Glasses final : public Clothes {};
class Shoes final : public Clothes {};
