/*
 * Checks where sprites get their pixels: from a function run on demand, from an emoji or from a
 * named picture. It also covers their way through JSON, the errors that bad names leave behind,
 * and each shipped picture.
 */
#include <gmock/gmock.h>

#include "platform/pictures/Sprite.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineTest.h"

using testing::HasSubstr;

using SpriteTest = EngineTest;

TEST_F(SpriteTest, PixelsAreMadeOnceAndOnlyWhenAskedFor) {
    int paintings = 0;
    const Sprite sprite = Sprite::Generated({2, 2}, [&] {
        ++paintings;
        return std::make_shared<Texture>(2, 2, Color::Hex(0x336699));
    });
    EXPECT_EQ(sprite.Size(), Vec2(2));
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(sprite.GetTexture()->Pixel(1, 1), Color::Hex(0x336699));
    // A copy shares the texture with its original, so the function is not run again for it.
    EXPECT_EQ(Sprite(sprite).GetTexture(), sprite.GetTexture());
    EXPECT_EQ(paintings, 1);
}

TEST_F(SpriteTest, AnEmojiIsInColourAndTheRightWayUp) {
    const auto triangle = Sprite::Emoji("🔺").GetTexture();
    // With y counted upwards, one column is covered at 48 and clear at 92: wide below, narrow
    // above.
    const Color foot = triangle->Pixel(50, 48);
    EXPECT_GT(foot.a, 0.9f);
    EXPECT_GT(foot.r, foot.b + 0.4f);
    EXPECT_LT(triangle->Pixel(50, 92).a, 0.1f);
}

TEST_F(SpriteTest, NamesSurviveJsonAndBadOnesAreReported) {
    for (const Sprite& sprite : {Sprite(), Sprite::Emoji("📖"), Sprite::Named("hud/coin")})
        EXPECT_EQ(FromJson<Sprite>(ToJson(sprite), "test"), sprite);

    EXPECT_FALSE(Sprite::Named("no/such"));
    EXPECT_FALSE(Sprite::Emoji("x"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("no/such.svg"), HasSubstr("\"x\"")));
    // Where Named() reports an error and gives an empty sprite, reading JSON throws.
    EXPECT_THROW(FromJson<Sprite>(Json("no/such"), "test"), JsonError);
}

TEST_F(SpriteTest, EveryShippedPictureDrawsSomething) {
    const std::filesystem::path folder = Assets::PathOf("pictures");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".svg") continue;
        // Turns the path into the form Named() takes: relative to the folder, without extension.
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        const std::vector<Color> pixels = Sprite::Named(name).GetTexture()->Pixels();
        EXPECT_TRUE(std::ranges::any_of(pixels, [](Color pixel) { return pixel.a > 0; })) << name;
    }
}
