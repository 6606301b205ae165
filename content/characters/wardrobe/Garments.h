/// The model of everything that can be worn, by suit id.
#pragma once

#include <string>
#include <vector>

#include "characters/suits/SkinChangerComponent.h"
#include "content/characters/body/Tailor.h"

namespace Content::Garments {

/// Cut anew for each build.
struct Tailored {
    const char* id;
    SkinType leavesBare;
    void (*cut)(Tailor&);
};

/// One size fits all. A shoe is the right one, from the floor below its ankle; the rest start at the head's centre.
struct Accessory {
    const char* id;
    void (*model)(MeshBuilder&);
    SkinType leavesBare = SkinType::None;
};

const std::vector<Tailored>& Tops();
const std::vector<Tailored>& Bottoms();
const std::vector<Accessory>& Shoes();
const std::vector<Accessory>& Hats();
const std::vector<Accessory>& Glasses();

/// The pair, on the feet.
Rig::Modeller OnFeet(void (*shoe)(MeshBuilder&));

/// Throws for an id that is not in the list.
template <class Item>
const Item& Find(const std::vector<Item>& items, const std::string& id) {
    for (const Item& item : items) {
        if (id == item.id) return item;
    }
    throw std::out_of_range("There is no garment " + id);
}

} // namespace Content::Garments
