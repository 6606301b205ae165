/*
 * Reads the game's assets ahead of play, so that a broken one is reported at the start.
 * ConfigReaders pairs each config file with a function that loads it; clips, texts, sounds and
 * pictures are found by going through their folders. ReadAllAssets runs the lot, while ReadAsset
 * picks the reader that fits one path. The results of the reads are dropped, as a reader matters
 * here for what it loads and for the exception it may throw.
 */
#include "content/scenes/AllAssets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "characters/staff/StaffDialoguesConfig.h"
#include "content/prison/FloorPlan.h"
#include "devtools/bench/BenchConfig.h"
#include "foundation/config/Configs.h"
#include "foundation/config/DialoguesConfig.h"
#include "foundation/config/ReplicaConfig.h"
#include "foundation/config/TaskViewIconsConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/config/minigames/MiniGameConfig.h"
#include "foundation/config/minigames/RehabilitationGameConfig.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/PlayerLevelConfig.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/config/prison/PrisonDayConfig.h"
#include "foundation/config/prison/PrisonRoomConfig.h"
#include "foundation/config/prison/QuestConfig.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/config/prisoners/PrisonerIdleStateContextConfig.h"
#include "foundation/config/prisoners/PrisonerNamesConfig.h"
#include "foundation/config/prisoners/WishConfig.h"
#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/FactoryConfig.h"
#include "foundation/config/production/FoodsConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/config/production/MediaConfig.h"
#include "foundation/config/production/RewardableConfig.h"
#include "foundation/config/views/ActivitySpritesConfig.h"
#include "foundation/config/views/DayCompletedAnimationConfig.h"
#include "foundation/config/views/FadeAlphaAnimationConfig.h"
#include "foundation/config/views/FadeMoveAnimationConfig.h"
#include "foundation/config/views/PrisonerNeedsSpritesConfig.h"
#include "foundation/config/views/PrisonerViewSpritesConfig.h"
#include "foundation/config/views/ResourceViewConfig.h"
#include "foundation/sound/SFXAudioConfig.h"
#include "needs/generation/NeedsGenerationConfig.h"
#include "platform/animation/Clips.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Lists.h"
#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"
#include "services/game/shop/ShopProductConfig.h"
#include "services/master/core/Settings.h"
#include "tasks/combat/FightTaskGenerationConfig.h"
#include "ui/markers/GUIObjectOnScreenIndicatorView.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/environment/EnvironmentController.h"

namespace Content {

namespace {

// The tuning's counts of prisoners are bounded by the beds of the prison's cells, two to a cell.
static_assert(FloorPlan::CellCount * 2 == Configs::Most::Prisoners);

/// The prison builds a cell for each of the ids "cell_1" up to its number of cells, and beds only in those.
void ReadBuildings() {
    // The check works both ways. A record "cell_1" of another type is refused because the prison
    // would build it as a cell, and a record "cell_0" of type Cell is refused because the prison
    // has none of that number. Ids are compared whole, so "cell_01" is not a cell either. That a
    // cell has no record at all is not noticed here.
    for (const BuildingConfig* building : Configs::All<BuildingConfig>()) {
        bool isBuiltAsCell = false;
        for (int number = 1; number <= FloorPlan::CellCount; ++number)
            isBuiltAsCell |= building->id == fmt::format("cell_{}", number);
        if (isBuiltAsCell != (building->type == BuildingsType::Cell)) {
            throw JsonError(fmt::format("assets/{}: the record with id \"{}\": type must {}be Cell, as {}",
                                        Configs::FileNameOf(typeid(BuildingConfig)), building->id,
                                        isBuiltAsCell ? "" : "not ",
                                        isBuiltAsCell ? "it is a cell of the prison" : "the prison has no such cell"));
        }
    }
}

using Reader = void (*)();

// For a file that holds a single record. The type is a template argument and not a captured value,
// as a lambda that captures something could not become the plain function pointer that Reader is.
template <class Record>
std::pair<std::string, Reader> One() {
    return {Configs::FileNameOf(typeid(Record)), [] { Configs::Get<Record>(); }};
}

// The counterpart of One for a file that holds a list of records.
template <class Record>
std::pair<std::string, Reader> Many() {
    return {Configs::FileNameOf(typeid(Record)), [] { Configs::All<Record>(); }};
}

/// By file, in the order in which they are read: the lists come first, as other records name their ids.
const std::vector<std::pair<std::string, Reader>>& ConfigReaders() {
    // Built on the first call and kept. It is a vector and not a map because the order counts. A
    // config type that is missing from it is not checked at the start, and ReadAsset would refuse
    // its file.
    static const std::vector<std::pair<std::string, Reader>> readers{
        {Configs::FileNameOf(typeid(BuildingConfig)), ReadBuildings},
        Many<IncomeObjectConfig>(),
        Many<MediaConfig>(),
        Many<PrisonRoomConfig>(),
        Many<FactoryConfig>(),
        Many<ShopProductConfig>(),
        Many<OffScreenTargetConfig>(),
        Many<MiniGameConfig>(),
        One<ArmoryConfig>(),
        One<NeedsGenerationConfig>(),
        One<FoodsConfig>(),
        One<TasksConfig>(),
        One<StaffDialoguesConfig>(),
        One<ReplicaConfig>(),
        One<RehabilitationGameConfig>(),
        One<PrisonerConfig>(),
        One<PrisonData>(),
        One<FadeMoveAnimationConfig>(),
        One<WishConfig>(),
        One<TaskViewIconsConfig>(),
        One<SFXConfigsSet>(),
        One<ResourceViewConfig>(),
        One<PrisonerNeedsSpritesConfig>(),
        One<PrisonerNamesConfig>(),
        One<PlayerLevelConfig>(),
        One<FightTaskGenerationConfig>(),
        One<DialoguesConfig>(),
        One<ActivitySpritesConfig>(),
        One<RewardableConfig>(),
        One<PrisonerViewSpritesConfig>(),
        One<PrisonerIdleStateContextConfig>(),
        One<OffScreenObjectsAnimatorConfig>(),
        One<FadeAlphaAnimationConfig>(),
        One<EnvironmentConfig>(),
        One<DayCompletedAnimationConfig>(),
        One<BuildObjectQuestConfig>(),
        One<PrisonDayConfig>(),
        One<Prototypes::Needs::Scripts::PrisonConfig>(),
        {std::string("config/") + Vexmoor::Master::Settings::AssetName + ".json",
         [] {
             Assets::Load<Vexmoor::Master::Settings>(std::string("config/") + Vexmoor::Master::Settings::AssetName +
                                                     ".json");
         }},
    };
    return readers;
}

// With the folder "clips", "clips/a/b.json" becomes "a/b": the folder and one separator go, then
// whatever follows the last dot. The file has to lie in that folder, as the beginning is cut by
// length and not compared.
std::string StemOf(const std::string& file, const std::string& folder) {
    const std::string relative = file.substr(folder.size() + 1);
    return relative.substr(0, relative.rfind('.'));
}

// Just the language in use, so the texts of other languages are not read, and ReadAsset refuses
// their files.
std::string TextsFolder() {
    return "texts/" + Localization::Language();
}

/// Every file of `assets/clips/`, by its name there, with the files it includes.
std::map<std::string, std::vector<std::string>> ClipFiles() {
    std::map<std::string, std::vector<std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::PathOf("clips"))) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = std::filesystem::relative(entry.path(), Assets::Folder()).string();
        // Indexing makes the entry even if the file includes nothing, so the map's keys are the
        // complete list of clip files. Being a map, it also keeps them in order of name, whatever
        // order the folder is read in.
        std::vector<std::string>& includes = files[StemOf(file, "clips")];
        const Json json = Assets::ReadJson(file);
        // A missing "include", or one that is no list, counts as no includes; items that are not
        // strings are passed over.
        if (const Json* listed = json.Find("include"); listed && listed->IsList()) {
            for (const Json& name : listed->Items()) {
                if (name.IsString()) includes.push_back(name.AsString());
            }
        }
    }
    return files;
}

bool Includes(const std::map<std::string, std::vector<std::string>>& files, const std::string& set,
              const std::string& name, int depth = 0) {
    // Tested before the lookup, so a set holds itself. If a includes b and b includes c, the
    // search for c in a goes through b and ends here with true.
    if (set == name) return true;
    const auto found = files.find(set);
    // The reader goes once round a loop of includes, and so does this.
    if (found == files.end() || depth > 16) return false;
    return std::ranges::any_of(found->second,
                               [&](const std::string& included) { return Includes(files, included, name, depth + 1); });
}

/// The sets of clips that figures and machines play: those that no other file includes. They read the rest. With a
/// name, only the sets that hold that file.
void ReadClips(const std::optional<std::string>& only = std::nullopt) {
    const auto files = ClipFiles();
    for (const auto& [name, includes] : files) {
        // Direct includes are enough to look at, since one of them already shows that the file is
        // not a set of its own. A file that names itself is not ruled out by that.
        const bool isIncluded = std::ranges::any_of(
            files, [&](const auto& other) { return other.first != name && Contains(other.second, name); });
        // If a includes b and b is asked for, it is a that gets read, and b along with it.
        if (!isIncluded && (!only || Includes(files, name, *only))) Clips::Named(name);
    }
}

} // namespace

void ReadAllAssets() {
    // The configs go first, in the list's order. The first reader that throws ends the whole run,
    // so one fault is reported at a time.
    for (const auto& [file, read] : ConfigReaders()) read();
    ReadClips();
    for (const std::string& file : Assets::List(TextsFolder())) {
        // The answer is of no interest; asking for an entry is what makes the file of texts load.
        if (file.ends_with(".json")) Localization::HasEntry(StemOf(file, TextsFolder()), "");
    }
    AudioClip::ReadAll();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::PathOf("pictures"))) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = std::filesystem::relative(entry.path(), Assets::PathOf("pictures")).string();
        // The extension has just been checked, so four characters are exactly ".svg". Folders stay
        // in the name: "a/b.svg" is asked for as "a/b", the same name that StemOf gives in
        // ReadAsset.
        Sprite::Named(name.substr(0, name.size() - 4));
    }
}

void ReadAsset(const std::string& file) {
    for (const auto& [name, read] : ConfigReaders()) {
        // Configs are matched by their whole path and come before the tests by folder.
        if (name == file) return read();
    }
    if (file.starts_with("clips/")) {
        ReadClips(StemOf(file, "clips"));
    } else if (file.starts_with(TextsFolder() + "/")) {
        Localization::HasEntry(StemOf(file, TextsFolder()), "");
    } else if (file.starts_with("sounds/")) {
        // Sounds are read together, so a change to one reads the whole set.
        AudioClip::ReadAll();
    } else if (file.starts_with("pictures/") && file.ends_with(".svg")) {
        Sprite::Named(StemOf(file, "pictures"));
    } else {
        // Reached by a path outside the known folders, by a picture that is not an ".svg", and by
        // a config that the list does not hold.
        throw std::invalid_argument("assets/" + file + " is read by nothing");
    }
}

} // namespace Content
