#pragma once

// Closed triangle meshes for the appliance set data: stacks of vertex rings
// joined by strips and closed by flat caps, so that a piece of V vertices
// always has 2V - 4 triangles. Deterministic: no random numbers.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SetData {

using Vec3 = std::array<float, 3>;
using Face = std::array<int32_t, 3>;

struct Mesh
{
    std::vector<Vec3> vertices;
    std::vector<Face> faces;

    void Append(const Mesh& other);
    double SignedVolume() const;
    // Reverses every triangle when the signed volume is positive: the corners
    // then run clockwise seen from outside.
    void WindInward();
};

// A ring of vertices, in order around the axis of the stack.
using Ring = std::vector<Vec3>;

// Joins the rings one after another and closes the first and the last by fans.
Mesh StackRings(const std::vector<Ring>& rings);

// Splits total vertices over rings in proportion to the weights, each ring at
// least three; the sum is exact.
std::vector<int> DistributeRingSizes(int total, const std::vector<double>& weights);

// A superellipsoid around centre with the half axes, exponent p (2: ellipsoid),
// its rings stacked along y, of exactly vertexCount vertices.
Mesh Superellipsoid(int vertexCount, const Vec3& centre, const Vec3& halfAxes, double p);

// A tube along y from y0 to y1 with an elliptic section (rx, rz) around
// (cx, cz), rounded ends cut flat at a fraction of the section, of exactly
// vertexCount vertices.
Mesh Tube(int vertexCount, double y0, double y1, double cx, double cz, double rx, double rz, double endFraction);

// Index of the vertex nearest to p, skipping the flagged ones (may be empty).
int NearestVertex(const Mesh& mesh, const Vec3& p, const std::vector<bool>& skip);

// The telling rows of a mesh: faces with fixed labels and corner order, and
// fixed positions of some labels. Relabels the mesh so that its first faces
// are the given ones and moves the labelled vertices onto their positions.
struct TellingRows
{
    std::vector<Face> faces;
    std::vector<std::pair<int, Vec3>> positions;
};
// False when no place of the mesh fits the pattern.
bool ApplyTellingRows(Mesh& mesh, const TellingRows& rows, std::string& error);

// Removes count triangles that share no corner, so that every vertex stays used.
void OpenHoles(Mesh& mesh, int count);
// Gives count vertices a second index at the same position, moving part of
// their triangles to it.
void RepeatPositions(Mesh& mesh, int count);

// Adds a two-sided triangle (both windings) across two neighbouring faces:
// two more triangles on the same vertices, no volume.
void AddTwoSidedTriangle(Mesh& mesh);

float Parse(const char* text);

} // namespace SetData
