#include <algorithm>
#include <optional>

#include "characters/interaction/PrisonerInteractor.h"
#include "needs/contracts/NeedsTypes.h"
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

    const std::vector<OffScreenTarget*> lit = sight.LitMarkers();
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
}

} // namespace
