#include <cstdio>
#include <fstream>
#include <functional>
#include <tuple>

#include <gmock/gmock.h>

#include "content/scenes/AllAssets.h"
#include "platform/audio/AudioClip.h"
#include "platform/storage/Assets.h"
#include "platform/storage/WholeFile.h"
#include "tests/fixtures/GameTest.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the shipped assets that a test may change, in use while it lives.
class EditedAssetsTest : public GameTest {
protected:
    EditedAssetsTest() {
        fs::copy(Assets::Folder(), _copy.Path() / "assets", fs::copy_options::recursive);
        Assets::UseFolder(_copy.Path() / "assets");
    }
    ~EditedAssetsTest() override { Assets::UseFolder({}); }

    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = WholeFile::Read(Assets::PathOf(file));
        const std::size_t found = text.find(from);
        ASSERT_NE(found, std::string::npos) << from;
        text.replace(found, from.size(), to);
        std::ofstream(Assets::PathOf(file)) << text;
    }

    /// A file, the text to replace, what replaces it, and what the refusal must say.
    using Edits = std::vector<std::tuple<std::string, std::string, std::string, std::string>>;

    /// Each edit alone, in a program of its own, as pictures and clips are read once for the whole program: `read`
    /// must refuse it.
    void ExpectEachRefused(const Edits& edits, const std::function<void(const std::string& file)>& read) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        for (const auto& [file, from, to, named] : edits) {
            const std::string original = WholeFile::Read(Assets::PathOf(file));
            Replace(file, from, to);
            EXPECT_EXIT(
                {
                    try {
                        read(file);
                    } catch (const std::exception& error) {
                        std::fprintf(stderr, "refused: %s\n", error.what());
                        std::exit(1);
                    }
                    std::exit(0);
                },
                testing::ExitedWithCode(1), "refused: .*" + named)
                << file << ": " << to;
            std::ofstream(Assets::PathOf(file)) << original;
        }
    }

private:
    TemporaryFolder _copy;
};

TEST_F(EditedAssetsTest, OnlyRecipesAreReadAsSounds) {
    std::ofstream(Assets::PathOf("sounds/README")) << "Each file holds recipes by name.\n";
    std::ofstream(Assets::PathOf("sounds/.World.json.swp")) << "\x01\x02 not JSON";
    std::ofstream(Assets::PathOf("sounds/World.json~")) << "{";
    // The recipes are read once for the whole program, so a new one has to read them from this copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AudioClip::ReadAll();
            std::exit(AudioClip::Named("Alarm Ring").Name().empty() ? 2 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(EditedAssetsTest, ACellOfAnotherTypeIsBlamedOnTheBuildings) {
    Replace("config/BuildingConfig.json", R"("price": 80,
    "type": "Cell")",
            R"("price": 80,
    "type": "Purchasing")");
    EXPECT_THAT(
        [] { Content::ReadAsset("config/BuildingConfig.json"); },
        testing::ThrowsMessage<JsonError>(testing::AllOf(testing::HasSubstr("assets/config/BuildingConfig.json"),
                                                         testing::HasSubstr("cell_4"), testing::HasSubstr("type"))));
}

TEST_F(EditedAssetsTest, ABuildingThatIsNoCellMayNotBeOne) {
    Replace("config/BuildingConfig.json", R"("type": "Kitchen")", R"("type": "Cell")");
    EXPECT_THAT(
        [] { Content::ReadAsset("config/BuildingConfig.json"); },
        testing::ThrowsMessage<JsonError>(testing::AllOf(testing::HasSubstr("assets/config/BuildingConfig.json"),
                                                         testing::HasSubstr("kitchen"), testing::HasSubstr("type"))));
}

// Each of these was read only when play first needed it.
TEST_F(EditedAssetsTest, WhatPlayNeedsLaterIsReadAtTheStart) {
    ExpectEachRefused({{"config/OffScreenObjectsAnimatorConfig.json", R"("minAlphaDistance": 12)",
                        R"("minAlphaDistance": "far")", "OffScreenObjectsAnimatorConfig.json: minAlphaDistance"},
                       {"pictures/markers/arrow.svg", "<svg", "<nothing", "pictures/markers/arrow.svg"},
                       {"clips/Deduction.json", "{", "[", "clips/Deduction.json"}},
                      [this](const std::string&) { StartGame(); });
}

// Far within the bound of every number, but more seconds, prisoners or pixels than play can use; and pictures that
// would break only when first drawn.
TEST_F(EditedAssetsTest, WhatPlayCannotUseIsRefusedByName) {
    const std::string coin = WholeFile::Read(Assets::PathOf("pictures/hud/ad.svg"));
    ExpectEachRefused(
        {{"config/PrisonerConfig.json", R"("maxSleepingTime": 30)", R"("maxSleepingTime": 5000)",
          "PrisonerConfig.json: maxSleepingTime: 5000 is beyond what play can use"},
         {"config/PrisonDayConfig.json", R"("maxPrisonersPerDay": 4)", R"("maxPrisonersPerDay": 50)",
          "PrisonDayConfig.json: maxPrisonersPerDay: 50 is beyond"},
         {"config/FadeAlphaAnimationConfig.json", R"("duration": 0.25)", R"("duration": 60)",
          "FadeAlphaAnimationConfig.json: duration: 60 is beyond"},
         {"clips/Marker.json", R"([1, "first"])", R"([5000, "first"])", "clips/Marker.json: clips.Bob.keys"},
         {"pictures/hud/ad.svg", R"(width="160")", R"(width="100000")", "pictures/hud/ad.svg: 100000"},
         {"pictures/hud/ad.svg", coin.substr(coin.size() / 2), "", "pictures/hud/ad.svg: it ends inside a tag"},
         {"pictures/hud/ad.svg", "</g>", "", "pictures/hud/ad.svg: </svg> stands where </g> is due"},
         {"pictures/hud/ad.svg", "<rect", "<!-- <rect", "pictures/hud/ad.svg: a comment is not closed"}},
        Content::ReadAsset);
}

} // namespace
