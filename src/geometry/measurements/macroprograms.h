#pragma once

#include "geometry/measurements/macroprogram.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {

class Measurement;

// The measurement type of a macro step, as files and dialogs give it.
enum MacroMeasurementType : int32_t {
    kMacroPointToPoint = 0,
    kMacroAngle = 1,
    kMacroOverjet = 2,
    kMacroOverbite = 3,
};

// The macro programs of a model document and the current program and step
// (an index at or beyond its list means none). Every edit is one undo step of
// HistoryCommandMacro; built and deleted with the document
// (geometry/geometry_measurements_macroprograms.cpp, the files in
// geometry_measurements_macroprogramsxml.cpp).
class MacroPrograms
{
public:
    // The owner is not owned.
    explicit MacroPrograms(Geometry::Geometry* owner) : owner(owner) {}

    MacroPrograms(const MacroPrograms&) = delete;
    MacroPrograms& operator=(const MacroPrograms&) = delete;

    void CreateProgram(const std::wstring& name);
    void RenameCurrentProgram(const std::wstring& name);
    void RemoveCurrentProgram();
    // Selects the program and turns the view to its first step.
    void SelectProgram(uint32_t index);
    // A new step of the current program with the view's camera and jaws.
    void AddItem(const std::wstring& name, int32_t type);
    // The same type renames the step's measurement; another type replaces it
    // by a new one without points.
    void UpdateCurrentItem(const std::wstring& name, int32_t type);
    void RemoveCurrentItem();
    void StoreViewInCurrentItem();
    void ClearCurrentItemPoints();
    // Turns the view to the step, starts picking and selects it.
    void SelectItem(uint32_t index);

    MacroProgram* GetCurrentProgram() const;
    MacroProgramItem* GetCurrentItem() const;
    Measurement* GetCurrentItemMeasurement() const;
    int32_t GetCurrentItemType() const;
    static int32_t GetMeasurementType(const Measurement* measurement);
    // A new measurement of the type (projection mode 1 for point to point).
    static Measurement* CreateMeasurement(Geometry::Geometry* model, const std::wstring& name, int32_t type);

    // The current step's measurement takes the point; false without one.
    bool AddPickedPoint(const Math::GeometryObjectPoint& point);
    // The point of the current step's measurement under (x, y), -1 none.
    int32_t HitTest(float x, float y, const Math::Matrix& view, bool recordUndo);
    void SetPoint(int32_t index, const Math::GeometryObjectPoint& point);
    // Every measurement of the current program, the current step's as active.
    void Draw();

    // The current program to an XML file; nothing without one or when the
    // file cannot be written.
    void ExportXml(const std::wstring& path) const;
    // Appends the programs of an XML file (also the older form); one undo step.
    void ImportXml(const std::wstring& path);

    Geometry::Geometry* owner; // not owned
    std::vector<std::unique_ptr<MacroProgram>> programs;
    int32_t currentProgram = 0;
    int32_t currentItem = 0;

private:
    void Notify() const;
    void NotifyView() const;
    void ReadCamera(MacroProgramItem& item) const;
    void ApplyItem(const MacroProgramItem& item, History::HistorySet* set) const;
};

} // namespace Measurements
} // namespace Vreo
