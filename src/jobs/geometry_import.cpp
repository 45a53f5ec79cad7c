// Geometry: mesh files read into the model document, and the preset points
// of the phantom teeth.
#include "geometry/geometry.h"

#include "geometry/arches/arch.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "jobs/importers/geometryobjectimporter.h"
#include "jobs/importers/stlimporter.h"
#include "utils/filefailure.h"
#include "utils/fileutils.h"
#include "utils/objectcolor.h"

#include <QCoreApplication>

#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

std::wstring Translate(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

// Preset points of one phantom tooth, in the tooth object's coordinates.
struct PhantomPreset
{
    int32_t fdi;
    int toothPointCount;
    Math::Point toothPoints[4];
    Math::Point referencePoints[2];
};

// The phantom set's teeth whose presets are known.
const PhantomPreset kPhantomPresets[] = {
    {31,
     3,
     {{-2.8297f, -13.7588f, -5.6095f}, {-3.2747f, -18.5065f, 1.7123f}, {-3.3382f, -20.0394f, -7.2689f}, {}},
     {{-6.3220f, -17.8898f, 0.6118f}, {0.2244f, -18.2842f, 0.6735f}}},
    {32,
     3,
     {{-7.6046f, -12.9007f, -6.9484f}, {-9.0938f, -17.3165f, 1.6919f}, {-9.3551f, -18.1366f, -7.0827f}, {}},
     {{-11.3912f, -15.8405f, 0.1249f}, {-6.4866f, -17.8428f, 0.6610f}}},
};

// The placement every imported object starts from.
void PrepareImportedObject(Geometry& document, GeometryObject& object)
{
    std::wstring colourName;
    Math::Color colour(1.0f, 1.0f, 1.0f, 1.0f);
    colour.FromRGB(Utils::GetNextObjectColor(colourName));
    object.SetColorSilent(colour);
    Math::Matrix placement = document.GetGlobalMatrix();
    placement.Invert();
    object.SetMatrix(placement);
    object.ClearGroupId();
    object.AddObserver(&document);
    object.MergeDuplicateVertices();
    object.ResetBoundBox();
    object.CalculateNormals();
    object.CalculateAxes();
}

// The objects an import read, deleted when the scope ends unless the model took them.
class ImportedObjects
{
public:
    explicit ImportedObjects(std::vector<GeometryObject*>& read) : m_read(read) {}
    ~ImportedObjects()
    {
        if (m_taken)
            return;
        for (GeometryObject* object : m_read)
            object->ClearObservers();
        Importers::DeleteObjects(m_read);
    }
    ImportedObjects(const ImportedObjects&) = delete;
    ImportedObjects& operator=(const ImportedObjects&) = delete;
    void Release() { m_taken = true; }

private:
    std::vector<GeometryObject*>& m_read;
    bool m_taken = false;
};

// One imported object named, coded, made ready and appended to the model's list
// (which has room for it).
void AddImportedObject(Geometry& document, GeometryObject& object, const std::wstring& fileName, int32_t requestedType,
                       const std::wstring& objectName, bool phantom)
{
    if (requestedType == -1) {
        object.SetTypeCode(document.GetFreeObjectId());
        if (!objectName.empty()) {
            object.SetNameNoHistory(objectName);
        } else if (object.GetName().empty()) {
            object.SetNameNoHistory(
                Utils::FileUtils::ChangeFileExtension(Utils::FileUtils::GetFileName(fileName), L""));
        }
    } else {
        object.SetTypeCode(requestedType << 8);
        const int32_t fdi = requestedType >= 256 ? requestedType - 256 : requestedType;
        std::wstring name = Translate(QT_TRANSLATE_NOOP("Geometry", "Tooth: ")) + std::to_wstring(fdi);
        if (phantom) {
            name += L" " + Translate(QT_TRANSLATE_NOOP("Geometry", "(Phantom)"));
            object.SetPhantom(true);
        }
        object.SetNameNoHistory(name);
    }
    PrepareImportedObject(document, object);
    // A fresh code must also skip the objects of this import.
    document.objects.push_back(&object);
}

} // namespace

bool Geometry::ImportGeometryObjects(const std::wstring& fileName, Utils::Progress* progress, int32_t requestedType,
                                     const std::wstring& objectName, History::HistorySet* pSet, bool phantom,
                                     const STLImportParameters* parameters)
{
    const Importers::ImportSettings settings =
        parameters != nullptr ? Importers::ImportSettings(*parameters) : Importers::ImportSettings();
    std::unique_ptr<Importers::GeometryObjectImporter> importer =
        Importers::CreateGeometryObjectImporter(fileName, progress, this, &settings);
    if (!importer) {
        Utils::FileFailure::Note(Utils::FileFailure::Cause::UnknownType);
        return false;
    }
    std::vector<GeometryObject*> imported = importer->Import();
    ImportedObjects owned{imported};
    bool usable = !imported.empty();
    for (const GeometryObject* object : imported) {
        usable = usable && object->vertexCount > 0 && object->faceCount > 0;
    }
    if (!usable) {
        // Where the importer said no more.
        Utils::FileFailure::Note(Utils::FileFailure::Cause::Damaged);
        return false;
    }
    // An object that throws while it is made ready takes the objects of this
    // import out of the model's list again: the list is as it was.
    const size_t countBefore = objects.size();
    objects.reserve(countBefore + imported.size());
    try {
        for (GeometryObject* object : imported)
            AddImportedObject(*this, *object, fileName, requestedType, objectName, phantom);
    } catch (...) {
        objects.resize(countBefore);
        throw;
    }
    owned.Release();
    // Then what the import records.
    for (GeometryObject* object : imported) {
        if (requestedType != -1)
            SetPhantomMeasuremenst(object->GetTypeCode(), pSet);
        if (pSet != nullptr) {
            pSet->Add(new History::Geometry::HistoryCommandGeometryObject(
                pSet, History::Geometry::HistoryCommandGeometryObject::kInDocument, this, object, nullptr));
        }
    }
    return true;
}

void Geometry::SetPhantomMeasuremenst(int32_t typeCode, History::HistorySet* pSet)
{
    const int32_t toothCode = typeCode / 256;
    const int32_t index = GetToothNumberIndex(typeCode);
    if (index == kNoTooth) {
        return;
    }
    const int32_t fdi = toothCode >= 256 ? toothCode - 256 : toothCode;
    const PhantomPreset* preset = nullptr;
    for (const PhantomPreset& row : kPhantomPresets) {
        if (row.fdi == fdi) {
            preset = &row;
        }
    }
    Brackets::Bracket* record = GetBracketOfType(typeCode);
    if (preset == nullptr || record == nullptr) {
        return;
    }
    // Through the record's and the measurement's own operations, each change
    // into the import's undo set.
    auto* width = dynamic_cast<Measurements::PointToPointMeasurement*>(GetToothMeasurement(index));
    for (int i = 0; i < preset->toothPointCount; ++i) {
        Math::GeometryObjectPoint point;
        point.point = preset->toothPoints[i];
        point.objectType = typeCode;
        record->SetToothPoint(point, pSet);
    }
    for (int i = 0; i < 2; ++i) {
        record->AddReferencePoint(preset->referencePoints[i], typeCode, pSet);
        if (width != nullptr) {
            Math::GeometryObjectPoint point;
            point.point = preset->referencePoints[i];
            point.objectType = typeCode;
            point.faceIndex = 0;
            width->SetNextPoint(point, pSet);
        }
    }
}

bool Geometry::ImportJawSTL(const std::wstring& fileName, const STLImportParameters& parameters,
                            Utils::Progress* progress, bool mandible)
{
    const Importers::ImportSettings settings(parameters);
    // A scan in any of the mesh formats, chosen by the file name's extension.
    std::unique_ptr<Importers::GeometryObjectImporter> importer =
        Importers::CreateGeometryObjectImporter(fileName, progress, this, &settings);
    if (!importer) {
        Utils::FileFailure::Note(Utils::FileFailure::Cause::UnknownType);
        return false;
    }
    std::vector<GeometryObject*> imported = importer->Import();
    ImportedObjects owned(imported);
    if (imported.size() != 1 || imported[0]->vertexCount == 0 || imported[0]->faceCount == 0) {
        Utils::FileFailure::Note(Utils::FileFailure::Cause::Damaged);
        return false;
    }
    // The scan is made ready before anything of the model changes: a scan that
    // throws part way leaves the model, its jaw read before and the wires as they were.
    GeometryObject* object = imported[0];
    const int32_t typeCode = mandible ? GeometryObjectTypes::MandibleFirstCode() : 0;
    const int32_t opposingCode = mandible ? 0 : GeometryObjectTypes::MandibleFirstCode();
    Math::Point centre;
    if (settings.center != 0) {
        bool opposingRead = false;
        for (const GeometryObject* other : objects) {
            opposingRead = opposingRead || (other != nullptr && other->GetTypeCode() == opposingCode);
        }
        if (opposingRead && m_jawScanRead) {
            centre = m_jawScanShift;
        } else {
            object->ResetBoundBox();
            const Math::Box box = object->GetBoundBox();
            centre = (box.min + box.max) * 0.5f;
        }
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            object->vertices[v].position = object->vertices[v].position - centre;
        }
        object->ResetBoundBox();
    }
    object->SetTypeCode(typeCode);
    object->SetNameNoHistory(Utils::FileUtils::ChangeFileExtension(Utils::FileUtils::GetFileName(fileName), L""));
    if (mandible) {
        object->GetState().followsIndirectMatrix = true;
    }
    PrepareImportedObject(*this, *object);
    // Each jaw in its own colour, whichever came first or alone.
    std::wstring colourName;
    Math::Color colour(1.0f, 1.0f, 1.0f, 1.0f);
    colour.FromRGB(Utils::GetJawColor(mandible, colourName));
    object->SetColorSilent(colour);
    objects.reserve(objects.size() + 1);

    // From here on the model takes the scan.
    if (settings.center != 0) {
        // The wires keep their place on the jaws: they move by the same shift
        // as the scans (they carry the shift of the scans read before).
        for (Arches::Arch* arch : {upperArch.get(), lowerArch.get()}) {
            if (arch != nullptr)
                arch->position = arch->position + m_jawScanShift - centre;
        }
        m_jawScanShift = centre;
    }
    // A scan read as it is gives the opposing one no shift to follow.
    m_jawScanRead = settings.center != 0;
    // The jaw model read before gives way to the new one.
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (*it != nullptr && (*it)->GetTypeCode() == typeCode) {
            GeometryObject* previous = *it;
            objects.erase(it);
            previous->ClearObservers();
            if (previous->Release()) {
                delete previous;
            }
            break;
        }
    }
    objects.push_back(object);
    owned.Release();
    SortGeometryObjects();
    return true;
}

} // namespace Geometry
} // namespace Vreo
