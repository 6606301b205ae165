/// Merges the opaque, untextured renderers below its object into one draw call, again whenever one of them changes.
#pragma once

#include <vector>

#include "platform/rendering/MeshRenderer.h"

/// A rigid renderer with an `Outline` of its own between it and the group, such as a held object, is left alone.
class MeshGroup : public Component {
public:
    /// Offers a renderer for this frame. False if it has to be drawn by itself.
    bool Offer(const MeshRenderer& renderer);
    void ClearOffers();
    const std::vector<const MeshRenderer*>& Offered() const { return _offered; }

    /// All that was offered, as one mesh.
    const Mesh& Merged();

protected:
    /// What a part's vertices depend on.
    struct Part {
        Mesh mesh;
        Color color, wash;
        bool isUnlit = false;
        /// Applied to the vertices.
        Mat4 transform{1};
        /// The bone that all of the vertices follow, or -1 if they keep their own.
        int bone = -1;

        bool operator==(const Part&) const = default;
    };

    /// Says where the part goes, or refuses it.
    virtual bool Place(const MeshRenderer& renderer, Part& part) = 0;

private:
    std::vector<const MeshRenderer*> _offered;
    std::vector<Part> _parts;
    std::vector<Part> _mergedParts;
    Mesh _merged;
};

/// Merges the `MeshMotion::Static` renderers below it, in world space. One for each room.
class StaticBatch final : public MeshGroup {
protected:
    bool Place(const MeshRenderer& renderer, Part& part) override;
};
