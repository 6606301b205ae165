/// A bucket and a mop: one object, carried in two hands.
#pragma once

#include "player/objects/PickableObject.h"

class CleanUpTools final : public PickableObject {
public:
    Required<SceneObject> bucket{"bucket"};
    Required<SceneObject> mop{"mop"};
    /// Where the two parts sit while nobody carries them.
    Required<SceneObject> bucketContainer{"bucketContainer"};
    Required<SceneObject> mopContainer{"mopContainer"};
    Required<SFXAudioSource> sweepingAudioSource{"sweepingAudioSource"};

    void Throw(Vec3 direction) override;
    void FallDown() override;

private:
    void Reassemble();
};
