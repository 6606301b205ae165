/// The punching bags of the yard.
#pragma once

#include "world/facilities/Facility.h"
#include "world/places/FreeList.h"

class SFXAudioSource;

enum class AttackType;

class PunchingBag final : public Component {
public:
    /// Has the triggers "Quick" and "Strong".
    Required<Animator> animator{"animator"};
    /// Where the boxer stands, and how he faces.
    Required<SceneObject> attackPoint{"attackPoint"};
    Required<SFXAudioSource> singleHitAudioSource{"singleHitAudioSource"};
    Required<SFXAudioSource> seriesHitAudioSource{"seriesHitAudioSource"};

    SceneObject& AttackPoint() const { return *attackPoint; }
    void TakeHit(AttackType attackType);

private:
    std::string _lastTrigger;
    bool _isSeriesSoundPlayed = false;
};

class PunchingBagsCourt final : public NeedsFacility {
public:
    std::vector<PunchingBag*> bags;

    PunchingBag* GetBag() { return _freeBags.TakeRandom(); }
    void SetBagFree(PunchingBag* bag) { _freeBags.Give(bag); }

protected:
    void WhenCreated() override { _freeBags.Reset(bags); }

private:
    FreeList<PunchingBag> _freeBags;
};
