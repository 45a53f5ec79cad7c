// The contacts between neighbouring teeth of a model.
#include "geometry/setup/toothcontacts.h"

#include "geometry/geometry.h"
#include "geometry/objects/collisiontrees.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"
#include "meshkernels/meshcollision.h"
#include "opengl/glhelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace Vreo {
namespace Geometry {

namespace {

constexpr float kNoContact = std::numeric_limits<float>::max();
constexpr int32_t kNone = -1;
// The depth of two crossing crowns is found to this (mm).
constexpr float kDepthPrecision = 0.01f;

// The next tooth index of the walk: 28 ... 21, 11 ... 18 and 48 ... 41, 31 ... 38.
int32_t NextInWalk(int32_t index)
{
    if (index == 8)
        return 0;
    if (index == 24)
        return 16;
    if (index == 7 || index == 23)
        return kNone;
    if ((index >= 9 && index <= 15) || (index >= 25 && index <= 31))
        return index - 1;
    return index + 1;
}

// From index on along the walk, the first index whose object is a tooth.
int32_t ToothFrom(const Geometry& model, int32_t index, const GeometryObject*& object)
{
    for (; index != kNone; index = NextInWalk(index)) {
        object = model.GetGeometryObjectOfTooth(index);
        if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            return index;
    }
    object = nullptr;
    return kNone;
}

Math::Matrix PlacedMatrix(const Geometry& model, const GeometryObject* object, const Math::Matrix& transform)
{
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(&model), GeometryObjectIndirectMatrix::kAll);
    Math::Matrix m = indirect.GetMatrixForObject(object);
    m.Multiply(transform);
    return m;
}

// The contact of the two teeth: the gap between their extents across the
// plane between their facing width points (negative where the extents
// overlap), and `away` the way from the first towards the second.
ToothContact SlabContact(const Geometry& model, const GeometryObject* first, const Math::Matrix& firstTransform,
                         const GeometryObject* second, const Math::Matrix& secondTransform, Math::Point& away)
{
    ToothContact contact;
    contact.distance = kNoContact;
    if (first == nullptr || second == nullptr || !GeometryObjectTypes::IsTooth(first->GetTypeCode()) ||
        !GeometryObjectTypes::IsTooth(second->GetTypeCode()))
        return contact;
    const Brackets::Bracket* firstRecord = model.GetBracketOfType(first->GetTypeCode());
    const Brackets::Bracket* secondRecord = model.GetBracketOfType(second->GetTypeCode());
    if (firstRecord == nullptr || secondRecord == nullptr)
        return contact;
    const Math::Matrix m1 = PlacedMatrix(model, first, firstTransform);
    const Math::Matrix m2 = PlacedMatrix(model, second, secondTransform);
    const Math::Point f[2] = {firstRecord->GetJawReferencePoint(0).Transform(m1),
                              firstRecord->GetJawReferencePoint(1).Transform(m1)};
    const Math::Point t[2] = {secondRecord->GetJawReferencePoint(0).Transform(m2),
                              secondRecord->GetJawReferencePoint(1).Transform(m2)};
    // The width points facing each other: the first's point 1 and the
    // second's point 0 as the teeth stand in the jaw; a tooth turned round
    // (a lower tooth on its wire) faces with its other point.
    int a = 1;
    int b = 0;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if ((f[i] - t[j]).Length() < (f[a] - t[b]).Length()) {
                a = i;
                b = j;
            }
        }
    }
    const Math::Point point = (f[a] + t[b]) * 0.5f;
    Math::Plane plane;
    plane.Set(point, (f[1 - a] - f[a]) + (t[b] - t[1 - b]));

    double smallest = kNoContact;
    for (uint32_t k = 0; k < first->vertexCount; ++k)
        smallest = std::min(smallest, plane.GetSignedDistance(first->vertices[k].position.Transform(m1)));
    double largest = -kNoContact;
    for (uint32_t k = 0; k < second->vertexCount; ++k)
        largest = std::max(largest, plane.GetSignedDistance(second->vertices[k].position.Transform(m2)));
    contact.x = point.x;
    contact.y = point.y;
    contact.z = point.z;
    contact.distance = static_cast<float>(smallest - largest);
    away = Math::Unit(plane.normal) * -1.0f;
    return contact;
}

// Whether the point (placed as the crown by its matrix) lies inside the
// crown: a ray from it along the crown's own x crosses its faces an odd
// number of times.
bool InsideCrown(const GeometryObject& crown, const Math::Matrix& placed, const Math::Point& point)
{
    Math::Matrix back = placed;
    if (!back.Invert())
        return false;
    const Math::Point p = point.Transform(back);
    int crossings = 0;
    for (uint32_t f = 0; f < crown.faceCount; ++f) {
        const MeshFace& face = crown.faces[f];
        if (!face.CornersBelow(crown.vertexCount))
            continue;
        const Math::Point& a = crown.vertices[face.vertices[0]].position;
        const Math::Point& b = crown.vertices[face.vertices[1]].position;
        const Math::Point& c = crown.vertices[face.vertices[2]].position;
        // Where the line y = p.y, z = p.z meets the triangle's plane, by the
        // triangle's corners seen along x.
        const double d1 = (double(b.y) - a.y) * (double(c.z) - a.z) - (double(b.z) - a.z) * (double(c.y) - a.y);
        if (d1 == 0.0)
            continue;
        const double u = ((double(p.y) - a.y) * (double(c.z) - a.z) - (double(p.z) - a.z) * (double(c.y) - a.y)) / d1;
        const double v = ((double(b.y) - a.y) * (double(p.z) - a.z) - (double(b.z) - a.z) * (double(p.y) - a.y)) / d1;
        if (u < 0.0 || v < 0.0 || u + v > 1.0)
            continue;
        const double x = a.x + u * (double(b.x) - a.x) + v * (double(c.x) - a.x);
        crossings += x > p.x ? 1 : 0;
    }
    return crossings % 2 == 1;
}

// How far the second crown must move along `away` before its surface no
// longer crosses the first's, each placed by its matrix (0 when they do not
// cross; `most` at most).
float CrossingDepth(const GeometryObject& first, const Math::Matrix& m1, const GeometryObject& second,
                    const Math::Matrix& m2, const Math::Point& away, float most)
{
    const auto tree1 = CollisionTrees::Of(first);
    const auto tree2 = CollisionTrees::Of(second);
    const auto placed = [](const GeometryObject& crown, const Math::Matrix& matrix,
                           const MeshKernels::FaceCollisionTree* tree) {
        return MeshKernels::PlacedMesh{crown.GetBoundBoxTree(),
                                       crown.vertices.get(),
                                       crown.vertexCount,
                                       crown.faces.get(),
                                       crown.faceCount,
                                       matrix,
                                       tree};
    };
    const auto crossing = [&](float shift) {
        Math::Matrix moved;
        moved.Translate(away.x * shift, away.y * shift, away.z * shift);
        moved.Multiply(m2);
        return MeshKernels::IsMeshColliding(placed(first, m1, tree1.get()), placed(second, moved, tree2.get()));
    };
    if (!crossing(0.0f))
        return 0.0f;
    if (crossing(most))
        return most;
    float inside = 0.0f;
    float free = most;
    while (free - inside > kDepthPrecision) {
        const float mid = 0.5f * (inside + free);
        (crossing(mid) ? inside : free) = mid;
    }
    return free;
}

} // namespace

ToothContact ToothContacts::CalculateContact(const Geometry& model, const GeometryObject* first,
                                             const Math::Matrix& firstTransform, const GeometryObject* second,
                                             const Math::Matrix& secondTransform)
{
    Math::Point away;
    return SlabContact(model, first, firstTransform, second, secondTransform, away);
}

void ToothContacts::Calculate(const Geometry& model)
{
    Clear();
    for (const int32_t start : {15, 31}) {
        const GeometryObject* a = nullptr;
        int32_t i = ToothFrom(model, start, a);
        while (i != kNone) {
            const GeometryObject* b = nullptr;
            const int32_t j = ToothFrom(model, NextInWalk(i), b);
            if (j == kNone)
                break;
            Math::Point away;
            ToothContact contact = SlabContact(model, a, a->GetTransform(), b, b->GetTransform(), away);
            // Extents that overlap across the plane (neighbours offset on the
            // curve of the arch) say nothing of the crowns themselves: a
            // contact reads how far they really stand in each other.
            // A crown wholly inside its neighbour crosses no surface: the
            // extents' reading stands for it.
            if (contact.distance != kNoContact && contact.distance < 0.0f) {
                const Math::Matrix ma = PlacedMatrix(model, a, a->GetTransform());
                const Math::Matrix mb = PlacedMatrix(model, b, b->GetTransform());
                const float depth = CrossingDepth(*a, ma, *b, mb, away, -contact.distance);
                if (depth > 0.0f)
                    contact.distance = -depth;
                else if (!InsideCrown(*a, ma, b->GetBoundBox().GetCenter().Transform(mb)) &&
                         !InsideCrown(*b, mb, a->GetBoundBox().GetCenter().Transform(ma)))
                    contact.distance = 0.0f;
            }
            if (contact.distance != kNoContact) {
                contactIndex[ToothPair(a->GetTypeCode(), b->GetTypeCode())] = contacts.size();
                contacts.push_back(contact);
            }
            i = j;
            a = b;
        }
    }
}

void ToothContacts::SetContactDistance(Geometry& model, int32_t typeCode, float distance) const
{
    for (const auto& entry : contactIndex) {
        if (entry.first.first != typeCode)
            continue;
        const int32_t a = Geometry::GetToothNumberIndex(entry.first.first);
        const int32_t b = Geometry::GetToothNumberIndex(entry.first.second);
        if (model.fiorelliArch.IsComplete())
            model.AdjustContactOnFiorelliArch(a, b, distance);
        else
            model.AdjustContactOnArch(a, b, distance);
        return;
    }
}

int32_t ToothContacts::PickLabel(const Geometry& model, float x, float y, const Math::Matrix& projection,
                                 const std::function<bool(const ToothContact&)>& hidden) const
{
    if (contacts.empty())
        return -1;
    const Math::Point cursor(x, y, 0.0f);
    for (const auto& entry : contactIndex) {
        const GeometryObject* first = model.GetGeometryObjectOfType(entry.first.first);
        const GeometryObject* second = model.GetGeometryObjectOfType(entry.first.second);
        if (first == nullptr || second == nullptr || !first->IsVisible() || !second->IsVisible() ||
            entry.second >= contacts.size())
            continue;
        const ToothContact& contact = contacts[entry.second];
        Math::Point p = Math::Point(contact.x, contact.y, contact.z).Transform(projection);
        p.z = 0.0f;
        if ((p - cursor).Length() < 0.02f && !(hidden && hidden(contact)))
            return entry.first.first;
    }
    return -1;
}

float ToothContacts::GetContactDistance(int32_t typeCode) const
{
    for (const auto& entry : contactIndex) {
        if (entry.first.first == typeCode && entry.second < contacts.size())
            return contacts[entry.second].distance;
    }
    return 0.0f;
}

namespace {

// Shown, and every group of its outermost group id shown too.
bool IsShown(Geometry& model, GeometryObject* object)
{
    if (object == nullptr || !object->IsVisible())
        return false;
    if (!object->IsInGroup())
        return true;
    const int32_t root = model.GetRootGroupId(object);
    for (const GeometryGroup* group : model.groups) {
        if (group != nullptr && group->GetId() == root && !group->IsVisible())
            return false;
    }
    return true;
}

// Whether the depth buffer holds a surface more than kHidingDepth before the
// eye point (eye co-ordinates under the projection; eyePerMm eye units a mm).
bool BehindSurface(const Math::Point& eye, const Math::Matrix& projection, const Math::Matrix& eyeOfDevice,
                   const GLint viewport[4], float eyePerMm)
{
    const Math::Point device = eye.Transform(projection);
    if (std::abs(device.x) > 1.0f || std::abs(device.y) > 1.0f || std::abs(device.z) > 1.0f)
        return false;
    const GLint x = std::min(viewport[0] + GLint((device.x + 1.0f) * 0.5f * float(viewport[2])),
                             viewport[0] + viewport[2] - 1);
    const GLint y = std::min(viewport[1] + GLint((device.y + 1.0f) * 0.5f * float(viewport[3])),
                             viewport[1] + viewport[3] - 1);
    GLfloat depth = 1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    // The depth test keeps the smaller depth: the nearer surface.
    if (depth >= (device.z + 1.0f) * 0.5f)
        return false;
    const Math::Point surface = Math::Point(device.x, device.y, depth * 2.0f - 1.0f).Transform(eyeOfDevice);
    return (surface - eye).Length() > ToothContacts::kHidingDepth * eyePerMm;
}

} // namespace

std::vector<float> ToothContacts::StackLabels(const std::vector<LabelBox>& boxes)
{
    // Past this many rows a label is left where the last try put it.
    constexpr int kRows = 32;
    std::vector<float> shifts;
    std::vector<LabelBox> placed;
    for (const LabelBox& box : boxes) {
        const float step = (box.top - box.bottom) * (box.up ? 1.0f : -1.0f);
        LabelBox moved = box;
        float shift = 0.0f;
        for (int row = 0; row < kRows; ++row) {
            shift = step * float(row);
            moved.bottom = box.bottom + shift;
            moved.top = box.top + shift;
            const bool clear = std::none_of(placed.begin(), placed.end(), [&moved](const LabelBox& other) {
                return moved.left < other.right && other.left < moved.right && moved.bottom < other.top &&
                       other.bottom < moved.top;
            });
            if (clear)
                break;
        }
        placed.push_back(moved);
        shifts.push_back(shift);
    }
    return shifts;
}

void ToothContacts::PaintLabels(Geometry& model) const
{
    constexpr int kGreen = 0xc000;
    constexpr int kRed = 0xc0;
    struct Label
    {
        std::wstring text;
        int colour;
        Math::Point at; // the text's start, device units
        float depth;    // device depth, the smaller the nearer
        LabelBox box;
    };
    Math::Matrix projection;
    Math::Matrix modelView;
    glGetDoublev(GL_PROJECTION_MATRIX, projection.m);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.m);
    Math::Matrix eyeOfDevice = projection;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    float eyePerMm = 1.0f;
    float sy = 1.0f;
    float sz = 1.0f;
    modelView.GetScales(eyePerMm, sy, sz);
    const bool depthTested = eyeOfDevice.Invert() && viewport[2] > 0 && viewport[3] > 0;
    std::vector<Label> labels;
    for (const auto& entry : contactIndex) {
        if (entry.second >= contacts.size() || !IsShown(model, model.GetGeometryObjectOfType(entry.first.first)) ||
            !IsShown(model, model.GetGeometryObjectOfType(entry.first.second)))
            continue;
        const ToothContact& contact = contacts[entry.second];
        const Math::Point eye = Math::Point(contact.x, contact.y, contact.z).Transform(modelView);
        if (depthTested && BehindSurface(eye, projection, eyeOfDevice, viewport, eyePerMm))
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(contact.distance));
        const std::string narrow(text);
        Label label{std::wstring(narrow.begin(), narrow.end()), contact.distance > 0.0f ? kGreen : kRed,
                    Math::Point(), 0.0f, LabelBox()};
        // Just below the contact, a little before it.
        label.at = (eye + Math::Point(-0.01f * float(label.text.size()), -0.02f, -0.1f)).Transform(projection);
        label.depth = eye.Transform(projection).z;
        float width = 0.0f;
        float above = 0.0f;
        float below = 0.0f;
        if (Geometry::TextBoxOf(label.text, width, above, below))
            label.box = LabelBox{label.at.x, label.at.x + width, label.at.y - below, label.at.y + above, true};
        // Upper labels off the bite upwards on the screen, lower ones downwards.
        label.box.up = GeometryObjectTypes::IsMaxilla(entry.first.first);
        labels.push_back(std::move(label));
    }
    // The labels nearest the viewer keep their places.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.depth < b.depth; });
    std::vector<LabelBox> boxes;
    for (const Label& label : labels)
        boxes.push_back(label.box);
    const std::vector<float> shifts = StackLabels(boxes);
    for (size_t i = 0; i < labels.size(); ++i)
        model.DrawTextAt(labels[i].at.x, labels[i].at.y + shifts[i], labels[i].text, labels[i].colour);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Geometry
} // namespace Vreo
