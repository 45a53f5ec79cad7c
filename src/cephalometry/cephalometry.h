#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Cephalometry {

// The elements carry the fields of the cephalometry definition file; their
// meaning in the analysis comes with the analysis itself.

// A landmark placed on the X-ray, or computed from others.
struct CephalometryPoint
{
    int32_t id = 0;           // "ID"
    std::wstring name;        // "Name"
    std::wstring sign;        // "Sign"
    int32_t helpPicture = 0;  // "HelpPictureID"
    int32_t pictureX = 0;     // "PictureX"
    int32_t pictureY = 0;     // "PictureY"
    Math::Point position{0.0f, 0.0f, 0.0f};
    bool placed = false;
    int32_t arg1 = -1;        // "Arg1", -1 none
    int32_t arg2 = -1;        // "Arg2", -1 none
    int32_t function = 0;     // "Function"
    std::wstring description; // "Desc"
    int32_t color[3] = {0, 255, 0};
    float arg3 = 0.0f;        // "Arg3"
    bool toothPoint = false;  // "ToothPoint": picked on the 3D model instead of the picture
    Math::GeometryObjectPoint toothPosition; // where on the model, for a tooth point
    bool showIt = true;       // "ShowIt"; not stored
};

struct CephalometryLine
{
    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    int32_t p1 = 0; // "P1"
    int32_t p2 = 0; // "P2"
    int32_t color[3] = {0, 255, 0};
    int32_t parallel = 0; // "Pararel"
    bool endFirst = false;
    bool endSecond = false;
    bool showIt = true; // not stored
};

struct CephalometryFunction
{
    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    int32_t task = 0;      // "Task"
    float expected = 0.0f; // "Exp", the norm
    float deviation = 0.0f; // "Dev"
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    int32_t arg3 = 0;
    bool angle = false; // "Angle": the result is an angle
    int32_t arg4 = 0;
};

// A picture of the cephalometry: the encoded bytes as stored, and the
// decoded picture (32-bit ARGB; null when the bytes do not decode).
struct CephalometryImage
{
    std::vector<uint8_t> encoded;
    QImage image;
};

struct SoftTissueContour
{
    struct ContourPoint
    {
        uint32_t faceIndex = 0;
        uint32_t objectId = 0;
        Math::Point position{0.0f, 0.0f, 0.0f};
    };
    std::vector<ContourPoint> points;
    Math::Point position{0.0f, 0.0f, 0.0f};
    Math::Matrix matrix;
};

struct HelpLine
{
    bool firstEnd = false;
    Math::Point first{0.0f, 0.0f, 0.0f};
    bool secondEnd = false;
    Math::Point second{0.0f, 0.0f, 0.0f};
    std::wstring text;
};

// The cephalometric analysis of one X-ray picture, which owns it.
class Cephalometry
{
public:
    // The owner is not owned.
    explicit Cephalometry(Geometry::Geometry* owner) : owner(owner) {}
    // A copy of every element, bound to another model.
    Cephalometry(const Cephalometry& other, Geometry::Geometry* newOwner) : Cephalometry(other) { owner = newOwner; }

    Cephalometry& operator=(const Cephalometry&) = delete;

    // The point at the index takes the position on the picture and is marked
    // placed; record: the point as it was becomes one undo step. The owner is
    // told in every case. Defined with the model document it notifies
    // (geometry/cephalometryedits.cpp).
    void SetPointPosition(int32_t index, const Math::Point& position, bool record);
    // The owner tells its observers TabValueChanged(0): the point hint
    // resets (geometry/cephalometryedits.cpp). Nothing without an owner.
    void UpdateGeometry();
    // The soft-tissue contour point (after its contour's matrix) and the help
    // line end nearest to p: the element's position and the point or end are
    // written whether or not it lies within the tolerance; true when it does
    // (geometry/cephalometryedits.cpp).
    bool FindNearestContourPoint(const Math::Point& p, float tolerance, int32_t& contour, int32_t& point) const;
    bool FindNearestHelpLineEnd(const Math::Point& p, float tolerance, int32_t& line, int32_t& end) const;

    // Frees every element.
    void Clear()
    {
        points.clear();
        lines.clear();
        functions.clear();
        images.clear();
        softTissues.clear();
        helpLines.clear();
    }

    Geometry::Geometry* owner; // not owned
    std::wstring name;         // the definition's "Name"
    int32_t currentPointIndex = -1; // the point to place next; -1 none
    int32_t currentHelpLineIndex = 0; // the help line being drawn
    int32_t currentContourIndex = 0;  // the soft-tissue contour being drawn
    bool moveAlongHelpLine = false;   // contour moves follow the current help line
    bool useR = false;              // the definition's "UseR"
    std::wstring diagnosisText;
    std::vector<CephalometryPoint> points;
    std::vector<CephalometryLine> lines;
    std::vector<CephalometryFunction> functions;
    std::vector<CephalometryImage> images;
    std::vector<SoftTissueContour> softTissues;
    std::vector<HelpLine> helpLines;

private:
    Cephalometry(const Cephalometry&) = default;
};

} // namespace Cephalometry
} // namespace Vreo
