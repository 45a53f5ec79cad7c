// The arch wires of the two jaws: their shapes from the wire library, the
// jaw's teeth laid out on the wire, their hit tests, drags and drawing.
#include "geometry/arches/archmandible.h"
#include "geometry/arches/archmaxilla.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandarch.h"
#include "geometry/measurements/measurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "opengl/glhelper.h"
#include "platform/tarnis/tarnis.h"
#include "utils/stringutils.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Vreo {
namespace Arches {

// The entries are filled by position, so their order must follow the fields of WireLibraryCalls.
// The first two calls are common to both jaws and the other five are the jaw's own. The table is
// static, so the returned reference stays valid after the call.
const WireLibraryCalls& MaxillaWireLibrary()
{
    static const WireLibraryCalls calls{&GetNumberOfWiresLibrary, &GetTarnisID,
                                        &GetMaxillaWiresSize,     &GetMaxillaWireID,
                                        &GetMaxillaWireName,      &GetMaxillaWirePointsSize,
                                        &GetMaxillaWirePoints};
    return calls;
}

// Same layout as MaxillaWireLibrary, with the mandible's five calls; the two tables let
// BuildShapes serve both jaws without knowing which one it fills.
const WireLibraryCalls& MandibleWireLibrary()
{
    static const WireLibraryCalls calls{&GetNumberOfWiresLibrary, &GetTarnisID,
                                        &GetMandibleWiresSize,    &GetMandibleWireID,
                                        &GetMandibleWireName,     &GetMandibleWirePointsSize,
                                        &GetMandibleWirePoints};
    return calls;
}

namespace {

constexpr double kSideTolerance = std::numeric_limits<double>::epsilon();

// The model's tooth measurement under the key, without making one.
Measurements::Measurement* ExistingMeasurement(const Geometry::Geometry* owner, int32_t key)
{
    if (owner == nullptr)
        return nullptr;
    const auto found = owner->toothMeasurements.find(key);
    return found != owner->toothMeasurements.end() ? found->second : nullptr;
}

// What differs between the two jaws.
struct JawTable
{
    int32_t first;         // the jaw's first tooth index
    int32_t forwardStart;  // 8 or 16
    int32_t backwardStart; // 0 or 24
    int wireEntry;         // settings colour and thickness of the wire
    int teethEntry;        // settings colour and plane size of the laid-out teeth
};

// The wire is filled from its middle outwards in two walks. In the maxilla the forward walk takes
// indices 8 to 15 and the backward walk 0 to 7.
constexpr JawTable kMaxilla{0, 8, 0, 2, 3};
// Here the forward walk takes indices 16 to 23 and the backward walk 24 to 31. Since first is 16,
// index 24 is stored in element 8 of toothSpaces.
constexpr JawTable kMandible{16, 16, 24, 4, 5};

// Appends one shape for each wire of each library and then makes the first one current, or sets -1
// when there is none. It runs from the jaw constructors, before any shape can have been selected.
void BuildShapes(Arch& arch, const WireLibraryCalls& library)
{
    for (int i = 0; i < library.numberOfLibraries(); ++i) {
        const int id = library.libraryId(i);
        for (int j = 0; j < library.wiresSize(id); ++j) {
            ArchShape shape;
            // Wires are counted by position j, but their name and points are asked for by id, so
            // the id has to be fetched first.
            shape.wireId = library.wireId(id, j);
            // A null name leaves shape.name empty; building a string from the null pointer would
            // be undefined.
            if (const char* name = library.wireName(id, shape.wireId))
                shape.name = std::wstring(name, name + std::char_traits<char>::length(name));
            // A wire without points still gets its entry in shapes. PlaceTeethOnWire answers an
            // empty map for such a shape, as it needs at least two points.
            if (library.wirePointsSize(id, shape.wireId) > 0) {
                for (int k = 0; k < library.wirePointsSize(id, shape.wireId); ++k) {
                    float x = 0.0f;
                    float y = 0.0f;
                    float z = 0.0f;
                    library.wirePoints(id, shape.wireId, k, &x, &y, &z);
                    shape.points.emplace_back(x, y, z);
                }
            }
            arch.shapes.push_back(std::move(shape));
        }
    }
    arch.currentShape = arch.shapes.empty() ? -1 : 0;
}

// Each jaw owns 16 consecutive indices, 0 to 15 or 16 to 31; a negative index belongs to neither.
bool InJaw(const JawTable& jaw, int32_t index)
{
    return index >= jaw.first && index < jaw.first + 16;
}

// The element of toothSpaces of a tooth of the jaw; -1 otherwise.
int SpaceElement(const JawTable& jaw, int32_t index)
{
    return InJaw(jaw, index) ? index - jaw.first : -1;
}

// Whether the probe lies on the laid-out tooth S-E in view coordinates.
bool OnTooth(const Math::Point& probe, const Math::Point& s, const Math::Point& e)
{
    Math::Plane along;
    // The third point lies straight above e along z, so the plane stands upright on the tooth's
    // line and the distance to it is the sideways distance of the probe in the view.
    along.SetFromPoints(s, e, e + Math::Point(0.0f, 0.0f, 1.0f));
    if (!(along.GetDistance(probe) < 0.01))
        return false;
    Math::Plane atS;
    Math::Plane atE;
    // Both planes have the same normal, s - e, one through each end. A probe between the ends is
    // on the positive side of just one of them; beyond either end the two answers agree and the
    // tooth is missed.
    atS.Set(s, s - e);
    atE.Set(e, s - e);
    return atS.IsOnPositiveSide(probe, kSideTolerance) != atE.IsOnPositiveSide(probe, kSideTolerance);
}

// The tooth name "11".."48" of a tooth index.
std::wstring ToothLabel(int32_t index)
{
    // Eight teeth to a quadrant: index 0 gives 11, index 10 gives quadrant 2 and position 3, so
    // 23, and index 31 gives 48.
    const int quadrant = index / 8 + 1;
    return std::to_wstring(quadrant * 10 + index % 8 + 1);
}

// Walks outwards within one quadrant and leaves index at the tooth it answers, so the caller can
// pass the same variable again for the next one. With advanceFirst the given tooth is skipped;
// without it that tooth is tried first. An index of the other jaw gives null and stays unchanged.
Measurements::Measurement* FindMeasured(const Arch& arch, const JawTable& jaw, int32_t& index, bool advanceFirst,
                                        Measurements::Measurement* (*measured)(const Arch&, int32_t))
{
    if (!InJaw(jaw, index))
        return nullptr;
    // The quadrant's last index: 10 / 8 is 1, so a walk from 10 ends at 15 and does not run into
    // the next quadrant. When nothing is found, index is left there.
    const int32_t last = (index / 8) * 8 + 7;
    if (!advanceFirst) {
        if (Measurements::Measurement* m = measured(arch, index))
            return m;
    }
    while (index < last) {
        ++index;
        if (Measurements::Measurement* m = measured(arch, index))
            return m;
    }
    return nullptr;
}

// Adds up the widths of the jaw's 16 teeth, where a tooth without a measurement adds nothing. A
// null owner gives 0.
float TotalWidth(Geometry::Geometry* owner, const JawTable& jaw)
{
    if (owner == nullptr)
        return 0.0f;
    int64_t sum = 0;
    for (int32_t i = jaw.first; i < jaw.first + 16; ++i) {
        // Each width is rounded to hundredths before it is added, so the total equals the sum of
        // the values as shown with two decimals: 8.537 becomes 854 and 7.204 becomes 720, together
        // 15.74. The integer sum also avoids float error building up.
        if (const Measurements::Measurement* m = ExistingMeasurement(owner, i))
            sum += static_cast<int64_t>(m->GetValue() * 100.0f + 0.5f);
    }
    return static_cast<float>(sum) * 0.01f;
}

// Answers a tooth index when the cursor is on a laid-out tooth, otherwise what the base class
// finds for the wire. A locked arch or one without a current shape cannot be hit at all.
int32_t HitTeeth(const Arch& arch, const JawTable& jaw, float x, float y, const Math::Matrix& toView)
{
    if (arch.locked || !arch.HasCurrentShape())
        return -1;
    // The laid-out teeth are tested only while they are shown, and before the wire. They lie on
    // the wire, so testing the wire first could hide them from picking.
    if (arch.showBolton) {
        const Math::Point probe(x, y, 0.0f);
        int32_t hit = -1;
        arch.PlaceTeethOnWire(jaw.forwardStart, jaw.backwardStart,
                              [&](int32_t index, const Math::Point& s, const Math::Point& e) {
                                  // The layout is made in the arch's space and the cursor is in
                                  // the view, so both ends are brought into the view first.
                                  // Returning true stops the layout at the first tooth hit.
                                  if (!OnTooth(probe, s.Transform(toView), e.Transform(toView)))
                                      return false;
                                  hit = index;
                                  return true;
                              });
        if (hit >= 0)
            return hit;
    }
    // The qualified name calls the base version directly. A virtual call would reach the jaw's own
    // HitTest, which calls this function again.
    return arch.Arch::HitTest(x, y, toView);
}

// Draws the wire and, when showBolton is set, a line with end markers and a label for each
// laid-out tooth. Draw calls it twice through DrawPass: faintly without the depth test, then
// opaquely with it.
void DrawTeeth(const Arch& arch, const JawTable& jaw, float alpha)
{
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    const Math::Color wire = settings->GetColor(jaw.wireEntry);
    OpenGL::GLHelper::Instance().SetColor(wire.r, wire.g, wire.b, alpha);
    glLineWidth(static_cast<float>(settings->GetThickness(jaw.wireEntry)));
    // Qualified for the same reason as in HitTeeth: the jaw's own Draw leads back here.
    arch.Arch::Draw();
    if (arch.HasCurrentShape() && arch.showBolton) {
        const Math::Color teeth = settings->GetColor(jaw.teethEntry);
        const float size = static_cast<float>(settings->GetPlaneSize(jaw.teethEntry));
        // Only the alpha differs from the teeth colour; the label takes its colour as one packed
        // integer, not from the GL state set below.
        Math::Color labelColour = teeth;
        labelColour.a = alpha;
        for (const auto& entry : arch.GetToothPositions()) {
            const Math::Point& f = entry.second.first;
            const Math::Point& n = entry.second.second;
            // The colour is set again for every tooth, since the end markers and the label drawn
            // for the tooth before may have changed it.
            OpenGL::GLHelper::Instance().SetColor(teeth.r, teeth.g, teeth.b, alpha);
            glBegin(GL_LINES);
            glVertex3f(f.x, f.y, f.z);
            glVertex3f(n.x, n.y, n.z);
            glEnd();
            DrawLineEndMarkers(f, n, true, true, size);
            Math::Plane side;
            // An upright plane through the tooth's line gives a normal that is horizontal and
            // square to the tooth. The map keeps both sides' points in the same sense along the
            // wire, so the normal does not flip between the two halves.
            side.SetFromPoints(f, n, n + Math::Point(0.0f, 0.0f, 1.0f));
            Math::Point normal = side.normal;
            normal.Normalize();
            // The label stands 2 units off the middle of the tooth. The normal must have length 1
            // for this, hence the Normalize before it.
            const Math::Point anchor = (f + n) * 0.5f + normal * 2.0f;
            std::wstring text;
            // Mode 0 labels a tooth with its number and mode 1 with its width to two decimals.
            // Another mode leaves the text empty, and then no label is drawn.
            if (arch.boltonMode == 0) {
                text = ToothLabel(entry.first);
            } else if (arch.boltonMode == 1) {
                if (const Measurements::Measurement* m = ExistingMeasurement(arch.GetOwner(), entry.first))
                    text = Utils::FloatToWString(m->GetValue(), 2);
            }
            if (!text.empty())
                arch.DrawLabel(anchor, text.c_str(), static_cast<int>(labelColour.ToRGB()));
        }
    }
    // Line width is global GL state, so it is put back to 1 for whatever is drawn next.
    glLineWidth(1.0f);
}

// Declared ahead because the class bodies generated below take its address; the definition follows
// them in the same unnamed namespace.
Measurements::Measurement* MeasuredOf(const Arch& arch, int32_t index);

} // namespace

// Every jaw arch's layout and edits go through these two, by jaw.
#define MIROVA_JAW_ARCH(Class, jaw, library, height)                                                                     \
    Class::Class(Geometry::Geometry* owner) : Class(owner, library()) {}                                            \
    Class::Class(Geometry::Geometry* owner, const WireLibraryCalls& calls) : Arch(owner)                            \
    {                                                                                                               \
        BuildShapes(*this, calls);                                                                                  \
        position.z = height;                                                                                           \
    }                                                                                                               \
    Class::~Class() = default;                                                                                      \
    ToothPositionMap Class::GetToothPositions() const                                                               \
    {                                                                                                               \
        return PlaceTeethOnWire(jaw.forwardStart, jaw.backwardStart);                                               \
    }                                                                                                               \
    Measurements::Measurement* Class::FindFirstMeasuredTooth(int32_t& index) const                                  \
    {                                                                                                               \
        return FindMeasured(*this, jaw, index, false, &MeasuredOf);                                                 \
    }                                                                                                               \
    Measurements::Measurement* Class::FindNextMeasuredTooth(int32_t& index) const                                   \
    {                                                                                                               \
        return FindMeasured(*this, jaw, index, true, &MeasuredOf);                                                  \
    }                                                                                                               \
    void Class::Draw() const                                                                                        \
    {                                                                                                               \
        glDisable(GL_DEPTH_TEST);                                                                                   \
        DrawPass(0.3f);                                                                                             \
        glEnable(GL_DEPTH_TEST);                                                                                    \
        DrawPass(1.0f);                                                                                             \
    }                                                                                                               \
    void Class::DrawPass(float alpha) const { DrawTeeth(*this, jaw, alpha); }                                       \
    float Class::GetTotalToothWidth() const { return TotalWidth(GetOwner(), jaw); }                                 \
    int32_t Class::HitTest(float x, float y, const Math::Matrix& toView) const                                      \
    {                                                                                                               \
        return HitTeeth(*this, jaw, x, y, toView);                                                                  \
    }                                                                                                               \
    void Class::Drag(const Math::Matrix& toView, int32_t picked, const Math::Point& delta, bool record)             \
    {                                                                                                               \
        if (picked == kWire) {                                                                                      \
            Arch::Drag(toView, picked, delta, record);                                                              \
            return;                                                                                                 \
        }                                                                                                           \
        DragToothSpace(picked, delta, record, jaw.forwardStart, jaw.backwardStart);                                 \
    }                                                                                                               \
    void Class::SetToothSpace(int32_t index, float value, History::HistorySet* set)                                 \
    {                                                                                                               \
        if (set != nullptr)                                                                                         \
            set->Add(new History::Arches::HistoryCommandArch(set, 0, this, nullptr));                               \
        StoreToothSpace(index, value);                                                                              \
    }                                                                                                               \
    float Class::GetToothSpace(int32_t index) const                                                                 \
    {                                                                                                               \
        const int element = SpaceElement(jaw, index);                                                               \
        return element >= 0 ? toothSpaces[element] : 0.0f;                                                         \
    }                                                                                                               \
    void Class::StoreToothSpace(int32_t index, float value)                                                         \
    {                                                                                                               \
        const int element = SpaceElement(jaw, index);                                                               \
        if (element >= 0)                                                                                           \
            toothSpaces[element] = value;                                                                           \
    }

// The height raises the maxillary wire 3 units in z at construction, while the mandibular one
// starts at 0. The generated SetToothSpace records only when given a set, and an index outside the
// jaw is ignored on writing and reads as 0.
MIROVA_JAW_ARCH(ArchMaxilla, kMaxilla, MaxillaWireLibrary, 3.0f)
MIROVA_JAW_ARCH(ArchMandible, kMandible, MandibleWireLibrary, 0.0f)

#undef MIROVA_JAW_ARCH

namespace {

// Only a complete measurement counts as measured, so a half-finished one is passed over by the
// walks and its tooth takes no room on the wire. ArchCurve's QuadrantWalk keeps the same rule.
Measurements::Measurement* MeasuredOf(const Arch& arch, int32_t index)
{
    Measurements::Measurement* m = ExistingMeasurement(arch.GetOwner(), index);
    return m != nullptr && m->IsComplete() ? m : nullptr;
}

} // namespace

} // namespace Arches
} // namespace Vreo
