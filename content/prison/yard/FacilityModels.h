/// The models of the yard's facilities. Those that a prisoner uses are built around his spot: see docs/figures.md.
#pragma once

class MeshBuilder;

namespace Content::Models {

void WeightBench(MeshBuilder& m);
/// Around its middle, along x.
void Barbell(MeshBuilder& m);
void HighBar(MeshBuilder& m);
void ParallelBars(MeshBuilder& m);
/// Around the bag's axis.
void BagStand(MeshBuilder& m);
/// Hangs from its origin.
void PunchingBag(MeshBuilder& m);
/// From the middle of the base line.
void CourtLines(MeshBuilder& m);
void Basket(MeshBuilder& m);
void PostBox(MeshBuilder& m);
/// Upright, around its grip.
void Handset(MeshBuilder& m);

// These have their backs at z = 0.
void PayPhone(MeshBuilder& m);
void Dartboard(MeshBuilder& m);
void Bookshelf(MeshBuilder& m);
void VendingMachine(MeshBuilder& m);
void Refrigerator(MeshBuilder& m);

} // namespace Content::Models
