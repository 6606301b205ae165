/// The looks of the items, each as a function that adds it to a mesh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Shapes.h"

class MeshBuilder;

namespace Content::ItemModels {

using Model = void (*)(MeshBuilder&);

struct Named {
    const char* name;
    Model model;
};

/// Everything but clothes, by the name of its template.
const std::vector<Named>& Pastimes();
const std::vector<Named>& Supplies();
const std::vector<Named>& Foods();
const std::vector<Named>& Products();
const std::vector<Named>& Weapons();

Bounds BoundsOf(MeshBuilder mesh);

/// Shrunk to be carried, around its centre.
void Clothes(MeshBuilder& mesh, const std::string& suitId);

// The parts of the items that move. The book's start at its spine, the bucket at its centre and the mop at its grip.
void BookBack(MeshBuilder& mesh);
void BookCover(MeshBuilder& mesh);
void BookPage(MeshBuilder& mesh);
void Bucket(MeshBuilder& mesh);
void Mop(MeshBuilder& mesh);

constexpr float BookSpineX = -0.105f;
constexpr float MopGripHeight = 0.72f;
/// Of a towel on the shelf, in the hands and round a prisoner after his shower.
constexpr std::uint32_t TowelColor = 0x55B8E6;

} // namespace Content::ItemModels
