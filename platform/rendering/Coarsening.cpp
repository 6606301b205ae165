/*
 * Simplifies a mesh by edge collapse, with the quadric error measure. Weld joins the mesh's
 * corners into points, AddPlanes gives each point the planes it should stay on, and CollapseSome
 * then runs in passes until one changes nothing. Result maps the surviving triangles back to the
 * mesh's own vertices. That works because triangles are never removed or reordered, only made
 * flat, so corner n of the mesh stays in triangle n / 3.
 */
#include "platform/rendering/Coarsening.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "platform/core/Lists.h"

namespace {

/// The vertices that share a place and bend alike.
struct Point {
    // Stays put for good: a collapse redirects triangles to another point and moves none.
    Vec3 position;
    /// Names the bones and their weights.
    int bending = 0;
    /// Gives a place's summed squared distances from the planes that have met here.
    Mat4 quadric{0};
    // Turns the summed error into a mean, so that points where many planes meet are not held back
    // for that alone.
    float planeCount = 0;
    // May still list triangles that have since become flat.
    std::vector<int> triangles;

    // For the plane y = 0 and a place at height 2 the dot product is 2, and the outer product
    // yields its square, 4. Summing the matrices sums the squares.
    void AddPlane(Vec3 normal) {
        const Vec3 unit = Math::Normalized(normal);
        const Vec4 plane(unit, -glm::dot(unit, position));
        quadric += glm::outerProduct(plane, plane);
        ++planeCount;
    }
};

class Coarsener {
public:
    explicit Coarsener(const MeshData& mesh) : _mesh(mesh) {
        Weld();
        AddPlanes();
    }

    /// Collapses edges that share no point, the least harmful first. False if there were none left.
    bool CollapseSome(float tolerance) {
        std::vector<std::tuple<float, int, int>> edges;
        for (const Triangle& triangle : _triangles) {
            if (IsFlat(triangle)) continue;
            for (int i = 0; i < 3; ++i) {
                const int from = triangle[i], to = triangle[(i + 1) % 3];
                if (_points[from].bending != _points[to].bending) continue;
                const Vec4 place(_points[to].position, 1);
                // The cost of moving `from` onto `to`, by the planes of `from` alone. Inside an
                // even floor it is about 0. Weld makes points from triangle corners and AddPlanes
                // gives each corner a plane, so the count is above 0.
                const float error = glm::dot(place, _points[from].quadric * place) / _points[from].planeCount;
                // The error is a squared distance: a tolerance of 0.01 admits errors below 0.0001.
                if (error < tolerance * tolerance) edges.emplace_back(error, from, to);
            }
        }
        std::ranges::sort(edges);
        // Errors were measured before the pass. Letting a point take part in one collapse at most
        // keeps the measured ones valid for those still to come.
        std::vector<bool> isTouched(_points.size());
        for (const auto& [error, from, to] : edges) {
            if (isTouched[from] || isTouched[to] || WouldFold(from, to)) continue;
            isTouched[from] = isTouched[to] = true;
            Collapse(from, to);
        }
        return std::find(isTouched.begin(), isTouched.end(), true) != isTouched.end();
    }

    /// Every corner that is left keeps its own colour and normal.
    Mesh Result() const {
        // From old vertex index to new. Vertices that no remaining triangle uses drop out, and
        // shared ones stay shared.
        std::map<std::uint32_t, std::uint32_t> kept;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (std::size_t corner = 0; corner < _mesh.indices.size(); ++corner) {
            const Triangle& triangle = _triangles[corner / 3];
            if (IsFlat(triangle)) continue;
            const auto [entry, isNew] = kept.try_emplace(_mesh.indices[corner], vertices.size());
            if (isNew) {
                vertices.emplace_back(_mesh.vertices[entry->first]).position = _points[triangle[corner % 3]].position;
            }
            indices.push_back(entry->second);
        }
        return Mesh(std::move(vertices), std::move(indices));
    }

private:
    using Triangle = std::array<int, 3>;

    // Goes by repeated points, not by area.
    static bool IsFlat(const Triangle& t) { return t[0] == t[1] || t[1] == t[2] || t[2] == t[0]; }

    Vec3 NormalOf(const Triangle& t) const {
        const Vec3 corner = _points[t[0]].position;
        // Not normalized: its length is twice the area, and WouldFold needs just the sign of a dot
        // product.
        return glm::cross(_points[t[1]].position - corner, _points[t[2]].position - corner);
    }

    void Weld() {
        std::map<std::array<int, 4>, int> known;
        _triangles.resize(_mesh.indices.size() / 3);
        for (int corner = 0; corner < Count(_mesh.indices); ++corner) {
            const MeshVertex& vertex = _mesh.vertices[_mesh.indices[corner]];
            // Rounds to a grid of 1/2000, so 0.1001 and 0.1002 both give 200 and are joined. The
            // point takes the position of the first.
            const glm::ivec3 place(glm::round(vertex.position * 2000.0f));
            // Weights count in steps of 64: 70 and 120 both give 1 and match, while 130 gives 2
            // and stays apart.
            const int bending = vertex.bone << 16 | vertex.secondBone << 8 | vertex.secondWeight / 64;
            const auto [entry, isNew] = known.try_emplace({place.x, place.y, place.z, bending}, Count(_points));
            if (isNew) _points.push_back({vertex.position, bending});
            _triangles[corner / 3][corner % 3] = entry->second;
            _points[entry->second].triangles.push_back(corner / 3);
        }
    }

    void AddPlanes() {
        for (int index = 0; index < Count(_triangles); ++index) {
            const Triangle& triangle = _triangles[index];
            const Vec3 normal = Math::Normalized(NormalOf(triangle));
            for (int i = 0; i < 3; ++i) {
                Point &point = _points[triangle[i]], &next = _points[triangle[(i + 1) % 3]];
                point.AddPlane(normal);
                // True for another triangle of the same colour on this edge. With none, the edge
                // is a rim or a border between colours.
                const auto continuesIt = [&](int other) {
                    return other != index && Contains(next.triangles, other) && ColorOf(other) == ColorOf(index);
                };
                if (std::ranges::any_of(point.triangles, continuesIt)) continue;
                // A plane upright on a border holds it in place.
                const Vec3 across = glm::cross(normal, next.position - point.position);
                // Both ends get it, so a point may slide along a straight border at no cost but
                // pays for leaving it.
                point.AddPlane(across);
                next.AddPlane(across);
            }
        }
    }

    // The first corner's colour stands for the whole triangle.
    Color ColorOf(int triangle) const { return _mesh.vertices[_mesh.indices[triangle * 3]].GetColor(); }

    bool WouldFold(int from, int to) const {
        return std::ranges::any_of(_points[from].triangles, [&](int index) {
            Triangle moved = _triangles[index];
            std::ranges::replace(moved, from, to);
            // Triangles that become flat just vanish. The others must not turn by 90 degrees or
            // more, or shrink to no area.
            return !IsFlat(moved) && glm::dot(NormalOf(moved), NormalOf(_triangles[index])) <= 0;
        });
    }

    void Collapse(int from, int to) {
        // Handing on the planes makes later collapses pay for the distance from the original
        // surface, so errors do not creep up pass by pass.
        _points[to].quadric += _points[from].quadric;
        _points[to].planeCount += _points[from].planeCount;
        for (const int index : _points[from].triangles) {
            std::ranges::replace(_triangles[index], from, to);
            if (!IsFlat(_triangles[index])) _points[to].triangles.push_back(index);
        }
    }

    const MeshData& _mesh;
    std::vector<Point> _points;
    /// In the mesh's order, as indices of points.
    std::vector<Triangle> _triangles;
};

} // namespace

Mesh Coarsened(const Mesh& mesh, float tolerance) {
    if (!mesh) return {};
    Coarsener coarsener(*mesh.Data());
    // Each pass that collapses something flattens at least one more triangle, and flat ones stay
    // flat, so this ends.
    while (coarsener.CollapseSome(tolerance)) {
    }
    return coarsener.Result();
}
