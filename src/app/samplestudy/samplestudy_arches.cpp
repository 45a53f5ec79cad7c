// The sample arches: the jaws of the sample study with their crowns, picks,
// brackets and ground truth.
#include "app/samplestudy/samplestudy.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/pointd.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Vreo {
namespace App {

namespace {

// Typical crown widths of one quadrant, incisor first (mm): mesio-distal,
// bucco-lingual, height above the gum.
struct CrownShape
{
    float width;
    float depth;
    float height;
};
constexpr CrownShape kUpperCrowns[7] = {{8.5f, 7.0f, 9.0f}, {6.5f, 6.5f, 8.5f}, {7.5f, 8.0f, 9.5f}, {7.0f, 9.0f, 8.0f},
                                        {6.5f, 9.0f, 7.5f}, {10.0f, 11.0f, 7.0f}, {9.0f, 10.5f, 6.5f}};
constexpr CrownShape kLowerCrowns[7] = {{5.5f, 6.0f, 8.5f}, {6.0f, 6.5f, 8.5f}, {7.0f, 7.5f, 9.5f}, {7.0f, 7.5f, 8.0f},
                                        {7.0f, 8.0f, 7.5f}, {11.0f, 10.5f, 7.0f}, {10.0f, 10.0f, 6.5f}};

constexpr double kArchFront = 25.0;   // y of the arch at the midline
constexpr double kArchBend = 0.03;    // y = front - bend * x^2
constexpr double kGumHeight = 8.0;    // ridge crest above the base top
constexpr double kGumWidth = 7.0;     // ridge half width scale
constexpr double kBaseTop = 2.0;      // the plate under the ridge
constexpr double kBaseBottom = -4.0;  // the closed base
constexpr double kMargin = 12.0;      // around the arch
constexpr double kJawGap = 39.0;      // the upper jaw is z -> gap - z
constexpr double kCrownPower = 2.0;   // crown profile 1 - r^p above the gum
constexpr double kJitter = 0.003;     // mm, seeded height noise
constexpr int kPicks = 10;
constexpr double kScanHalfWidth = 11.0; // an open scan: the band along the arch
constexpr double kScanEnd = 6.0;        // and behind the last molars
// The jaws are built facing +y with the patient's right on -x and the crowns
// meeting at z = 19.5, then turned half round z and moved so that they lie as
// the views and the default wires expect a scan: the incisors towards -y, the
// patient's right on +x, the front crowns at y = -20 and the occlusal plane
// at z = 0.5, between the default lower and upper wires.
constexpr double kPlacedFront = -20.0;
constexpr double kPlacedLift = -19.0;

// Arc length from the midline as a function of |x| on the arch parabola.
class ArchCurve
{
public:
    ArchCurve()
    {
        double s = 0.0;
        m_arc.push_back(0.0);
        for (int i = 1; i <= kSteps; ++i) {
            const double x0 = (i - 1) * kStep;
            const double x1 = i * kStep;
            const double dy = kArchBend * (x1 * x1 - x0 * x0);
            s += std::sqrt(kStep * kStep + dy * dy);
            m_arc.push_back(s);
        }
    }
    // |x| at the arc length.
    double XAt(double arc) const
    {
        const auto it = std::lower_bound(m_arc.begin(), m_arc.end(), arc);
        if (it == m_arc.end())
            return kSteps * kStep;
        const auto i = static_cast<size_t>(it - m_arc.begin());
        if (i == 0)
            return 0.0;
        const double f = (arc - m_arc[i - 1]) / (m_arc[i] - m_arc[i - 1]);
        return (static_cast<double>(i - 1) + f) * kStep;
    }
    static double Y(double x) { return kArchFront - kArchBend * x * x; }

private:
    static constexpr int kSteps = 8000;
    static constexpr double kStep = 0.01;
    std::vector<double> m_arc;
};

double Gum(double x, double y)
{
    const double slope = 2.0 * kArchBend * x;
    const double d = (y - ArchCurve::Y(x)) / std::sqrt(1.0 + slope * slope);
    return kBaseTop + kGumHeight * std::exp(-(d / kGumWidth) * (d / kGumWidth));
}

struct Crown
{
    int32_t toothIndex;
    double cx, cy;   // centre on the arch
    double tx, ty;   // unit tangent
    double a, b, h;  // half width, half depth, height
    double top;      // z of the crown's top (local frame)
    // The crown surface at (x, y), or a value below every gum outside it.
    double Height(double x, double y) const
    {
        const double u = (x - cx) * tx + (y - cy) * ty;
        const double v = -(x - cx) * ty + (y - cy) * tx;
        const double r2 = (u / a) * (u / a) + (v / b) * (v / b);
        if (r2 >= 1.0)
            return -1e9;
        const double r = std::sqrt(r2);
        return Gum(x, y) + h * (1.0 - std::pow(r, kCrownPower));
    }
    // The point at (u, v) of the crown's frame.
    void At(double u, double v, double& x, double& y) const
    {
        x = cx + u * tx - v * ty;
        y = cy + u * ty + v * tx;
    }
};

std::vector<Crown> MakeCrowns(bool upper)
{
    static const ArchCurve curve;
    const CrownShape* shapes = upper ? kUpperCrowns : kLowerCrowns;
    std::vector<Crown> crowns;
    for (int quadrant = 0; quadrant < 2; ++quadrant) {
        // Quadrants 1 and 4 lie on the patient's right (x < 0 until placed).
        const bool right = upper ? quadrant == 0 : quadrant == 1;
        const int32_t first = upper ? (quadrant == 0 ? 0 : 8) : (quadrant == 0 ? 16 : 24);
        double arc = 0.0;
        for (int k = 0; k < 7; ++k) {
            const CrownShape& shape = shapes[k];
            const double x = (right ? -1.0 : 1.0) * curve.XAt(arc + shape.width * 0.5);
            arc += shape.width;
            Crown c;
            c.toothIndex = first + k;
            c.cx = x;
            c.cy = ArchCurve::Y(x);
            const double slope = -2.0 * kArchBend * x;
            const double length = std::sqrt(1.0 + slope * slope);
            c.tx = 1.0 / length;
            c.ty = slope / length;
            c.a = shape.width * 0.5;
            c.b = shape.depth * 0.5;
            c.h = shape.height;
            c.top = Gum(c.cx, c.cy) + c.h;
            crowns.push_back(c);
        }
    }
    return crowns;
}

// The heightfield of one jaw in its local frame (crowns up).
struct Field
{
    std::vector<Crown> crowns;
    double x0 = 0, y0 = 0, step = 1;
    uint32_t nx = 0, ny = 0;

    // The surface and the crown (index into crowns, -1 gum) at (x, y).
    double Height(double x, double y, int* crown) const
    {
        double best = Gum(x, y);
        int which = -1;
        for (size_t i = 0; i < crowns.size(); ++i) {
            const double dx = x - crowns[i].cx;
            const double dy = y - crowns[i].cy;
            const double reach = std::max(crowns[i].a, crowns[i].b);
            if (dx * dx + dy * dy >= reach * reach)
                continue;
            const double z = crowns[i].Height(x, y);
            if (z > best) {
                best = z;
                which = static_cast<int>(i);
            }
        }
        if (crown != nullptr)
            *crown = which;
        return best;
    }
};

// Whether the cell (i, j) of the grid lies in an open scan's band round the arch.
bool InBand(const Field& field, double minY, uint32_t i, uint32_t j)
{
    const double x = field.x0 + (i + 0.5) * field.step;
    const double y = field.y0 + (j + 0.5) * field.step;
    const double slope = 2.0 * kArchBend * x;
    const double d = (y - ArchCurve::Y(x)) / std::sqrt(1.0 + slope * slope);
    return std::fabs(d) < kScanHalfWidth && y > minY;
}

// The cells an open scan keeps: the band, with a cell added wherever two
// kept cells would touch at a corner only (the border stays one loop).
std::vector<char> BandCells(const Field& field, double minY)
{
    const uint32_t cx = field.nx - 1;
    const uint32_t cy = field.ny - 1;
    std::vector<char> keep(static_cast<size_t>(cx) * cy, 0);
    for (uint32_t j = 0; j < cy; ++j) {
        for (uint32_t i = 0; i < cx; ++i)
            keep[j * cx + i] = InBand(field, minY, i, j) ? 1 : 0;
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (uint32_t j = 1; j < cy; ++j) {
            for (uint32_t i = 1; i < cx; ++i) {
                char& a = keep[(j - 1) * cx + i - 1];
                char& b = keep[(j - 1) * cx + i];
                char& c = keep[j * cx + i - 1];
                const char d = keep[j * cx + i];
                if (a == d && b == c && a != b) {
                    (a != 0 ? b : a) = 1;
                    changed = true;
                }
            }
        }
    }
    return keep;
}

void FillJaw(Geometry::GeometryObject& object, Field& field, uint32_t triangles, bool upper, uint32_t seed,
             App::SampleJaw& jaw, bool open, std::vector<char>& cells)
{
    field.crowns = MakeCrowns(upper);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Crown& c : field.crowns) {
        minX = std::min(minX, c.cx);
        maxX = std::max(maxX, c.cx);
        minY = std::min(minY, c.cy);
        maxY = std::max(maxY, c.cy);
    }
    minX -= kMargin;
    maxX += kMargin;
    minY -= kMargin;
    maxY += kMargin;
    const double bandEnd = minY + kMargin - kScanEnd;
    const double area = (maxX - minX) * (maxY - minY);
    const double wanted = std::max<double>(triangles, 200.0);
    field.x0 = minX;
    field.y0 = minY;
    const auto grid = [&](double step) {
        field.step = step;
        field.nx = std::max<uint32_t>(4, static_cast<uint32_t>((maxX - minX) / field.step) + 1);
        field.ny = std::max<uint32_t>(4, static_cast<uint32_t>((maxY - minY) / field.step) + 1);
    };
    grid(std::sqrt(2.0 * area / wanted));
    if (open) {
        // The band's share of the grid, measured, sets the step.
        for (int round = 0; round < 2; ++round) {
            cells = BandCells(field, bandEnd);
            const double kept = 2.0 * static_cast<double>(std::count(cells.begin(), cells.end(), 1));
            grid(field.step * std::sqrt(kept / wanted));
        }
        cells = BandCells(field, bandEnd);
    }
    const uint32_t nx = field.nx;
    const uint32_t ny = field.ny;
    const uint32_t ring = open ? 0 : 2 * (nx - 1) + 2 * (ny - 1);
    const uint32_t topFaces = 2 * (nx - 1) * (ny - 1);
    object.CreateVertices(nx * ny + (open ? 0 : ring + 1));
    object.CreateFaces(topFaces + 3 * ring);

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-kJitter, kJitter);
    const auto place = [&](uint32_t index, double x, double y, double z) {
        const double zz = upper ? kJawGap - z : z;
        object.vertices[index].position = Math::Point(static_cast<float>(x), static_cast<float>(y),
                                                      static_cast<float>(zz));
    };
    for (uint32_t j = 0; j < ny; ++j) {
        for (uint32_t i = 0; i < nx; ++i) {
            const double x = minX + i * field.step;
            const double y = minY + j * field.step;
            place(j * nx + i, x, y, field.Height(x, y, nullptr) + jitter(random));
        }
    }
    // The border of the grid counter-clockwise seen from above, then the base
    // (none on an open scan).
    std::vector<uint32_t> border;
    if (!open) {
        for (uint32_t i = 0; i + 1 < nx; ++i)
            border.push_back(i);
        for (uint32_t j = 0; j + 1 < ny; ++j)
            border.push_back(j * nx + nx - 1);
        for (uint32_t i = nx - 1; i > 0; --i)
            border.push_back((ny - 1) * nx + i);
        for (uint32_t j = ny - 1; j > 0; --j)
            border.push_back(j * nx);
    }
    const uint32_t baseStart = nx * ny;
    for (uint32_t k = 0; k < ring; ++k) {
        const Math::Point& p = object.vertices[border[k]].position;
        place(baseStart + k, p.x, p.y, kBaseBottom);
    }
    const uint32_t centre = baseStart + ring;
    if (!open)
        place(centre, (minX + maxX) * 0.5, (minY + maxY) * 0.5, kBaseBottom);

    // Faces wound against the outside, as the importers give scans. The
    // base's walls and bottom are flat: smooth normals shared with the ridge
    // at the border and with the bottom's centre would streak them.
    uint32_t f = 0;
    const auto face = [&](uint32_t a, uint32_t b, uint32_t c, uint8_t flags = Geometry::MeshFace::kSmooth) {
        Geometry::MeshFace& out = object.faces[f++];
        out.vertices[0] = a;
        out.vertices[1] = upper ? c : b;
        out.vertices[2] = upper ? b : c;
        out.flags = flags;
    };
    for (uint32_t j = 0; j + 1 < ny; ++j) {
        for (uint32_t i = 0; i + 1 < nx; ++i) {
            const uint32_t a = j * nx + i;
            const uint32_t b = a + 1;
            const uint32_t c = a + nx;
            const uint32_t d = c + 1;
            face(a, d, b);
            face(a, c, d);
        }
    }
    for (uint32_t k = 0; k < ring; ++k) {
        const uint32_t t0 = border[k];
        const uint32_t t1 = border[(k + 1) % ring];
        const uint32_t b0 = baseStart + k;
        const uint32_t b1 = baseStart + (k + 1) % ring;
        face(t0, t1, b0, 0);
        face(t1, b1, b0, 0);
        face(centre, b0, b1, 0);
    }
    object.CalculateNormals();
    object.ResetBoundBox();

    // Ground truth: each top face's crown by its centroid, areas and volumes.
    jaw.faceTooth.assign(object.faceCount, -1);
    jaw.teeth.clear();
    std::vector<size_t> slot(field.crowns.size());
    for (size_t i = 0; i < field.crowns.size(); ++i) {
        App::SampleTooth tooth;
        tooth.toothIndex = field.crowns[i].toothIndex;
        slot[i] = jaw.teeth.size();
        jaw.teeth.push_back(tooth);
    }
    for (uint32_t k = 0; k < topFaces; ++k) {
        const Geometry::MeshFace& mf = object.faces[k];
        Math::PointD c[3];
        for (int e = 0; e < 3; ++e)
            c[e] = Math::PointD(object.vertices[mf.vertices[e]].position);
        const Math::PointD centroid = (c[0] + c[1] + c[2]) * (1.0 / 3.0);
        int crown = -1;
        field.Height(centroid.x, centroid.y, &crown);
        if (crown < 0)
            continue;
        App::SampleTooth& tooth = jaw.teeth[slot[static_cast<size_t>(crown)]];
        jaw.faceTooth[k] = tooth.toothIndex;
        tooth.area += 0.5 * (c[1] - c[0]).Cross(c[2] - c[0]).Length();
        const Math::PointD flat = (c[1] - c[0]).Cross(c[2] - c[0]);
        double above = 0.0;
        for (const Math::PointD& p : c) {
            const double z = upper ? kJawGap - p.z : p.z;
            above += std::max(0.0, z - Gum(p.x, p.y));
        }
        tooth.volume += 0.5 * std::fabs(flat.z) * above / 3.0;
    }
}

// The top face under (x, y) and the point on it.
Math::GeometryObjectPoint OnSurface(const Geometry::GeometryObject& object, const Field& field, int32_t type, double x,
                                    double y)
{
    const double fx = (x - field.x0) / field.step;
    const double fy = (y - field.y0) / field.step;
    const auto i = static_cast<uint32_t>(std::min<double>(std::max(0.0, fx), field.nx - 2));
    const auto j = static_cast<uint32_t>(std::min<double>(std::max(0.0, fy), field.ny - 2));
    const double lx = fx - i;
    const double ly = fy - j;
    const uint32_t cell = j * (field.nx - 1) + i;
    const uint32_t faceIndex = 2 * cell + (ly > lx ? 1 : 0);
    const Geometry::MeshFace& face = object.faces[faceIndex];
    Math::PointD c[3];
    for (int e = 0; e < 3; ++e)
        c[e] = Math::PointD(object.vertices[face.vertices[e]].position);
    // z on the face's plane.
    const Math::PointD n = (c[1] - c[0]).Cross(c[2] - c[0]);
    const double z = c[0].z - (n.x * (x - c[0].x) + n.y * (y - c[0].y)) / n.z;
    Math::GeometryObjectPoint p;
    p.point = Math::Point(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    p.objectType = type;
    p.faceIndex = static_cast<int32_t>(faceIndex);
    return p;
}

void FillTeeth(const Geometry::GeometryObject& object, const Field& field, bool upper, App::SampleJaw& jaw)
{
    // Three cells off the crown: the picks lie on gum faces, not on the crown's steep side.
    const double outside = 3.0 * field.step;
    for (size_t i = 0; i < field.crowns.size(); ++i) {
        const Crown& crown = field.crowns[i];
        App::SampleTooth& tooth = jaw.teeth[i];
        const auto on = [&](double u, double v) {
            double x = 0.0;
            double y = 0.0;
            crown.At(u, v, x, y);
            return OnSurface(object, field, jaw.typeCode, x, y);
        };
        // Five picks on each of the buccal and lingual sides, clear of the
        // contacts with the neighbours.
        for (int k = 0; k < kPicks; ++k) {
            const double pi = 3.14159265358979;
            const int side = k / (kPicks / 2);
            const double f = (k % (kPicks / 2)) / (kPicks / 2 - 1.0);
            const double angle = side * pi + 0.45 + f * (pi - 0.9);
            tooth.picks.push_back(on((crown.a + outside) * std::cos(angle), (crown.b + outside) * std::sin(angle)));
        }
        const auto zOf = [upper](double z) { return static_cast<float>(upper ? kJawGap - z : z); };
        tooth.tip = Math::Point(static_cast<float>(crown.cx), static_cast<float>(crown.cy), zOf(crown.top));
        tooth.base = Math::Point(static_cast<float>(crown.cx), static_cast<float>(crown.cy),
                                 zOf(Gum(crown.cx, crown.cy)));
        Brackets::BracketSettings& s = tooth.bracket.settings;
        s.toothIndex = tooth.toothIndex;
        s.bracketNr = tooth.toothIndex;
        // The width points, then the lingual and the buccal foot of the crown:
        // tooth point 0 is picked lingually and its partner (2 for a front
        // tooth, 3 for a posterior one) buccally, which puts the appliance
        // frames' base point and their cross axis where the placement expects.
        const Math::GeometryObjectPoint refs[4] = {on(0.8 * crown.a, 0.0), on(-0.8 * crown.a, 0.0),
                                                   on(0.0, -crown.b - outside), on(0.0, crown.b + outside)};
        for (int r = 0; r < 4; ++r) {
            s.referenceEntries[r].point = refs[r].point;
            s.referenceEntries[r].objectType = refs[r].objectType;
            s.referenceEntries[r].faceIndex = refs[r].faceIndex;
            s.referenceSet[r] = true;
        }
        double tx = 0.0;
        double ty = 0.0;
        crown.At(0.3 * crown.a, 0.0, tx, ty);
        const Math::Point along(static_cast<float>(tx - crown.cx), static_cast<float>(ty - crown.cy), 0.0f);
        if (tooth.bracket.IsFrontTooth()) {
            s.toothPoints[0].point = refs[2].point;
            s.toothPoints[1].point = tooth.tip;
            s.toothPoints[2].point = refs[3].point;
            s.toothPoints[3].point = tooth.tip;
        } else {
            s.toothPoints[0].point = refs[2].point;
            s.toothPoints[1].point = tooth.tip + along;
            s.toothPoints[2].point = tooth.tip - along;
            s.toothPoints[3].point = refs[3].point;
        }
        for (bool& set : s.toothPointSet)
            set = true;
        s.derivedPoints[0].point = tooth.tip;
        s.derivedPoints[1].point = tooth.base;
        s.axisReady = true;
    }
}

// An open scan keeps the faces of its band's cells and the vertices they
// use; the ground truth follows the faces to their new indices.
void TrimToBand(Geometry::GeometryObject& object, const std::vector<char>& cells, App::SampleJaw& jaw)
{
    std::vector<int32_t> faceTo(object.faceCount, -1);
    std::vector<int32_t> vertexTo(object.vertexCount, -1);
    std::vector<Geometry::MeshFace> faces;
    std::vector<Geometry::MeshVertex> vertices;
    std::vector<int32_t> faceTooth;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        if (cells[f / 2] == 0)
            continue;
        faceTo[f] = static_cast<int32_t>(faces.size());
        Geometry::MeshFace face = object.faces[f];
        for (uint32_t& v : face.vertices) {
            if (vertexTo[v] < 0) {
                vertexTo[v] = static_cast<int32_t>(vertices.size());
                vertices.push_back(object.vertices[v]);
            }
            v = static_cast<uint32_t>(vertexTo[v]);
        }
        faces.push_back(face);
        faceTooth.push_back(jaw.faceTooth[f]);
    }
    object.CreateVertices(static_cast<uint32_t>(vertices.size()));
    object.CreateFaces(static_cast<uint32_t>(faces.size()));
    std::copy(vertices.begin(), vertices.end(), object.vertices.get());
    std::copy(faces.begin(), faces.end(), object.faces.get());
    object.CalculateNormals();
    object.ResetBoundBox();
    jaw.faceTooth = std::move(faceTooth);
    const auto follow = [&faceTo](int32_t& face) { face = face >= 0 ? faceTo[static_cast<size_t>(face)] : -1; };
    for (App::SampleTooth& tooth : jaw.teeth) {
        for (Math::GeometryObjectPoint& pick : tooth.picks)
            follow(pick.faceIndex);
        for (auto& entry : tooth.bracket.settings.referenceEntries)
            follow(entry.faceIndex);
    }
}

// The half turn round z and the shift of kPlacedFront and kPlacedLift.
Math::Point Placed(const Math::Point& p)
{
    return Math::Point(-p.x, static_cast<float>(kPlacedFront + kArchFront) - p.y, p.z + static_cast<float>(kPlacedLift));
}

// Moves the jaw and all that the generator knows of it to its place; a
// rotation, so the faces keep their winding.
void PlaceJaw(Geometry::GeometryObject& object, App::SampleJaw& jaw)
{
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        object.vertices[v].position = Placed(object.vertices[v].position);
    object.CalculateNormals();
    object.ResetBoundBox();
    for (App::SampleTooth& tooth : jaw.teeth) {
        for (Math::GeometryObjectPoint& pick : tooth.picks)
            pick.point = Placed(pick.point);
        tooth.tip = Placed(tooth.tip);
        tooth.base = Placed(tooth.base);
        Brackets::BracketSettings& s = tooth.bracket.settings;
        for (auto& entry : s.referenceEntries)
            entry.point = Placed(entry.point);
        for (auto& point : s.toothPoints)
            point.point = Placed(point.point);
        for (auto& point : s.derivedPoints)
            point.point = Placed(point.point);
    }
}

Geometry::GeometryObject* AddJaw(Geometry::Geometry& model, int32_t code, const wchar_t* name, const float* colour,
                                 bool upper, uint32_t triangles, uint32_t seed, App::SampleJaw& jaw, bool open)
{
    auto* object = new Geometry::GeometryObject(&model, false);
    object->SetTypeCode(code);
    object->AddObserver(&model);
    object->SetNameNoHistory(name);
    object->GetState().color = Math::Color(colour[0], colour[1], colour[2], 1.0f);
    jaw.typeCode = code;
    Field field;
    std::vector<char> cells;
    FillJaw(*object, field, triangles, upper, seed, jaw, open, cells);
    FillTeeth(*object, field, upper, jaw);
    if (open)
        TrimToBand(*object, cells, jaw);
    PlaceJaw(*object, jaw);
    model.objects.push_back(object);
    return object;
}

} // namespace

SampleArches AddSampleArches(Geometry::Geometry& model, uint32_t trianglesPerArch, uint32_t seed, bool open)
{
    SampleArches arches;
    AddJaw(model, 0x0, L"Maxilla", kSampleUpperColor, true, trianglesPerArch, seed, arches.upper, open);
    AddJaw(model, 0x10000, L"Mandible", kSampleLowerColor, false, trianglesPerArch, seed + 1, arches.lower, open);
    return arches;
}

SampleArches AddSampleArchesWithBrackets(Geometry::Geometry& model, uint32_t trianglesPerArch, uint32_t seed)
{
    SampleArches arches = AddSampleArches(model, trianglesPerArch, seed);
    for (const SampleJaw* jaw : {&arches.upper, &arches.lower}) {
        for (const SampleTooth& tooth : jaw->teeth) {
            Brackets::Bracket& record = model.brackets[tooth.toothIndex];
            record = tooth.bracket;
            record.owner = &model;
        }
    }
    return arches;
}

} // namespace App
} // namespace Vreo
