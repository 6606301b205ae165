/// A sound, synthesised from its recipe in `assets/sounds/`.
#pragma once

#include <memory>
#include <span>
#include <string>

class Json;
class JsonReader;

/// A small value; an empty one is silent. In JSON it is the recipe's name.
class AudioClip {
public:
    static constexpr int SampleRate = 22050;

    AudioClip() = default;
    /// A name with no recipe is reported and gives a silent clip.
    static AudioClip Named(const std::string& name);
    /// Reads every recipe now, rather than when the first sound is asked for. Throws, naming the file at fault.
    static void ReadAll();

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    float Seconds() const;
    /// Mono, -1..1. Synthesised on first use.
    std::span<const float> Samples() const;

    Json ToJson() const;
    static AudioClip FromJson(const JsonReader& reader);

private:
    std::string _name;
};
