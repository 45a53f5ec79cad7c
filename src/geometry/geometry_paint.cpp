// Geometry: the scene of one frame (objects in an opaque and two transparent
// passes, clip planes, tooth appliances, the marked points of the selected
// object, axis markers). Needs the view's GL context current.
#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/geometry.h"

#include "geometry/brackets/motion.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/studyqueries.h"
#include "images/internalimage.h"
#include "math/geometryobjecttypes.h"
#include "opengl/bigimage.h"
#include "opengl/glhelper.h"

#include <GL/glu.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>

#include <cmath>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kLowerJawModel = 0x10000;
constexpr int32_t kLowerGingiva = 0x10700;
constexpr int32_t kSelectionBrushMode = 31;
// Compared with a strict greater-than: alpha 1.0 is opaque, while exactly this value already
// counts as transparent.
constexpr float kOpaqueAlpha = 0.9999f;

// One object to paint in the current frame, with the colour it will really get, which for a
// grouped object is not its own. The pointer is borrowed from the object list.
struct PaintEntry
{
    GeometryObject* object;
    Math::Color colour;
};

void SetColor(float r, float g, float b, float a)
{
    OpenGL::GLHelper::Instance().SetColor(r, g, b, a);
}

// The plane through p with the normal n as glClipPlane coefficients.
void DefineClipPlane(GLenum plane, const Math::Point& p, const Math::Point& n)
{
    // OpenGL keeps the side where the equation is not negative. For p = (0, 0, 5) and n = (0, 0,
    // 1) the last term is -5, so z = 6 gives 1 and stays while z = 4 gives -1 and is cut.
    const double equation[4] = {n.x, n.y, n.z, -(double(n.x) * p.x + double(n.y) * p.y + double(n.z) * p.z)};
    // glClipPlane converts the plane with the model view matrix current at this call, so the
    // scene's matrix must be loaded before and later matrix changes do not move the plane.
    glClipPlane(plane, equation);
}

Math::Point Normalised(const Math::Point& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector of length zero is returned unchanged, which avoids a division by zero; callers may
    // therefore get a result that is not of unit length.
    return length > 0.0f ? Math::Point(v.x / length, v.y / length, v.z / length) : v;
}

// Sphere with inward normals (as the view's markers are drawn).
void Sphere(const Math::Point& at, double radius)
{
    GLUquadric* quadric = gluNewQuadric();
    if (quadric == nullptr)
        return;
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, radius, 16, 16);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

} // namespace

// Sorts the objects with type codes from first to last, both included, into opaque and transparent
// lists, paints them, and then adds appliances, arches and the picture plane. SetUpClipPlanes
// comes first and the block at the end takes its settings back.
void Geometry::PaintScene(uint32_t first, uint32_t last)
{
    glEnable(GL_LIGHTING);
    SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    SetUpClipPlanes();
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);

    std::vector<PaintEntry> opaque;
    std::vector<PaintEntry> transparent;
    std::vector<PaintEntry> transparentTeeth;
    const bool bracketsTab = display.bracketsShown != 0;
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        const auto code = static_cast<uint32_t>(object->GetTypeCode());
        const bool referenceCopy = object->IsReferenceCopy();
        // Reference copies are let through whatever their type code; the checks below decide about
        // them instead.
        if ((code < first || code > last) && !referenceCopy)
            continue;
        if (referenceCopy) {
            const int32_t kind = object->GetState().attachmentKind;
            // Kinds run from 1 to 3 while the switches are stored from 0, so kind 2 reads entry 1.
            // The range test has to stay in front of the lookup, since other kinds have no switch.
            if (bracketsTab || (kind >= 1 && kind <= 3 && parameters.attachmentKindDisabled[kind - 1]))
                continue;
        }
        PaintEntry entry{object, object->GetState().color};
        if (object->IsInGroup()) {
            Moveable* root = GetRootItem(object);
            const GeometryGroup* group = GetGeometryGroup(GetRootGroupId(object));
            if (group == nullptr || !group->IsVisible())
                continue;
            // The root item's colour replaces the object's own, alpha included, so a transparent
            // group sends its members to the transparent lists even if each is opaque by itself.
            entry.colour = root->GetMoveableState().color;
        }
        if (entry.colour.a > kOpaqueAlpha)
            opaque.push_back(entry);
        else if (GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            transparentTeeth.push_back(entry);
        else
            transparent.push_back(entry);
    }
    // Teeth go to the end of the transparent list and are thus blended over the other transparent
    // objects, such as those that lie around them.
    transparent.insert(transparent.end(), transparentTeeth.begin(), transparentTeeth.end());

    const bool occlusion = parameters.occlusionDisplay;
    const bool notes = display.notesShown;
    const bool brush = parameters.interactionMode == kSelectionBrushMode;
    auto drawEntry = [&](const PaintEntry& entry) {
        GeometryObject* object = entry.object;
        // Clipping depends on the type of object, so the planes must be switched before each draw
        // and not once for the frame.
        if (!PrepareObjectClipping(object->GetTypeCode()))
            return;
        // Textured objects are painted in white so that the colour does not tint the texture; only
        // the alpha of the chosen colour is kept.
        if (object->HasTextureCoordinates())
            SetColor(1.0f, 1.0f, 1.0f, entry.colour.a);
        else
            SetColor(entry.colour.r, entry.colour.g, entry.colour.b, entry.colour.a);
        object->Draw(parameters.globalMatrix, indirect.GetMatrixForObject(object), occlusion, notes, brush);
    };
    // Opaque objects go first with depth writing on, so that the transparent ones are hidden where
    // they lie behind them.
    glDepthMask(GL_TRUE);
    for (const PaintEntry& entry : opaque) {
        if (entry.colour.a > kOpaqueAlpha)
            drawEntry(entry);
    }
    // In this pass the transparent surfaces are tested against the depth buffer but do not write
    // to it, so one of them cannot hide another that is painted later.
    glDepthMask(GL_FALSE);
    for (const PaintEntry& entry : transparent) {
        if (entry.colour.a <= kOpaqueAlpha)
            drawEntry(entry);
    }
    // The second run over the same list also records depth, so what is painted afterwards is
    // hidden correctly behind these surfaces. They are blended twice: with ordinary blending, a
    // single layer of alpha 0.5 covers about 0.75.
    glDepthMask(GL_TRUE);
    for (const PaintEntry& entry : transparent) {
        if (entry.colour.a <= kOpaqueAlpha)
            drawEntry(entry);
    }

    // Silently: a repaint asked for from inside painting recurses, and the
    // reset is no edit of the model.
    if (!IsSegmentationTabShown()) {
        const Math::Color white(1.0f, 1.0f, 1.0f, 1.0f);
        // This runs after the drawing, so a colour set on a tooth or group outside the
        // segmentation tab is shown in this frame and is gone in the next. Reference copies keep
        // theirs.
        for (GeometryObject* object : objects) {
            if (object == nullptr || !object->IsTooth() || object->IsReferenceCopy())
                continue;
            const Math::Color& c = object->GetState().color;
            // Colours that already match are left alone, so in most frames this costs no more than
            // the comparison.
            if (c.r != 1.0f || c.g != 1.0f || c.b != 1.0f || c.a != 1.0f)
                object->SetColorSilent(white);
        }
        for (GeometryGroup* group : groups) {
            if (group == nullptr)
                continue;
            const Math::Color& c = group->GetState().color;
            const Math::Color& base = group->GetState().baseColor;
            if (c.r != base.r || c.g != base.g || c.b != base.b || c.a != base.a)
                group->SetColorSilent(base);
        }
    }

    // These painters run before the clip settings are undone below, so a clip plane that is still
    // enabled cuts their output as well.
    PaintToothAppliances();
    PaintBracketAxis();
    PaintArches();
    PaintToothGapLabels();
    // The arch curves and the Fiorelli arch draw themselves with the arch
    // tools; their pass has nothing to draw until then.
    PaintToothAxisPoints();
    PaintPicturePlane();

    // The branches must mirror those of SetUpClipPlanes: what is enabled or disabled there is
    // reversed here. A setting added on one side only would carry over into later painting.
    if (parameters.occlusalSlabFilter) {
        glDisable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
        glDisable(GL_LIGHT1);
        glEnable(GL_CULL_FACE);
    } else if (parameters.segmentationState == 4) {
        glEnable(GL_CULL_FACE);
        glDisable(GL_LIGHT1);
    }
    if (parameters.pickSide != 0) {
        glDisable(GL_LIGHT1);
        glEnable(GL_CULL_FACE);
        glDisable(GL_CLIP_PLANE2);
    }
}

// Defines the clip planes and adjusts culling and the second light, but enables no plane;
// PrepareObjectClipping does that for each object.
void Geometry::SetUpClipPlanes()
{
    if (parameters.occlusalSlabFilter) {
        // The planes lie 30 percent of the box height in from the bottom and the top. For a box
        // from z = 0 to z = 20 they start at 6 and 14: the mandible keeps what is above 6,
        // everything else what is below 14.
        const Math::Box box = GetLocalBoundBox();
        const float z0 = box.min.z;
        const float z1 = box.max.z;
        Math::Matrix lower;
        const GeometryObject* jaw = GetGeometryObjectOfType(kLowerJawModel);
        // The lower jaw model gives the position of the first plane, with the lower gingiva as a
        // substitute. With neither present the default matrix is used.
        if (jaw == nullptr)
            jaw = GetGeometryObjectOfType(kLowerGingiva);
        if (jaw != nullptr) {
            const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
            lower = indirect.GetMatrixForObject(jaw);
            lower.Multiply(jaw->GetTransform());
        }
        const Math::Point a = Math::Point(0.0f, 0.0f, z0 + 0.3f * (z1 - z0)).Transform(lower);
        // A second point one unit higher is transformed too, and the difference gives the normal.
        // The translation cancels out in it, so the plane tilts with the jaw.
        const Math::Point b = Math::Point(0.0f, 0.0f, z0 + 0.3f * (z1 - z0) + 1.0f).Transform(lower);
        DefineClipPlane(GL_CLIP_PLANE0, a, Normalised(b - a));
        Math::Matrix firstTransform;
        if (!objects.empty() && objects.front() != nullptr)
            firstTransform = objects.front()->GetTransform();
        const Math::Point c = Math::Point(0.0f, 0.0f, z1 - 0.3f * (z1 - z0)).Transform(firstTransform);
        // Here only the point is transformed and the normal stays fixed, so a rotation can shift
        // this plane but never tilt it.
        DefineClipPlane(GL_CLIP_PLANE1, c, Math::Point(0.0f, 0.0f, -1.0f));
        // A cut opens the meshes and shows their inner sides. Those are back faces, which culling
        // would remove.
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
    } else if (parameters.segmentationState == 4) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
    }
    if (parameters.pickSide != 0) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
        // Side 1 keeps the half with positive x, any other value except 0 the half with negative
        // x. This is independent of the slab filter, so both can cut the same object.
        const float nx = parameters.pickSide == 1 ? 1.0f : -1.0f;
        DefineClipPlane(GL_CLIP_PLANE2, Math::Point(0.0f, 0.0f, 0.0f), Math::Point(nx, 0.0f, 0.0f));
    }
}

// Returns true on every path; drawEntry would skip an object on false. The plane state stays as
// set until the next call.
bool Geometry::PrepareObjectClipping(int32_t typeCode)
{
    if (parameters.occlusalSlabFilter) {
        // Exactly one of the two slab planes is on for each object. Both calls are needed in each
        // branch, since the object before may have left the other plane enabled.
        if (GeometryObjectTypes::IsMandible(typeCode)) {
            glEnable(GL_CLIP_PLANE0);
            glDisable(GL_CLIP_PLANE1);
        } else {
            glDisable(GL_CLIP_PLANE0);
            glEnable(GL_CLIP_PLANE1);
        }
    }
    if (parameters.pickSide != 0)
        glEnable(GL_CLIP_PLANE2);
    return true;
}

void Geometry::PaintToothAppliances()
{
    PaintBrackets();
    // The motion appliances on visible teeth while motion is shown; the
    // selected tooth's with its editing overlay.
    if (display.motionShown) {
        const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
        for (auto& entry : motions) {
            GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
            if (entry.second == nullptr || tooth == nullptr || !tooth->IsVisible())
                continue;
            // The same three factors in the same order as in PaintBrackets and PaintBracketAxis.
            // Appliance, bracket and axis stay aligned on a tooth only while the three places
            // agree.
            Math::Matrix m = indirect.GetMatrixForObject(tooth);
            m.Multiply(parameters.globalMatrix);
            m.Multiply(tooth->GetTransform());
            // The back pointer is set again before each draw, so entries that were loaded or
            // copied into the map without it are still usable.
            entry.second->owner = this;
            entry.second->Draw(tooth, m.m, entry.first == GetSelectedMotionTooth());
        }
    }
    PaintToothAxisPoints();
}

void Geometry::PaintBrackets()
{
    // The brackets tab, the arches tab and the measurements tab show them;
    // the segmentation tab only with its wire-brackets option.
    const bool shown = display.bracketsShown != 0;
    const bool withOtherTab = studyFields.bracketsInArchShown || display.measurementBracketsShown;
    // In the segmentation tab only the wire brackets mode counts and the other switches are
    // ignored. Elsewhere one of the brackets, arches or measurements switches is enough.
    if (IsSegmentationTabShown() ? !GetWireBracketsMode() : !shown && !withOtherTab)
        return;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    for (auto& entry : brackets) {
        GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
        if (tooth == nullptr || !tooth->IsVisible())
            continue;
        Math::Matrix m = indirect.GetMatrixForObject(tooth);
        m.Multiply(parameters.globalMatrix);
        m.Multiply(tooth->GetTransform());
        // The selected bracket is highlighted in the brackets tab, or when neither the arches nor
        // the measurements switch is on. With only the arches switch on, all brackets are drawn
        // alike.
        const bool selected = entry.first == GetSelectedBracketTooth() && (shown || !withOtherTab);
        entry.second.owner = this;
        entry.second.Draw(tooth, m.m, selected, 0);
    }
}

void Geometry::PaintArches()
{
    // The arch curves of the segmentation while no Fiorelli arch is complete.
    const bool curvesShown = IsTeethDistancesDisplayOn();
    if (curvesShown && !IsFiorelliArchComplete()) {
        // The two render options switch the upper and lower part, here and for the wires below.
        // The Fiorelli arch does not consult them.
        if (display.renderOptions[0] && upperArchCurve != nullptr)
            upperArchCurve->Draw();
        if (display.renderOptions[1] && lowerArchCurve != nullptr)
            lowerArchCurve->Draw();
    } else if (curvesShown) {
        // The Fiorelli arch instead: the upper part in model coordinates, the
        // lower one with the mandible.
        fiorelliArch.DrawUpper();
        glPushMatrix();
        glMultMatrixd(GetTransformOfMandible(Math::Matrix()).m);
        fiorelliArch.DrawLower();
        glPopMatrix();
    }
    // The wires: the upper one in model coordinates, the lower one with the mandible.
    if (!IsArchesShown() && !(dragTargets.segmentationWire && dragTargets.studyWire))
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (display.renderOptions[0] && upperArch != nullptr)
        upperArch->Draw();
    if (display.renderOptions[1] && lowerArch != nullptr) {
        glPushMatrix();
        // The matrix is pushed around the lower wire only, so the mandible's movement does not
        // reach anything painted later.
        glMultMatrixd(GetTransformOfMandible(Math::Matrix()).m);
        lowerArch->Draw();
        glPopMatrix();
    }
}

// Marks the chosen surface points of the current object by the centres of the faces they lie on.
// With exactly three valid points it adds two parallel lines along their plane's normal and one
// line within the plane.
void Geometry::PaintToothAxisPoints()
{
    bool isObject = false;
    int32_t id = 0;
    GetCurrentObjectId(isObject, id);
    if (!isObject)
        return;
    const GeometryObject* object = GetGeometryObjectOfType(id);
    if (object == nullptr || object->vertices == nullptr || object->faces == nullptr)
        return;
    std::vector<Math::Point> centroids;
    for (const Math::GeometryObjectPoint& point : object->GetState().surfacePoints) {
        // A stored face index can be out of range for the present mesh. The negative test must
        // come first, because the cast would turn -1 into a very large number.
        if (point.faceIndex < 0 || static_cast<uint32_t>(point.faceIndex) >= object->faceCount)
            continue;
        const MeshFace& face = object->faces[point.faceIndex];
        // The corner indices are checked as well before they are used to read vertices; a bad face
        // drops its point and the others remain.
        if (!face.CornersBelow(object->vertexCount))
            continue;
        Math::Point sum = object->vertices[face.vertices[0]].position;
        sum = sum + object->vertices[face.vertices[1]].position;
        sum = sum + object->vertices[face.vertices[2]].position;
        centroids.push_back(sum * 0.33333334f);
    }
    if (centroids.empty())
        return;
    glEnable(GL_LIGHTING);
    for (size_t i = 0; i < centroids.size(); ++i) {
        if (i < 2)
            SetColor(1.0f, 0.0f, 0.0f, 1.0f);
        else
            SetColor(1.0f, 0.5f, 0.5f, 1.0f);
        Sphere(centroids[i], 0.5);
    }
    // Counts the points that passed the checks, so three stored points of which one is invalid
    // give two spheres and no lines.
    if (centroids.size() == 3) {
        glDisable(GL_LIGHTING);
        const Math::Point& p0 = centroids[0];
        const Math::Point& p1 = centroids[1];
        const Math::Point& p2 = centroids[2];
        // Exchanging the first two points reverses this normal. For (-5, 0, 0), (5, 0, 0) and (0,
        // -10, 0) it is (0, 0, -1), so the first line ends at (-5, 0, -20). Points in one row give
        // a zero normal and lines of no length.
        const Math::Point n = Normalised((p1 - p0).Cross(p2 - p0));
        // Points from the third point to the middle of the first two. In the same example it is
        // (0, 1, 0), and the line of 60 units ends at (0, 50, 0).
        const Math::Point u = Normalised((p0 + p1) * 0.5f - p2);
        SetColor(1.0f, 0.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        for (const Math::Point& p : {p0, p1}) {
            glVertex3f(p.x, p.y, p.z);
            const Math::Point e = p + n * 20.0f;
            glVertex3f(e.x, e.y, e.z);
        }
        glVertex3f(p2.x, p2.y, p2.z);
        const Math::Point e = p2 + u * 60.0f;
        glVertex3f(e.x, e.y, e.z);
        glEnd();
    }
}

// Draws the axis of one tooth from its bracket record: the selected object in segmentation,
// otherwise the tooth of the selected bracket. Segmentation wins if both are shown.
void Geometry::PaintBracketAxis()
{
    if (!display.renderFlag)
        return;
    GeometryObject* tooth = nullptr;
    if (display.segmentationShown)
        tooth = GetSelectedGeometryObject();
    else if (display.bracketsShown != 0)
        tooth = GetGeometryObjectOfTooth(GetSelectedBracketTooth());
    if (tooth == nullptr || !tooth->IsVisible())
        return;
    const Brackets::Bracket* record = GetBracketOfType(tooth->GetTypeCode());
    if (record == nullptr)
        return;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    Math::Matrix m = indirect.GetMatrixForObject(tooth);
    m.Multiply(parameters.globalMatrix);
    m.Multiply(tooth->GetTransform());
    record->DrawToothAxis(m);
    // The derived points are used only once the axis is ready; until then the tooth axis drawn
    // above is all that appears.
    if (!record->settings.IsAxisReady())
        return;
    Math::Matrix global = parameters.globalMatrix;
    global.Invert();
    for (int i = 0; i < 2; ++i) {
        // m already holds the global matrix, which PaintAxisMarker applies again. The inverse
        // takes it out, so the marker ends up at the right place.
        const Math::Point p = record->GetDerivedPoint(i).Transform(m).Transform(global);
        PaintAxisMarker(p.x, p.y, p.z, 5.0f, 0.3f, 1.5f);
    }
}

// Prepares the chosen picture (brightness, size, opacity and mask) once as a texture and draws it
// as a rotated plane. Changes to scale, opacity or mask reach the screen only when the dirty flag
// is set or another picture is chosen.
void Geometry::PaintPicturePlane()
{
    if (!IsSegmentationTabShown())
        return;
    const std::vector<Images::InternalImage*> list =
        m_study != nullptr ? GetStudyPictures(*m_study) : pictures;
    if (list.empty())
        return;
    const GeometryParameters::PicturePlane& plane = parameters.segmentationPicturePlane;
    SetColor(1.0f, 1.0f, 1.0f, 0.9f);
    // A reopened study has no texture yet: the shown picture builds it too.
    if (display.segmentationPictureDirty || m_picturePlaneIndex != plane.pictureIndex) {
        // An index outside the list gives a null picture. The texture is then left as it was, and
        // the index is still recorded below so that the attempt is not repeated on each frame.
        Images::InternalImage* picture = plane.pictureIndex >= 0 && static_cast<size_t>(plane.pictureIndex) < list.size()
                                             ? list[static_cast<size_t>(plane.pictureIndex)]
                                             : nullptr;
        const std::unique_ptr<QImage> adjusted =
            picture != nullptr ? picture->GetAdjustedImage(parameters.cephalometryValues[1], parameters.cephalometryValues[2],
                                                           parameters.cephalometryValues[0])
                               : nullptr;
        if (adjusted && !adjusted->isNull()) {
            QImage image = adjusted->convertToFormat(QImage::Format_ARGB32)
                               .scaled(static_cast<int>(std::lround(adjusted->width() * plane.scale)),
                                       static_cast<int>(std::lround(adjusted->height() * plane.scale)),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Opacity is a percentage and is worked into the pixels here, so 40 paints the picture
            // at 0.4 onto a transparent image. From 100 on this step is skipped.
            if (plane.opacity < 100) {
                QImage faded(image.size(), QImage::Format_ARGB32);
                faded.fill(Qt::transparent);
                QPainter painter(&faded);
                painter.setOpacity(plane.opacity / 100.0);
                painter.drawImage(0, 0, image);
                // The painter must be finished before its image is assigned, because both images
                // then share the same pixel data.
                painter.end();
                image = faded;
            }
            // The mask: see-through towards its middle, the model behind shows there.
            const std::vector<QPointF>& mask = picture->GetMaskPoints();
            if (!mask.empty()) {
                // Mask points are in pixels of the unscaled picture; k carries them over to the
                // scaled one. A point at 200 in a picture halved in width lands at 100.
                const double k = static_cast<double>(image.width()) / adjusted->width();
                QPolygonF polygon;
                for (const QPointF& point : mask)
                    polygon << point * k;
                const QRectF box = QPolygonF(QVector<QPointF>(mask.begin(), mask.end())).boundingRect();
                QRadialGradient gradient(box.center() * plane.scale, box.width() / 2.0 * plane.scale);
                gradient.setColorAt(0.0, Qt::transparent);
                gradient.setColorAt(1.0, QColor(0, 0, 0, std::clamp(plane.opacity, 0, 255)));
                QPainter painter(&image);
                // Source mode replaces the pixels inside the polygon, alpha included. With normal
                // blending the transparent middle of the gradient would leave the picture
                // unchanged and no hole would appear.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.setPen(Qt::NoPen);
                painter.setBrush(gradient);
                painter.drawPolygon(polygon);
            }
            m_picturePlane->SetImage(&image, 15000);
        }
        display.segmentationPictureDirty = false;
        display.xRayTextureDirty = false;
        m_picturePlaneIndex = plane.pictureIndex;
    }
    // This test comes after the rebuild block, so the change to no picture is recorded first and
    // choosing the same picture again later builds its texture anew.
    if (plane.pictureIndex == -1)
        return;
    // The opacity is already in the texture, so the colour only switches the plane off at 0 and
    // otherwise leaves it at full strength; a partial alpha here would fade it twice.
    SetColor(1.0f, 1.0f, 1.0f, plane.opacity == 0 ? 0.0f : 1.0f);
    m_picturePlane->DrawRotated(plane.position[0], plane.position[1], plane.position[2] + 30.0f, plane.angle,
                                parameters.toothAxisEditing ? parameters.sideXRayPlacement[2] : 0.0f, 0.0f, false);
}

// Draws arrows from the point along +z in yellow, -x in blue and -y in red. The position is given
// without the global matrix, which is applied here, so callers must not have it loaded already.
void Geometry::PaintAxisMarker(float x, float y, float z, float length, float coneRadius, float coneHeight)
{
    glPushMatrix();
    glMultMatrixd(parameters.globalMatrix.m);
    glLineWidth(2.0f);
    GLUquadric* quadric = gluNewQuadric();
    for (int pass = 0; pass < 2; ++pass) {
        // Hidden parts are painted first at half alpha, visible parts then at full alpha. Both
        // passes test against the depth buffer, so the scene has to be painted before.
        glDepthFunc(pass == 0 ? GL_GREATER : GL_LESS);
        const float alpha = pass == 0 ? 0.5f : 1.0f;
        glBegin(GL_LINES);
        SetColor(1.0f, 1.0f, 0.0f, alpha);
        glVertex3f(x, y, z);
        glVertex3f(x, y, z + length);
        SetColor(0.0f, 0.0f, 1.0f, alpha);
        glVertex3f(x, y, z);
        glVertex3f(x - length, y, z);
        SetColor(1.0f, 0.0f, 0.0f, alpha);
        glVertex3f(x, y, z);
        glVertex3f(x, y - length, z);
        glEnd();
        // Without a quadric the lines of both passes are still drawn and only the arrow heads are
        // missing.
        if (quadric == nullptr)
            continue;
        // The cone starts at the end of the line and adds its height to it: length 20 and height
        // 1.5 put the tip at 21.5. A disk closes its base, with the normals turned the other way.
        auto cone = [&](float cx, float cy, float cz, float angle, float ax, float ay, float az) {
            glPushMatrix();
            glTranslatef(cx, cy, cz);
            if (angle != 0.0f)
                glRotatef(angle, ax, ay, az);
            gluQuadricOrientation(quadric, GLU_INSIDE);
            gluCylinder(quadric, coneRadius, 0.0, coneHeight, 32, 32);
            gluQuadricOrientation(quadric, GLU_OUTSIDE);
            gluDisk(quadric, 0.0, coneRadius, 32, 32);
            glPopMatrix();
        };
        SetColor(0.0f, 0.0f, 1.0f, alpha);
        // gluCylinder builds along +z, so the cone is turned by 90 degrees about -y to point along
        // -x, and below about +x to point along -y. The z arrow needs no turn, and its angle of 0
        // skips the rotation and its empty axis.
        cone(x - length, y, z, 90.0f, 0.0f, -1.0f, 0.0f);
        SetColor(1.0f, 0.0f, 0.0f, alpha);
        cone(x, y - length, z, 90.0f, 1.0f, 0.0f, 0.0f);
        SetColor(1.0f, 1.0f, 0.0f, alpha);
        cone(x, y, z + length, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (quadric != nullptr)
        gluDeleteQuadric(quadric);
    glPopMatrix();
    // Sets the depth function to GL_LESS for the painters that follow. The line width of 2 is not
    // reset, and neither is the last colour.
    glDepthFunc(GL_LESS);
}

} // namespace Geometry
} // namespace Vreo
