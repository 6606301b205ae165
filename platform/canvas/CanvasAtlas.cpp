/*
 * Copies textures, reduced if asked, into a single 2048 by 2048 texture and remembers where each
 * went. Find is both lookup and insertion: it fills shelves from left to right and bottom to top,
 * and space comes back only through Clear. A texture whose version has changed is copied again to
 * a new place. Find uploads into whatever texture is bound, so Bind must come first.
 */
#include "platform/canvas/CanvasAtlas.h"

#include <GLES3/gl3.h>

namespace {

// The largest that every OpenGL ES 3 device has.
constexpr int Side = 2048;

using Texel = glm::u8vec4;

/// Averaged down by `step`, multiplied by alpha, and with its edge repeated once all round for the filter to read.
std::vector<Texel> Prepared(const Texture& texture, int step, glm::ivec2 size) {
    const std::uint8_t* bytes = texture.Bytes().data();
    std::vector<Texel> texels;
    texels.reserve((size.x + 2) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            // The clamp makes the rows and columns at -1 and at the size repeat the picture's
            // edge.
            const int left = std::clamp(x, 0, size.x - 1) * texture.Width() / size.x;
            const int bottom = std::clamp(y, 0, size.y - 1) * texture.Height() / size.y;
            int sum[4] = {};
            for (int i = 0; i < step * step; ++i) {
                const int column = std::min(left + i % step, texture.Width() - 1);
                const int row = std::min(bottom + i / step, texture.Height() - 1);
                const std::uint8_t* pixel = bytes + (row * texture.Width() + column) * 4;
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += (channel < 3 ? pixel[channel] : 255) * pixel[3];
            }
            // Colour sums are colour times alpha, so this division gives the premultiplied mean.
            // At step 1, red 200 with alpha 128 becomes 25600 / 255 = 100.
            const int weight = 255 * step * step;
            texels.emplace_back(sum[0] / weight, sum[1] / weight, sum[2] / weight, sum[3] / weight);
        }
    }
    return texels;
}

} // namespace

CanvasAtlas::CanvasAtlas() {
    glGenTextures(1, &_id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Side, Side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

CanvasAtlas::~CanvasAtlas() {
    glDeleteTextures(1, &_id);
}

void CanvasAtlas::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _id);
}

std::optional<Rect> CanvasAtlas::Find(const Texture& texture, int halvings) {
    Entry& entry = _entries[{texture.Id(), halvings}];
    if (entry.version == texture.Version()) return entry.uv;

    // A picture too large for the atlas is halved further: 4096 texels need step 4, as 2048 plus
    // the border of 2 is still too wide.
    int step = 1 << halvings;
    while (std::max(texture.Width(), texture.Height()) / step + 2 > Side) step *= 2;
    const glm::ivec2 size = glm::max(glm::ivec2(texture.Width(), texture.Height()) / step, 1);
    // A full row starts a new shelf above the tallest picture of the old one.
    if (_cursor.x + size.x + 2 > Side) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_cursor.y + size.y + 2 > Side) return std::nullopt;

    glTexSubImage2D(GL_TEXTURE_2D, 0, _cursor.x, _cursor.y, size.x + 2, size.y + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                    Prepared(texture, step, size).data());
    // Leaves out the border, which only the filter may touch.
    const Vec4 uv = Vec4(_cursor + 1, size) / float{Side};
    entry = {{uv.x, uv.y, uv.z, uv.w}, texture.Version()};
    _cursor.x += size.x + 2;
    _shelfHeight = std::max(_shelfHeight, size.y + 2);
    return entry.uv;
}

// The texels stay, but later copies overwrite them, so places handed out earlier must have been
// drawn by now.
void CanvasAtlas::Clear() {
    _entries.clear();
    _cursor = {0, 0};
    _shelfHeight = 0;
}
