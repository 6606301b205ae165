/// A book, which a reading prisoner opens, leafs through and closes.
#pragma once

#include "platform/routines/Routine.h"
#include "player/objects/PickableObject.h"

class Animator;

class Book final : public PickableObject {
public:
    Required<Animator> animator{"animator"};
    Required<SFXAudioSource> sfxAudioSource{"sfxAudioSource"};

    Routine PlayOpen();
    Routine PlayClose(Callback<> then);
    void PlayTurnPage();
};
