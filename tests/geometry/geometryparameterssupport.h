/*
 * Compares two parameter records field by field and produces a record in which the fields have
 * been altered. One macro list of field names drives both SameParameters and EqualFields, and a
 * set of Same overloads decides how each field type is compared. ChangeEveryField fills a record
 * by hand; comparing its result with a fresh record through EqualFields shows whether a listed
 * field was left at its start value. A new field therefore needs an entry in the list and an
 * assignment in ChangeEveryField, and possibly an overload of Same.
 */
#pragma once
// Whole-record comparison of the model parameter record, and a record with
// every field changed from its start value.

#include "geometry/geometryparameters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace ParametersTest {

using Vreo::Geometry::GeometryParameters;
using Vreo::Geometry::StepToothDistances;
using Vreo::Geometry::ToothContact;
using Vreo::Geometry::ToothContacts;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

// Every field of the record, each name once. Used by the comparison and by
// the check that ChangeEveryField changes each of them.
#define MIROVA_PARAMETER_FIELDS(X)                                                                                    \
    X(globalMatrix) X(firstSuperimpositionPoints) X(secondSuperimpositionPoints) X(firstCondylePoint)               \
    X(secondCondylePoint) X(articulatorReferencePoint) X(rotationAroundCondyles) X(rotationAroundLeftCondyle)       \
    X(rotationAroundRightCondyle) X(leftEminenceAngle) X(rightEminenceAngle) X(protrusion) X(condyleMode)           \
    X(articulatorFrame) X(articulatorMovement) X(manipulationModes) X(selectedObjectId) X(selectedGroupId)          \
    X(objectSelectionMode) X(superimpositionOption) X(segmentationState) X(bracketsOnWires) X(modelName)           \
    X(upperSlabHeight) X(lowerSlabHeight) X(pickedPoints) X(polygonPoints) X(polygonValues) X(toothContacts)       \
    X(secondPickedPoints) X(lastRayPoint) X(selectedMotionTooth) X(thirdPickedPoints) X(sideXRayIndex)            \
    X(sideXRayPlacement) X(segmentationPicturePlane) X(toothAxisEditing) X(frontXRayIndex) X(frontXRayPlacement)   \
    X(imagePlaneValue) X(imagePlanePictures) X(imagePlaneDistance) X(furtherObjectId) X(selectedMeasurement)       \
    X(selectedCustomPlane) X(occlusalSlabFilter) X(collisionHighlight) X(calculatePenetration)                     \
    X(attachmentKindDisabled) X(pickSide) X(occlusionDisplay) X(occlusionMode) X(overbiteOverjetPicking)           \
    X(interactionMode) X(toothMeasurementKind) X(currentAnalysis) X(currentArch) X(regionNoteAdded)               \
    X(contourTooth) X(axisTooth) X(currentToothObject) X(selectedImplant) X(displayBytes) X(spareDisplayOption)    \
    X(drillGuideValues) X(wireOption) X(segmentationStep) X(setupSteps) X(maxDistancePerStep)                      \
    X(maxRotationPerStep) X(cephalometryValues) X(occlusionContactsOnly) X(manualSegmentation) X(coneSize)         \
    X(setupDisplayBytes) X(showArchesOption) X(segmentationTabShown) X(basesHidden) X(sectionPlanes) X(temporaryItems)            \
    X(reserved) X(sparePoint) X(jawObjectsFromTeeth) X(teethDistancesDisplay)

// Fallback for types without a closer overload, such as numbers, strings and maps; it needs
// operator==. Pointer fields land here too, so they are compared by address and not by what they
// point to.
template <typename T>
bool Same(const T& a, const T& b)
{
    return a == b;
}
// Chosen over the fallback for built-in arrays, where a plain == would compare the addresses of
// the two arrays and report equal contents as different. Calling Same for the elements lets nested
// arrays work as well.
template <typename T, std::size_t N>
bool Same(const T (&a)[N], const T (&b)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!Same(a[i], b[i]))
            return false;
    }
    return true;
}
inline bool Same(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool Same(const Matrix& a, const Matrix& b)
{
    // Passes the element array to the array overload, so the matrices must agree exactly, without
    // a tolerance.
    return Same(a.m, b.m);
}
inline bool Same(const GeometryObjectPoint& a, const GeometryObjectPoint& b)
{
    return Same(a.point, b.point) && a.objectType == b.objectType && a.faceIndex == b.faceIndex;
}
inline bool Same(const Vreo::Math::Plane& a, const Vreo::Math::Plane& b)
{
    // The defining points are compared along with the coefficients, so the same geometric plane
    // built from other points counts as different.
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && Same(a.origin, b.origin) &&
           Same(a.secondPoint, b.secondPoint) && Same(a.normal, b.normal);
}
inline bool Same(const GeometryParameters::SectionPlane& a, const GeometryParameters::SectionPlane& b)
{
    return Same(a.plane, b.plane) && a.inverted == b.inverted;
}
inline bool Same(const GeometryParameters::PicturePlane& a, const GeometryParameters::PicturePlane& b)
{
    return a.pictureIndex == b.pictureIndex && Same(a.position, b.position) && a.angle == b.angle &&
           a.scale == b.scale && a.opacity == b.opacity;
}
inline bool Same(const ToothContact& a, const ToothContact& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.distance == b.distance;
}
inline bool Same(const StepToothDistances& a, const StepToothDistances& b)
{
    // The distances are compared with the container's own ==, whereas the key is a plain value.
    return a.key == b.key && a.distances == b.distances;
}
// Has to stay below the overloads for the element types. Inside a template, ordinary lookup finds
// just the overloads declared before it, and argument-dependent lookup searches the namespaces of
// the element types, not this one. An overload moved below would be missed for types such as
// Point, and the == fallback would be tried instead.
template <typename T>
bool Same(const std::vector<T>& a, const std::vector<T>& b)
{
    // Guards the indexing below and makes vectors of different length unequal even when one is the
    // beginning of the other.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Same(a[i], b[i]))
            return false;
    }
    return true;
}
inline bool Same(const ToothContacts& a, const ToothContacts& b)
{
    // The vectors go through Same, so their elements use the overloads above; contactIndex is
    // compared by its own ==.
    return a.positionFromMeasurements == b.positionFromMeasurements && Same(a.contacts, b.contacts) &&
           a.contactIndex == b.contactIndex && Same(a.alignerDistances, b.alignerDistances) &&
           Same(a.setupDistances, b.setupDistances);
}

// Every field equal; the differing fields are named.
inline ::testing::AssertionResult SameParameters(const GeometryParameters& a, const GeometryParameters& b)
{
    // Collects names instead of stopping at the first mismatch, so one failing test shows the full
    // list of differences.
    std::string differing;
// The # operator turns the field name into text, and adjacent literals join. If coneSize and
// reserved differ, the message reads "fields differ: coneSize reserved", in the order of the macro
// list.
#define MIROVA_COMPARE_FIELD(field)                                                                                  \
    if (!Same(a.field, b.field))                                                                                     \
        differing += " " #field;
    MIROVA_PARAMETER_FIELDS(MIROVA_COMPARE_FIELD)
#undef MIROVA_COMPARE_FIELD
    if (differing.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fields differ:" << differing;
}

// The fields that are equal in both records (empty when every field differs).
inline std::string EqualFields(const GeometryParameters& a, const GeometryParameters& b)
{
    // Names are collected as in SameParameters but with the test reversed, and each one gets a
    // leading space, as in " coneSize". A test can expect the empty string and still see on
    // failure which fields were missed.
    std::string equal;
#define MIROVA_EQUAL_FIELD(field)                                                                                    \
    if (Same(a.field, b.field))                                                                                      \
        equal += " " #field;
    MIROVA_PARAMETER_FIELDS(MIROVA_EQUAL_FIELD)
#undef MIROVA_EQUAL_FIELD
    return equal;
}

// A value of every field that differs from the start value. The pointers are
// set to the two addresses given (they are not owned by the record).
inline void ChangeEveryField(GeometryParameters& p, Vreo::Measurements::Analyse* analysis, Vreo::Arches::Arch* arch)
{
    // Applied on top of the matrix already in the record, unlike the plain assignments below. The
    // function is meant for a record that still holds its start values.
    p.globalMatrix.Translate(1.0f, 2.0f, 3.0f);
    GeometryObjectPoint picked;
    picked.point = Point(1, 2, 3);
    picked.objectType = 0x1500;
    picked.faceIndex = 7;
    p.firstSuperimpositionPoints = {picked};
    // The first list holds its own copy of picked, so this change reaches just the second list.
    // The lists then differ in face index (7 and 8) and in length (1 and 2), which exposes code
    // that swaps them.
    picked.faceIndex = 8;
    p.secondSuperimpositionPoints = {picked, picked};
    p.firstCondylePoint = Point(40, 20, 30);
    p.secondCondylePoint = Point(-40, 20, 30);
    p.articulatorReferencePoint = Point(0, -10, 1);
    p.rotationAroundCondyles = 1.5f;
    p.rotationAroundLeftCondyle = 2.5f;
    p.rotationAroundRightCondyle = 3.5f;
    p.leftEminenceAngle = 35.0f;
    p.rightEminenceAngle = 45.0f;
    p.protrusion = 0.5f;
    p.condyleMode = 2;
    p.articulatorFrame = 12;
    p.articulatorMovement = 3;
    // Changing one element is enough for an array field, because the array overload of Same
    // reports a difference as soon as one pair of elements differs.
    p.manipulationModes[0] = true;
    p.selectedObjectId = 0x1500;
    p.selectedGroupId = 41;
    // Setting false counts as a change just where the start value is true. If the default of such
    // a field is switched, the value here has to be switched too.
    p.objectSelectionMode = false;
    p.superimpositionOption = true;
    p.segmentationState = 5;
    p.bracketsOnWires = true;
    // The escape keeps the accented letter independent of the source file's encoding, and the name
    // then contains a character outside ASCII.
    p.modelName = L"Upper \u00e9tude";
    p.upperSlabHeight = 5.0f;
    p.lowerSlabHeight = 3.0f;
    p.pickedPoints = {Point(1, 1, 1), Point(2, 2, 2)};
    p.polygonPoints = {Point(3, 3, 3)};
    p.polygonValues[2] = 7.0f;
    p.toothContacts.positionFromMeasurements = false;
    // The nested record is filled at several levels, with a contact, a map entry and two lists of
    // distances, so a copy that skips an inner container is noticed.
    p.toothContacts.contacts.push_back(ToothContact{1, 2, 3, -0.25f});
    p.toothContacts.contactIndex[{0x1500, 0x1600}] = 0;
    p.toothContacts.alignerDistances.emplace_back(2);
    p.toothContacts.setupDistances.emplace_back(5);
    // Writes into the element appended on the line before; back() would be invalid on an empty
    // list, so the order of these two lines matters.
    p.toothContacts.setupDistances.back().distances[{0x1500, 0x1600}] = -0.5f;
    p.secondPickedPoints = {Point(4, 4, 4)};
    p.lastRayPoint = Point(5, 6, 7);
    p.selectedMotionTooth = 3;
    p.thirdPickedPoints = {Point(8, 8, 8)};
    p.sideXRayIndex = 2;
    p.sideXRayPlacement[1] = 4.0f;
    p.segmentationPicturePlane.pictureIndex = 1;
    p.segmentationPicturePlane.position[2] = 2.0f;
    p.segmentationPicturePlane.opacity = 40;
    p.toothAxisEditing = true;
    p.frontXRayIndex = 0;
    p.frontXRayPlacement[3] = 90.0f;
    p.imagePlaneValue = 0.5f;
    p.imagePlanePictures[3] = 4;
    p.imagePlaneDistance = 80.0f;
    p.furtherObjectId = 0x20001;
    p.selectedMeasurement = 2;
    p.selectedCustomPlane = 1;
    p.occlusalSlabFilter = true;
    p.collisionHighlight = true;
    p.calculatePenetration = true;
    p.attachmentKindDisabled[1] = true;
    p.pickSide = 2;
    p.occlusionDisplay = true;
    p.occlusionMode = 1;
    p.overbiteOverjetPicking = 1;
    p.interactionMode = 26;
    p.toothMeasurementKind = 54;
    // Both addresses must differ from those already in the record, or EqualFields will list these
    // two fields. They are merely stored here, so the caller keeps the objects alive for as long
    // as the record's user may follow them.
    p.currentAnalysis = analysis;
    p.currentArch = arch;
    p.regionNoteAdded = true;
    p.contourTooth = 4;
    p.axisTooth = 5;
    p.currentToothObject = 0x1600;
    p.selectedImplant = 1;
    p.displayBytes[3] = true;
    p.spareDisplayOption = false;
    p.drillGuideValues[0] = 2.0f;
    p.wireOption = false;
    p.segmentationStep = 3;
    p.setupSteps = {0, 500, 1000};
    p.maxDistancePerStep = 0.25f;
    p.maxRotationPerStep = 2.0f;
    p.cephalometryValues[1] = 20;
    p.occlusionContactsOnly = true;
    p.manualSegmentation = true;
    p.coneSize = 7;
    p.setupDisplayBytes[0] = true;
    p.showArchesOption = true;
    p.segmentationTabShown = true;
    p.basesHidden = true;
    GeometryParameters::SectionPlane section;
    // The three points do not lie on one line, so they define a plane, here z = 0.
    section.plane.SetFromPoints(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    section.inverted = true;
    // The list takes a copy of section, which is why the plane and the inverted flag are set
    // before this line.
    p.sectionPlanes = {section};
    p.temporaryItems = {0x20005};
    p.reserved = 9;
    p.sparePoint = Point(1, 0, 0);
    p.jawObjectsFromTeeth = false;
    p.teethDistancesDisplay[1] = true;
}

} // namespace ParametersTest
