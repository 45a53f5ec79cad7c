#pragma once

#include "brackets/bracket.h"
#include "geometry/geometrydisplayflags.h"
#include "geometry/geometrygroupobserver.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/geometryparameters.h"
#include "geometry/geometrysetupstate.h"
#include "history/historyupdatecounter.h"
#include "math/matrix.h"
#include "math/point.h"
#include "namedmatrices/namedmatricesmanager.h"
#include "notes/regionnote.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Arches {
class Arch;
}
namespace Studies {
class Study;
}
namespace Zebris {
class Zebris;
}
namespace Geometry {

class GeometryGroup;
class GeometryObject;
class GeometryObserver;
class Moveable;

// The model document: one model state of a study with its 3D objects and
// groups and everything the tabs and views act on. Shared by reference
// counting (std::shared_ptr); owns its objects (one reference each), groups,
// arches, bracket records, region notes and recorded jaw motion.
//
// Objects and groups notify the document through its observer interfaces; it
// passes the notifications on to its GeometryObservers in registration
// order, all but Modified and the text calls muted while its update counter
// is not 0.
//
// The class is implemented across files by concern:
//   geometry.cpp                lifecycle, observers
//   geometry_notifications.cpp  forwarding to the observers, named-matrix owners
//   geometry_toothindex.cpp     tooth indices and tooth type codes
//   geometry_registry.cpp       free type codes, lookups, group walks
//   geometry_matrices.cpp       object matrices, superimposition matrix
//   geometry_display.cpp        display flags and articulator values
// It is completed by the model document's own parameters, commands, locks,
// picking and painting.
class Geometry : public GeometryObjectObserver,
                 public GeometryGroupObserver,
                 public History::HistoryUpdateCounter,
                 public NamedMatrices::NamedMatricesManager
{
public:
    // Tooth index: 0-31 in quadrant order (FDI 11-18, 21-28, 31-38, 41-48).
    static constexpr int32_t kNoTooth = 99999;

    // ---- Lifecycle (geometry.cpp) ----

    // The owning study is not owned; may be null.
    explicit Geometry(Studies::Study* study);
    // Releases the objects (deleting those whose count drops to 0) and deletes
    // the groups and the other owned parts.
    virtual ~Geometry();

    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    Studies::Study* GetStudy() const { return m_study; }
    // Appends a listener (not owned); null is ignored.
    void AddObserver(GeometryObserver* observer);
    void RemoveObserver(GeometryObserver* observer);

    // ---- Notifications (geometry_notifications.cpp) ----

    // From objects and groups, passed on to every GeometryObserver.
    void Repaint() override;            // GeometryRepaint, muted
    void ComponentsChanged() override;  // UpdateComponents, muted
    void ObjectsRepaint() override;     // GeometryObjectsRepaint, muted
    void LayersChanged() override;      // LayersChanged, muted
    void Modified() override;           // GeometryModified, never muted
    // Text requests of the painters, passed on unchanged and never muted.
    virtual void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines,
                            int colour, int fontSize, int fillColour);
    virtual void DrawTextAt(float x, float y, const std::wstring& text, int colour);
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour);
    // The first observer's answer; 0 without observers.
    virtual int TextWidth(int value);

    // Named matrix sets: the owner part of every object, in list order.
    void GetOwners(std::vector<NamedMatrices::NamedMatricesOwner*>& owners) override;
    void NotifyUpdateComponents() override; // as ComponentsChanged
    void NotifyRepaint() override;          // as ObjectsRepaint
    void NotifyModified() override;         // as Modified

    // ---- Tooth indices (geometry_toothindex.cpp), type codes and lookups (geometry_registry.cpp) ----

    // Type code of a tooth index 0..31 (other values are not valid input).
    static int32_t GetObjectTypeOfTooth(int32_t toothIndex);
    // Tooth index of a tooth code by code / 256 (low byte ignored); kNoTooth otherwise.
    static int32_t GetToothNumberIndex(int32_t typeCode);
    // One more than the largest code in use (codes of -1 ignored), at least 0x20001.
    int32_t GetFreeObjectId() const;
    // Below 0x20000: the first free code from code up to the end of its block
    // of 256; else, or with the block full, GetFreeObjectId.
    int32_t GetFreeObjectIdNear(int32_t code) const;
    // The first object with the code, or null.
    GeometryObject* GetGeometryObjectOfType(int32_t typeCode) const;
    // The group with the id, or null.
    GeometryGroup* GetGeometryGroup(int32_t groupId) const;
    // The objects whose group id is the id, in list order.
    std::vector<GeometryObject*> GetGeometryObjectsOfParent(int32_t groupId) const;
    // The objects whose group id is the id (list order), then the groups whose
    // group id is the id (group-list order).
    std::vector<Moveable*> GetMoveablesOfGroup(int32_t groupId) const;
    // The outermost group that holds the item (the item itself when in no
    // group); never null for an item. A chain of group ids that returns to a
    // group already passed (ids from a file) ends there.
    Moveable* GetRootItem(Moveable* item) const;
    // The group id of the root when it is a group, else the item's own group id.
    int32_t GetRootGroupId(Moveable* item) const;
    // Copies the group with the id and each enclosing group, innermost first,
    // with fresh ids and colours, each copy in the next one; appends them.
    void CopyGroupChain(std::vector<GeometryGroup*>& copies, int32_t groupId);
    // The region note of the key, or null.
    Notes::RegionNote* GetRegion(uint8_t key) const;
    // The bracket record of a tooth code (type code -> tooth index -> record);
    // null when the code is no tooth or the map has no entry.
    Brackets::Bracket* GetBracketOfType(int32_t typeCode) const;
    // The selection: an object (flag set, id its type code) or a group (flag
    // clear, id its group id).
    void GetCurrentObjectId(bool& isObject, int32_t& id) const;
    // Either manipulation mode is on.
    bool GetManipulationActive() const;
    // The segmentation state is 5.
    bool IsSegmented() const;

    // ---- Matrices (geometry_matrices.cpp) ----

    // Identity for -1 or an unknown code; else the object's indirect matrix
    // (all components) x global matrix x the object's transform.
    Math::Matrix GetGeometryObjectMatrix(int32_t typeCode) const;
    // As above; visible: true for -1, false for an unknown code, else the object's visibility.
    Math::Matrix GetGeometryObjectMatrix(int32_t typeCode, bool& visible) const;
    // Global matrix x the object's transform; identity for -1 or an unknown code.
    Math::Matrix GetGeometryObjectMatrixWithoutIndirect(int32_t typeCode) const;
    // Global matrix x the item's transform; identity for null.
    Math::Matrix GetItemMatrix(const Moveable* item) const;
    // The movement matrix of the first lower jaw model or lower gingiva object; identity without one.
    Math::Matrix GetBaseObjectMatrix() const;
    // Carries this model's superimposition points onto the other side's;
    // identity while either list is empty.
    Math::Matrix GetSuperimpositionMatrix() const;
    // The matrix of the parameter record that places the whole model (also the scene matrix).
    const Math::Matrix& GetGlobalMatrix() const { return parameters.globalMatrix; }

    // ---- Display flags and articulator values (geometry_display.cpp) ----

    // Changed value: stored, then objects repaint and components.
    void ShowArches(bool shown);
    // Stored always, then repaint and components.
    void ShowBrackets(int32_t value);
    bool IsArchesShown() const { return display.archesShown; }
    int32_t GetBracketsShown() const { return display.bracketsShown; }
    // The recorded jaw motion; null when none was imported.
    Zebris::Zebris* GetVirtualArticulator() const;
    int32_t GetArticulatorMovement() const;
    int32_t GetArticulatorFrame() const;
    float GetRotationAroundCondyles() const;
    float GetRotationAroundLeftCondyle() const;
    float GetRotationAroundRightCondyle() const;
    float GetRightCondyleEminenceAngle() const;
    float GetLeftCondyleEminenceAngle() const;
    float GetArticulatorProtrusion() const;

    // ---- State ----

    // The model's meshes in model order; one reference each.
    std::vector<GeometryObject*> objects;
    // Owned.
    std::vector<GeometryGroup*> groups;
    GeometryParameters parameters;
    GeometryDisplayFlags display;
    GeometrySetupState setup;
    // The arch wires of both jaws; null until the arches are built.
    std::unique_ptr<Arches::Arch> upperArch;
    std::unique_ptr<Arches::Arch> lowerArch;
    // Per tooth index.
    std::map<int32_t, Brackets::Bracket> brackets;
    // Per key 0..254.
    std::map<uint8_t, Notes::RegionNote> regions;
    std::unique_ptr<Zebris::Zebris> virtualArticulator;

private:
    Studies::Study* m_study; // not owned
    std::vector<GeometryObserver*> m_observers; // not owned
};

} // namespace Geometry
} // namespace Vreo
