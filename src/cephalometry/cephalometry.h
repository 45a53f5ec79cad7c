#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDomElement;
class QStringList;
struct GLUquadric;

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Cephalometry {

// The elements carry the fields of the cephalometry definition file.

// A landmark placed on the X-ray, or derived from other points and lines.
struct CephalometryPoint
{
    CephalometryPoint() = default;
    // The wizard's point: no help picture position, not a tooth point.
    CephalometryPoint(int32_t id, const std::wstring& name, const std::wstring& sign, const std::wstring& description,
                      int32_t function, int32_t arg1, int32_t arg2, float arg3, int32_t colorR, int32_t colorG,
                      int32_t colorB, bool showIt);

    int32_t id = 0;           // "ID"
    std::wstring name;        // "Name"
    std::wstring sign;        // "Sign"
    int32_t helpPicture = 0;  // "HelpPictureID", a position in the help pictures
    int32_t pictureX = 0;     // "PictureX"
    int32_t pictureY = 0;     // "PictureY"
    Math::Point position{0.0f, 0.0f, 0.0f};
    bool placed = false;
    int32_t arg1 = -1;        // "Arg1", -1 none
    int32_t arg2 = -1;        // "Arg2", -1 none
    // "Function": 0 placed by the user; 1 point arg2 projected on line arg1;
    // 2 middle of points arg1 and arg2; 3 crossing of lines arg1 and arg2;
    // 4 point arg2 turned about point arg1 by arg3 degrees.
    int32_t function = 0;
    std::wstring description; // "Desc"
    int32_t color[3] = {0, 255, 0};
    float arg3 = 0.0f;        // "Arg3"
    bool toothPoint = false;  // "ToothPoint": picked on the 3D model instead of the picture
    // For a tooth point: the position in the object's own coordinates, the
    // object's ID in objectType. Not stored in the study.
    Math::GeometryObjectPoint toothPosition;
    bool showIt = true;       // "ShowIt"; not stored in the study
};

struct CephalometryLine
{
    CephalometryLine() = default;
    CephalometryLine(int32_t id, const std::wstring& name, const std::wstring& sign, int32_t p1, int32_t p2,
                     int32_t colorR, int32_t colorG, int32_t colorB, int32_t parallel, bool endFirst, bool endSecond,
                     bool showIt);

    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    int32_t p1 = 0; // "P1", a point ID
    int32_t p2 = 0; // "P2", a point ID
    int32_t color[3] = {0, 0, 255};
    // "Pararel": 0 through p1 and p2; 1 perpendicular at p1; 2 perpendicular
    // at p2; 3 along +z through p1; 4 along +y through p1.
    int32_t parallel = 0;
    bool endFirst = false;  // drawn on past its first point
    bool endSecond = false; // drawn on past its second point
    bool showIt = true;     // not stored in the study
};

struct CephalometryFunction
{
    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    int32_t task = 0;       // "Task", the kind of value (1 to 12)
    float expected = 0.0f;  // "Exp", the norm
    float deviation = 0.0f; // "Dev"
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    int32_t arg3 = 0;
    bool angle = false; // "Angle": orientation of the angle kinds
    int32_t arg4 = 0;
};

// A help picture of the cephalometry: the encoded bytes as read from a study
// (empty for a picture of the definition), and the decoded picture.
struct CephalometryImage
{
    std::vector<uint8_t> encoded;
    QImage image;
};

class Cephalometry;
class CephalometryOwner;
class PositionResolver;

// A soft-tissue contour traced by the user. Its points are kept in the
// contour's own coordinates: picked positions times the inverse of transform.
struct CephalometryContour
{
    struct ContourPoint
    {
        uint32_t faceIndex = 0;
        uint32_t objectId = 0;
        Math::Point position{0.0f, 0.0f, 0.0f};
    };
    std::vector<ContourPoint> points;
    Math::Point ringCentre{0.0f, 0.0f, 0.0f};
    Math::Matrix transform;
    float ringRadius = 7.0f;
    // The rotation drag under way (not stored).
    float dragStartAngle = 0.0f;
    float dragAngle = 0.0f;
    Math::Point dragPoint{0.0f, 0.0f, 0.0f};

    // The point at the position after transform; (0,0,0) outside the list.
    Math::Point GetPoint(int32_t index) const;
    // The smallest distance from p to a point after transform and that
    // point's position (the first on a tie); 9999999 and 0 without points.
    float FindNearestPoint(const Math::Point& p, int32_t& index) const;
    // The translation's y and z and the angle about x (degrees) of transform.
    void GetPlacement(float& y, float& z, float& angle) const;
    // Within 1 of the rotation ring.
    bool HitRing(const Math::Point& p) const;
    // The angle (0 to 360 degrees) of q about the ring centre for a rotation drag.
    float DragAngleOf(const Math::Point& q) const;
};

// A help line drawn by the user: two ends, each set or not, and a name.
struct CephalometryHelpLine
{
    bool firstEnd = false;
    Math::Point first{0.0f, 0.0f, 0.0f};
    bool secondEnd = false;
    Math::Point second{0.0f, 0.0f, 0.0f};
    std::wstring text; // "Name"

    // A new help line's name: "Line" and a process-wide running number.
    static std::wstring NextName();
    // The end (0 or 1) and whether it is set; false for another index.
    bool GetEnd(int32_t end, Math::Point& position, bool& set) const;
    // The distance to the nearer set end and which (the first on a tie);
    // 9999999 and 0 with no end set.
    float FindNearestEnd(const Math::Point& p, int32_t& end) const;
};

// The cephalometric analysis of one X-ray picture, which owns it.
class Cephalometry
{
public:
    // The owner is not owned; may be null.
    explicit Cephalometry(CephalometryOwner* owner);
    // The copy a study makes of another study's pictures: owner, name,
    // diagnosis, current point, points, lines, functions, help pictures and
    // contours; no help lines, no highlight, no comparison, UseR off.
    Cephalometry(const Cephalometry& other);
    // The same copy bound to another model.
    Cephalometry(const Cephalometry& other, CephalometryOwner* newOwner);
    ~Cephalometry();

    Cephalometry& operator=(const Cephalometry&) = delete;

    // An exact copy of every member, for undo.
    std::unique_ptr<Cephalometry> Clone() const;

    // ---- Building ----
    void AppendPoint(const CephalometryPoint& point) { points.push_back(point); }
    void AppendLine(const CephalometryLine& line) { lines.push_back(line); }
    void AppendFunction(const CephalometryFunction& function) { functions.push_back(function); }

    // ---- Queries ----
    std::wstring GetName() const { return name; }
    int32_t GetCurrentPointIndex() const { return currentPointIndex; }
    // The element at a list position; null outside the list.
    const CephalometryPoint* GetPoint(int32_t index) const;
    const CephalometryLine* GetLine(int32_t index) const;
    const CephalometryFunction* GetFunction(int32_t index) const;
    const QImage* GetPicture(int32_t index) const;
    // The first element with the ID; null when none has it.
    const CephalometryPoint* FindPoint(int32_t id) const;
    const CephalometryLine* FindLine(int32_t id) const;
    // The list position of the first point with the ID; 0 when none has it.
    int32_t GetPointIndex(int32_t id) const;
    bool IsPointPlaced(int32_t index) const;
    // True for an empty list.
    bool AreAllPointsPlaced() const;
    std::wstring GetCurrentHelpLineName() const;

    // ---- Positions ----
    // A derived point's computed position, another point's Position;
    // (0,0,0) outside the list. A point derived from itself, directly or
    // through others, is at (0,0,0) (logged).
    Math::Point GetPointPositionByIndex(int32_t index) const;
    // As above for the first point with the ID; (0,0,0) for an ID that is
    // negative, not below the point count or had by no point.
    Math::Point GetPointPositionById(int32_t id) const;
    // The derivation of the point with the ID (a tooth point projected onto
    // x = 0); (0,0,0) as GetPointPositionById.
    Math::Point ComputePointPosition(int32_t id) const;
    // The construction ends of a line from the positions a and b of its
    // points, by its Pararel. 1 and 2 need the owner's picture plane.
    void ResolveLineEnds(int32_t parallel, Math::Point& a, Math::Point& b) const;
    // The ends of the line at a list position, resolved; false (ends zero)
    // outside the list.
    bool GetLineEnds(int32_t index, Math::Point& a, Math::Point& b) const;

    // ---- Function values ----
    // The value of a function kind (1 to 12) for its arguments; 0 for any
    // other kind. signedValue is read by kind 2 only.
    float GetFunctionValue(int32_t kind, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4, bool angle,
                           bool signedValue) const;
    static std::wstring GetFunctionUnit(int32_t kind);
    float GetPointsDistance(int32_t p1, int32_t p2) const;
    float GetPointLineDistance(int32_t point, int32_t line, bool signedValue) const;
    float GetLineToLineDistance(int32_t line1, int32_t line2) const;
    float GetPointsAngle(int32_t p1, int32_t vertex, int32_t p3, bool angle) const;
    float GetLinesAngle(int32_t line1, int32_t line2, bool angle) const;
    float GetProjectionsDistance(int32_t p1, int32_t p2, int32_t line) const;
    float GetSignedProjectionsDistance(int32_t line, int32_t p1, int32_t p2, int32_t reference) const;

    // ---- Definition file ----
    // Replaces the definition by the file's (points, lines, functions, the
    // four help pictures). False when the file cannot be opened or is not
    // XML (the message box "Can not open cephalometry file" is shown), or
    // when an element fails validation (logged; the element is kept).
    bool LoadDefinition(const std::wstring& fileName);
    // The same as an edit: the file is read aside and only a file read
    // without fault replaces the definition, the analysis as it was
    // recorded into the set (its own undo step without one) when it is the
    // owner's X-ray picture's. False, with nothing changed, otherwise.
    bool LoadDefinition(const std::wstring& fileName, History::HistorySet* set);
    // The element at the index leaves its list, which keeps its order; no ID
    // or reference is renumbered. The index must be valid.
    CephalometryPoint RemovePointAt(int32_t index);
    CephalometryLine RemoveLineAt(int32_t index);
    CephalometryFunction RemoveFunctionAt(int32_t index);

    // ---- The walk through the points ----
    // Each operation records with record on: into the set when given, else
    // as one undo step of its own. Without an owner nothing is recorded or
    // notified.
    // On to the next point the user must place; derived points on the way
    // become placed. The number of points once past the last.
    void GoToNextPoint(History::HistorySet* set, bool record);
    // Back to the previous point the user placed, which is unplaced.
    void GoToPreviousPoint(History::HistorySet* set, bool record);
    // The point at the index takes the position and is placed; the owner is
    // told in every case.
    void SetPointPosition(int32_t index, float x, float y, float z, History::HistorySet* set, bool record);
    void SetPointPosition(int32_t index, const Math::Point& position, bool record);
    // -1 for a negative index, else at most the number of points; the point
    // named is unplaced.
    void SetCurrentPointIndex(int32_t index, History::HistorySet* set, bool record);
    // Every point unplaced at (0,0,0) and shown, every line shown, no
    // highlight; the first point current. Recorded only into a given set.
    void ResetPoints(History::HistorySet* set);
    // The owner shows the help picture of the current point.
    void NotifyCurrentPoint();
    // Exchange two entries when both indices are valid.
    void SwapPoints(int32_t i, int32_t j);
    void SwapFunctions(int32_t i, int32_t j);

    // ---- Soft-tissue contours and help lines ----
    // Each edit records with record on as its own undo step (or into a
    // given set) and tells the owner. Operations on the current element do
    // nothing when its index is outside its list.
    // The contour takes the picked point in its own coordinates; recorded into the set.
    void AppendContourPoint(int32_t contour, const Math::GeometryObjectPoint& picked, History::HistorySet* set);
    // The whole contour moves by d in world space; the ring goes with it.
    void MoveContour(int32_t contour, const Math::Point& d, bool record);
    void MoveContourRingCentre(int32_t contour, const Math::Point& d, bool record);
    // A rotation drag about the ring centre; begin records it.
    void RotateContour(int32_t contour, const Math::Point& q, bool begin);
    void RemoveContourPoint(int32_t contour, int32_t index);
    void SetContourPoint(const Math::Point& position, int32_t contour, int32_t index, bool record);
    // With MoveAlongHelpLine and a complete current help line, only the
    // displacement's part along that line is kept.
    void MoveCurrentContour(const Math::Point& d, bool record);
    void MoveCurrentContourRingCentre(const Math::Point& d, bool record);
    void RotateCurrentContour(const Math::Point& q, bool begin);
    void EndContourRotation();
    bool HitCurrentContour(const Math::Matrix& matrix, const Math::Point& p) const;
    bool HitCurrentContourRing(const Math::Matrix& matrix, const Math::Point& p) const;
    // A new contour (newContour, or none yet) or the current one takes the
    // point; one undo step.
    void AddContourPoint(const Math::GeometryObjectPoint& picked, bool newContour);
    // The nearest contour point within the tolerance leaves its contour, or
    // with wholeContour the contour leaves the list; one undo step.
    void RemoveNearestContourPoint(const Math::GeometryObjectPoint& picked, float tolerance, bool wholeContour);
    // The last help line takes the point as its next end; a complete one (or
    // none) makes a new help line first. One undo step.
    void AddHelpLinePoint(const Math::GeometryObjectPoint& picked);
    // The next unset end of the help line; false, nothing recorded, when both are set.
    bool AddHelpLineEnd(int32_t line, const Math::Point& position, History::HistorySet* set);
    // False for an end index above 1 or a line outside the list.
    bool SetHelpLineEnd(const Math::Point& position, int32_t line, int32_t end, bool record);
    void RenameCurrentHelpLine(const std::wstring& name);
    // The current help line leaves the list, one undo step; the first help
    // line becomes current. Nothing for an index outside the list.
    void RemoveCurrentHelpLine();
    void SetCurrentHelpLineIndex(int32_t index);
    void SetMoveAlongHelpLine(bool on);

    // ---- Function highlight ----
    // The same row again switches the highlight off and shows everything;
    // another row is stored and only the points and lines its function uses
    // stay shown.
    void ToggleHighlight(int32_t kind, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4, int32_t row,
                         float value, bool angle);

    // ---- Drawing (in the view's GL context) ----
    // matrix: the picture's placement (OpenGL order). The points placed, then
    // with every point placed the lines and the derived points, the
    // contours (the current one with the ring and the cross when asked), the
    // help lines and the highlighted function's construction. comparison:
    // positions through compareMatrix and compareOffset, comparison colours.
    void Draw(const double matrix[16], bool comparison, bool showPoints, bool showLines, bool showSoftTissues,
              bool ringFlag, bool crossFlag) const;
    // The construction behind the highlighted function's value.
    void DrawHighlighting() const;
    // Where the line through p1 and p2, going from start along p1 - p2,
    // meets the border of the owner's X-ray picture; (0,0,0) when it does not.
    Math::Point ClipLineToPicture(const Math::Point& start, const Math::Point& p1, const Math::Point& p2) const;

    // ---- Owner ----
    // The owner tells its observers TabValueChanged(0): the point hint
    // resets. Nothing without an owner.
    void UpdateGeometry();
    // The soft-tissue contour point (after its contour's transform) and the
    // help line end nearest to p: the element's position and the point or
    // end are written whether or not it lies within the tolerance; true when
    // it does.
    bool FindNearestContourPoint(const Math::Point& p, float tolerance, int32_t& contour, int32_t& point) const;
    bool FindNearestHelpLineEnd(const Math::Point& p, float tolerance, int32_t& line, int32_t& end) const;

    // Frees every element.
    void Clear()
    {
        points.clear();
        lines.clear();
        functions.clear();
        images.clear();
        contours.clear();
        helpLines.clear();
    }

    CephalometryOwner* owner; // not owned
    std::wstring name;         // the definition's "Name"
    int32_t currentPointIndex = -1; // the point to place next; -1 none
    int32_t currentHelpLineIndex = 0; // the help line being drawn
    int32_t currentContourIndex = 0;  // the soft-tissue contour being drawn
    bool moveAlongHelpLine = false;   // contour moves follow the current help line
    // The mouse drag of the current contour under way (not stored): the
    // handle its press took (1 the contour, 8 its ring, 0 none) and whether
    // it has recorded its undo step.
    int32_t contourHandle = 0;
    bool contourDragRecorded = false;
    bool useR = false;              // the definition's "UseR"
    std::wstring diagnosisText;
    std::vector<CephalometryPoint> points;
    std::vector<CephalometryLine> lines;
    std::vector<CephalometryFunction> functions;
    std::vector<CephalometryImage> images;
    std::vector<CephalometryContour> contours;
    std::vector<CephalometryHelpLine> helpLines;
    // Superimposition onto another analysis when drawn as the compared one.
    Math::Matrix compareMatrix;
    Math::Point compareOffset{0.0f, 0.0f, 0.0f};
    // The highlighted function; row -1 for none.
    int32_t highlightKind = -1;
    int32_t highlightArgs[4] = {0, 0, 0, 0};
    int32_t highlightRow = -1;
    float highlightValue = 0.0f;
    bool highlightAngle = false;
    // (is a point, list position) of the elements the highlighted function uses.
    std::vector<std::pair<int32_t, int32_t>> highlightElements;

    // While a pass is open every position query of the analysis shares one
    // resolution (each derived point computed once); points must not change
    // meanwhile. Passes nest: the outermost one serves.
    class PositionPass
    {
    public:
        explicit PositionPass(const Cephalometry& analysis);
        ~PositionPass();
        PositionPass(const PositionPass&) = delete;
        PositionPass& operator=(const PositionPass&) = delete;

    private:
        const Cephalometry& m_analysis;
        std::unique_ptr<PositionResolver> m_resolver;
    };

private:
    friend class PositionResolver;
    class Recorder;
    struct ExactCopy
    {
    };
    mutable PositionResolver* m_pass = nullptr;
    // The buffers of the last pass, for the next one.
    mutable std::unique_ptr<PositionResolver> m_spareResolver;
    // A cyclic definition is logged once for the analysis, not once a query.
    mutable bool m_cycleLogged = false;
    void NotifyRepaint();
    // The owner's change notifications 1 and 2.
    void NotifyChanged(bool first, bool second);
    Math::Point Placed(const Math::Point& p, bool comparison) const;
    bool IsPointShownById(int32_t id) const;
    bool IsLineShownAt(int32_t index) const;
    void DrawPointMarker(GLUquadric* quadric, const CephalometryPoint& p, const Math::Point& at, bool current,
                         bool comparison, bool labels) const;
    void DrawContour(GLUquadric* quadric, const CephalometryContour& contour, bool comparison, bool current,
                     bool ringFlag, bool crossFlag) const;
    void DrawHelpLine(GLUquadric* quadric, const CephalometryHelpLine& line, bool current) const;
    Cephalometry(const Cephalometry& other, ExactCopy);
    // The owner's picture plane normal; false without an owner.
    bool OwnerPlaneNormal(Math::Point& normal) const;
    // The owner's world matrix of the object; identity without an owner.
    Math::Matrix OwnerObjectMatrix(int32_t objectId) const;
};

// Placed points, contours and help lines follow a picture resampled by sy across
// (y) and sz up (z), the picture plane centred on the origin. A moved or turned
// contour keeps its turn: its points move in its own frame so that each lands
// where the scaled picture has it.
void ScaleCephalometry(Cephalometry& analysis, float sy, float sz);

// Validation of a definition file's elements (logged; true when valid).
bool ValidatePointElement(const QDomElement& element, const std::wstring& fileName);
bool ValidateFunctionElement(const QDomElement& element, const std::wstring& fileName);
void RequireAttribute(const QDomElement& element, const QString& attribute, QStringList& errors);
QString AttributeOrUnknown(const QDomElement& element, const QString& attribute);
void ReportValidationErrors(const QString& kind, const std::wstring& fileName, const QDomElement& element,
                            const QStringList& errors);
// Writes the definition (name, UseR, points, lines, functions) as a
// definition file; false when the file cannot be written.
bool WriteDefinition(const Cephalometry& definition, const std::wstring& name, const QString& fileName);

} // namespace Cephalometry
} // namespace Vreo
