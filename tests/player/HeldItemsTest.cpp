#include "characters/suits/SuitTypes.h"
#include "content/items/Items.h"
#include "platform/application/Application.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/objects/CleanUpTools.h"
#include "tests/player/PlayerTest.h"

namespace {

/// What the player carries sits low and to the side, and leaves the middle of the view to what he aims at.
class HeldItemsTest : public PlayerTest {
protected:
    /// The part of the screen that the item covers, from the corners of its renderers' bounds.
    Rect OnScreen(const PickableObject& item) const {
        const Camera& camera = *Game().playerCamera;
        Vec2 low(1e9f), high(-1e9f);
        for (const MeshRenderer* renderer : item.Node().FindAllInChildren<MeshRenderer>()) {
            const Bounds box = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z};
                const Vec2 screen(camera.WorldToScreenPoint(point));
                low = glm::min(low, screen);
                high = glm::max(high, screen);
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(HeldItemsTest, NoneCoversTheMiddleOfTheView) {
    // A fifth of the screen each way, round the crosshair.
    const Vec2 middle = Screen::Size() / 2.0f, clear = Screen::Size() * 0.1f;
    for (const std::string& item :
         {std::string(ItemTemplates::Towel), ItemTemplates::ClothesOf(SuitTypes::PantsPrison),
          std::string(ItemTemplates::FilmDisc), std::string(ItemTemplates::Book), std::string(ItemTemplates::Parcel),
          std::string(ItemTemplates::Razor), std::string(ItemTemplates::CleanUpTools)}) {
        Game().player->SetPosition(Spot);
        RunFrames(2);
        PickableObject& held = Take(item);
        RunSeconds(0.5f);
        const Rect covered = OnScreen(held);
        const bool overlaps = covered.Min().x < middle.x + clear.x && covered.Max().x > middle.x - clear.x &&
                              covered.Min().y < middle.y + clear.y && covered.Max().y > middle.y - clear.y;
        EXPECT_FALSE(overlaps) << item << " covers " << covered.x << ", " << covered.y << " to " << covered.Max().x
                               << ", " << covered.Max().y;
        Press(Key::R);
        ASSERT_TRUE(WaitForHands());
        held.Node().SetActive(false);
    }
}

TEST_F(HeldItemsTest, TheMopHangsHeadDown) {
    auto& tools = dynamic_cast<CleanUpTools&>(Take(ItemTemplates::CleanUpTools));
    RunSeconds(0.5f);
    // The model's handle runs up from its head.
    EXPECT_GT(glm::dot(tools.mop->Up(), Math::Up), 0.5f) << "the head is up";
}

} // namespace
