#include <algorithm>
#include <optional>

#include "characters/interaction/PrisonerInteractor.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/tasks/NeedScene.h"
#include "ui/markers/DialogueOffScreenTarget.h"
#include "ui/markers/OffScreenTarget.h"

namespace {

using SightTest = NeedScene;

// A marker is lit for him only if it is drawn: every prisoner's talk marker is switched on for good, and draws nothing
// until he speaks, while the marker of the card's door draws over it, or as an arrow.
TEST_F(SightTest, AMarkerIsLitOnlyWhileItIsDrawn) {
    StartWith(NeedsTypes::Rest);
    const std::optional<Playtest::PlayedGame> game = Playtest::PlayedGame::Find();
    ASSERT_TRUE(game);
    Playtest::Sight sight(*game);
    ASSERT_TRUE(Play([&] { return sight.Card().stepKind == Playtest::StepKind::CloseDoor; }, 120));
    RunFrames(2);

    const std::vector<OffScreenTarget*> lit = sight.LitMarkerObjects();
    const auto isLit = [&](const OffScreenTarget* marker) { return std::ranges::find(lit, marker) != lit.end(); };
    int silent = 0;
    for (const Ref<Prisoner>& prisoner : game->Prisoners()) {
        const OffScreenTarget* talk = prisoner->Interactor().DialogueOffScreenTarget();
        ASSERT_TRUE(talk && talk->IsVisible()) << prisoner->Node().Name() << "'s talk marker is not switched on";
        if (!isLit(talk)) ++silent;
    }
    EXPECT_GT(silent, 0) << "every talk marker counts as lit";
    ASSERT_FALSE(lit.empty());
    EXPECT_TRUE(std::ranges::any_of(lit, [](const OffScreenTarget* marker) {
        return marker->Node().Path().find("Lock Panel") != std::string::npos;
    })) << "the door to shut is not lit";
    // What his decisions are handed: the marker names the door, which is known where its marker is.
    const std::vector<Playtest::Marker> markers = sight.LitMarkers();
    const auto door = std::ranges::find_if(markers, [](const Playtest::Marker& marker) {
        return marker.role == Playtest::MarkerRole::Thing && marker.on.kind == Playtest::ThingKind::Door;
    });
    ASSERT_NE(door, markers.end()) << "no lit marker is handed over as a door's";
    EXPECT_TRUE(sight.LockOf(door->on.handle));
}

// What he remembers is named by handles: one that named a thing now gone names nothing, and what is made after it,
// wherever it lands in memory, is not taken for it.
TEST_F(SightTest, AHandleNamesOnlyWhatItWasGivenFor) {
    StartWith(NeedsTypes::Rest);
    const std::optional<Playtest::PlayedGame> game = Playtest::PlayedGame::Find();
    ASSERT_TRUE(game);
    Playtest::Sight sight(*game);
    std::vector<Playtest::Handle> gone;
    for (int round = 0; round < 8; ++round) {
        SceneObject& node = SceneObject::Create("Thing");
        const CanvasGroup& thing = node.Add<CanvasGroup>();
        const Playtest::Handle handle = sight.HandleOf(thing);
        ASSERT_TRUE(handle);
        EXPECT_EQ(sight.HandleOf(thing), handle);
        EXPECT_EQ(sight.Resolve(handle), &thing);
        for (const Playtest::Handle old : gone) {
            EXPECT_NE(old, handle);
            EXPECT_EQ(sight.Resolve(old), nullptr);
        }
        gone.push_back(handle);
        node.Destroy();
        RunFrames(1);
        EXPECT_EQ(sight.Resolve(handle), nullptr);
    }
    EXPECT_EQ(sight.Resolve({}), nullptr);
}

} // namespace
