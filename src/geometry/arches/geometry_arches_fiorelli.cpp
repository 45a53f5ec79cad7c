// The Fiorelli arch's parts bound to its model: table edits with undo,
// tooth markers, picking and drawing.
#include "geometry/arches/fiorelliarch.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandfiorelliarch.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historyset.h"
#include "opengl/glhelper.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace Vreo {
namespace Arches {

namespace {

using Geometry::GeometryObjectTypes;

// Two points closer than this count as one and the same. DrawJaw uses it twice: to drop a contact
// pair that has no extent, and to see that a tooth's second point is also the next tooth's first.
constexpr float kPresent = 0.01f;
// Applied to x and y after the view transform, so the reach of a click is measured in view
// coordinates and not in model units.
constexpr float kPickRadius = 0.02f;

// The marker of a visible tooth of the table under the model's matrices, or
// false when the tooth has no record, no object or is hidden.
bool ToothMarker(Geometry::Geometry* model, int32_t toothIndex, Math::Point& marker, int32_t& typeCode)
{
    const Brackets::Bracket* record = model->GetBracketOfTooth(toothIndex);
    if (record == nullptr)
        return false;
    // The record supplies the reference points, the object supplies visibility, type code and
    // transform, so a marker needs both. When the answer is false, marker and typeCode still hold
    // what the caller put in them.
    const Geometry::GeometryObject* object =
        model->GetGeometryObjectOfType(Geometry::Geometry::GetObjectTypeOfTooth(toothIndex));
    if (object == nullptr || !object->IsVisible() || !GeometryObjectTypes::IsTooth(object->GetTypeCode()))
        return false;
    const Geometry::GeometryObjectIndirectMatrix indirect(model, 0xFF);
    // The object's own transform is multiplied in last, as the model view is after the projection
    // in Arch::DrawLabel, so it acts on a point first, then the global matrix, then the indirect
    // one. Changing the order would move the markers off the teeth.
    Math::Matrix m;
    m.SetIdentity();
    m.Multiply(indirect.GetMatrixForObject(object));
    m.Multiply(model->GetGlobalMatrix());
    m.Multiply(object->GetTransform());
    // Half way between the two transformed reference points: (0, 0, 0) and (2, 4, 0) give (1, 2,
    // 0).
    marker = (record->GetJawReferencePoint(2).Transform(m) + record->GetJawReferencePoint(3).Transform(m)) * 0.5f;
    typeCode = object->GetTypeCode();
    return true;
}

// Calls f(toothIndex) over the side starting at firstStart, then the one at
// secondStart, until it answers true.
template <typename F>
bool ForEachTooth(const CurveToothTable& table, F f)
{
    for (int32_t start : table.start) {
        int32_t index = start;
        // The start index is visited before NextToothIndex is asked. That call moves index through
        // its reference and ends the side by answering false.
        do {
            if (f(index))
                return true;
        } while (CurveToothTable::NextToothIndex(index));
    }
    return false;
}

void Sphere(GLUquadric* quadric, const Math::Point& at, double radius, int slices)
{
    // The push and pop confine the translation to this sphere; without them the offsets of
    // successive spheres would add up.
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, radius, slices, slices);
    glPopMatrix();
}

} // namespace

void CurveToothTable::DrawMarkers(Geometry::Geometry* model, float alpha) const
{
    if (model == nullptr)
        return;
    glColor4f(0.0f, 0.0f, 1.0f, alpha);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glEnable(GL_LIGHTING);
    // The callback answers false even after drawing, because true would end the walk at the first
    // marker.
    ForEachTooth(*this, [&](int32_t index) {
        Math::Point marker;
        int32_t typeCode = 0;
        if (ToothMarker(model, index, marker, typeCode))
            Sphere(quadric, marker, 0.25, 16);
        return false;
    });
    gluDeleteQuadric(quadric);
}

// Answers the type code of the first marker in table order that lies within kPickRadius of the
// cursor, which need not be the nearest one. NoTypeCode stands for no hit and for a null model.
int32_t CurveToothTable::FindToothAt(Geometry::Geometry* model, float x, float y, const Math::Matrix& view) const
{
    int32_t found = GeometryObjectTypes::NoTypeCode();
    if (model == nullptr)
        return found;
    const Math::Point cursor(x, y, 0.0f);
    ForEachTooth(*this, [&](int32_t index) {
        Math::Point marker;
        int32_t typeCode = 0;
        if (!ToothMarker(model, index, marker, typeCode))
            return false;
        marker = marker.Transform(view);
        // Depth must not count, as the cursor has none. A marker at (0.10, 0.20) and a cursor at
        // (0.11, 0.21) are about 0.014 apart, so they match whatever the marker's z was.
        marker.z = 0.0f;
        if ((marker - cursor).Length() < kPickRadius) {
            found = typeCode;
            return true;
        }
        return false;
    });
    return found;
}

// Selector 1 or 2 picks which of the tooth's two stripping values is replaced; another selector
// leaves the table as it is. A null set means that no undo step is recorded.
void FiorelliArch::AdjustTooth(int32_t typeCode, int selector, float value, History::HistorySet* set)
{
    // The command is handed the arch but no old value, so it has to be created before the table is
    // changed.
    if (set != nullptr)
        set->Add(new History::Arches::HistoryCommandFiorelliArch(set, 0, this, nullptr));
    CurveToothTable& table = TableOf(GeometryObjectTypes::IsMaxilla(typeCode));
    const int32_t index = Geometry::Geometry::GetToothNumberIndex(typeCode);
    if (selector == 1)
        table.SetStripping1(index, value);
    else if (selector == 2)
        table.SetStripping2(index, value);
    // The curves and contact points that DrawJaw reads are kept apart from the tables, so a table
    // edit ends with a recalculation.
    Recalculate();
}

float FiorelliArch::GetToothStripping(int32_t typeCode, int selector) const
{
    const CurveToothTable& table = TableOf(GeometryObjectTypes::IsMaxilla(typeCode));
    const int32_t index = Geometry::Geometry::GetToothNumberIndex(typeCode);
    return selector == 1 ? table.GetFirstValue(index) : (selector == 2 ? table.GetSecondValue(index) : 0.0f);
}

void FiorelliArch::SetToothSpace(int32_t code, float value, History::HistorySet* set)
{
    if (set != nullptr)
        set->Add(new History::Arches::HistoryCommandFiorelliArch(set, 0, this, nullptr));
    // The pair's first part chooses the jaw's table, true for the maxilla as in AdjustTooth, and
    // its second part is the tooth index inside it.
    const std::pair<bool, int32_t> tooth = ToothCodeToIndex(code);
    TableOf(tooth.first).SetSpace(tooth.second, value);
    Recalculate();
}

// Clears the spaces of both jaws under one undo step and recalculates once, after both tables are
// empty of spaces. The stripping values are not touched here.
void FiorelliArch::ResetToothSpaces(History::HistorySet* set)
{
    if (set != nullptr)
        set->Add(new History::Arches::HistoryCommandFiorelliArch(set, 0, this, nullptr));
    mandibleTable.ClearSpaces();
    maxillaTable.ClearSpaces();
    Recalculate();
}

// The upper jaw is asked first, so where markers of both jaws lie under the cursor the upper tooth
// wins.
int32_t FiorelliArch::FindToothAt(float x, float y, const Math::Matrix& view)
{
    const int32_t upper = maxillaTable.FindToothAt(owner, x, y, view);
    if (upper != NoTypeCode())
        return upper;
    return mandibleTable.FindToothAt(owner, x, y, view);
}

void FiorelliArch::DrawUpper()
{
    DrawJaw(maxillaCurve, 0, 23, maxillaTable);
}

void FiorelliArch::DrawLower()
{
    DrawJaw(mandibleCurve, 2, 24, mandibleTable);
}

// Draws one jaw from contactPoints[listOffset] and the list after it: lists 0 and 1 for the upper
// jaw, 2 and 3 for the lower. colorIndex selects both the colour and the thickness of the curve.
void FiorelliArch::DrawJaw(const std::vector<Math::Point>& curve, int listOffset, int colorIndex,
                           CurveToothTable& table)
{
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    const Math::Color line = settings->GetColor(colorIndex);
    const Math::Color point = settings->GetColor(25);
    const Math::Color highlight = settings->GetColor(26);
    const float width = static_cast<float>(settings->GetThickness(colorIndex));
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    // The first pass ignores depth and draws faintly, so parts behind the teeth still show
    // through; the second draws opaquely with the depth test and covers the visible parts. The
    // depth test is left enabled afterwards.
    for (int pass = 0; pass < 2; ++pass) {
        const float alpha = pass == 0 ? 0.3f : 1.0f;
        if (pass == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glLineWidth(width);
        if (!curve.empty()) {
            gl.SetColor(line.r, line.g, line.b, alpha);
            glBegin(GL_LINES);
            for (size_t i = 0; i + 1 < curve.size(); ++i) {
                glVertex3f(curve[i].x, curve[i].y, curve[i].z);
                glVertex3f(curve[i + 1].x, curve[i + 1].y, curve[i + 1].z);
            }
            glEnd();
        }
        glEnable(GL_LIGHTING);
        GLUquadric* quadric = gluNewQuadric();
        gluQuadricOrientation(quadric, GLU_INSIDE);
        for (int l = listOffset; l < listOffset + 2; ++l) {
            const std::vector<Math::Point>& list = contactPoints[l];
            // The list holds two points per tooth, hence the step of two; the bound also leaves
            // out an unpaired last point.
            for (size_t i = 0; i + 1 < list.size(); i += 2) {
                if ((list[i] - list[i + 1]).Length() < kPresent)
                    continue;
                // The third and sixth pairs of a list get the highlight colour and a larger sphere
                // of only 3 slices, which looks angular beside the round ones. The colour stays
                // set for the pair's second point.
                if (i == 4 || i == 10) {
                    gl.SetColor(highlight.r, highlight.g, highlight.b, alpha);
                    Sphere(quadric, list[i], 0.45, 3);
                } else {
                    gl.SetColor(point.r, point.g, point.b, alpha);
                    Sphere(quadric, list[i], 0.35, 10);
                }
                // A point shared with the next tooth is drawn by its pair.
                if (!(i + 2 < list.size() && (list[i + 2] - list[i + 1]).Length() < kPresent))
                    Sphere(quadric, list[i + 1], 0.35, 10);
            }
        }
        gluDeleteQuadric(quadric);
        glLineWidth(1.0f);
        table.DrawMarkers(owner, pass == 0 ? 0.4f : 1.0f);
    }
}

} // namespace Arches
} // namespace Vreo
