/// What a sound is made of. The recipes are the members of the files in `assets/sounds/`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/NamedEnum.h"

class JsonMembers;

NAMED_ENUM(Waveform, Sine, Triangle, Square, Saw, Bell, Noise);

/// One voice, played once or as a row of notes.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float volume = 0.5f;
    float start = 0;
    /// Of one note, in seconds.
    float length = 0.2f;
    float attack = 0.005f;
    /// How steeply a note dies away; 0 holds it level.
    float decay = 2;
    /// The pitch, or for noise the centre of its band, and where it slides to (0 for nowhere).
    float hz = 440;
    float toHz = 0;
    /// Wobble of the pitch, as a share of it, and of the volume.
    float vibrato = 0;
    float tremolo = 0;
    float wobbleHz = 6;
    /// "C4 E4+G4 - A#3", in place of `hz`: a plus joins a chord and a dash is a rest.
    std::string notes;
    /// Seconds from one note or repeat to the next.
    float step = 0.1f;
    int repeat = 1;

    void Members(JsonMembers& member);
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    /// For a loop, its exact length: what rings on past the end is heard at the start. 0 for any other sound.
    float loopSeconds = 0;

    float Seconds() const;
    std::vector<float> Synthesize() const;
    void Members(JsonMembers& member);
};
