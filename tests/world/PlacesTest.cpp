/*
 * Checks the places where prisoners gather: talking circles, queues, standing points and media
 * room seats. The fixture starts a game to borrow its prisoners, then puts them into freshly made
 * places. It observes the parties and queues itself and writes each callback into one list of
 * words, so a test compares the order of events as well as their number.
 */
#include "characters/prisoner/Prisoner.h"
#include "content/kit/Placing.h"
#include "content/kit/Wiring.h"
#include "foundation/config/prison/PrisonRoomConfig.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/scene/Scene.h"
#include "tests/fixtures/GameTest.h"
#include "world/chat/CommunicationParty.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/QueueController.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/MediaRoomController.h"

namespace {

class PlacesTest : public GameTest, public ICommunicationPartyObserver, public IQueueControllerObserver {
protected:
    PlacesTest() {
        StartGame();
        // The tests use indices 0 to 3, so the game must start with at least four prisoners.
        prisoners = Game().prisonersGenerator->Prisoners();
    }

    Content::Spots Row(int count) {
        return Content::AddSpotRow(SceneObject::Create("Spots"), "Spot", {}, {1, 0, 0}, count);
    }

    // The circles are added before Init, and the fixture observes from after it.
    CommunicationParty& AddParty(int circles) {
        auto& party = Spawn<CommunicationParty>();
        for (int i = 0; i < circles; ++i) party.partyCircles.push_back(&Spawn<PartyCircle>());
        party.Init();
        party.AddObserver(this);
        return party;
    }

    void CommunicationPartyOnSpeakerChanged(CommunicationParty&, PartyCircle&, Prisoner& chosen) override {
        heard.push_back("speaker");
        // Kept so that a test can remove whoever was chosen without knowing the choice in advance.
        speaker = &chosen;
    }
    void CommunicationPartyOnPrisonersLeft(CommunicationParty&, PartyCircle&) override { heard.push_back("too few"); }
    void CommunicationPartyOnSpeakCompleted(CommunicationParty&, PartyCircle&) override { heard.push_back("finished"); }
    void QueueControllerOnPrisonerLeft(QueueController&, Prisoner&) override { heard.push_back("left"); }

    using Heard = std::vector<std::string>;
    std::vector<Ref<Prisoner>> prisoners;
    Prisoner* speaker = nullptr;
    Heard heard;
};

TEST_F(PlacesTest, NextSpeakerIsChosenOnlyWhenEveryMemberIsReady) {
    CommunicationParty& party = AddParty(3);
    PartyCircle& circle = *party.partyCircles[1];
    for (int i : {0, 1, 2}) party.AddPrisonerToCircle(*prisoners[i], circle);
    EXPECT_EQ(party.GetPartyCircle(), &circle);
    party.OnSpeakCompleted(circle);
    // Prisoner 3 is not in the circle, so his being ready does not stand in for prisoner 2, and no
    // new speaker is chosen.
    for (int i : {0, 1, 3}) party.MarkPrisonerReady(*prisoners[i], circle, true);
    EXPECT_EQ(heard, (Heard{"speaker", "finished"}));

    party.MarkPrisonerReady(*prisoners[2], circle, true);
    // Removing the speaker leaves two members, so the speech is reported as finished and not as
    // too few.
    party.RemovePrisonerFromCircle(*speaker, circle);
    EXPECT_EQ(heard, (Heard{"speaker", "finished", "speaker", "finished"}));
}

TEST_F(PlacesTest, CircleTalksOnWhenTheLastOneWhoWasNotReadyLeaves) {
    CommunicationParty& party = AddParty(1);
    PartyCircle& circle = *party.partyCircles[0];
    for (int i : {0, 1, 2}) party.AddPrisonerToCircle(*prisoners[i], circle);
    party.OnSpeakCompleted(circle);
    for (int i : {0, 1}) party.MarkPrisonerReady(*prisoners[i], circle, true);
    // The two who stay are both ready already, so the removal alone has to choose the next
    // speaker.
    party.RemovePrisonerFromCircle(*prisoners[2], circle);
    EXPECT_EQ(heard, (Heard{"speaker", "finished", "speaker"}));
}

TEST_F(PlacesTest, CircleThatBrokeUpInMidSpeechTalksAgain) {
    CommunicationParty& party = AddParty(1);
    PartyCircle& circle = *party.partyCircles[0];
    for (int i : {0, 1}) party.AddPrisonerToCircle(*prisoners[i], circle);
    for (int i : {0, 1}) party.RemovePrisonerFromCircle(*prisoners[i], circle);
    EXPECT_FALSE(party.IsSomeoneSpeaking(circle));
    for (int i : {2, 3}) party.AddPrisonerToCircle(*prisoners[i], circle);
    // Two members are enough for a speech. Each of the two removals reports too few, and the next
    // pair starts afresh because the broken speech no longer counts as going on.
    EXPECT_EQ(heard, (Heard{"speaker", "too few", "too few", "speaker"}));
}

TEST_F(PlacesTest, LineLongerThanItsSlotsSharesTheLastOne) {
    const Content::Spots slots = Row(2);
    QueueController* queue = nullptr;
    Scene::Build([&] { queue = &Content::AddQueue(SceneObject::Create("Desk"), slots, {}); });
    queue->AddObserver(this);
    queue->OnQueueUpdated += {this, [this] { heard.push_back("moved up"); }};
    // Prisoner 1 is added twice but stands in line once, so the queue holds four. With two slots,
    // the third and fourth share the second.
    for (int i : {0, 1, 1, 2, 3}) queue->AddPrisoner(*prisoners[i]);
    EXPECT_EQ(queue->PrisonersInQueue(), 4);
    EXPECT_EQ(queue->GetQueuePosition(*prisoners[3]), slots[1]->Position());
    EXPECT_EQ(queue->GetLookingTarget(2), slots[1]);
    EXPECT_EQ(queue->GetLookingTarget(-1), nullptr);

    queue->SetPrisonerAsReady(*prisoners[0]);
    // Removing prisoner 1 just moves the line up. Prisoner 0, who was marked ready, is also
    // reported as left, before the line moves up, and removing him again does nothing.
    for (int i : {1, 0, 0}) queue->RemovePrisoner(*prisoners[i]);
    EXPECT_EQ(heard, (Heard{"moved up", "left", "moved up"}));
    // Prisoners 2 and 3 remain, so 2 now has the first slot.
    EXPECT_EQ(queue->GetQueuePosition(*prisoners[2]), slots[0]->Position());
}

TEST_F(PlacesTest, StandingPointIsTheNearestFreeOneThenAnyFreeOneThenAnyAtAll) {
    auto& context = Spawn<PrisonerIdleStateContext>();
    Content::AddStandingPoints(context, Row(4));
    const auto& points = context.points;
    // Halfway between the second and third spots, which are one apart: the earlier one wins the
    // tie.
    EXPECT_EQ(context.GetFreePoint({1.5f, 0, 0}), points[1]);
    // The third argument rules out the spot he is on, and of its two equally near neighbours the
    // first is taken.
    EXPECT_EQ(context.GetFreePoint({1, 0, 0}, 5, points[1]), points[0]);
    for (int i : {0, 1, 2}) points[i]->SetBusy(true);
    // Within 0.5 there is just the busy first spot, so the search falls back to the one free spot,
    // beyond that range.
    EXPECT_EQ(context.GetFreePoint({}, 0.5f), points[3]);
    points[3]->SetBusy(true);
    // With all spots busy a point is still given, so two prisoners may share one.
    EXPECT_NE(context.GetFreePoint({}), nullptr);
}

TEST_F(PlacesTest, MediaRoomIsLockedWhileItsLastSeatIsReserved) {
    AllowUnsetFields();
    const PrisonRoomConfig config{"media", {NeedsTypes::Game}};
    auto& room = Spawn<MediaRoomController>();
    // The room keeps a pointer to this local config, which must live as long as the room is asked
    // about it.
    room.roomConfig = &config;
    room.seats = Row(1);
    room.Init();
    SceneObject* seat = room.ReserveSeat();
    // Releasing the seat does not end the reservation, so the room stays locked for its own need
    // until CancelReservation. Film is not among its needs and is not locked.
    room.ReleaseSeat(seat);
    EXPECT_TRUE(room.IsLockedForNeed(NeedsTypes::Game));
    EXPECT_FALSE(room.IsLockedForNeed(NeedsTypes::Film));
    room.CancelReservation(seat);
    EXPECT_FALSE(room.IsLockedForNeed(NeedsTypes::Game));
}

} // namespace
