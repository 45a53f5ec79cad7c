// Implant: drawing its layers and axes, and picking them.
#include "geometry/implants/implant.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/implantdisplay.h"
#include "opengl/glhelper.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Implants {

namespace {

constexpr double kPi = 3.14159265358979323846;

void Color255(int r, int g, int b, float alpha)
{
    // Scales byte colours to the range 0 to 1: 255, 127, 80 becomes 1.0, 0.498, 0.314. Alpha is
    // passed on as it is.
    OpenGL::GLHelper::Instance().SetColor(r / 255.0f, g / 255.0f, b / 255.0f, alpha);
}

void BoxEdges(const Math::Box& box)
{
    Math::Point c[8];
    box.GetCorners(c);
    // Relies on the corner order of GetCorners: 0 to 3 run around one face, 4 to 7 around the
    // opposite one, and corner i faces corner i + 4.
    static const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                     {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    glBegin(GL_LINES);
    for (const auto& e : edges) {
        glVertex3f(c[e[0]].x, c[e[0]].y, c[e[0]].z);
        glVertex3f(c[e[1]].x, c[e[1]].y, c[e[1]].z);
    }
    glEnd();
}

// Ten dashes 1 mm long with 1 mm gaps up from z, x moving by slope a millimetre.
void Dashes(float z, float slope)
{
    glBegin(GL_LINES);
    for (int i = 0; i < 10; ++i) {
        // For i = 3 and slope 0.5 the dash runs from z + 6 to z + 7 while x goes from 3 to 3.5;
        // the last dash ends at z + 19.
        const float from = static_cast<float>(2 * i);
        glVertex3f(slope * from, 0.0f, z + from);
        glVertex3f(slope * (from + 1.0f), 0.0f, z + from + 1.0f);
    }
    glEnd();
}

} // namespace

// The owner's layer switches, in the order of the display bytes.
static bool LayerSwitch(const Geometry::Geometry& owner, int key)
{
    const bool* bytes = owner.parameters.displayBytes;
    switch (key) {
    case LayerImplant:
        return bytes[0];
    case LayerAbutment:
        return bytes[1];
    case LayerSleeve:
        return bytes[2];
    case LayerSleeveHolder:
        return bytes[3];
    case LayerGuide:
        return bytes[4];
    case LayerAttachedMesh:
        return bytes[5];
    default:
        // Keys without a switch count as off. The safety zone is among them, which is why Draw
        // handles it apart from the layer loop.
        return false;
    }
}

// Draws in the implant's own coordinates: the matrix stack carries the placement, the layers
// follow in key order, then the safety zone and the dashed axes on top. The two axis flags are
// local copies that the layer loop may clear. On return the matrix is restored, lighting is on and
// the line width is 1.
void Implant::Draw(const Math::Matrix& base, float alpha, bool showAxis, bool showAbutmentAxis)
{
    if (!IsVisible() || !definition)
        return;
    glPushMatrix();
    glMultMatrixd(base.m);
    // OpenGL multiplies on the right, so a vertex goes through the implant's transform first and
    // through base second.
    glMultMatrixd(GetTransform().m);
    const Math::Color& color = parameters.color;
    auto implantColor = [&](float a) { OpenGL::GLHelper::Instance().SetColor(color.r, color.g, color.b, a); };

    if (m_owner != nullptr && m_owner->GetSelectedImplant() == this) {
        // Lighting is off for the box so that its lines show the plain colour.
        glDisable(GL_LIGHTING);
        glLineWidth(1.0f);
        OpenGL::GLHelper::Instance().SetColor(0.4f, 0.7f, 0.4f, 1.0f);
        BoxEdges(layersBox);
        glEnable(GL_LIGHTING);
    }
    // Filled in by the abutment layer inside the loop and used for its axis after the loop; at
    // zero the axis would be straight and start at the top of the body box.
    double topTangent = 0.0;
    double axisShift = 0.0;
    double abutmentRotation = 0.0;
    // Without an owner there are no layer switches to ask, so no layer is drawn, while the axes
    // still follow the flags passed in.
    for (int key = 0; key < definition->GetLayerCount() && m_owner != nullptr; ++key) {
        ImplantLayer* layer = definition->GetLayer(key);
        if (layer == nullptr)
            continue;
        const bool on = LayerSwitch(*m_owner, key);
        switch (key) {
        case LayerImplant:
            if (!on) {
                // Hiding the implant body hides its axis too, whatever the caller asked for.
                showAxis = false;
                break;
            }
            implantColor(alpha);
            if (Geometry::GeometryObject* mesh = layer->GetAttachedMesh()) {
                // Identity matrices are enough here, as the placement is already on the OpenGL
                // stack.
                mesh->Draw(Math::Matrix(), Math::Matrix(), false, false, false);
                implantColor(alpha * 0.5f);
            } else {
                layer->Draw();
            }
            break;
        case LayerAbutment:
            if (!on) {
                showAbutmentAxis = false;
                break;
            }
            if (!layer->heights.empty()) {
                // The angle is in degrees and becomes a sideways shift per millimetre of height:
                // 45 gives 1, 15 gives about 0.268. With a first height of 2 and an offset of 1,
                // axisShift is -3 and the dashes start 3 below the top of the body box.
                topTangent = std::tan(layer->topSegmentAngle * kPi / 180.0);
                axisShift = -layer->heights[0] - layer->offset;
                abutmentRotation = layer->rotation;
            } else {
                showAbutmentAxis = false;
            }
            Color255(255, 127, 80, alpha);
            layer->Draw();
            break;
        case LayerSleeve:
            if (on) {
                Color255(21, 196, 202, alpha);
                layer->Draw();
            }
            break;
        case LayerSleeveHolder:
            if (on) {
                Color255(213, 52, 134, alpha);
                layer->Draw();
            }
            break;
        case LayerGuide:
            if (on) {
                Color255(255, 127, 80, alpha);
                glPushMatrix();
                glRotated(layer->rotation, 0.0, 0.0, 1.0);
                const auto* guide = dynamic_cast<const GuidingLayer*>(layer);
                if (guide != nullptr && guide->twin) {
                    // The second translation adds to the first: for a distance of 6 the layer is
                    // drawn at x = 3, then moved by -6 and drawn at x = -3.
                    const double half = static_cast<double>(guide->twinDistance) / 2.0;
                    glTranslated(half, 0.0, 0.0);
                    layer->Draw();
                    glTranslated(-2.0 * half, 0.0, 0.0);
                    layer->Draw();
                } else {
                    layer->Draw();
                }
                glPopMatrix();
            }
            break;
        case LayerAttachedMesh:
            if (on) {
                if (Geometry::GeometryObject* mesh = layer->GetAttachedMesh()) {
                    glPushMatrix();
                    // The later call acts on the vertices first: the mesh turns about its own y
                    // axis by the layer's rotation, then this call lays that axis along the
                    // implant's negative z.
                    glRotated(-90.0, 1.0, 0.0, 0.0);
                    glRotated(layer->rotation, 0.0, 1.0, 0.0);
                    implantColor(alpha * 0.5f);
                    mesh->Draw(Math::Matrix(), Math::Matrix(), false, false, false);
                    glPopMatrix();
                } else {
                    layer->Draw();
                }
            }
            break;
        default:
            break;
        }
    }
    // The safety zone last, translucent over what it surrounds.
    ImplantLayer* zone = definition->GetLayer(LayerSafetyZone);
    const bool zoneShown = m_owner != nullptr && Geometry::IsShowingImplantSafetyZones(*m_owner);
    if (zone != nullptr && zoneShown && !zone->heights.empty()) {
        const GLboolean blending = glIsEnabled(GL_BLEND);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The zone is still tested against the depth buffer but does not write to it, so it cannot
        // hide the axes drawn after it.
        glDepthMask(GL_FALSE);
        Color255(250, 200, 40, alpha * 0.35f);
        zone->Draw();
        glDepthMask(GL_TRUE);
        // Blending is switched off only if it was off before, to leave the caller's setting
        // unchanged.
        if (!blending)
            glDisable(GL_BLEND);
    }
    const Math::Point top((bodyBox.min.x + bodyBox.max.x) * 0.5f, (bodyBox.min.y + bodyBox.max.y) * 0.5f, bodyBox.max.z);
    if (showAxis) {
        Color255(67, 179, 61, alpha);
        glDisable(GL_LIGHTING);
        glLineWidth(4.5f);
        glBegin(GL_LINES);
        for (int i = 0; i < 10; ++i) {
            const float from = top.z + static_cast<float>(2 * i);
            glVertex3f(i == 0 ? top.x : 0.0f, i == 0 ? top.y : 0.0f, from);
            glVertex3f(i == 0 ? top.x : 0.0f, i == 0 ? top.y : 0.0f, from + 1.0f);
        }
        glEnd();
    }
    // When both axes are wanted, the abutment's is left out unless it is tilted by more than about
    // 0.006 degrees, since a straight one would fall on the implant's line.
    if (showAbutmentAxis && (!showAxis || std::fabs(topTangent) > 0.0001)) {
        Color255(208, 202, 51, alpha);
        glDisable(GL_LIGHTING);
        glPushMatrix();
        // Dashes leans towards x only, so this turn points the tilt in the abutment's direction.
        glRotated(abutmentRotation, 0.0, 0.0, 1.0);
        glLineWidth(4.5f);
        Dashes(bodyBox.max.z + static_cast<float>(axisShift), static_cast<float>(topTangent));
        glPopMatrix();
    }
    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
    glPopMatrix();
}

// Tests the layers in key order and stops at the first one hit. Unlike Draw it needs an owner,
// because both the layer switches and the implant's index come from there.
bool Implant::Pick(float x, float y, const Math::Matrix& view, float& distance, Math::GeometryObjectPoint& hit) const
{
    if (!IsVisible() || !definition || m_owner == nullptr)
        return false;
    Math::Matrix m = view;
    m.Multiply(GetTransform());
    const auto& list = m_owner->implants;
    const auto at = std::find(list.begin(), list.end(), this);
    const int32_t index = at != list.end() ? static_cast<int32_t>(at - list.begin()) : -1;
    for (int key = 0; key < definition->GetLayerCount(); ++key) {
        // Only these four layers can be picked; the guide, the attached mesh layer and the safety
        // zone let the ray through.
        if (key != LayerImplant && key != LayerAbutment && key != LayerSleeve && key != LayerSleeveHolder)
            continue;
        ImplantLayer* layer = const_cast<ImplantDefinition&>(*definition).GetLayer(key);
        if (layer == nullptr || !LayerSwitch(*m_owner, key))
            continue;
        if (key == LayerImplant) {
            // If the attached mesh is missed, the layer's own shape is still tested below.
            if (Geometry::GeometryObject* mesh = layer->GetAttachedMesh()) {
                if (mesh->Pick(x, y, m, distance, hit, Geometry::GeometryObject::PickFilter()))
                    return true;
            }
        }
        Math::GeometryObjectPoint found;
        if (layer->RayIntersect(x, y, distance, m, found, nullptr)) {
            hit.point = found.point;
            // For a layer hit this field carries the implant's position in the owner's list, or -1
            // if it is not in the list.
            hit.objectType = index;
            hit.faceIndex = 0;
            return true;
        }
    }
    return false;
}

} // namespace Implants
} // namespace Vreo
