/// The pay phones of the yard.
#pragma once

#include "world/facilities/Facility.h"
#include "world/places/FreeList.h"

class Phone final : public Component {
public:
    Required<SceneObject> prisonerTransform{"prisonerTransform"};
    // Can be moved to another parent during a call; ResetHandset puts it back under
    // handsetContainer with its local pose reset.
    Required<SceneObject> handset{"handset"};
    Required<SceneObject> handsetContainer{"handsetContainer"};

    SceneObject& PrisonerTransform() const { return *prisonerTransform; }
    SceneObject& Handset() const { return *handset; }
    /// Hangs it up.
    void ResetHandset();
};

class Telephones final : public NeedsFacility {
public:
    std::vector<Phone*> phones;

    // Takes the phone off the free list until SetTelephoneFree returns it.
    Phone* GetTelephoneTransform() { return _freePhones.TakeRandom(); }
    void SetTelephoneFree(Phone* phone) { _freePhones.Give(phone); }
    void SetAsBuilt(bool isBuilt, bool animated) override;

private:
    // Filled by SetAsBuilt rather than at creation.
    FreeList<Phone> _freePhones;
};
