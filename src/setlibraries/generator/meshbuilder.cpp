/*
 * Builds triangle meshes from stacked vertex rings and then reshapes them to wanted counts and
 * labels. Superellipsoid and Tube choose a ring count, let DistributeRingSizes split the vertices
 * exactly, and pass the rings to StackRings, which joins them and fixes the winding.
 * ApplyTellingRows then searches the finished mesh for a place where given faces fit and renumbers
 * it around them, so it relies on the consistent winding StackRings leaves. OpenHoles,
 * RepeatPositions and AddTwoSidedTriangle break the 2V - 4 relation between vertices and triangles
 * on purpose, by fewer faces, more vertices or more faces.
 */
#include "meshbuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace SetData {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The power is taken of the magnitude and the sign put back, because std::pow gives NaN for a
// negative base with a fractional exponent: (-0.25, 0.5) gives -0.5.
double SignedPower(double value, double exponent)
{
    const double magnitude = std::pow(std::fabs(value), exponent);
    return value < 0.0 ? -magnitude : magnitude;
}

void AddFace(Mesh& mesh, int a, int b, int c) { mesh.faces.push_back({a, b, c}); }

} // namespace

// strtof yields 0 for text that holds no number, so a mistyped constant passes without an error.
float Parse(const char* text) { return std::strtof(text, nullptr); }

void Mesh::Append(const Mesh& other)
{
    // Taken before the insert: it is the index the first appended vertex will get. No vertices are
    // merged, so the two pieces stay unconnected.
    const int offset = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const Face& f : other.faces) {
        faces.push_back({f[0] + offset, f[1] + offset, f[2] + offset});
    }
}

// Sums a . (b x c) over the faces, six times the signed volume of the tetrahedron each face forms
// with the origin. For a closed mesh the parts outside cancel, so the position of the mesh does
// not matter. The sum is positive when the corners run counterclockwise seen from outside.
double Mesh::SignedVolume() const
{
    double volume = 0.0;
    for (const Face& f : faces) {
        const Vec3& a = vertices[f[0]];
        const Vec3& b = vertices[f[1]];
        const Vec3& c = vertices[f[2]];
        const double cx = double(b[1]) * c[2] - double(b[2]) * c[1];
        const double cy = double(b[2]) * c[0] - double(b[0]) * c[2];
        const double cz = double(b[0]) * c[1] - double(b[1]) * c[0];
        volume += a[0] * cx + a[1] * cy + a[2] * cz;
    }
    return volume / 6.0;
}

// Flips the mesh as a whole, so the faces must already agree with one another; a mesh of zero
// volume is left as it is.
void Mesh::WindInward()
{
    if (SignedVolume() > 0.0) {
        for (Face& f : faces) {
            std::swap(f[1], f[2]);
        }
    }
}

// Needs at least one ring, and three vertices in the first and the last for their caps. The caps
// give size - 2 triangles and the strip between two rings gives a + b, which sums to 2V - 4. Rings
// of 3 and 4 vertices: 1 + 7 + 2 = 10 = 2 * 7 - 4.
Mesh StackRings(const std::vector<Ring>& rings)
{
    Mesh mesh;
    std::vector<int> start;
    for (const Ring& ring : rings) {
        start.push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.insert(mesh.vertices.end(), ring.begin(), ring.end());
    }
    const int first = static_cast<int>(rings.front().size());
    // This cap takes t + 1 before t, the reverse of the last cap, since the two ends face opposite
    // ways and must match the strip's edges.
    for (int t = 1; t + 1 < first; ++t) {
        AddFace(mesh, start[0], start[0] + t + 1, start[0] + t);
    }
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const int a = static_cast<int>(rings[r].size());
        const int b = static_cast<int>(rings[r + 1].size());
        const int sa = start[r];
        const int sb = start[r + 1];
        int i = 0;
        int j = 0;
        while (i < a || j < b) {
            // Steps along the ring whose next corner comes first as a fraction of the full turn,
            // which keeps the triangles from skewing; a tie goes to the second ring. With a = 4
            // and b = 3 the steps run A B A B A B A. Once one ring is used up, the other takes the
            // remaining steps.
            const bool advanceA = j == b || (i < a && double(i + 1) / a < double(j + 1) / b);
            if (advanceA) {
                // Here i is below a, but j may already equal b, so j % b returns to the ring's
                // first vertex; the other branch wraps i for the same reason.
                AddFace(mesh, sa + i, sa + (i + 1) % a, sb + j % b);
                ++i;
            } else {
                AddFace(mesh, sa + i % a, sb + (j + 1) % b, sb + j);
                ++j;
            }
        }
    }
    const int last = static_cast<int>(rings.back().size());
    const int sl = start.back();
    for (int t = 1; t + 1 < last; ++t) {
        AddFace(mesh, sl, sl + t, sl + t + 1);
    }
    // The strip's winding depends on the direction the rings were stacked in, and Tube may run
    // down y, so the result is settled here by volume.
    mesh.WindInward();
    return mesh;
}

// Needs total to be at least three per weight: the loop below takes vertices back only from rings
// above three and could not reach a smaller total. Example: total 10 with three equal weights
// gives 3, 3, 3, and the one left over goes to the middle: 3, 4, 3.
std::vector<int> DistributeRingSizes(int total, const std::vector<double>& weights)
{
    double sum = 0.0;
    for (double w : weights) {
        sum += w;
    }
    std::vector<int> sizes;
    int used = 0;
    for (double w : weights) {
        const int n = std::max(3, static_cast<int>(std::floor(w / sum * total)));
        sizes.push_back(n);
        used += n;
    }
    // Hand out or take back the rest from the middle rings outward.
    const int count = static_cast<int>(sizes.size());
    int k = 0;
    while (used != total) {
        // Swings around the middle: for five rings the order is 2, 3, 1, 4, 0. In C++ the
        // remainder of a negative number is not positive, so count is added before the last % to
        // keep the index in range.
        const int index = (count / 2 + ((k % 2) != 0 ? (k + 1) / 2 : -(k / 2)) % count + count) % count;
        ++k;
        if (used < total) {
            ++sizes[index];
            ++used;
        } else if (sizes[index] > 3) {
            --sizes[index];
            --used;
        }
    }
    return sizes;
}

Mesh Superellipsoid(int vertexCount, const Vec3& centre, const Vec3& halfAxes, double p)
{
    // The ring count grows with the square root of the vertices, so rings and vertices per ring
    // grow together: 257 vertices give sqrt(154.2) = 12.4, thus 12 rings.
    const int ringCount = std::max(3, static_cast<int>(std::lround(std::sqrt(vertexCount * 0.6))));
    std::vector<double> weights;
    for (int i = 0; i < ringCount; ++i) {
        // The half step keeps the first and last ring off the poles, where the radius would be
        // zero and the vertices of a ring would coincide.
        const double phi = kPi * (i + 0.5) / ringCount;
        // The weight is the ring's relative radius, so wide rings get more vertices; the small
        // addend keeps the narrow end rings from weighing almost nothing. The ring loop below must
        // use the same phi.
        weights.push_back(std::pow(std::sin(phi), 2.0 / p) + 0.02);
    }
    const std::vector<int> sizes = DistributeRingSizes(vertexCount, weights);
    std::vector<Ring> rings;
    for (int i = 0; i < ringCount; ++i) {
        const double phi = kPi * (i + 0.5) / ringCount;
        // The exponent 2 / p is 1 for p = 2, a plain ellipsoid; a larger p pushes the shape
        // towards a box. The minus sign makes the rings climb from low y to high y.
        const double y = -SignedPower(std::cos(phi), 2.0 / p);
        const double r = std::pow(std::sin(phi), 2.0 / p);
        Ring ring;
        for (int j = 0; j < sizes[i]; ++j) {
            // Odd rings are turned by a quarter step so that corners of neighbouring rings do not
            // line up.
            const double theta = 2.0 * kPi * (j + 0.25 * (i % 2)) / sizes[i];
            const double x = r * SignedPower(std::cos(theta), 2.0 / p);
            const double z = r * SignedPower(std::sin(theta), 2.0 / p);
            ring.push_back({static_cast<float>(centre[0] + halfAxes[0] * x),
                            static_cast<float>(centre[1] + halfAxes[1] * y),
                            static_cast<float>(centre[2] + halfAxes[2] * z)});
        }
        rings.push_back(ring);
    }
    return StackRings(rings);
}

Mesh Tube(int vertexCount, double y0, double y1, double cx, double cz, double rx, double rz, double endFraction)
{
    // y1 may lie below y0; the length is used without its sign and the rings simply run downward.
    const double length = std::fabs(y1 - y0);
    const double circumference = kPi * (rx + rz);
    const int ringCount =
        std::max(3, static_cast<int>(std::lround(std::sqrt(vertexCount * length / circumference))));
    const std::vector<double> weights(ringCount, 1.0);
    const std::vector<int> sizes = DistributeRingSizes(vertexCount, weights);
    std::vector<Ring> rings;
    for (int i = 0; i < ringCount; ++i) {
        const double u = double(i) / (ringCount - 1);
        // t is 1 at both ends and 0 halfway. The sixth power holds the section nearly full until
        // close to the ends: with endFraction 0.3, t = 0.9 still gives about 0.92, and t = 1 gives
        // 0.3, where the flat cap sits.
        const double t = std::fabs(2.0 * u - 1.0);
        const double profile = endFraction + (1.0 - endFraction) * std::pow(1.0 - std::pow(t, 6.0), 1.0 / 6.0);
        const double y = y0 + (y1 - y0) * u;
        Ring ring;
        for (int j = 0; j < sizes[i]; ++j) {
            const double theta = 2.0 * kPi * (j + 0.5 * (i % 2)) / sizes[i];
            ring.push_back({static_cast<float>(cx + rx * profile * std::cos(theta)), static_cast<float>(y),
                            static_cast<float>(cz + rz * profile * std::sin(theta))});
        }
        rings.push_back(ring);
    }
    return StackRings(rings);
}

// Compares squared distances, which gives the same order without a root. Equal distances keep the
// lower index, so results are repeatable. Returns -1 when no vertex is left; a skip list that is
// not empty must cover all vertices.
int NearestVertex(const Mesh& mesh, const Vec3& p, const std::vector<bool>& skip)
{
    int best = -1;
    double bestDistance = 0.0;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (!skip.empty() && skip[i]) {
            continue;
        }
        const Vec3& v = mesh.vertices[i];
        const double d = (double(v[0]) - p[0]) * (double(v[0]) - p[0]) + (double(v[1]) - p[1]) * (double(v[1]) - p[1])
            + (double(v[2]) - p[2]) * (double(v[2]) - p[2]);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

namespace {

// Backtracking search that lays the pattern's faces onto faces of the mesh. Labels and vertices
// are kept one to one by labelToVertex and usedVertices, and a mesh face serves one pattern face
// at most. It holds references, so mesh and pattern must outlive it.
struct PatternSearch
{
    const Mesh& mesh;
    const std::vector<Face>& pattern;
    std::vector<std::vector<int>> facesOfVertex;
    std::map<int, int> labelToVertex;
    std::set<int> usedVertices;
    std::vector<int> faceOfPattern;
    std::set<int> usedFaces;

    PatternSearch(const Mesh& m, const std::vector<Face>& p) : mesh(m), pattern(p)
    {
        facesOfVertex.resize(mesh.vertices.size());
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            for (int c = 0; c < 3; ++c) {
                facesOfVertex[mesh.faces[f][c]].push_back(static_cast<int>(f));
            }
        }
        faceOfPattern.assign(pattern.size(), -1);
    }

    // Ties a label to a vertex, or confirms a tie that exists. Only new ties are added to bound,
    // so that Unbind takes back what this attempt made and leaves those of earlier faces, even
    // when a later corner fails.
    bool Bind(int label, int vertex, std::vector<int>& bound)
    {
        auto found = labelToVertex.find(label);
        if (found != labelToVertex.end()) {
            return found->second == vertex;
        }
        if (usedVertices.count(vertex) != 0) {
            return false;
        }
        labelToVertex[label] = vertex;
        usedVertices.insert(vertex);
        bound.push_back(label);
        return true;
    }

    void Unbind(const std::vector<int>& bound)
    {
        for (int label : bound) {
            // The vertex is looked up through the label, so this must come before the label is
            // erased.
            usedVertices.erase(labelToVertex[label]);
            labelToVertex.erase(label);
        }
    }

    // Places pattern[index] and calls itself for the rest. A face is looked for only around a
    // corner that is already bound, so the caller must bind a label of the first face, and each
    // later face must share a label with an earlier one.
    bool Solve(std::size_t index)
    {
        if (index == pattern.size()) {
            return true;
        }
        const Face& p = pattern[index];
        int known = -1;
        for (int c = 0; c < 3; ++c) {
            if (labelToVertex.count(p[c]) != 0) {
                known = labelToVertex[p[c]];
                break;
            }
        }
        if (known < 0) {
            return false;
        }
        for (int f : facesOfVertex[known]) {
            if (usedFaces.count(f) != 0) {
                continue;
            }
            const Face& g = mesh.faces[f];
            // Tries the three rotations but no reflection, so a match keeps the winding of the
            // mesh face.
            for (int rotation = 0; rotation < 3; ++rotation) {
                std::vector<int> bound;
                bool ok = true;
                for (int c = 0; c < 3 && ok; ++c) {
                    ok = Bind(p[c], g[(c + rotation) % 3], bound);
                }
                if (ok) {
                    usedFaces.insert(f);
                    // Not reset when the search turns back: a later try overwrites it, and the
                    // values are read only after Solve returned true.
                    faceOfPattern[index] = f;
                    if (Solve(index + 1)) {
                        return true;
                    }
                    usedFaces.erase(f);
                }
                Unbind(bound);
            }
        }
        return false;
    }
};

} // namespace

// Works in three steps: find a mesh vertex for each label, turn that into a full renumbering, then
// rebuild both lists. The mesh is assigned at the very end, so a false return leaves it unchanged.
bool ApplyTellingRows(Mesh& mesh, const TellingRows& rows, std::string& error)
{
    std::map<int, Vec3> positions(rows.positions.begin(), rows.positions.end());
    std::map<int, int> labelToVertex;
    std::vector<int> faceOfPattern(rows.faces.size(), -1);
    std::set<int> usedVertices;

    // Faces in groups that share labels; each group is placed from an anchor.
    std::vector<bool> placed(rows.faces.size(), false);
    for (std::size_t first = 0; first < rows.faces.size(); ++first) {
        if (placed[first]) {
            continue;
        }
        std::vector<std::size_t> group{first};
        std::set<int> labels(rows.faces[first].begin(), rows.faces[first].end());
        placed[first] = true;
        // Repeats until a pass adds nothing, as a face may connect only through one added later.
        // {299, 3, 1}, {0, 1, 3}, {297, 299, 1} form one group; {0, 28, 17}, {177, 1, 19}, {2, 3,
        // 4} form three. The order of joining also gives Solve its shared label.
        for (bool grown = true; grown;) {
            grown = false;
            for (std::size_t f = 0; f < rows.faces.size(); ++f) {
                if (placed[f]) {
                    continue;
                }
                const Face& p = rows.faces[f];
                if (labels.count(p[0]) || labels.count(p[1]) || labels.count(p[2])) {
                    group.push_back(f);
                    labels.insert(p.begin(), p.end());
                    placed[f] = true;
                    grown = true;
                }
            }
        }
        std::vector<Face> pattern;
        for (std::size_t f : group) {
            pattern.push_back(rows.faces[f]);
        }
        // The anchor: a label with a position (nearest vertices first), else
        // the label of the first corner tried on every vertex.
        int anchor = pattern[0][0];
        for (const Face& p : pattern) {
            for (int label : p) {
                if (positions.count(label) != 0 && positions.count(anchor) == 0) {
                    anchor = label;
                }
            }
        }
        std::vector<int> candidates;
        if (positions.count(anchor) != 0) {
            std::vector<bool> skip(mesh.vertices.size(), false);
            for (int v : usedVertices) {
                skip[v] = true;
            }
            // Marking each find as skipped makes the next call return the next nearest, so
            // candidates come by rising distance, 40 at most.
            for (int k = 0; k < 40; ++k) {
                const int v = NearestVertex(mesh, positions[anchor], skip);
                if (v < 0) {
                    break;
                }
                candidates.push_back(v);
                skip[v] = true;
            }
        } else {
            for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
                if (usedVertices.count(static_cast<int>(v)) == 0) {
                    candidates.push_back(static_cast<int>(v));
                }
            }
        }
        bool solved = false;
        for (int candidate : candidates) {
            PatternSearch search(mesh, pattern);
            // A fresh search per candidate starts with what earlier groups took, so that groups
            // cannot overlap on a vertex or a face.
            search.usedVertices = usedVertices;
            for (int f : faceOfPattern) {
                if (f >= 0) {
                    search.usedFaces.insert(f);
                }
            }
            std::vector<int> bound;
            if (!search.Bind(anchor, candidate, bound)) {
                continue;
            }
            if (search.Solve(0)) {
                for (const auto& lv : search.labelToVertex) {
                    labelToVertex[lv.first] = lv.second;
                    usedVertices.insert(lv.second);
                }
                for (std::size_t k = 0; k < group.size(); ++k) {
                    faceOfPattern[group[k]] = search.faceOfPattern[k];
                }
                solved = true;
                break;
            }
        }
        if (!solved) {
            error = "no place for the telling faces";
            return false;
        }
    }
    // Labels with a position but in no face: the nearest free vertex.
    for (const auto& lp : positions) {
        // Runs after the groups so that a loose label cannot take a vertex a face pattern needs;
        // skip is rebuilt because each round uses up one more vertex.
        if (labelToVertex.count(lp.first) == 0) {
            std::vector<bool> skip(mesh.vertices.size(), false);
            for (int v : usedVertices) {
                skip[v] = true;
            }
            const int v = NearestVertex(mesh, lp.second, skip);
            labelToVertex[lp.first] = v;
            usedVertices.insert(v);
        }
    }
    const int count = static_cast<int>(mesh.vertices.size());
    std::vector<int> newIndex(count, -1);
    std::vector<bool> labelTaken(count, false);
    for (const auto& lv : labelToVertex) {
        // A label becomes an index into the vertex list, so it must lie in 0 to count - 1.
        if (lv.first < 0 || lv.first >= count) {
            error = "telling label beyond the vertex count";
            return false;
        }
        newIndex[lv.second] = lv.first;
        labelTaken[lv.first] = true;
    }
    // The vertices without a label take the free numbers in rising order, which makes newIndex a
    // permutation. With five vertices, label 0 on vertex 3 and label 2 on vertex 1, vertices 0, 2
    // and 4 get 1, 3 and 4.
    int nextLabel = 0;
    for (int v = 0; v < count; ++v) {
        if (newIndex[v] >= 0) {
            continue;
        }
        while (labelTaken[nextLabel]) {
            ++nextLabel;
        }
        newIndex[v] = nextLabel;
        labelTaken[nextLabel] = true;
    }
    std::vector<Vec3> vertices(count);
    for (int v = 0; v < count; ++v) {
        vertices[newIndex[v]] = mesh.vertices[v];
    }
    // Written after the copy so that the exact given values win over the positions of the vertices
    // found.
    for (const auto& lp : positions) {
        vertices[lp.first] = lp.second;
    }
    // The given rows stand in for the matched faces, with their own corner order, and the others
    // follow; the face count stays the same.
    std::vector<Face> faces = rows.faces;
    std::vector<bool> taken(mesh.faces.size(), false);
    for (int f : faceOfPattern) {
        taken[f] = true;
    }
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        if (!taken[f]) {
            const Face& g = mesh.faces[f];
            faces.push_back({newIndex[g[0]], newIndex[g[1]], newIndex[g[2]]});
        }
    }
    mesh.vertices = vertices;
    mesh.faces = faces;
    return true;
}

// No vertex loses more than one triangle, because a removed face marks its corners. May remove
// fewer than count when no face fits any more, so the caller has to check the result.
void OpenHoles(Mesh& mesh, int count)
{
    std::vector<bool> touched(mesh.vertices.size(), false);
    std::vector<bool> removed(mesh.faces.size(), false);
    int done = 0;
    // For 820 faces and 36 holes the stride is 820 / 37 = 22, and the first pass looks at faces
    // 11, 33, 55 and so on; the second pass fills up what was skipped.
    const std::size_t stride = std::max<std::size_t>(1, mesh.faces.size() / (count + 1));
    // Spread over the mesh first, then any face that still fits.
    for (int pass = 0; pass < 2 && done < count; ++pass) {
        const std::size_t step = pass == 0 ? stride : 1;
        for (std::size_t f = pass == 0 ? stride / 2 : 0; f < mesh.faces.size() && done < count; f += step) {
            const Face& g = mesh.faces[f];
            if (removed[f] || touched[g[0]] || touched[g[1]] || touched[g[2]]) {
                continue;
            }
            removed[f] = true;
            for (int c : g) {
                touched[c] = true;
            }
            ++done;
        }
    }
    std::vector<Face> faces;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        if (!removed[f]) {
            faces.push_back(mesh.faces[f]);
        }
    }
    mesh.faces = faces;
}

void RepeatPositions(Mesh& mesh, int count)
{
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    for (int k = 0; k < count; ++k) {
        // Uses the vertex count from before the loop, so a copy is not copied again: 257 vertices
        // and three repeats pick 64, 128 and 192.
        const int v = (k + 1) * vertexCount / (count + 1);
        const int copy = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back(mesh.vertices[v]);
        bool moved = false;
        for (Face& f : mesh.faces) {
            for (int& c : f) {
                if (c == v) {
                    // moved acts as a toggle: the first use of v stays, the second goes to the
                    // copy, the third stays, and so on. Both indices stay in use if v had two or
                    // more uses, and the face count does not change.
                    if (moved) {
                        c = copy;
                        moved = false;
                    } else {
                        moved = true;
                    }
                }
            }
        }
    }
}

void AddTwoSidedTriangle(Mesh& mesh)
{
    // Held as a copy, since push_back below may move the face storage.
    const Face first = mesh.faces[mesh.faces.size() / 2];
    // The face across the edge first[0] -> first[1] holds it as first[1] -> first[0].
    for (const Face& g : mesh.faces) {
        for (int c = 0; c < 3; ++c) {
            // Neighbours with the same winding run along their shared edge in opposite directions,
            // hence the swapped corners. Without such a neighbour nothing is added.
            if (g[c] == first[1] && g[(c + 1) % 3] == first[0]) {
                const int d = g[(c + 2) % 3];
                mesh.faces.push_back({first[0], first[2], d});
                mesh.faces.push_back({first[0], d, first[2]});
                // Must leave at once: push_back may have invalidated g and the loop's iterators.
                return;
            }
        }
    }
}

} // namespace SetData
