/*
 * Drives the clothes preview scene through its buttons as a user would: a build opens the
 * categories, a category lists its items, and an item changes the suit read from the model. Press
 * finds a button by its label and then runs frames, so that each step works on the interface left
 * by the step before.
 */
#include "characters/suits/PrisonerSuitComponent.h"
#include "content/scenes/ClothesPreviewScene.h"
#include "devtools/clothes/GUIClothesPopup.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Prototypes::Clothes::Scripts;

class ClothesPreviewTest : public EngineTest {
protected:
    void Press(const std::string& text) {
        for (Button* button : Scene::FindAll<Button>()) {
            if (button->Node().FindInChildren<Label>()->Text() != text) continue;
            button->OnClick();
            return RunFrames();
        }
        ADD_FAILURE() << "No button says " << text;
    }
};

TEST_F(ClothesPreviewTest, ABuildThenACategoryThenAnItemDressesTheModel) {
    Scene::Build(Content::BuildClothesPreviewScene);
    RunFrames();
    const PrisonerSuitComponent& suit = *Scene::Find<PrisonerSuitComponent>();
    EXPECT_EQ(Scene::FindAll<Button>().size(), 3u);
    Press("Muscle");
    EXPECT_EQ(Scene::FindAll<Button>().size(), 5u);

    for (auto [category, count] :
         {std::pair("Body", 16u), {"Pants", 16u}, {"Shoes", 15u}, {"Glasses", 13u}, {"Hats", 13u}}) {
        // Each list replaces the one before: Pants shows 16 selectors in all, not 16 on top of
        // Body's. Hats comes last so that its Cylinder can be pressed below.
        Press(category);
        EXPECT_EQ(Scene::FindAll<GUISuitSelector>().size(), count) << category;
    }
    Press("Cylinder");
    EXPECT_EQ(*suit.Suit(),
              (PrisonerSuit{"BodyNonPrison", "PantsNonPrison", "ShoesGeneralDark", "GlassesNone", "HatsCylinder"}));
    EXPECT_EQ(GUISuitSelector::GetSuffix("lower"), "lower");
}

} // namespace
