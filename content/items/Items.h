/// The templates of everything that can be carried, and of the weapons.
#pragma once

#include <string>

#include "platform/scene/Template.h"

class MeshBuilder;
enum class FactoryType;

/// An item's origin is its centre and +y is up, but a tray's and a rack's is the underside, and long things (guitar,
/// razor, weapons) run along +y from the grip. Darts point along +z. `RestHeight` says how far above a surface it sits.
namespace ItemTemplates {

// One of each, with a home place: these have a `FixedPlaceCollectableObject` and a `SingleNeedObject`.
constexpr const char* Guitar = "Guitar";
constexpr const char* Book = "Book";
constexpr const char* BoxingGloves = "Boxing Gloves";
constexpr const char* Ball = "Ball";
constexpr const char* TelephoneCard = "Telephone Card";
constexpr const char* DartBox = "Dart Box";
constexpr const char* CleanUpTools = "Clean-up Tools";
constexpr const char* Razor = "Razor";

// Shelf goods, with a `PoolableCollectableObject`. None is more than 0.3 m wide or high.
constexpr const char* StomachRelief = "Stomach Relief";
constexpr const char* HeadacheRelief = "Headache Relief";
constexpr const char* PepperOintment = "Pepper Ointment";
constexpr const char* Ethanol = "Ethanol";
constexpr const char* Bandages = "Bandages";
constexpr const char* Paper = "Toilet Paper";
constexpr const char* FilmDisc = "Film Disc";
constexpr const char* GameDisc = "Game Disc";
constexpr const char* Towel = "Towel";
constexpr const char* Shampoo = "Shampoo";
constexpr const char* LuxuryShampoo = "Luxury Shampoo";

/// 0.46 by 0.32 m, and 0.03 high.
constexpr const char* Tray = "Tray";
constexpr const char* Parcel = "Parcel";
constexpr const char* Dart = "Dart";
constexpr const char* FactoryMaterial = "Factory Material";
/// 0.9 by 0.4 m, with ten slots.
constexpr const char* ProductRack = "Product Rack";

// Foods, products and weapons are named by their configurations.

/// The template of a carried piece of clothing, for an id of `SuitTypes`.
std::string ClothesOf(const std::string& suitId);

} // namespace ItemTemplates

namespace Content {

void DefineItemTemplates();

/// How far an item's origin is above the surface that it stands on.
float RestHeight(const Template& item);

/// An item's looks alone, for a display or as scenery: any template above, a food such as "Apple", or clothes.
void AddItemModel(MeshBuilder& mesh, const std::string& item);
/// An armful of raw material, about 0.5 by 0.2 by 0.3 m around its centre.
void AddRawMaterialModel(MeshBuilder& mesh, FactoryType type);

} // namespace Content
