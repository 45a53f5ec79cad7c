// Geometry: the labels next to the teeth while the set-up or the aligner
// steps are planned: aligner overlaps, movement warning dots and
// penetration depths, each shown while its jaw is seen from its preset view.
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "geometry/setup/setupblend.h"
#include "geometry/objects/textlabels.h"
#include "math/geometryobjecttypes.h"
#include "opengl/glhelper.h"
#include "opengl/viewprojection.h"

#include <QString>

#include <cmath>
#include <list>
#include <map>
#include <set>

namespace Vreo {
namespace Geometry {

namespace {

const Math::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The local centre is carried through the object's own transform, so labels and their offsets
// follow the tooth wherever the set-up has placed it.
Math::Point ToothCentre(const GeometryObject& object)
{
    return object.GetLocalCentre().Transform(object.GetTransform());
}

// Points with positive y go straight along x away from the middle plane,
// the others away from the z axis.
Math::Point OutwardOffset(const Math::Point& c, float length)
{
    // q is the nearest point of the plane x = 0 or of the z axis, so d has no z part. For length
    // 10, (3, 4, 0) gives (10, 0, 0) and (3, -4, 0) gives (6, -8, 0).
    const Math::Point q = c.y > 0.0f ? Math::Point(0.0f, c.y, c.z) : Math::Point(0.0f, 0.0f, c.z);
    Math::Point d = c - q;
    const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A point lying on the plane or axis itself has no outward direction; d stays zero and the
    // offset is zero too, instead of a division by zero.
    if (l > 0.0f)
        d = d * (1.0f / l);
    return d * length;
}

// r(d): the integer part of d x 10 - 0.5 (d x 10 in single precision), over 10.
double RoundDepth(float depth)
{
    const float tenfold = depth * 10.0f;
    // Taking off 0.5 before cutting towards zero rounds negative depths to the nearest tenth:
    // -0.37 becomes -3.7, then -4.2, then -4, giving -0.4. A depth of -0.04 ends at zero.
    return std::trunc(double(tenfold) - 0.5) / 10.0;
}

std::wstring DepthText(double value)
{
    if (value == 0.0)
        value = 0.0; // no sign on a zero
    return (QString::number(value, 'f', 1) + QStringLiteral(" mm")).toStdWString();
}

int Pack(const Math::Color& c)
{
    return c.ToRGB();
}

} // namespace

// Builds the rotation that the painter compares with the current view. Only types 4 and 5 apply a
// preset; other types get just the compensation for the global matrix, and with updates disabled
// the default matrix comes back.
Math::Matrix Geometry::GetViewTypeMatrix(int type) const
{
    Math::Matrix result;
    if (!OpenGL::GLHelper::Instance().GetUpdatesEnabled())
        return result;
    bool upper = true;
    bool lower = true;
    if (type == 4 || type == 5)
        OpenGL::ViewProjection::ApplyPresetView(result, type, 0.0f, 0.0f, upper, lower);
    OpenGL::ViewProjection::CompensateOrientation(result, parameters.globalMatrix);
    return result;
}

// Tests angle first, then distance, then height change; the first limit reached sets the colour
// and returns. When no limit is reached, or the object is null, the result is false and colour is
// left as the caller passed it.
bool Geometry::GetMovementWarningColour(const GeometryObject* object, int32_t code, float largestDistance,
                                        float largestAngle, Math::Color& colour) const
{
    if (object == nullptr)
        return false;
    const Math::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const Math::Color yellow(1.0f, 1.0f, 0.0f, 1.0f);
    const int32_t kind = code / 256;
    // Kinds above 256 are brought back to the plain tooth number, so 267 is judged like 11.
    const int fdi = kind > 256 ? kind - 256 : kind;
    const std::set<int> incisors{11, 21, 31, 32, 41, 42};
    const std::set<int> canines{13, 14, 15, 23, 24, 25, 33, 34, 35, 43, 44, 45};
    const std::set<int> laterals{12, 22};
    // These limits hold for teeth in none of the three sets; a set that contains the number
    // replaces both.
    float redAngle = 30.0f;
    float yellowAngle = 20.0f;
    if (incisors.count(fdi) != 0) {
        redAngle = 50.0f;
        yellowAngle = 40.0f;
    } else if (canines.count(fdi) != 0) {
        redAngle = 55.0f;
        yellowAngle = 45.0f;
    } else if (laterals.count(fdi) != 0) {
        redAngle = 40.0f;
        yellowAngle = 30.0f;
    }
    if (largestAngle >= redAngle) {
        colour = red;
        return true;
    }
    if (largestAngle >= yellowAngle) {
        colour = yellow;
        return true;
    }
    if (largestDistance >= 4.0f) {
        colour = red;
        return true;
    }
    if (largestDistance >= 2.0f) {
        colour = yellow;
        return true;
    }
    const Math::Point local = object->GetLocalCentre();
    // The height change of the centre under the transform: positive when the transform lowers it
    // along z, negative when it raises it.
    const float d = local.z - local.Transform(object->GetTransform()).z;
    const std::set<int> front{11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43};
    if (front.count(fdi) != 0) {
        // The red limits differ by direction for these teeth: d = 3.2 falls through to yellow,
        // while d = -3.2 is already red. The other teeth use the same limits both ways.
        if (d >= 3.5f || d <= -3.0f) {
            colour = red;
            return true;
        }
        if (d <= -2.5f || d >= 2.5f) {
            colour = yellow;
            return true;
        }
    } else {
        if (std::fabs(d) >= 1.0f) {
            colour = red;
            return true;
        }
        if (std::fabs(d) >= 0.5f) {
            colour = yellow;
            return true;
        }
    }
    return false;
}

// Draws one of two sets of labels. The aligner display, when on, draws its overlaps and returns;
// otherwise, at the final set-up stage, the warning dots come first and then the penetration
// depths of the current matrix set.
void Geometry::PaintToothGapLabels()
{
    const GeometryObject* selected = nullptr;
    bool isObject = false;
    int32_t id = 0;
    GetCurrentObjectId(isObject, id);
    if (isObject) {
        selected = GetGeometryObjectOfType(id);
        // Nothing is drawn while the selected object is being dragged.
        if (selected != nullptr && selected->IsDragging())
            return;
    }
    const ToothContacts& contacts = parameters.toothContacts;
    if (!gapLabels.alignerDistanceDisplay && !parameters.collisionHighlight && !parameters.calculatePenetration)
        return;

    bool topView = false;
    bool bottomView = false;
    // Without a painting rotation both flags stay false, which suppresses every label that depends
    // on a preset view.
    if (m_paintingViewRotation != nullptr) {
        topView = *m_paintingViewRotation == GetViewTypeMatrix(5);
        bottomView = *m_paintingViewRotation == GetViewTypeMatrix(4);
    }
    const int white = Pack(kWhite);

    if (gapLabels.alignerDistanceDisplay) {
        const std::vector<StepToothDistances>& records = contacts.alignerDistances;
        if (records.empty())
            return;
        const int32_t slider = gapLabels.alignerSliderStep;
        // A slider step of zero or more applies to both jaws; a negative one falls back to the row
        // chosen for each jaw.
        const int32_t steps[2] = {slider >= 0 ? slider : gapLabels.upperAlignerRow,
                                  slider >= 0 ? slider : gapLabels.lowerAlignerRow};
        const bool views[2] = {topView, bottomView};
        for (int jaw = 0; jaw < 2; ++jaw) {
            const int32_t step = steps[jaw];
            if (step < 0 || step >= int32_t(records.size()) || !views[jaw])
                continue;
            // A copy, because pairs that overlap only in other steps are added below with depth 0.
            // emplace leaves pairs already present alone, so this step's own depths survive.
            std::map<ToothPair, float> pairs = records[size_t(step)].distances;
            for (const StepToothDistances& record : records) {
                for (const auto& entry : record.distances)
                    pairs.emplace(entry.first, 0.0f);
            }
            for (const auto& entry : pairs) {
                const int32_t a = entry.first.first;
                const int32_t b = entry.first.second;
                const GeometryObject* objectA = GetGeometryObjectOfType(a);
                const GeometryObject* objectB = GetGeometryObjectOfType(b);
                // The first tooth of the pair alone decides which jaw the label belongs to.
                const bool jawOfA = jaw == 0 ? GeometryObjectTypes::IsMaxilla(a) : GeometryObjectTypes::IsMandible(a);
                if (objectA == nullptr || objectB == nullptr || !jawOfA || GetBracketOfType(a) == nullptr ||
                    GetBracketOfType(b) == nullptr)
                    continue;
                const Math::Point p = (ToothCentre(*objectA) + ToothCentre(*objectB)) * 0.5f;
                // Depths are negative, so the worst is the smallest value this pair has in any
                // step; it stays 0 if none is below zero.
                float worst = 0.0f;
                for (const StepToothDistances& record : records) {
                    const auto found = record.distances.find(entry.first);
                    if (found != record.distances.end() && found->second < worst)
                        worst = found->second;
                }
                const double c = -RoundDepth(entry.second);
                const double w = -RoundDepth(worst);
                if (c > 0.0 || w > 0.0) {
                    std::list<std::wstring> lines{DepthText(c)};
                    if (w > c)
                        lines.push_back(DepthText(w));
                    DrawCalloutLabel(p, p + OutwardOffset(p, 10.0f), lines, white, this, 15, 0);
                }
            }
        }
        return;
    }
    if (setup.stepRecord.stage != kFinalSetupStage)
        return;

    // Movement warning dots.
    const GeometryObject* selectedObject = GetSelectedGeometryObject();
    if (topView || bottomView || selectedObject != nullptr) {
        for (const auto& entry : gapLabels.movementRanges) {
            const int32_t code = entry.first;
            const GeometryObject* tooth = GetGeometryObjectOfType(code);
            if (tooth == nullptr)
                continue;
            bool side = false;
            const bool upper = GeometryObjectTypes::IsMaxilla(code);
            const bool lower = GeometryObjectTypes::IsMandible(code);
            // A tooth whose jaw is not in its preset view gets a dot only if it is the selected
            // object. Its dot is then set off vertically, 2 up for an upper tooth and 2 down for a
            // lower one.
            if ((upper && !topView) || (lower && !bottomView)) {
                if (selectedObject == nullptr || selectedObject->GetTypeCode() != code)
                    continue;
                side = true;
            }
            Math::Color colour(0.0f, 0.0f, 0.0f, 0.0f);
            if (!GetMovementWarningColour(tooth, code, entry.second.first, entry.second.second, colour))
                continue;
            if (GetBracketOfType(code) == nullptr)
                continue;
            const Math::Point c = tooth->GetBoundBox().GetCenter().Transform(tooth->GetTransform());
            const Math::Point offset =
                side ? Math::Point(0.0f, 0.0f, upper ? 2.0f : -2.0f) : OutwardOffset(c, 5.0f);
            DrawCalloutLabel(c, c + offset, std::list<std::wstring>{std::wstring()}, Pack(colour), this, 10,
                             Pack(colour));
        }
    }

    // Penetration labels.
    const StepToothDistances* record = nullptr;
    // The depths must belong to the matrix set now in use; without a record for it no penetration
    // label is drawn.
    for (const StepToothDistances& candidate : contacts.setupDistances) {
        if (candidate.key == GetCurrentMatrixSetId()) {
            record = &candidate;
            break;
        }
    }
    if (record == nullptr)
        return;
    std::map<ToothPair, float> shown;
    bool sideways = false;
    // All pairs are taken when collision highlighting is off or a preset view is active. Otherwise
    // only the pairs of the selected, visible object remain, and outside the preset views their
    // labels go sideways.
    if ((parameters.calculatePenetration && !parameters.collisionHighlight) ||
        (parameters.calculatePenetration && parameters.collisionHighlight && (topView || bottomView))) {
        shown = record->distances;
    } else {
        sideways = !topView && !bottomView;
        if (selected == nullptr || !selected->IsVisible())
            return;
        const int32_t code = selected->GetTypeCode();
        for (const auto& entry : record->distances) {
            // The selected object may be either half of the pair; -1 marks a pair it has no part
            // in.
            const int32_t other = entry.first.first == code    ? entry.first.second
                                  : entry.first.second == code ? entry.first.first
                                                               : -1;
            if (other != -1 && GetGeometryObjectOfType(other) != nullptr)
                shown.insert(entry);
        }
    }
    for (const auto& entry : shown) {
        const int32_t a = entry.first.first;
        const int32_t b = entry.first.second;
        const GeometryObject* objectA = GetGeometryObjectOfType(a);
        const GeometryObject* objectB = GetGeometryObjectOfType(b);
        if (objectA == nullptr || objectB == nullptr)
            continue;
        // Sideways labels skip the view test. The others need the preset view of the first tooth's
        // jaw, so taking all pairs outside both views draws none.
        if (!sideways && ((GeometryObjectTypes::IsMandible(a) && !bottomView) ||
                          (GeometryObjectTypes::IsMaxilla(a) && !topView)))
            continue;
        if (!GeometryObjectTypes::IsTooth(a) || !GeometryObjectTypes::IsTooth(b) || objectA->IsReferenceCopy() ||
            objectB->IsReferenceCopy())
            continue;
        const Math::Point p = (ToothCentre(*objectA) + ToothCentre(*objectB)) * 0.5f;
        Math::Point anchor;
        if (sideways)
            anchor = p + Math::Point(0.0f, 0.0f, GeometryObjectTypes::IsMaxilla(a) ? 5.0f : -5.0f);
        else
            anchor = p + OutwardOffset(p, 10.0f);
        // Only overlaps that still show after rounding get a label: -0.06 reads 0.1 mm, -0.04 is
        // dropped.
        const double s = -RoundDepth(entry.second);
        if (s > 0.0)
            DrawCalloutLabel(p, anchor, std::list<std::wstring>{DepthText(s)}, white, this, 15, 0);
    }
}

} // namespace Geometry
} // namespace Vreo
