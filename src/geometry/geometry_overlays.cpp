// Geometry: the overlays the 3D view paints around the scene: labels at
// model points, special points, implants, measurements, the manipulation
// handles, the superimposition points, the articulator and the occlusion
// legend. Needs the view's GL context current.
#include "geometry/geometry.h"
#include "geometry/measurements/macroprograms.h"

#include "cephalometry/cephalometry.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/measurements/symetryanalyse.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/pictures/geometrypictures.h"
#include "geometry/studyqueries.h"
#include "images/internalimage.h"
#include "opengl/bigimage.h"
#include "opengl/glhelper.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

void SetColor(float r, float g, float b, float a)
{
    OpenGL::GLHelper::Instance().SetColor(r, g, b, a);
}

// Sends only the two vertices, so it must be called between glBegin(GL_LINES) and glEnd. Several
// calls can share one batch, and each line takes the colour that is current at that moment.
void Line(const Math::Point& a, const Math::Point& b)
{
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
}

// The caller creates and deletes the quadric, so one quadric can serve a whole loop of spheres.
// The matrix push and pop are not allowed between glBegin and glEnd, so this cannot be mixed into
// a batch of lines.
void Sphere(GLUquadric* quadric, const Math::Point& at, double radius)
{
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, radius, 16, 16);
    glPopMatrix();
}

// The three coloured lines of a cross at p: yellow along z, blue along x, red along y.
void Cross(const Math::Point& p)
{
    glBegin(GL_LINES);
    SetColor(1.0f, 1.0f, 0.0f, 1.0f);
    // Along z only the positive half is drawn, from p to 5 units away, whereas the x and y lines
    // run through p from -5 to 5.
    Line(p + Math::Point(0, 0, 5), p);
    SetColor(0.0f, 0.0f, 1.0f, 1.0f);
    Line(p + Math::Point(5, 0, 0), p + Math::Point(-5, 0, 0));
    SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    Line(p + Math::Point(0, 5, 0), p + Math::Point(0, -5, 0));
    glEnd();
}

std::wstring Number(int value)
{
    return std::to_wstring(value);
}

// The label of articulator point 0 (right condyle), 1 (left condyle) or 2
// (incisal point), with " (d.dd mm)" while that point is dragged.
std::wstring ArticulatorLabel(const GeometryDragState& drag, int point)
{
    // point is used as an index without a check, so callers must keep it to 0, 1 or 2.
    static const char* const names[3] = {"Right Condyle", "Left Condyle", "Incisal Point"};
    QString text = QCoreApplication::translate("Geometry", names[point]);
    if (drag.kind == kCondyleDrag && drag.index == point && drag.distanceShown)
        text += QString::asprintf(" (%.2f mm)", double(drag.distance));
    return text.toStdWString();
}

} // namespace

// Moves the origin to the point, finds a place for the text in eye space and projects that place
// for DrawTextAt. Because the offsets are added in eye space, the text stays below the point on
// the screen however the model is turned.
void Geometry::PaintMarker(const Math::Point& point, const std::wstring& text, int colour, int mode)
{
    glPushMatrix();
    glTranslatef(point.x, point.y, point.z);
    Math::Matrix projection;
    Math::Matrix modelView;
    // Both matrices are read after the translation above. Read earlier, the model view matrix
    // would map the origin to the scene's origin and not to the point.
    glGetDoublev(GL_PROJECTION_MATRIX, projection.m);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.m);
    const Math::Point e = Math::Point(0.0f, 0.0f, 0.0f).Transform(modelView);
    const Math::Point f = Math::Point(0.8f, 0.8f, 0.8f).Transform(modelView);
    const Math::Point d3 = f - e;
    // The eye space length of the diagonal (0.8, 0.8, 0.8) measures the current zoom. At scale 1
    // it is 0.8 times the square root of 3, about 1.39; at scale 2 it is about 2.77.
    const float d = std::sqrt(d3.x * d3.x + d3.y * d3.y + d3.z * d3.z);
    // Mode 1 drops the text by the zoomed distance, so it keeps clear of a marker sphere that
    // grows with the model. The other modes use a small fixed gap.
    const float offset = mode == 1 ? d + 0.05f : 0.02f;
    // Shifts the start of the text left by 0.01 per character to centre it roughly: ten characters
    // give 0.1. Long labels therefore start further left than short ones.
    const Math::Point anchor = e + Math::Point(-0.01f * float(text.size()), -offset, -0.1f);
    const Math::Point ndc = anchor.Transform(projection);
    DrawTextAt(ndc.x, ndc.y, text, colour);
    glPopMatrix();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws the objects flagged as special points, with lighting on for the draws and off on return.
// The value counts only as zero or not zero; its size changes nothing.
void Geometry::PaintSpecialPoints(float value)
{
    glEnable(GL_LIGHTING);
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    for (GeometryObject* object : objects) {
        if (object == nullptr || !object->GetState().specialPoint)
            continue;
        // A grouped object follows its outermost group: if that group is hidden or cannot be
        // found, the object is skipped.
        if (object->IsInGroup()) {
            const GeometryGroup* group = GetGeometryGroup(GetRootGroupId(object));
            if (group == nullptr || !group->IsVisible())
                continue;
        }
        object->Draw(parameters.globalMatrix, indirect.GetMatrixForObject(object), parameters.occlusionDisplay,
                     display.notesShown, value != 0.0f);
    }
    glDisable(GL_LIGHTING);
}

// Draws nothing unless paintFlag and at least one of the first four display bytes are set. Byte 7
// does not take part in that test; it is only handed on to each implant.
void Geometry::PaintImplants(float alpha)
{
    const bool* bytes = parameters.displayBytes;
    if (!(bytes[0] || bytes[1] || bytes[2] || bytes[3]) || !display.paintFlag)
        return;
    for (Implants::Implant* implant : implants) {
        if (implant != nullptr && implant->IsVisible())
            implant->Draw(parameters.globalMatrix, alpha, bytes[7], parameters.spareDisplayOption);
    }
}

// The first switch covers measurements and custom planes, the second the macro programs. Guide
// lines belong to neither alone and appear as soon as one of the two is on. With both off the GL
// state is left untouched.
void Geometry::PaintMeasurements()
{
    const bool measurementsShown = display.measurementsShown[0];
    const bool macroShown = display.measurementsShown[1];
    if (!measurementsShown && !macroShown)
        return;
    glDisable(GL_LIGHTING);
    if (measurementsShown) {
        for (size_t i = 0; i < measurements.size(); ++i) {
            // Selection is by position in the list, so removing an entry without leaving a null
            // slot shifts which one is highlighted. A selected index of -1 matches no entry.
            if (measurements[i] != nullptr)
                measurements[i]->Draw(static_cast<int32_t>(i) == parameters.selectedMeasurement);
        }
        for (size_t i = 0; i < customPlanes.size(); ++i) {
            if (customPlanes[i] == nullptr)
                continue;
            // The plane is given this geometry before each draw, so the link is already set when
            // Draw runs.
            customPlanes[i]->SetGeometry(this);
            customPlanes[i]->Draw(static_cast<int32_t>(i) == parameters.selectedCustomPlane);
        }
    }
    for (Measurements::GuideLine* line : guideLines) {
        if (line != nullptr)
            line->Draw();
    }
    if (macroShown && macroPrograms != nullptr)
        macroPrograms->Draw();
    // Line width, depth test and lighting are set to fixed values, not to what they were on entry,
    // so later painters start from a known state whatever the draws above changed.
    glLineWidth(1.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void Geometry::PaintAnalysisMeasurements()
{
    Measurements::Analyse* analysis = parameters.currentAnalysis;
    if (!display.analysesShown || analysis == nullptr)
        return;
    glDisable(GL_LIGHTING);
    // The type of the current analysis decides what is drawn: a symmetry analysis shows the
    // symmetry object alone, and other analyses show the tooth measurements they use.
    if (dynamic_cast<Measurements::SymetryAnalyse*>(analysis) != nullptr) {
        if (symmetry != nullptr)
            symmetry->Draw();
    } else {
        for (const auto& entry : toothMeasurements) {
            // The map may hold null entries, and the analysis is asked by key which kinds it uses,
            // so measurements taken for other analyses stay hidden without being removed.
            if (entry.second == nullptr || !analysis->UsesToothMeasurement(entry.first))
                continue;
            entry.second->SetOwner(this);
            entry.second->Draw(entry.first == parameters.toothMeasurementKind);
        }
    }
    glEnable(GL_LIGHTING);
}

void Geometry::PaintToothContacts()
{
    parameters.toothContacts.PaintLabels(*this);
}

// Draws the side and front pictures as textured planes. The textures are rebuilt only when the
// dirty flag is set or a picture index has changed, since adjusting and uploading an image on each
// frame would be slow.
void Geometry::PaintXRayPlanes()
{
    if (!interaction.articulatorDisplay && !IsCephalometryShown())
        return;
    // With a study its pictures count, otherwise the geometry's own list. If the list in use is
    // empty there is nothing to put on the planes.
    if (m_study != nullptr && GetStudyPictures(*m_study).empty())
        return;
    if (m_study == nullptr && pictures.empty())
        return;
    SetColor(1.0f, 1.0f, 1.0f, 0.9f);
    if (display.xRayTextureDirty || display.xRayTextureIndex != parameters.sideXRayIndex ||
        display.frontXRayTextureIndex != parameters.frontXRayIndex) {
        // Brightness, contrast and gamma are the second, third and first values.
        auto setTexture = [this](Images::InternalImage* picture, OpenGL::BigImage& plane, int firstTexture) {
            if (picture == nullptr)
                return;
            // The adjusted image belongs to this lambda and is freed when it returns, while the
            // plane receives only a raw pointer. If there is no picture or no adjusted image, the
            // plane keeps what it had.
            const std::unique_ptr<QImage> adjusted = picture->GetAdjustedImage(
                parameters.cephalometryValues[1], parameters.cephalometryValues[2], parameters.cephalometryValues[0]);
            if (adjusted)
                plane.SetImage(adjusted.get(), firstTexture);
        };
        // Each plane has its own first texture number, 5000 and 10000 here and 15000 in
        // PaintPicturePlane. A new plane needs a number that does not run into these.
        setTexture(GetXRayPicture(*this), *m_xRayPlane, 5000);
        setTexture(GetFrontXRayPicture(*this), *m_frontXRayPlane, 10000);
        // The flag and indices are updated even if a picture was missing, so the rebuild is not
        // tried again on each frame, only after the next change.
        display.xRayTextureDirty = false;
        display.xRayTextureIndex = parameters.sideXRayIndex;
        display.frontXRayTextureIndex = parameters.frontXRayIndex;
    }
    // An index of -1 means no picture is chosen. With cephalometry shown the side picture lies at
    // the origin, otherwise at its stored placement.
    if (parameters.sideXRayIndex != -1) {
        if (IsCephalometryShown())
            m_xRayPlane->DrawTiles(0.0f, 0.0f, 0.0f, false);
        else
            m_xRayPlane->DrawTiles(parameters.sideXRayPlacement[0], parameters.sideXRayPlacement[1],
                                   parameters.sideXRayPlacement[2], false);
    }
    // The front picture is left out in cephalometry. Elsewhere it is set back 50 units along z
    // from its stored position.
    if (parameters.frontXRayIndex != -1 && !IsCephalometryShown()) {
        const float* placement = parameters.frontXRayPlacement;
        m_frontXRayPlane->Draw(placement[0], placement[1], placement[2] - 50.0f, placement[3], false);
    }
}

// The tooth contour painters are in toothcontour_draw.cpp.

void Geometry::PaintCephalometry(Studies::Study*, bool firstViewKind, bool secondViewKind)
{
    if (!IsCephalometryShown())
        return;
    // The current and the compared analysis are independent: a missing current one does not stop
    // the comparison below, which is drawn second.
    if (Cephalometry::Cephalometry* cephalometry = GetCurrentXRayImage())
        cephalometry->Draw(parameters.globalMatrix.m, false, true, true, true, firstViewKind, secondViewKind);
    // The compared analysis is found through its picture; a removed one is not drawn.
    if (!display.compareShown)
        return;
    if (Cephalometry::Cephalometry* compared = GetComparedCephalometry(*this))
        compared->Draw(parameters.globalMatrix.m, true, display.compareShowPoints, display.compareShowLines,
                       display.compareShowSoftTissue, false, false);
}

// Shows the handles of the selected item while manipulation is active, and just its movement text
// otherwise. An object takes precedence over a group, and a and b matter only for an object.
void Geometry::PaintManipulationHandles(bool a, bool b)
{
    if (display.bracketsShown != 0 || display.archesShown)
        return;
    const bool allowed = parameters.manipulationModes[0] || parameters.manipulationModes[1] || display.activeTool == 6;
    // All of these must agree before anything is painted. A locked movement or an unmovable
    // selection hides the movement text along with the handles.
    if (!allowed || !IsPlaneIncomplete() || IsMovementLocked() || !IsSelectionMovable())
        return;
    // Lighting is not switched on again in this method, so a painter that needs it afterwards must
    // enable it itself.
    glDisable(GL_LIGHTING);
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    const bool modeOn = GetManipulationActive();
    if (GeometryObject* object = GetSelectedGeometryObject()) {
        const Math::Matrix item = indirect.GetMatrixForObject(object);
        if (modeOn)
            object->DrawHandles(parameters.globalMatrix, item, a, b, false, object->IsReferenceCopy() ? 1 : 0,
                                !object->IsCopyIndependent());
        else
            object->DrawMovementText(parameters.globalMatrix, item, false, false);
    } else if (GeometryGroup* group = GetSelectedGeometryGroup()) {
        const Math::Matrix item = indirect.GetMatrixForItem(group);
        if (modeOn)
            group->DrawHandles(parameters.globalMatrix, item, false, false, true, 0, true);
        else
            group->DrawMovementText(parameters.globalMatrix, item, false, false);
    }
}

// Each point is stored relative to an object type and is moved by that object's matrix here, so
// the marks follow objects that have been moved. Lines, crosses, spheres and numbers then share
// the same computed positions.
void Geometry::PaintSuperimpositionPoints()
{
    const std::vector<Math::GeometryObjectPoint>& points = parameters.firstSuperimpositionPoints;
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    std::vector<Math::Point> world(points.size());
    // Points whose object is absent keep their slot and are only flagged, so the indices still
    // match the stored list and the numbering does not shift.
    std::vector<bool> exists(points.size(), false);
    for (size_t i = 0; i < points.size(); ++i) {
        if (GetGeometryObjectOfType(points[i].objectType) != nullptr) {
            exists[i] = true;
            world[i] = points[i].point.Transform(GetGeometryObjectMatrix(points[i].objectType));
        }
    }
    if (points.size() >= 2) {
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass paints the parts hidden behind the scene at half strength, the second
            // the visible parts at full strength. The depth function must be set before glBegin,
            // and the last pass leaves it at GL_LESS.
            glDepthFunc(pass == 0 ? GL_GREATER : GL_LESS);
            SetColor(1.0f, 0.0f, 0.0f, pass == 0 ? 0.5f : 1.0f);
            glBegin(GL_LINES);
            for (size_t i = 1; i < points.size(); ++i) {
                // A missing point breaks the line and is not bridged: if the second of three
                // points has no object, neither segment is drawn.
                if (exists[i - 1] && exists[i])
                    Line(world[i - 1], world[i]);
            }
            glEnd();
        }
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (exists[i])
            Cross(world[i]);
    }
    glEnable(GL_LIGHTING);
    SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        for (size_t i = 0; i < points.size(); ++i) {
            if (exists[i])
                Sphere(quadric, world[i], 0.4);
        }
        gluDeleteQuadric(quadric);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        // The number comes from the list position, so with the second of three points missing the
        // labels read 1 and 3.
        if (exists[i])
            PaintMarker(world[i], Number(int(i) + 1), 0xFF0000, 1);
    }
}

// Paints the second set in green in the same manner as the first, but uses the coordinates as
// stored: no object matrix is applied and no point is skipped.
void Geometry::PaintSuperimpositionMarks()
{
    const std::vector<Math::GeometryObjectPoint>& points = parameters.secondSuperimpositionPoints;
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    if (points.size() >= 2) {
        for (int pass = 0; pass < 2; ++pass) {
            glDepthFunc(pass == 0 ? GL_GREATER : GL_LESS);
            SetColor(0.0f, 1.0f, 0.0f, pass == 0 ? 0.5f : 1.0f);
            glBegin(GL_LINES);
            for (size_t i = 1; i < points.size(); ++i)
                Line(points[i - 1].point, points[i].point);
            glEnd();
        }
    }
    for (const Math::GeometryObjectPoint& point : points)
        Cross(point.point);
    glEnable(GL_LIGHTING);
    SetColor(0.0f, 1.0f, 0.0f, 1.0f);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        for (const Math::GeometryObjectPoint& point : points)
            Sphere(quadric, point.point, 0.4);
        gluDeleteQuadric(quadric);
    }
    for (size_t i = 0; i < points.size(); ++i)
        PaintMarker(points[i].point, Number(int(i) + 1), 0x00FF00, 1);
}

void Geometry::PaintArticulator()
{
    // The condyle tool's display byte, not the articulator tab's switch.
    if (!interaction.articulatorDisplay)
        return;
    // The stored points already include the global matrix. Taking it out here lets them pass
    // through painters that apply that matrix themselves.
    Math::Matrix inverseGlobal = parameters.globalMatrix;
    inverseGlobal.Invert();
    const bool withMotion = virtualArticulator != nullptr;
    std::vector<Math::Point> points{parameters.firstCondylePoint.Transform(inverseGlobal),
                                    parameters.secondCondylePoint.Transform(inverseGlobal)};
    // The third point exists only with a virtual articulator, so points[2] may be read only under
    // withMotion.
    if (withMotion)
        points.push_back(parameters.articulatorReferencePoint.Transform(inverseGlobal));
    glDisable(GL_LIGHTING);
    glPushMatrix();
    // PaintAxisMarker multiplies by the global matrix itself, so this loop has to run before the
    // glMultMatrixd below; after it the matrix would be applied twice.
    for (const Math::Point& p : points)
        PaintAxisMarker(p.x, p.y, p.z, 20.0f, 0.5f, 1.5f);
    glMultMatrixd(parameters.globalMatrix.m);
    glBegin(GL_LINES);
    for (const Math::Point& p : points) {
        SetColor(1.0f, 1.0f, 0.0f, 1.0f);
        Line(p + Math::Point(0, 0, -5), p + Math::Point(0, 0, 5));
        SetColor(0.0f, 0.0f, 1.0f, 1.0f);
        Line(p + Math::Point(-5, 0, 0), p + Math::Point(5, 0, 0));
        SetColor(1.0f, 0.0f, 0.0f, 1.0f);
        Line(p + Math::Point(0, -5, 0), p + Math::Point(0, 5, 0));
    }
    glEnd();
    glEnable(GL_LIGHTING);
    SetColor(0.0f, 1.0f, 1.0f, 1.0f);
    GLUquadric* quadric = gluNewQuadric();
    if (quadric != nullptr) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        if (withMotion)
            Sphere(quadric, points[2], 0.8);
        // Read the transforms from the bottom up: the sphere is stretched first, then tilted,
        // turned to its side and moved. Radius 1.4 with scales 2, 4 and 2 gives half axes of 2.8,
        // 5.6 and 2.8, mirrored between the two condyles by the sign of 65 degrees.
        for (int i = 0; i < 2; ++i) {
            glPushMatrix();
            glTranslatef(points[i].x, points[i].y, points[i].z);
            glRotatef(i == 0 ? 65.0f : -65.0f, 0.0f, 0.0f, 1.0f);
            glRotatef(-15.0f, 1.0f, 0.0f, 0.0f);
            glScalef(2.0f, 4.0f, 2.0f);
            gluSphere(quadric, 1.4, 16, 16);
            glPopMatrix();
        }
        gluDeleteQuadric(quadric);
    }
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < 2; ++i) {
        const float degrees = i == 0 ? parameters.rightEminenceAngle : parameters.leftEminenceAngle;
        const float a = degrees * 3.1415f / 180.0f;
        Line(points[i], points[i] + Math::Point(0.0f, -std::cos(a), -std::sin(a)) * 20.0f);
    }
    glEnd();
    glLineWidth(1.0f);
    // The order of points matches the indices ArticulatorLabel expects: right condyle, left
    // condyle, incisal point.
    for (size_t i = 0; i < points.size(); ++i)
        PaintMarker(points[i], ArticulatorLabel(drag, int(i)), 0x00FFFF, 1);
    glPopMatrix();
}

// Works in whole pixels, so the projection must map one unit to one pixel. Zero lies at x + 50 and
// 100 pixels stand for 1 mm, which puts -0.5 mm at x and 1.5 mm at x + 200.
void Geometry::PaintOcclusionLegend(int x, int y)
{
    glLineWidth(2.0f);
    static const unsigned char bands[8][3] = {{0, 0, 255},     {0, 0, 0},       {223, 0, 25},    {233, 68, 9},
                                              {247, 163, 0},   {255, 234, 0},   {255, 255, 73},  {255, 255, 178}};
    glBegin(GL_LINES);
    for (int i = 0; i < 199; ++i) {
        // The first 50 pixels, below zero, are blue; after that the colour changes every 20
        // pixels, or 0.2 mm. Pixel 120 gives 1 + 70 / 20 = 4. From pixel 190 on the formula would
        // give 8, which the limit of 7 keeps inside the table.
        const int band = i < 50 ? 0 : std::min(7, 1 + (i - 50) / 20);
        SetColor(bands[band][0] / 255.0f, bands[band][1] / 255.0f, bands[band][2] / 255.0f, 1.0f);
        glVertex2i(x + i, y);
        glVertex2i(x + i + 1, y);
    }
    glEnd();
    glLineWidth(1.0f);
    SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Each row is one segment as x1, y1, x2, y2: the two axes, their ticks and the arrow heads.
    // The vertical axis has one pixel per unit, so its ticks at 50 and 100 must agree with the
    // labels drawn below.
    const int lines[][4] = {{x - 10, y, x + 220, y},           {x + 50, y - 15, x + 50, y + 120},
                            {x + 200, y - 3, x + 200, y + 3},  {x + 150, y - 3, x + 150, y + 3},
                            {x + 100, y - 3, x + 100, y + 3},  {x, y - 3, x, y + 3},
                            {x + 217, y + 3, x + 220, y},      {x + 220, y, x + 217, y - 3},
                            {x + 47, y + 50, x + 53, y + 50},  {x + 47, y + 100, x + 53, y + 100},
                            {x + 47, y + 116, x + 50, y + 120}, {x + 50, y + 120, x + 53, y + 116}};
    glBegin(GL_LINES);
    for (const auto& l : lines) {
        glVertex2i(l[0], l[1]);
        glVertex2i(l[2], l[3]);
    }
    glEnd();
    DrawTextAtPixel(x - 12, y - 13, L"-0,5 mm", 0xFFFFFF);
    DrawTextAtPixel(x + 191, y - 13, L"1,5 mm", 0xFFFFFF);
    DrawTextAtPixel(x + 25, y + 96, L"100", 0xFFFFFF);
    DrawTextAtPixel(x + 30, y + 46, L"50", 0xFFFFFF);
}

void Geometry::PaintRegionNotes(int width, int height)
{
    DrawNotes(width, height);
}

void Geometry::PaintReferenceMarks()
{
    // The reference points come with the model's orientation tools.
}

void Geometry::PaintOrientationMarks(const Math::Matrix&)
{
    // The orientation points come with the model's orientation tools.
}

} // namespace Geometry
} // namespace Vreo
