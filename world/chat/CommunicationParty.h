/// A room's chat circles: who stands in which, and who speaks next.
#pragma once

#include "foundation/patterns/Observator.h"
#include "world/chat/PartyCircle.h"

class CommunicationParty;
class Prisoner;

/// Every observer hears every circle.
class ICommunicationPartyObserver {
public:
    virtual ~ICommunicationPartyObserver() = default;
    virtual void CommunicationPartyOnSpeakerChanged(CommunicationParty&, PartyCircle&, Prisoner& /*speaker*/) {}
    /// The circle has fallen below its minimum.
    virtual void CommunicationPartyOnPrisonersLeft(CommunicationParty&, PartyCircle&) {}
    virtual void CommunicationPartyOnSpeakCompleted(CommunicationParty&, PartyCircle&) {}
};

class CommunicationParty final : public Component, public Observable<ICommunicationPartyObserver> {
public:
    std::vector<PartyCircle*> partyCircles;

    void Init();
    /// The circle that a newcomer should join, an occupied one if possible. Null when all are full.
    PartyCircle* GetPartyCircle() const;
    void AddPrisonerToCircle(Prisoner& prisoner, PartyCircle& circle);
    void RemovePrisonerFromCircle(Prisoner& prisoner, PartyCircle& circle);
    void AssignSpeaker(PartyCircle& circle);
    void OnSpeakCompleted(PartyCircle& circle);
    /// The next speaker is chosen when every member is ready.
    void MarkPrisonerReady(Prisoner& prisoner, PartyCircle& circle, bool isReady);
    bool IsSomeoneSpeaking(const PartyCircle& circle);
    bool IsSingleInCircle(const PartyCircle& circle);
    bool IsCircleExists(const PartyCircle& circle) { return Find(circle) != nullptr; }
    void ResetData() { _gatherings.clear(); }

private:
    struct Gathering {
        PartyCircle* circle = nullptr;
        std::vector<Ref<Prisoner>> members;
        std::vector<Ref<Prisoner>> notReady;
        Ref<Prisoner> speaker;

        bool IsLargeEnough() const;
    };

    Gathering* Find(const PartyCircle& circle);
    void TalkOnIfReady(Gathering& gathering);

    std::vector<Gathering> _gatherings;
};
