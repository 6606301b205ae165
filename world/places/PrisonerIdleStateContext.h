/// The idle spots of one room, and the prisoners who idle there.
#pragma once

#include "needs/contracts/IFightLocation.h"
#include "platform/scene/Component.h"
#include "world/places/FreeList.h"
#include "world/places/StandingPoint.h"

class CommunicationParty;
class Prisoner;
struct PrisonerIdleStateContextConfig;

class PrisonerIdleStateContext final : public Component, public IFightLocation {
public:
    const PrisonerIdleStateContextConfig* config = nullptr;
    std::vector<StandingPoint*> points;
    std::vector<SceneObject*> benchesSeats;
    Ref<::CommunicationParty> communicationParty;

    bool IncludeIdleStanding() const;
    int FreeSeatsCount() const { return Count(_freeSeats.Places()); }
    /// Null in a room without chat circles.
    ::CommunicationParty* CommunicationParty() const { return communicationParty; }
    std::vector<Ref<Prisoner>> ContextPrisoners() const;

    /// The nearest free point within range, else any free one, else any. The caller marks it busy.
    StandingPoint* GetFreePoint(Vec3 position, float range = INFINITY,
                                const StandingPoint* exceptPoint = nullptr) const;
    SceneObject& GetRandomPointForSpawn() const;
    /// A random free bench seat within range, else the first free one, else null. The caller takes it.
    SceneObject* GetClothesSeat(Vec3 position, float range) const;
    void SetSeatFree(SceneObject* seat, bool isFree);
    void AddPrisoner(Prisoner& prisoner);
    void RemovePrisoner(Prisoner& prisoner);

protected:
    void WhenCreated() override { _freeSeats.Reset(benchesSeats); }

private:
    FreeList<SceneObject> _freeSeats;
    std::vector<Ref<Prisoner>> _prisoners;
};
