/// A unit as need generation sees it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Event.h"

class IRoom;

class INeedSource {
public:
    /// Also the signal that the unit is free again.
    Event<INeedSource&, const std::vector<NeedsTypes>&> OnAvailableNeedsChanged;
    /// The unit is away for a while, at work for instance.
    Event<INeedSource&> OnSuspendedFromNeeds;

    virtual ~INeedSource() = default;

    virtual int ID() const = 0;
    virtual std::optional<PrisonerNeed> CurrentNeed() const = 0;
    virtual void SetCurrentNeed(std::optional<PrisonerNeed> need) = 0;
    /// The live list of what the unit may need where it is now.
    virtual const std::vector<NeedsTypes>& GetAvailableNeeds() const = 0;
    virtual void OnNeedStarted() {}
    virtual void OnNeedCompleted() {}
    /// A transit is about to be handed over. A unit that cannot walk may change rooms here.
    virtual void OnTransitChosen(IRoom& /*targetRoom*/) {}
    /// For log lines.
    virtual std::string LogName() const { return std::to_string(ID()); }

    bool HasNeed(NeedsTypes type) const { return CurrentNeed() == PrisonerNeed(type); }
};

using NeedSources = std::vector<Ref<INeedSource>>;
