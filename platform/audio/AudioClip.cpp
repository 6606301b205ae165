/*
 * Turns the recipe files into one table of sounds by name, read once, at the first lookup. A clip
 * holds just a name and goes back to the table for its length and samples, so copies are cheap and
 * clips of the same name share one synthesised buffer.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/SoundRecipe.h"
#include "platform/core/Log.h"
#include "platform/storage/Assets.h"

namespace {

struct Sound {
    SoundRecipe recipe;
    float seconds = 0;
    std::vector<float> samples;
};

std::map<std::string, Sound> ReadSounds() {
    std::map<std::string, Sound> sounds;
    for (const std::string& file : Assets::List("sounds")) {
        // Whatever else lies in the folder, such as an editor's copy or a note, is no recipe.
        const std::string_view fileName = std::string_view(file).substr(file.rfind('/') + 1);
        if (!fileName.ends_with(".json") || fileName.starts_with('.')) continue;
        // One file can hold many sounds. A name that occurs again replaces the earlier recipe.
        for (const auto& [name, recipe] : Assets::Load<std::map<std::string, SoundRecipe>>(file)) {
            sounds[name] = {recipe, recipe.Seconds()};
        }
    }
    return sounds;
}

Sound* FindSound(const std::string& name) {
    // If reading throws, the static stays unset and the next lookup reads the folder again.
    static std::map<std::string, Sound> sounds = ReadSounds();
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : &found->second;
}

} // namespace

void AudioClip::ReadAll() {
    FindSound("");
}

AudioClip AudioClip::Named(const std::string& name) {
    AudioClip clip;
    if (FindSound(name)) {
        clip._name = name;
    } else {
        Log::Error("assets/sounds has no recipe named \"{}\"", name);
    }
    return clip;
}

float AudioClip::Seconds() const {
    // A name gets into a clip only after it was found, and the table never loses entries, so the
    // pointer needs no test.
    return *this ? FindSound(_name)->seconds : 0;
}

std::span<const float> AudioClip::Samples() const {
    if (!*this) return {};
    Sound& sound = *FindSound(_name);
    // Synthesize gives at least one sample, so empty can only mean not made yet.
    if (sound.samples.empty()) sound.samples = sound.recipe.Synthesize();
    return sound.samples;
}

Json AudioClip::ToJson() const {
    return _name;
}

AudioClip AudioClip::FromJson(const JsonReader& reader) {
    const auto name = reader.As<std::string>();
    if (name.empty()) return {};
    if (!FindSound(name)) reader.Fail("assets/sounds has no recipe named \"" + name + "\"");
    return Named(name);
}
