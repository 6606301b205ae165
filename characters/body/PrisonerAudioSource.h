/// The sounds of a prisoner's body, which his states play.
#pragma once

#include "platform/scene/Component.h"

class SFXAudioSource;

// Holds references and plays nothing itself: whoever starts a looping sound through an accessor
// must also stop it.
class PrisonerAudioSource final : public Component {
public:
    // Each string repeats the name of its field, so rename the two together.
    Required<SFXAudioSource> blowingOutAudioSource{"blowingOutAudioSource"};
    Required<SFXAudioSource> snoringAudioSource{"snoringAudioSource"};
    Required<SFXAudioSource> foofSplashAudioSource{"foofSplashAudioSource"};
    Required<SFXAudioSource> diarrheaAudioSource{"diarrheaAudioSource"};
    Required<SFXAudioSource> toiletSittingAudioSource{"toiletSittingAudioSource"};

    // The accessors hand out the source itself, so a change made through one is seen by every
    // other user.
    SFXAudioSource& BlowingOutAudioSource() const { return *blowingOutAudioSource; }
    SFXAudioSource& SnoringAudioSource() const { return *snoringAudioSource; }
    SFXAudioSource& FoofSplashAudioSource() const { return *foofSplashAudioSource; }
    SFXAudioSource& DiarrheaAudioSource() const { return *diarrheaAudioSource; }
    SFXAudioSource& ToiletSittingAudioSource() const { return *toiletSittingAudioSource; }
};
