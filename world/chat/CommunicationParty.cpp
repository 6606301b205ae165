/*
 * Runs the talks in circles of prisoners, with a record for each circle of its members, its
 * speaker and those not ready yet. The first speaker is drawn when enough members have joined, and
 * observers hear of each start and end. The next is drawn once notReady is empty, and that list is
 * then refilled for the following round. Init has to run first, as the other methods look up the
 * records that it makes.
 */
#include "world/chat/CommunicationParty.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/extensions/EnumerableExtensions.h"

using EnumerableExtensions::RandomObject;

bool CommunicationParty::Gathering::IsLargeEnough() const {
    return Count(members) >= circle->MinUnitsInGroup();
}

void CommunicationParty::Init() {
    for (PartyCircle* circle : partyCircles) {
        circle->Init();
        _gatherings.emplace_back().circle = circle;
    }
}

PartyCircle* CommunicationParty::GetPartyCircle() const {
    std::vector<PartyCircle*> occupied, empty;
    for (const Gathering& gathering : _gatherings) {
        if (!gathering.circle->IsFull()) (gathering.members.empty() ? empty : occupied).push_back(gathering.circle);
    }
    // Circles with members come first: if one has 2 members and three are empty, that one is
    // returned.
    return RandomObject(occupied.empty() ? empty : occupied);
}

void CommunicationParty::AddPrisonerToCircle(Prisoner& prisoner, PartyCircle& circle) {
    Gathering* gathering = Find(circle);
    if (!gathering) return;
    gathering->members.emplace_back(prisoner);
    // A newcomer counts as not ready, so the next speaker waits for him too.
    if (!Contains(gathering->notReady, &prisoner)) gathering->notReady.emplace_back(prisoner);
    // Tests for equality so that only reaching the minimum starts a talk: with a minimum of 3, the
    // third arrival does and the fourth does not.
    if (Count(gathering->members) == circle.MinUnitsInGroup() && !gathering->speaker) AssignSpeaker(circle);
}

void CommunicationParty::RemovePrisonerFromCircle(Prisoner& prisoner, PartyCircle& circle) {
    Gathering* gathering = Find(circle);
    if (!gathering) return;
    RemoveFirst(gathering->members, &prisoner);
    RemoveFirst(gathering->notReady, &prisoner);
    // Measured after the removal. With a minimum of 3, going from 3 to 2 ends the gathering, while
    // going from 4 to 3 lets it go on.
    if (!gathering->IsLargeEnough()) {
        // A speaker left on record would silence the next gathering.
        gathering->speaker = nullptr;
        _observator.Notify(&ICommunicationPartyObserver::CommunicationPartyOnPrisonersLeft, *this, circle);
    } else if (gathering->speaker == &prisoner) {
        // Observers hear the same as if he had finished.
        OnSpeakCompleted(circle);
    } else {
        // He may have been the one that the others were waiting for.
        TalkOnIfReady(*gathering);
    }
}

void CommunicationParty::AssignSpeaker(PartyCircle& circle) {
    Gathering* gathering = Find(circle);
    if (!gathering) return;
    // The draw is among all members, so the last speaker can come up again. A circle that is too
    // small gets no speaker and no notice.
    gathering->speaker = gathering->IsLargeEnough() ? RandomObject(gathering->members) : nullptr;
    if (Prisoner* speaker = gathering->speaker) {
        _observator.Notify(&ICommunicationPartyObserver::CommunicationPartyOnSpeakerChanged, *this, circle, *speaker);
    }
}

void CommunicationParty::OnSpeakCompleted(PartyCircle& circle) {
    // Cleared before the notice, so that an observer that asks IsSomeoneSpeaking gets false.
    if (Gathering* gathering = Find(circle)) gathering->speaker = nullptr;
    _observator.Notify(&ICommunicationPartyObserver::CommunicationPartyOnSpeakCompleted, *this, circle);
}

void CommunicationParty::MarkPrisonerReady(Prisoner& prisoner, PartyCircle& circle, bool isReady) {
    Gathering* gathering = Find(circle);
    // A late report from someone who has left must not count: as not ready, he would hold up the
    // circle with nobody to clear him.
    if (!gathering || !Contains(gathering->members, &prisoner)) return;
    // Erasing first keeps him in the list at most once, however often he is reported.
    std::erase(gathering->notReady, &prisoner);
    if (!isReady) gathering->notReady.emplace_back(prisoner);
    TalkOnIfReady(*gathering);
}

void CommunicationParty::TalkOnIfReady(Gathering& gathering) {
    if (!gathering.notReady.empty() || !gathering.IsLargeEnough()) return;
    // Refilled before the speaker is announced; done afterwards, it would wipe out a report of
    // readiness made during the notice.
    gathering.notReady = gathering.members;
    AssignSpeaker(*gathering.circle);
}

bool CommunicationParty::IsSomeoneSpeaking(const PartyCircle& circle) {
    const Gathering* gathering = Find(circle);
    return gathering && gathering->speaker;
}

bool CommunicationParty::IsSingleInCircle(const PartyCircle& circle) {
    const Gathering* gathering = Find(circle);
    return gathering && gathering->members.size() == 1;
}

CommunicationParty::Gathering* CommunicationParty::Find(const PartyCircle& circle) {
    const auto found = std::ranges::find(_gatherings, &circle, &Gathering::circle);
    // Points to the record itself, so callers change it in place. A circle that Init did not add
    // gives null.
    return found == _gatherings.end() ? nullptr : &*found;
}
