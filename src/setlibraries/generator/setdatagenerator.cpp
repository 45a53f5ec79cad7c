// Writes the constant tables of the appliance set libraries: the motion sets
// of Lindor and Carvex and the bracket teeth of Pembra, as little-endian
// blobs that the libraries carry as read-only data.
//
//   mirova_setdata_generator <output folder>
//
// Blob layout: a magic word, the number of entries, per entry (count, byte
// offset) pairs of its tables, then the tables (floats and 32-bit integers).

#include "meshbuilder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace SetData;

namespace {

constexpr uint32_t kMotionMagic = 0x3144534Du;  // "MSD1"
constexpr uint32_t kBracketMagic = 0x3144534Bu; // "KSD1"

// count is the number of elements, not bytes; both table kinds use 12 bytes per element.
struct Table
{
    uint32_t count = 0;
    std::vector<uint8_t> bytes;
};

Table VertexTable(const std::vector<Vec3>& v)
{
    Table t;
    t.count = static_cast<uint32_t>(v.size());
    // Three 32-bit values per vertex. memcpy keeps the byte order of the host, unlike Put32, so
    // the little-endian blob needs a little-endian host.
    t.bytes.resize(v.size() * 12);
    // The data pointer of an empty vector may be null, which memcpy does not accept even for zero
    // bytes.
    if (!v.empty()) {
        std::memcpy(t.bytes.data(), v.data(), t.bytes.size());
    }
    return t;
}

Table FaceTable(const std::vector<Face>& f)
{
    Table t;
    t.count = static_cast<uint32_t>(f.size());
    t.bytes.resize(f.size() * 12);
    if (!f.empty()) {
        std::memcpy(t.bytes.data(), f.data(), t.bytes.size());
    }
    return t;
}

// Writes the lowest byte first whatever the host. The four bytes must already exist in out.
void Put32(std::vector<uint8_t>& out, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Builds the whole blob in memory, directory first. All entries must have as many tables as the
// first one, since perEntry fixes the directory's width. With 32 entries of 5 tables the directory
// ends at 8 + 32 * 5 * 8 = 1288, where the first table begins.
bool WriteBlob(const std::string& path, uint32_t magic, const std::vector<std::vector<Table>>& entries)
{
    const std::size_t perEntry = entries.empty() ? 0 : entries[0].size();
    std::vector<uint8_t> out(8 + entries.size() * perEntry * 8, 0);
    Put32(out, 0, magic);
    Put32(out, 4, static_cast<uint32_t>(entries.size()));
    for (std::size_t e = 0; e < entries.size(); ++e) {
        for (std::size_t t = 0; t < perEntry; ++t) {
            const Table& table = entries[e][t];
            // Position of the (count, offset) pair: with five tables, entry 1, table 2 is at 8 + 7
            // * 8 = 64.
            const std::size_t at = 8 + (e * perEntry + t) * 8;
            Put32(out, at, table.count);
            // out.size() is where the table is about to go, so the offset must be stored before
            // the insert. An empty table gets offset 0.
            Put32(out, at + 4, table.count == 0 ? 0u : static_cast<uint32_t>(out.size()));
            out.insert(out.end(), table.bytes.begin(), table.bytes.end());
        }
    }
    // Written under another name and renamed when complete, so that a broken run does not leave
    // half a blob under the final name.
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", temporary.c_str());
        return false;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // The order matters: fclose runs in either case and reports data that could not be flushed,
    // and the rename is reached only when both writing and closing succeeded.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Ends the whole program on failure. The callers run while a blob's entries are still being built,
// so that blob is not written, though blobs finished earlier stay.
void Check(bool condition, const char* what, int entry)
{
    if (!condition) {
        std::fprintf(stderr, "set data: %s (entry %d)\n", what, entry);
        std::exit(1);
    }
}

// Ties the hand-written rows to what the mesh builders really made; a change in either that shifts
// a count stops the run here.
void CheckCounts(const Mesh& mesh, int vertices, int faces, int entry)
{
    Check(static_cast<int>(mesh.vertices.size()) == vertices, "vertex count", entry);
    Check(static_cast<int>(mesh.faces.size()) == faces, "face count", entry);
}

Vec3 V(const char* x, const char* y, const char* z) { return {Parse(x), Parse(y), Parse(z)}; }

Vec3 MirrorY(const Vec3& v) { return {v[0], -v[1], v[2]}; }

// A point on the outer (+x) side of a tube section at the given y.
Vec3 TubeSide(double cx, double rx, double y, double z) { return {float(cx + rx * 0.999), float(y), float(z)}; }

// The right side of a Lindor model set: positions mirrored in y, listed in
// the order of the permutation, triangles rewound.
Mesh Mirror(const Mesh& left, const std::vector<int>& order)
{
    // order[i] is the new index of left vertex i. It must be a permutation of all indices, or
    // slots of right would stay zero.
    Mesh right;
    right.vertices.resize(left.vertices.size());
    for (std::size_t i = 0; i < left.vertices.size(); ++i) {
        right.vertices[order[i]] = MirrorY(left.vertices[i]);
    }
    for (const Face& f : left.faces) {
        // A mirror image turns the winding round, so two corners are swapped to keep the triangles
        // facing as on the left side.
        right.faces.push_back({order[f[0]], order[f[2]], order[f[1]]});
    }
    return right;
}

// Critical points spread along an arm on its outer side, from |y| = near to
// |y| = far (sign by side); the given points first.
std::vector<Vec3> ArmCriticalPoints(int count, double near, double far, double sign, double cx, double rx,
                                    const std::vector<Vec3>& given)
{
    // count includes the given points, so only the rest is computed.
    std::vector<Vec3> points = given;
    const int rest = count - static_cast<int>(given.size());
    // Continues one unit beyond the last given point. In the first Lindor row the last given |y|
    // is 4.046, so the 17 remaining of 20 points run from 5.046 to 12.1.
    const double from = given.empty() ? near : std::fabs(given.back()[1]) + 1.0;
    for (int k = 0; k < rest; ++k) {
        // A single remaining point goes to the far end; this also avoids dividing by zero.
        const double t = rest == 1 ? 1.0 : double(k) / (rest - 1);
        const double y = given.empty() && k == 0 ? near : from + (far - from) * t;
        // z cycles through -0.08, -0.07 and -0.06, so the points do not lie on one straight line.
        points.push_back(TubeSide(cx, rx, sign * y, -0.08 + 0.01 * (k % 3)));
    }
    return points;
}

// Head critical points: vertices of the head on its largest-x side.
std::vector<Vec3> HeadCriticalPoints(const Mesh& head, int count, int mainVertices, double xMin, double xMax,
                                     double ySign)
{
    // Wanted places as fractions of 3.0 in y and 1.8 in z; the first with ySign -1 aims at y =
    // -0.9, z = -1.44. There are seven, so count may not exceed 7.
    static const double targets[7][2] = {{0.3, -0.8}, {0.8, 0.1}, {0.2, 0.85}, {-0.55, 0.5}, {-0.5, -0.45},
                                         {0.0, 0.0},  {-0.2, 0.3}};
    std::vector<Vec3> points;
    std::vector<bool> skip(head.vertices.size(), false);
    // Pieces appended after the main one are ruled out, so the points stay on the main piece.
    for (std::size_t i = mainVertices; i < head.vertices.size(); ++i) {
        skip[i] = true;
    }
    // The x range must leave at least count vertices, since the index found below is used
    // directly.
    for (std::size_t i = 0; i < head.vertices.size(); ++i) {
        if (head.vertices[i][0] < xMin || head.vertices[i][0] > xMax) {
            skip[i] = true;
        }
    }
    for (int k = 0; k < count; ++k) {
        const Vec3 target{float(xMax), float(ySign * targets[k][0] * 3.0), float(targets[k][1] * 1.8)};
        const int v = NearestVertex(head, target, skip);
        points.push_back(head.vertices[v]);
        // Keeps two targets from choosing the same vertex.
        skip[v] = true;
    }
    return points;
}

// Moves the nearest vertex of the main piece onto each point.
void SeatPoints(Mesh& mesh, const std::vector<Vec3>& points, int mainVertices, int keepLabels)
{
    // Two ranges are shut out: the first keepLabels vertices, whose positions the telling rows
    // have fixed, and all that lies beyond the main piece.
    std::vector<bool> skip(mesh.vertices.size(), false);
    for (int i = 0; i < keepLabels; ++i) {
        skip[i] = true;
    }
    for (std::size_t i = mainVertices; i < mesh.vertices.size(); ++i) {
        skip[i] = true;
    }
    for (const Vec3& p : points) {
        const int v = NearestVertex(mesh, p, skip);
        mesh.vertices[v] = p;
        // A seated vertex is not free for the next point, which would otherwise drag it away.
        skip[v] = true;
    }
}

// The order of the six tables is part of the blob format: vertices, faces and points of the head,
// then the same for the arm.
std::vector<Table> MotionEntry(const Mesh& head, const std::vector<Vec3>& headPoints, const Mesh& arm,
                               const std::vector<Vec3>& armPoints)
{
    return {VertexTable(head.vertices), FaceTable(head.faces), VertexTable(headPoints),
            VertexTable(arm.vertices),  FaceTable(arm.faces),  VertexTable(armPoints)};
}

// Index 0 of the point counts belongs to the left side, index 1 to the right. The mesh counts hold
// for both, since the right meshes are mirrored from the left.
struct LindorRow
{
    int length;
    int headVertices;
    int headFaces;
    int armVertices;
    int armFaces;
    int headPoints[2];
    int armPoints[2];
};

// A closed piece has 2V - 4 triangles, so these counts also settle how many pieces a mesh has;
// changing one number alone makes CheckCounts fail.
const LindorRow kLindor[] = {
    {12, 5361, 10718, 9569, 19134, {5, 5}, {20, 17}},  {13, 5361, 10718, 9675, 19346, {5, 6}, {17, 17}},
    {14, 5361, 10718, 9920, 19836, {5, 5}, {18, 18}},  {15, 5361, 10718, 10210, 20416, {5, 5}, {18, 18}},
    {16, 5361, 10718, 10610, 21216, {5, 5}, {19, 18}}, {17, 5373, 10738, 11272, 22540, {5, 5}, {19, 18}},
    {18, 5373, 10738, 10679, 21354, {5, 5}, {20, 19}}, {19, 5373, 10738, 10664, 21324, {5, 5}, {20, 19}},
    {20, 5373, 10738, 11021, 22038, {5, 5}, {21, 21}}, {21, 5373, 10738, 10604, 21204, {5, 5}, {20, 21}},
    {22, 5373, 10738, 10902, 21800, {5, 7}, {21, 20}}, {23, 5373, 10738, 11533, 23062, {5, 5}, {21, 21}},
    {24, 5373, 10738, 11182, 22360, {5, 5}, {22, 21}}, {25, 5373, 10738, 11535, 23066, {5, 5}, {22, 24}},
    {26, 5373, 10738, 11250, 22496, {5, 5}, {22, 22}}, {27, 5361, 10718, 8886, 17768, {5, 5}, {22, 22}},
    {28, 5373, 10738, 11301, 22598, {5, 5}, {23, 21}}, {29, 5373, 10738, 12060, 24116, {5, 5}, {23, 23}},
    {30, 5373, 10738, 12195, 24386, {5, 5}, {23, 23}}, {31, 5417, 10822, 12298, 24592, {5, 5}, {23, 25}},
    {32, 5373, 10738, 12313, 24622, {5, 5}, {25, 24}}, {33, 5373, 10738, 12505, 25006, {5, 5}, {25, 24}},
    {34, 5373, 10738, 13070, 26136, {5, 5}, {24, 25}},
};

constexpr int kLindorMainHead = 5361;
constexpr double kLindorArmX = 0.05;
constexpr double kLindorArmRx = 1.53;

// Lindor's left head of one length: the main piece with the telling rows, a
// small second piece and, at 31 mm, a third one at the far end of the arm.
Mesh LindorHead(const LindorRow& row, std::vector<Vec3>& points)
{
    // Built first and alone, so that its vertices keep indices 0 to 5360 when further pieces are
    // appended.
    Mesh head = Superellipsoid(kLindorMainHead, {0.355f, 0.0f, 0.0f}, {2.33f, 3.78f, 2.04f}, 4.0);
    TellingRows rows;
    rows.faces = {{4, 0, 1}, {4154, 1, 0}, {2, 1, 3}};
    rows.positions = {{0, V("1.288785", "0.186793", "2.017721")},
                      {1, V("1.279132", "0.278140", "2.021684")},
                      {2, V("1.671485", "0.459160", "2.024308")}};
    std::string error;
    Check(ApplyTellingRows(head, rows, error), "Lindor head telling rows", row.length);
    points = {V("1.885547", "1.119334", "-1.675999"), V("1.246596", "3.107571", "0.213258"),
              V("1.752750", "0.756612", "1.836360"), V("2.617175", "-2.004671", "1.043738"),
              V("2.602078", "-1.982216", "-0.953567")};
    // Has to follow ApplyTellingRows, which hands out the labels: the 5 protects labels 0 to 4 of
    // its faces.
    SeatPoints(head, points, kLindorMainHead, 5);
    // 2V - F is 4 per closed piece: 5361 and 10718 give 1, 5373 and 10738 give 2, 5417 and 10822
    // give 3. The pieces of 12 and 44 vertices add 20 and 84 triangles, which makes up the
    // differences.
    const int pieces = (2 * row.headVertices - row.headFaces) / 4;
    if (pieces >= 2) {
        head.Append(Superellipsoid(12, {-1.2f, 0.4f, -0.3f}, {0.18f, 0.3f, 0.18f}, 2.0));
    }
    if (pieces >= 3) {
        head.Append(Tube(44, -28.83, -32.01, 6.11, 0.0, 0.025, 0.3, 0.4));
    }
    return head;
}

Mesh LindorArm(const LindorRow& row)
{
    // The tube reaches beyond the nominal length, by 0.8 at 12 and 0.8 + 0.55 = 1.35 at 34. Lindor
    // repeats this formula to place points on the tube, so the two must change together.
    const double far = row.length + 0.8 + 0.025 * (row.length - 12);
    Mesh arm = Tube(row.armVertices, 1.0, -far, kLindorArmX, 0.0, kLindorArmRx, 1.9, 0.3);
    TellingRows rows;
    // The three faces hang together through labels 1, 3 and 299. Label 2 is in none of them and is
    // put on the nearest free vertex.
    rows.faces = {{299, 3, 1}, {0, 1, 3}, {297, 299, 1}};
    rows.positions = {{0, V("1.485089", "-4.483074", "-0.642028")},
                      {1, V("1.508375", "-4.576932", "-0.642028")},
                      {2, V("1.491601", "-4.581102", "-0.641392")}};
    std::string error;
    Check(ApplyTellingRows(arm, rows, error), "Lindor arm telling rows", row.length);
    return arm;
}

// The identity with 4 and 147 exchanged, so count must be above 147. Both lie in the main piece,
// which therefore still fills the first indices after mirroring.
std::vector<int> HeadOrder(int count)
{
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) {
        order[i] = i;
    }
    std::swap(order[4], order[147]);
    return order;
}

// Vertex 0 becomes the last one and the reverse; applying the order twice gives the first
// numbering again.
std::vector<int> ReversedOrder(int count)
{
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) {
        order[i] = count - 1 - i;
    }
    return order;
}

// Builds the left meshes for each length and derives the right ones by mirroring. Entries 0 to 22
// are the left sides and 23 to 45 the right ones in the same order of length, so a right entry
// lies 23 after its left one.
std::vector<std::vector<Table>> Lindor()
{
    // Must equal the number of rows in kLindor, which the loop indexes with k.
    const int sets = 23;
    std::vector<std::vector<Table>> entries(2 * sets);
    for (int k = 0; k < sets; ++k) {
        const LindorRow& row = kLindor[k];
        std::vector<Vec3> headPoints;
        const Mesh head = LindorHead(row, headPoints);
        CheckCounts(head, row.headVertices, row.headFaces, k);
        const Mesh arm = LindorArm(row);
        CheckCounts(arm, row.armVertices, row.armFaces, k);

        const double far = row.length + 0.8 + 0.025 * (row.length - 12);
        const double nearest = 1.5 + 0.05 * (k % 10);
        // Adds 0, a quarter or half of the overhang, by k % 3. For length 14, k = 2 and far =
        // 14.85, so the last point is at 14 + 0.1 + 0.425 = 14.525, still short of the tube's end.
        const double farthest = row.length + 0.1 + 0.5 * (far - row.length) * (k % 3) / 2.0;
        std::vector<Vec3> tellingArm;
        // The first row alone has given arm points; the others are spread from nearest on.
        if (k == 0) {
            tellingArm = {V("1.332890", "-1.817261", "-0.062629"), V("1.541566", "-2.908941", "-0.094973"),
                          V("1.776846", "-4.046278", "-0.091638")};
        }
        const std::vector<Vec3> armLeft =
            ArmCriticalPoints(row.armPoints[0], nearest, farthest, -1.0, kLindorArmX, kLindorArmRx, tellingArm);
        // Takes as many of the head's points as the row asks for, so the count may not exceed the
        // five LindorHead supplies.
        const std::vector<Vec3> headLeft(headPoints.begin(), headPoints.begin() + row.headPoints[0]);
        entries[k] = MotionEntry(head, headLeft, arm, armLeft);

        const Mesh headRight = Mirror(head, HeadOrder(row.headVertices));
        const Mesh armRight = Mirror(arm, ReversedOrder(row.armVertices));
        std::vector<Vec3> headPointsRight;
        for (const Vec3& p : headLeft) {
            // Mirroring the points as well keeps them exactly on vertices of the mirrored head.
            headPointsRight.push_back(MirrorY(p));
        }
        if (row.headPoints[1] > row.headPoints[0]) {
            // All seven targets are computed although one or two are used, so that index i
            // matches: length 13 takes extra[5], length 22 takes extra[5] and extra[6].
            const std::vector<Vec3> extra = HeadCriticalPoints(headRight, 7, kLindorMainHead, 1.3, 2.6, -1.0);
            for (int i = row.headPoints[0]; i < row.headPoints[1]; ++i) {
                headPointsRight.push_back(extra[i]);
            }
        }
        // Computed afresh rather than mirrored, because the right side may have another number of
        // points; the shifts of 0.1 and 0.05 set it apart from the left.
        const std::vector<Vec3> armRightPoints = ArmCriticalPoints(
            row.armPoints[1], nearest + 0.1, farthest + 0.05, 1.0, kLindorArmX, kLindorArmRx, {});
        entries[sets + k] = MotionEntry(headRight, headPointsRight, armRight, armRightPoints);
    }
    return entries;
}

// One row per side, unlike LindorRow: the two sides differ in their counts and are built
// separately, not mirrored.
struct CarvexRow
{
    int length;
    bool right;
    int headVertices;
    int headFaces;
    int armVertices;
    int armFaces;
    int headPoints;
    int armPoints;
};

// Left and right of one length must stay next to each other, left first, because Carvex gets the
// number of the length from m / 2.
const CarvexRow kCarvex[] = {
    {16, false, 6860, 13716, 18600, 37196, 5, 23}, {16, true, 6902, 13800, 18647, 37290, 5, 25},
    {18, false, 6860, 13716, 18461, 36918, 5, 18}, {18, true, 6902, 13800, 18524, 37044, 5, 19},
    {20, false, 6860, 13716, 16939, 33874, 5, 17}, {20, true, 6902, 13800, 16973, 33942, 5, 21},
    {23, false, 6860, 13716, 19180, 38356, 5, 19}, {23, true, 6902, 13800, 19202, 38400, 5, 20},
    {25, false, 6864, 13724, 19514, 39024, 5, 27}, {25, true, 6864, 13724, 19609, 39214, 3, 25},
    {27, false, 6860, 13716, 21497, 42990, 5, 20}, {27, true, 6902, 13800, 21536, 43068, 5, 24},
};

// Entries follow the rows, so the left and right sides of a length are neighbours, in contrast to
// Lindor's two blocks.
std::vector<std::vector<Table>> Carvex()
{
    std::vector<std::vector<Table>> entries;
    int m = 0;
    for (const CarvexRow& row : kCarvex) {
        const double sign = row.right ? 1.0 : -1.0;
        const float shift = row.right ? 0.005f : 0.0f;
        Mesh head = Superellipsoid(row.headVertices, {0.055f, shift, 0.05f}, {2.02f, 3.55f, 2.05f}, 3.0);
        CheckCounts(head, row.headVertices, row.headFaces, m);
        // The heads here are one piece, so the row's vertex count serves as the main piece and no
        // vertex is ruled out by index.
        const std::vector<Vec3> headPoints =
            HeadCriticalPoints(head, row.headPoints, row.headVertices, 1.55, 2.05, sign);
        const int k = m / 2;
        // Length 20 is k = 2: the left arm ends at 20 + 1.9 + 0.2 = 22.1 and the right at 20 + 2.0
        // + 0.36 = 22.36. The last critical point, at 20 + 1.2 + 0.2 = 21.4, stays inside both.
        const double far = row.length + (row.right ? 2.0 + 0.18 * k : 1.9 + 0.1 * k);
        const double cx = -0.4 + 0.1 * k;
        const double rx = 1.7;
        // The sides run in opposite directions along y; StackRings still winds both the same way.
        const Mesh arm = row.right ? Tube(row.armVertices, -0.5, far, cx, 0.05, rx, 1.85, 0.3)
                                   : Tube(row.armVertices, 1.0, -far, cx, 0.05, rx, 1.85, 0.3);
        CheckCounts(arm, row.armVertices, row.armFaces, m);
        const std::vector<Vec3> armPoints =
            ArmCriticalPoints(row.armPoints, 2.5 + 0.3 * k + (row.right ? 0.2 : 0.0), row.length + 1.2 + 0.1 * k,
                              sign, cx, rx, {});
        entries.push_back(MotionEntry(head, headPoints, arm, armPoints));
        ++m;
    }
    return entries;
}

// index is the tooth number and also the entry in the blob. The box holds minimum and maximum in
// turn for x, y and z, and h is half the height of the J mesh's wide part.
struct ToothRow
{
    int index;
    int vertices;
    int faces;
    int points;
    int jVertices;
    int jFaces;
    float box[6]; // x, y, z ranges
    float h;
};

// No rows for 7, 15, 23 and 31, whose entries stay empty. Vertices and faces together decide how
// BracketMesh alters the closed shape, so they cannot be changed one without the other.
const ToothRow kTeeth[] = {
    {0, 257, 510, 6, 44, 84, {-1.27f, 1.06f, -2.07f, 2.00f, -1.60f, 1.75f}, 1.50f},
    {1, 257, 510, 6, 44, 84, {-1.07f, 1.37f, -1.88f, 1.91f, -1.81f, 1.63f}, 1.60f},
    {2, 346, 688, 6, 44, 84, {-0.94f, 1.23f, -2.08f, 1.90f, -1.61f, 3.38f}, 1.60f},
    {3, 257, 510, 6, 44, 84, {-1.11f, 1.24f, -1.58f, 1.55f, -1.67f, 1.90f}, 1.70f},
    {4, 260, 510, 6, 44, 84, {-1.11f, 1.19f, -1.58f, 1.53f, -1.58f, 1.89f}, 1.75f},
    {5, 12613, 25222, 14, 46, 88, {-1.40f, 2.68f, -3.55f, 3.56f, -1.53f, 2.23f}, 1.50f},
    {6, 14686, 29370, 14, 46, 88, {-1.39f, 2.04f, -3.06f, 3.08f, -1.40f, 2.23f}, 1.50f},
    {8, 257, 510, 6, 44, 84, {-1.27f, 1.07f, -1.97f, 2.11f, -1.60f, 1.75f}, 1.40f},
    {9, 257, 510, 6, 44, 84, {-1.08f, 1.37f, -1.92f, 1.87f, -1.81f, 1.63f}, 1.60f},
    {10, 346, 688, 6, 44, 84, {-0.95f, 1.23f, -1.90f, 2.08f, -1.61f, 3.39f}, 1.60f},
    {11, 257, 510, 6, 44, 84, {-1.11f, 1.24f, -1.54f, 1.59f, -1.67f, 1.90f}, 1.70f},
    {12, 257, 510, 6, 44, 84, {-1.11f, 1.19f, -1.53f, 1.57f, -1.58f, 1.89f}, 1.75f},
    {13, 12616, 25228, 13, 46, 88, {-1.47f, 2.62f, -3.56f, 3.55f, -1.53f, 2.23f}, 1.50f},
    {14, 14577, 29152, 14, 46, 88, {-1.38f, 2.05f, -3.07f, 3.07f, -1.40f, 2.23f}, 1.50f},
    {16, 257, 510, 6, 44, 84, {-1.09f, 0.86f, -1.47f, 1.39f, -1.74f, 2.07f}, 1.90f},
    {17, 257, 510, 6, 44, 84, {-1.18f, 0.92f, -1.49f, 1.40f, -1.67f, 2.14f}, 1.90f},
    {18, 412, 784, 5, 44, 84, {-1.23f, 1.19f, -1.88f, 1.75f, -1.62f, 3.13f}, 1.55f},
    {19, 257, 510, 6, 44, 84, {-1.32f, 1.32f, -2.20f, 2.00f, -1.64f, 1.69f}, 1.65f},
    {20, 257, 510, 4, 44, 84, {-1.25f, 1.69f, -2.20f, 1.99f, -1.53f, 1.83f}, 1.65f},
    {21, 11296, 22588, 14, 46, 88, {-1.72f, 1.86f, -3.56f, 3.56f, -1.40f, 2.23f}, 1.50f},
    {22, 11937, 23850, 14, 46, 88, {-1.74f, 1.49f, -3.07f, 3.07f, -1.40f, 2.23f}, 1.50f},
    {24, 257, 510, 6, 44, 84, {-1.10f, 0.86f, -1.38f, 1.48f, -1.74f, 2.07f}, 1.90f},
    {25, 257, 510, 6, 44, 84, {-1.17f, 0.92f, -1.39f, 1.49f, -1.67f, 2.14f}, 1.90f},
    {26, 412, 784, 5, 44, 84, {-1.23f, 1.19f, -1.75f, 1.88f, -1.62f, 3.13f}, 1.55f},
    {27, 257, 510, 6, 44, 84, {-1.32f, 1.32f, -2.00f, 2.20f, -1.64f, 1.69f}, 1.65f},
    {28, 257, 510, 4, 44, 84, {-1.26f, 1.69f, -1.93f, 2.27f, -1.53f, 1.83f}, 1.65f},
    {29, 11391, 22778, 14, 46, 88, {-1.72f, 1.87f, -3.56f, 3.56f, -1.52f, 2.23f}, 1.50f},
    {30, 11870, 23726, 14, 46, 88, {-1.73f, 1.50f, -3.07f, 3.07f, -1.40f, 2.23f}, 1.50f},
};

// A ring of the J mesh: a rounded rectangle section at height z.
Ring JRing(int count, float x0, float x1, float y0, float y1, float z)
{
    Ring ring;
    // Four vertices are set straight on the corners; the formula below would reach them only up to
    // rounding.
    if (count == 4) {
        ring = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
        return ring;
    }
    const float cx = 0.5f * (x0 + x1);
    const float cy = 0.5f * (y0 + y1);
    for (int j = 0; j < count; ++j) {
        const double theta = 2.0 * 3.14159265358979323846 * (j + 0.5) / count;
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        // Pushes a point of the unit circle out to the unit square, as the larger of |c| and |s|
        // becomes 1. With eight vertices the first angle is 22.5 degrees: (0.924, 0.383) becomes
        // (1, 0.414), so the rings are rectangles with vertices along their sides.
        const double scale = 1.0 / std::max(std::fabs(c), std::fabs(s));
        ring.push_back({float(cx + 0.5 * (x1 - x0) * c * scale), float(cy + 0.5 * (y1 - y0) * s * scale), z});
    }
    return ring;
}

Mesh JMesh(const ToothRow& row)
{
    const float h = row.h;
    const float stemX0 = -2.7f;
    const float stemX1 = Parse("-1.062055");
    std::vector<Ring> rings;
    // The ring sizes must add up to the row's count: 4 * 8 + 3 * 4 = 44 or 3 * 10 + 4 * 4 = 46.
    // This is why stemRings below depends on the same test.
    if (row.jVertices == 44) {
        rings = {JRing(8, -3.42f, 0.70f, -1.6f, 1.6f, h), JRing(8, -3.42f, 0.70f, -1.6f, 1.6f, 0.275f),
                 JRing(8, -3.42f, 0.40f, -1.6f, 1.6f, -0.275f), JRing(8, -3.42f, 0.40f, -1.6f, 1.6f, -h)};
    } else {
        rings = {JRing(10, -3.40f, 0.75f, -1.9f, 1.9f, h), JRing(10, -3.40f, 0.75f, -1.9f, 1.9f, 0.0f),
                 JRing(10, -3.40f, 0.75f, -1.9f, 1.9f, -h)};
    }
    const int stemRings = row.jVertices == 44 ? 3 : 4;
    for (int k = 0; k < stemRings; ++k) {
        // The first stem ring lies at -h, level with the last wide ring, so the strip between them
        // forms a flat step. With h = 1.5 and three rings the heights are -1.5, -11.5 and -21.5.
        const float z = -h - 20.0f * k / (stemRings - 1);
        rings.push_back(JRing(4, stemX0, stemX1, -0.85f, 0.85f, k + 1 == stemRings ? -(h + 20.0f) : z));
    }
    Mesh mesh = StackRings(rings);
    TellingRows telling;
    // No positions are given, so label 0 is tried on the vertices in turn until the faces fit;
    // vertices and faces are renumbered but nothing moves.
    telling.faces = {{0, 1, 2}, {2, 1, 4}, {2, 4, 6}};
    std::string error;
    Check(ApplyTellingRows(mesh, telling, error), "J mesh telling rows", row.index);
    return mesh;
}

// Starts from a closed shape in the row's box and changes it until both counts match, then picks
// the critical points. Changing the mesh comes first, because points and telling rows refer to the
// final vertices.
Mesh BracketMesh(const ToothRow& row, std::vector<Vec3>& points)
{
    const float* b = row.box;
    // A little inside the box: the rounded ranges must hold every vertex.
    const Vec3 centre{0.5f * (b[0] + b[1]), 0.5f * (b[2] + b[3]), 0.5f * (b[4] + b[5])};
    const Vec3 half{0.5f * (b[1] - b[0]) - 0.004f, 0.5f * (b[3] - b[2]) - 0.004f, 0.5f * (b[5] - b[4]) - 0.004f};
    const int pieceVertices = row.index == 4 ? 257 : row.vertices;
    Mesh mesh = Superellipsoid(pieceVertices, centre, half, 4.0);
    // Tooth 4 needs its own case ahead of the others: 260 vertices with 510 faces would otherwise
    // read as 516 - 510 = 6 holes. Here 257 vertices give the 510 faces and three repeated
    // positions make up the rest.
    if (row.index == 4) {
        RepeatPositions(mesh, row.vertices - pieceVertices);
    } else if (2 * row.vertices - 4 > row.faces) {
        // Tooth 18: 2 * 412 - 4 = 820 faces against 784 wanted, so 36 holes.
        OpenHoles(mesh, 2 * row.vertices - 4 - row.faces);
    } else if (2 * row.vertices - 4 < row.faces) {
        // Adds two faces, so this fits rows with just two too many: tooth 6 has 29370 against 2 *
        // 14686 - 4 = 29368.
        AddTwoSidedTriangle(mesh);
    }
    int keep = 0;
    if (row.index == 0) {
        TellingRows telling;
        telling.faces = {{0, 28, 17}, {177, 1, 19}, {2, 3, 4}};
        telling.positions = {{0, V("0.613155", "-1.832763", "-1.107233")},
                             {1, V("0.830703", "1.214217", "0.468745")},
                             {2, V("0.513641", "1.846470", "-1.328140")}};
        std::string error;
        Check(ApplyTellingRows(mesh, telling, error), "bracket telling rows", row.index);
        points = {V("1.059369", "1.724222", "0.724963"),  V("0.915749", "-0.179028", "1.435209"),
                  V("1.016141", "-1.627792", "1.051469"), V("0.505363", "-1.655748", "-1.324360"),
                  V("0.176888", "0.104625", "-1.520052"), V("0.624950", "1.925049", "-1.041526")};
        // Labels 0, 1 and 2 have fixed positions, so SeatPoints must not move them. The points of
        // this tooth are given and the mesh is bent to them; for the other teeth the points are
        // taken from the mesh as it is.
        keep = 3;
        SeatPoints(mesh, points, row.vertices, keep);
        return mesh;
    }
    // The points on the largest-x side, spread over y and z.
    std::vector<bool> skip(mesh.vertices.size(), false);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float x = mesh.vertices[i][0];
        skip[i] = x < 0.14f || x > 2.62f;
    }
    // Aims at points on an ellipse of 0.6 of the half axes, in the plane of the box's largest x;
    // six points lie 60 degrees apart. Skipping the vertices used keeps the points distinct.
    for (int k = 0; k < row.points; ++k) {
        const double angle = 2.0 * 3.14159265358979323846 * k / row.points;
        const Vec3 target{b[1], float(centre[1] + 0.6 * half[1] * std::cos(angle)),
                          float(centre[2] + 0.6 * half[2] * std::sin(angle))};
        const int v = NearestVertex(mesh, target, skip);
        points.push_back(mesh.vertices[v]);
        skip[v] = true;
    }
    return mesh;
}

std::vector<std::vector<Table>> Pembra()
{
    // Entries are indexed by tooth, so a tooth without a row keeps five empty tables and reads as
    // count 0, offset 0.
    std::vector<std::vector<Table>> entries(32, std::vector<Table>(5));
    for (const ToothRow& row : kTeeth) {
        std::vector<Vec3> points;
        const Mesh bracket = BracketMesh(row, points);
        CheckCounts(bracket, row.vertices, row.faces, row.index);
        Check(static_cast<int>(points.size()) == row.points, "critical point count", row.index);
        const Mesh j = JMesh(row);
        CheckCounts(j, row.jVertices, row.jFaces, row.index);
        // The five tables must come in this order, which is the entry layout of this blob: bracket
        // vertices, faces and points, then the J mesh without points.
        entries[row.index] = {VertexTable(bracket.vertices), FaceTable(bracket.faces), VertexTable(points),
                              VertexTable(j.vertices), FaceTable(j.faces)};
    }
    return entries;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage, 1 a failed check or write, 0 success. The folder must exist,
    // as fopen does not create it.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // && builds and writes one blob at a time and stops at the first failure, so blobs written
    // before it remain in the folder.
    const bool ok = WriteBlob(folder + "/lindor.bin", kMotionMagic, Lindor())
        && WriteBlob(folder + "/carvex.bin", kMotionMagic, Carvex())
        && WriteBlob(folder + "/pembra.bin", kBracketMagic, Pembra());
    return ok ? 0 : 1;
}
