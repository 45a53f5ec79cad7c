/*
 * Chooses a mesh reader from the ending of a file name and holds the small parts the readers
 * share: the stored arguments, the making of an object and the name for log lines. The pointers
 * handed in are stored as they are, so progress, model and settings must outlive the importer.
 * Finished objects travel as raw pointers in a vector, and DeleteObjects is the way to drop such a
 * list when an import fails.
 */
#include "jobs/importers/geometryobjectimporter.h"

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/objimporter.h"
#include "jobs/importers/plyimporter.h"
#include "jobs/importers/stlimporter.h"
#include "jobs/importers/vrmlimporter.h"

#include <QString>

namespace Vreo {
namespace Geometry {
namespace Importers {

GeometryObjectImporter::GeometryObjectImporter(const std::wstring& name, Utils::Progress* receiver, Geometry* owner,
                                               const ImportSettings* options)
    : fileName(name), progress(receiver), model(owner), settings(options)
{
}

void GeometryObjectImporter::ReadIntoObject(GeometryObject*) {}

GeometryObject* GeometryObjectImporter::NewObject() const
{
    return new GeometryObject(model, false);
}

std::string GeometryObjectImporter::FileNameUtf8() const
{
    return QString::fromStdWString(fileName).toStdString();
}

std::unique_ptr<GeometryObjectImporter> CreateGeometryObjectImporter(const std::wstring& fileName,
                                                                     Utils::Progress* progress, Geometry* model,
                                                                     const ImportSettings* settings)
{
    if (fileName.size() < 4) {
        return nullptr;
    }
    // The size test above keeps this subtraction from wrapping below zero. "jaw.STL" gives ".STL",
    // which the loop turns into ".stl".
    std::wstring ending = fileName.substr(fileName.size() - 4);
    for (wchar_t& c : ending) {
        // Only A to Z are folded, so the result does not depend on the locale.
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<wchar_t>(c - L'A' + L'a');
        }
    }
    if (ending == L".obj") {
        return std::make_unique<ObjImporter>(fileName, progress, model, settings);
    }
    if (ending == L".ply") {
        return std::make_unique<PlyImporter>(fileName, progress, model, settings);
    }
    if (ending == L".stl") {
        return std::make_unique<STLImporter>(fileName, progress, model, settings);
    }
    if (ending == L".wrl") {
        return std::make_unique<VRMLImporter>(fileName, progress, model, settings);
    }
    return nullptr;
}

void DeleteObjects(std::vector<GeometryObject*>& objects)
{
    for (GeometryObject* object : objects) {
        delete object;
    }
    // Emptied so that the caller's list keeps no pointer to a deleted object.
    objects.clear();
}

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
