/// One large GL texture into which the canvases' pictures and glyphs are copied, so that they draw in one call.
#pragma once

#include <map>
#include <optional>

#include "platform/math/Shapes.h"
#include "platform/pictures/Texture.h"

class CanvasAtlas {
public:
    CanvasAtlas();
    CanvasAtlas(const CanvasAtlas&) = delete;
    ~CanvasAtlas();

    void Bind() const;
    /// Where the texture lies, halved that often, copying it in if need be. Nothing when the atlas is full.
    std::optional<Rect> Find(const Texture& texture, int halvings);
    void Clear();

private:
    struct Entry {
        Rect uv;
        std::uint32_t version = 0;
    };

    unsigned _id = 0;
    std::map<std::pair<std::uint64_t, int>, Entry> _entries;
    // Pictures are put side by side on shelves.
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};
