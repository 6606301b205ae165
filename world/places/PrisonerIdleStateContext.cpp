/*
 * Picks idle points and bench seats for the prisoners of a room. The pickers are const and reserve
 * nothing: a point's busy flag and the seat list change through separate calls, so a caller must
 * claim what it got before the next prisoner asks.
 */
#include "world/places/PrisonerIdleStateContext.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/prisoners/PrisonerIdleStateContextConfig.h"
#include "foundation/extensions/EnumerableExtensions.h"

using EnumerableExtensions::RandomObject;

bool PrisonerIdleStateContext::IncludeIdleStanding() const {
    return config->includeIdleStanding;
}

std::vector<Ref<Prisoner>> PrisonerIdleStateContext::ContextPrisoners() const {
    std::vector<Ref<Prisoner>> prisoners = _prisoners;
    // Prunes the copy, since a const method must leave _prisoners alone; AddPrisoner prunes the
    // member itself.
    RemoveGone(prisoners);
    return prisoners;
}

StandingPoint* PrisonerIdleStateContext::GetFreePoint(Vec3 position, float range,
                                                      const StandingPoint* exceptPoint) const {
    std::vector<StandingPoint*> free = points;
    std::erase_if(free, [&](const StandingPoint* point) { return point->IsBusy() || point == exceptPoint; });
    // With every point taken, even a busy one or exceptPoint may come back.
    if (free.empty()) return RandomObject(points);

    const auto distance = [&](const StandingPoint* point) { return glm::distance(position, point->Node().Position()); };
    StandingPoint* nearest = std::ranges::min(free, {}, distance);
    // With free points 3 and 7 away, a range of 5 gives the first, and a range of 2 gives a random
    // one of both.
    return distance(nearest) <= range ? nearest : RandomObject(free);
}

SceneObject& PrisonerIdleStateContext::GetRandomPointForSpawn() const {
    // An empty points list makes at() throw.
    return points.at(Random::Range(0, Count(points)))->Node();
}

SceneObject* PrisonerIdleStateContext::GetClothesSeat(Vec3 position, float range) const {
    if (_freeSeats.IsEmpty()) return nullptr;
    std::vector<SceneObject*> near = _freeSeats.Places();
    std::erase_if(near, [&](const SceneObject* seat) { return glm::distance(position, seat->Position()) > range; });
    return near.empty() ? _freeSeats.Places().front() : RandomObject(near);
}

void PrisonerIdleStateContext::SetSeatFree(SceneObject* seat, bool isFree) {
    if (isFree) {
        // GiveOnce keeps a seat that is freed twice from being listed, and counted by
        // FreeSeatsCount, twice.
        _freeSeats.GiveOnce(seat);
    } else {
        _freeSeats.Take(seat);
    }
}

void PrisonerIdleStateContext::AddPrisoner(Prisoner& prisoner) {
    RemoveGone(_prisoners);
    _prisoners.emplace_back(prisoner);
}

void PrisonerIdleStateContext::RemovePrisoner(Prisoner& prisoner) {
    RemoveFirst(_prisoners, &prisoner);
}
