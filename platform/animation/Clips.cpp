/*
 * Loads sets of clips from assets or text and hands them out as shared handles, keeping those
 * loaded by name for the rest of the run.
 */
#include "platform/animation/Clips.h"

#include "platform/animation/ClipReader.h"
#include "platform/storage/Assets.h"

Clips::Clips() : _set(std::make_shared<ClipSet>()) {}

Clips Clips::Named(const std::string& name) {
    // Clips never change, so they outlive scenes and engines.
    static std::map<std::string, std::shared_ptr<const ClipSet>> loaded;
    std::shared_ptr<const ClipSet>& set = loaded[name];
    // The entry exists before the file is read. If reading throws, it stays empty, and the next
    // call tries again.
    if (!set) {
        const std::string asset = "clips/" + name + ".json";
        set = std::make_shared<ClipSet>(ReadClipSet(Assets::ReadJson(asset), "assets/" + asset));
    }
    return Clips(set);
}

Clips Clips::Parse(std::string_view json) {
    return Clips(std::make_shared<ClipSet>(ReadClipSet(Json::Parse(json), "clips")));
}
