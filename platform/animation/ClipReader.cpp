/*
 * Reads a clip file and those it includes into one `ClipSet`. Poses come first, then clips: each
 * clip is built as a `Draft` of full poses at key times, changed as its settings ask, and compiled
 * into one track per channel. Drafts are kept by name, so a clip can be like one read before it.
 * Poses, drafts and channels are shared by all files of a set, which makes the order of reading
 * matter.
 */
#include "platform/animation/ClipReader.h"

#include <fmt/core.h>

#include "platform/animation/ClipPose.h"
#include "platform/core/Lists.h"
#include "platform/storage/Assets.h"

namespace {

// Keeps a clip's length above zero, which `Stretch` divides by.
constexpr float ShortestClip = 1e-3f;
// What play can use: the longest clip shipped lasts six seconds and blends in 0.3 s. One of minutes would hold up
// whatever waits for its end, unseen.
constexpr float LongestClip = 60;
constexpr float LongestBlend = 2;
constexpr int MostRepeats = 100;
constexpr int MostLayers = 8;

// The pose is the whole state at that time, not just what the key itself wrote. An empty `ease`
// stands for the smooth curve.
struct Key {
    float time = 0;
    ClipPose pose;
    std::optional<Ease> ease;
};

/// A clip as it is written, kept so that a later one can be like it.
struct Draft {
    // The keys as JSON, so that a clip with another base can read them afresh.
    Json writtenKeys;
    std::vector<Key> keys;
    std::vector<ClipEvent> events;
    bool loops = false;
    int layer = 0;
    int repeat = 1;

    // Needs at least one key. A last key at 0.5 s with 3 repeats gives 1.5 s.
    float Length() const { return std::max(keys.back().time, ShortestClip) * static_cast<float>(repeat); }
};

/// The members of a clip, and of a file's defaults.
struct Settings {
    Json keys, events, base;
    std::string like, next, trigger, completion, ease = "Smooth";
    // Left empty, these four let the draft that the clip is like decide. The plain members below
    // and above have no such link: they come from the clip or the file's defaults.
    std::optional<bool> loop;
    std::optional<int> layer, repeat;
    std::optional<float> length;
    bool mirror = false, reverse = false;
    float blend = 0;

    void Members(JsonMembers& member) {
        member("keys", keys);
        member("events", events);
        member("base", base);
        member("like", like);
        member("next", next);
        member("trigger", trigger);
        member("completion", completion);
        member("ease", ease);
        member("loop", loop);
        member("layer", layer);
        member("repeat", repeat);
        member("length", length);
        member("mirror", mirror);
        member("reverse", reverse);
        member("blend", blend);
        // `Smooth` is let through by name, since it is the absence of an `Ease` and not one of
        // them.
        member.Check("ease", ease == "Smooth" || ParseEnum<Ease>(ease), "is no easing");
        // An unset value is checked as one that lies within the bounds, so it passes.
        member.Bound("layer", layer.value_or(0), 0, MostLayers - 1);
        member.Bound("repeat", repeat.value_or(1), 1, MostRepeats);
        member.Bound("length", length.value_or(1), ShortestClip, LongestClip);
        member.Bound("blend", blend, 0, LongestBlend);
    }
};

void Reverse(Draft& draft) {
    std::vector<Key>& keys = draft.keys;
    const float end = keys.back().time;
    std::ranges::reverse(keys);
    // Keys at 0, 0.2 and 1 s end up at 0, 0.8 and 1 s, rising again after the reversal.
    for (Key& key : keys) key.time = end - key.time;
    // An easing leads into its key, but the stretch before a key now used to lead into the key
    // ahead of it, so each easing moves on by one. Going from the back reads each one before it is
    // overwritten.
    for (std::size_t i = keys.size() - 1; i > 0; --i) keys[i].ease = keys[i - 1].ease;
}

// `length` covers the repeats, so the draft's `repeat` must be settled first. Keys up to 0.5 s
// played twice last 1 s; asked for 3 s, the factor is 3 and the last key moves to 1.5 s.
void Stretch(Draft& draft, float length) {
    const float factor = length / draft.Length();
    // One key has no span to scale, so it gets a twin at the end and the pose is held until then.
    if (draft.keys.size() == 1) {
        draft.keys.push_back(draft.keys.back());
        draft.keys.back().time = length;
        return;
    }
    for (Key& key : draft.keys) key.time *= factor;
    for (ClipEvent& event : draft.events) event.time *= factor;
}

/// A slope that keeps the curve between its keys: flat at a turning point, else the harmonic mean of both sides.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int part = 0; part < 4; ++part) {
        // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. The result stays below twice the gentler
        // side, which keeps the curve from overshooting a key. The test also rules out a sum of
        // zero.
        if (before[part] * after[part] > 0) slope[part] = 2 * before[part] * after[part] / (before[part] + after[part]);
    }
    return slope;
}

// Needs two values or more, one for each of the clip's times.
std::vector<Vec4> Slopes(const std::vector<Vec4>& values, const Clip& clip) {
    const auto into = [&](std::size_t key) {
        const float span = clip.times[key] - clip.times[key - 1];
        // Two keys may share a time to make a jump, which has no slope to divide out.
        return span > 0 ? (values[key] - values[key - 1]) / span : Vec4(0);
    };
    const std::size_t last = values.size() - 1;
    std::vector<Vec4> slopes(values.size(), Vec4(0));
    for (std::size_t key = 1; key < last; ++key) slopes[key] = SlopeBetween(into(key), into(key + 1));
    // When the clip starts over, its last key is followed by its first, so both take one slope
    // from the last and first stretch and the motion runs through the seam. Otherwise it starts
    // and ends at rest.
    if (clip.loops || clip.repeat > 1) slopes[0] = slopes[last] = SlopeBetween(into(last), into(1));
    return slopes;
}

// Good for one call of `Read`, which moves the set out.
class Reader {
public:
    ClipSet Read(const Json& json, const std::string& fileName) {
        _set.name = fileName;
        const JsonReader reader(json, fileName, JsonSource::Asset);
        ReadFile(reader);
        // Names of states are checked only once everything is read, so a clip may lead to one that
        // is defined after it.
        for (const Clip& clip : _set.clips) {
            if (!clip.next.empty() && !_set.FindState(clip.next)) reader.Fail("has no state " + clip.next);
        }
        if (!_set.start.empty() && !_set.FindState(_set.start)) reader.Fail("has no state " + _set.start);
        return std::move(_set);
    }

private:
    void ReadFile(const JsonReader& reader) {
        std::vector<std::string> includes;
        // Belongs to this file alone: an included file is read with its own defaults.
        Settings defaults;
        Json poses = Json::Dictionary(), clips = Json::Dictionary();
        JsonMembers member(reader);
        // Includes are read before the rest, so their poses and clips can be used here, and a
        // `start` given here replaces theirs.
        member("include", includes);
        for (const std::string& include : includes) {
            // A name may not lead out of the clips' folder, nor name nothing.
            const std::string file = "clips/" + include + ".json";
            const bool isPlain =
                !include.empty() && include.find("..") == std::string::npos && !include.starts_with('/');
            if (!isPlain || !Assets::Exists(file))
                reader.Child(reader.Value(), "include").Fail("there is no file assets/" + file);
            Include(file);
        }
        member("start", _set.start);
        member("defaults", defaults);
        member("poses", poses);
        member("clips", clips);
        member.RefuseUnknownMembers();

        const JsonReader posesReader = reader.Child(poses, "poses");
        for (const Json::Member& named : posesReader.Members()) {
            ClipPose pose;
            ApplyPose(pose, posesReader.Child(named.value, named.name));
            // A pose may build on those before it. One with a name already taken replaces the
            // earlier pose, whereas a second clip of the same name is refused.
            _poses[named.name] = pose;
        }
        const JsonReader clipsReader = reader.Child(clips, "clips");
        for (const Json::Member& named : clipsReader.Members()) {
            ReadClip(named.name, clipsReader.Child(named.value, named.name), defaults);
        }
    }

    void Include(const std::string& asset) {
        if (Contains(_included, asset)) return;
        // Noted before it is read, so files that include each other come to an end instead of
        // recursing for ever.
        _included.push_back(asset);
        const Json json = Assets::ReadJson(asset);
        ReadFile(JsonReader(json, "assets/" + asset, JsonSource::Asset));
    }

    // A list is applied in order, later items over earlier ones, and may hold further lists.
    void ApplyPose(ClipPose& pose, const JsonReader& item) {
        if (item.Value().IsList()) {
            for (std::size_t i = 0; i < item.ItemCount(); ++i) ApplyPose(pose, item.Item(i));
        } else if (item.Value().IsString()) {
            const std::string& name = item.Value().AsString();
            // `~wave` is the pose `wave` with its sides swapped.
            const bool isMirrored = name.starts_with('~');
            const auto found = _poses.find(name.substr(isMirrored ? 1 : 0));
            if (found == _poses.end()) item.Fail("there is no pose or easing " + name);
            pose.Apply(isMirrored ? found->second.Mirrored(_set.channels) : found->second);
        } else {
            pose.Apply(ClipPose::Read(item, _set.channels));
        }
    }

    std::vector<Key> ReadKeys(const JsonReader& clip, const Settings& settings) {
        // One key is carried through the loop, so each starts from the pose of the one before.
        // With y at 1, two keys that each write `y+` of 0.1 reach 1.1 and then 1.2.
        Key key;
        if (!settings.base.IsNull()) ApplyPose(key.pose, clip.Child(settings.base, "base"));

        const ClipPose base = key.pose;
        std::vector<Key> keys;
        const JsonReader list = clip.Child(settings.keys, "keys");
        for (std::size_t index = 0; index < list.ItemCount(); ++index) {
            const JsonReader items = list.Item(index);
            // The same time as the key before is allowed and makes a jump; an earlier one is not.
            if (items.ItemCount() == 0 || items.Item(0).As<float>() < key.time) items.Fail("needs a rising time");
            key.time = items.Item(0).As<float>();
            if (key.time > LongestClip)
                items.Item(0).Fail(
                    fmt::format("{} s is beyond what play can use: a clip lasts {} s at most", key.time, LongestClip));
            // Unlike the pose, the easing does not carry over: each key falls back to the clip's
            // own.
            key.ease = ParseEnum<Ease>(settings.ease);
            for (std::size_t i = 1; i < items.ItemCount(); ++i) {
                const JsonReader item = items.Item(i);
                const std::string word = item.Value().IsString() ? item.Value().AsString() : "";
                // `first` and `base` replace the whole pose, so whatever the key lists before them
                // is lost and what follows is laid on top. In the very first key, `first` is
                // looked up like any other pose name.
                if (word == "first" && !keys.empty()) {
                    key.pose = keys.front().pose;
                } else if (word == "base") {
                    key.pose = base;
                } else if (word == "Smooth" || ParseEnum<Ease>(word)) {
                    key.ease = ParseEnum<Ease>(word);
                } else {
                    ApplyPose(key.pose, item);
                }
            }
            keys.push_back(key);
        }
        return keys;
    }

    static std::vector<ClipEvent> ReadEvents(const JsonReader& list) {
        std::vector<ClipEvent> events;
        for (std::size_t index = 0; index < list.ItemCount(); ++index) {
            const JsonReader items = list.Item(index);
            if (items.ItemCount() < 2) items.Fail("needs a time and a name");
            const float time = items.Item(0).As<float>();
            // Written as a negation so that a time that is not a number fails too.
            if (!(time >= 0 && time <= LongestClip))
                items.Item(0).Fail(
                    fmt::format("{} s is beyond what play can use: it must lie from 0 to {} s", time, LongestClip));
            events.push_back({items.Item(0).As<float>(), items.Item(1).As<std::string>(),
                              items.ItemCount() > 2 ? items.Item(2).As<std::string>() : ""});
        }
        // Events at the same time keep the order they were written in.
        std::ranges::stable_sort(events, {}, &ClipEvent::time);
        return events;
    }

    // `settings` arrives as a copy of the file's defaults, and the clip's members are read over
    // it.
    void ReadClip(const std::string& name, const JsonReader& reader, Settings settings) {
        reader.Read(settings);
        if (_drafts.contains(name)) reader.Fail("is defined twice");

        Draft draft;
        if (!settings.like.empty()) {
            if (!_drafts.contains(settings.like)) reader.Fail("there is no earlier clip " + settings.like);
            draft = _drafts[settings.like];
        }
        // Looks at what the clip itself wrote, as `settings.base` may come from the defaults. A
        // new base without new keys reads the earlier clip's keys again on top of that base.
        if (settings.keys.IsNull() && reader.Value().Find("base")) settings.keys = draft.writtenKeys;
        if (!settings.keys.IsNull()) {
            draft.keys = ReadKeys(reader, settings);
            draft.writtenKeys = settings.keys;
        }
        // A clip without keys gets one empty key at 0, since the steps below rely on a last key.
        if (draft.keys.empty()) draft.keys.emplace_back();
        draft.loops = settings.loop.value_or(draft.loops);
        draft.layer = settings.layer.value_or(draft.layer);
        draft.repeat = settings.repeat.value_or(draft.repeat);
        if (settings.reverse) Reverse(draft);
        if (settings.length) Stretch(draft, *settings.length);
        if (settings.mirror) {
            for (Key& key : draft.keys) key.pose = key.pose.Mirrored(_set.channels);
        }
        // Read after stretching, so new events count in seconds of the finished clip, while those
        // taken over from another clip were scaled with its keys. They replace the old ones
        // altogether.
        if (!settings.events.IsNull()) draft.events = ReadEvents(reader.Child(settings.events, "events"));

        _set.clips.push_back(Compile(name, draft, settings));
        _set.layerCount = std::max(_set.layerCount, draft.layer + 1);
        // Kept with its reversal, stretching and mirroring done, so a clip like this one builds on
        // the result.
        _drafts[name] = std::move(draft);
    }

    Clip Compile(const std::string& name, const Draft& draft, const Settings& settings) const {
        Clip clip;
        clip.name = name;
        clip.trigger = settings.trigger.empty() ? name : settings.trigger;
        clip.next = settings.next;
        clip.layer = draft.layer;
        clip.loops = draft.loops;
        clip.repeat = draft.repeat;
        clip.blend = settings.blend;
        clip.length = draft.Length();
        clip.events = draft.events;
        // An event past the end would not be reached, so it moves to the end.
        for (ClipEvent& event : clip.events) event.time = std::min(event.time, clip.length);
        // No event is later than the length by now, so appending keeps them in order.
        if (!settings.completion.empty()) clip.events.push_back({clip.length, settings.completion, name});

        ClipPose firstMentions;
        // Going backwards, the earliest key to set a part has the last word. If y is missing in
        // the first key, 2 in the second and 5 in the third, this yields 2, and the first key then
        // holds 2 as well.
        for (auto key = draft.keys.rbegin(); key != draft.keys.rend(); ++key) firstMentions.Overwrite(key->pose);
        for (const Key& key : draft.keys) {
            clip.times.push_back(key.time);
            clip.eases.push_back(key.ease);
        }
        for (const auto& [channel, first] : firstMentions.Values()) {
            ClipTrack& track = clip.tracks.emplace_back(ClipTrack{channel, first.parts, {}, {}});
            for (const Key& key : draft.keys) track.values.push_back(key.pose.NumbersOr(channel, first.numbers));
            // A channel that never changes needs one value and no slopes.
            if (std::ranges::count(track.values, track.values[0]) == Count(track.values)) {
                // Something is either active or not, so its track goes without slopes, which tells
                // `Sample` to switch instead of blend.
                track.values.resize(1);
            } else if (_set.channels[channel].property != ClipProperty::Active) {
                track.slopes = Slopes(track.values, clip);
            }
        }
        return clip;
    }

    ClipSet _set;
    std::map<std::string, ClipPose> _poses;
    std::map<std::string, Draft> _drafts;
    std::vector<std::string> _included;
};

} // namespace

ClipSet ReadClipSet(const Json& json, const std::string& fileName) {
    return Reader().Read(json, fileName);
}
