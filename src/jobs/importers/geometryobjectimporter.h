#pragma once

#include "jobs/importers/importsettings.h"

#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Geometry {

class Geometry;
class GeometryObject;

namespace Importers {

// Reads one mesh file into new objects built for a model. The objects are
// neither added to the model nor observed; the caller owns them. Every failure
// goes to the program log (never a message box) and gives an empty list.
class GeometryObjectImporter
{
public:
    // progress, model and settings are not owned and may be null (no
    // progress, no owner, the default settings).
    GeometryObjectImporter(const std::wstring& fileName, Utils::Progress* progress, Geometry* model,
                           const ImportSettings* settings);
    virtual ~GeometryObjectImporter() = default;

    GeometryObjectImporter(const GeometryObjectImporter&) = delete;
    GeometryObjectImporter& operator=(const GeometryObjectImporter&) = delete;

    // Reads the file once: the new objects in the order they were made.
    virtual std::vector<GeometryObject*> Import() = 0;
    // The read into an existing object: nothing in every format.
    virtual void ReadIntoObject(GeometryObject* object);

    const std::wstring& GetFileName() const { return fileName; }

protected:
    const ImportSettings& Settings() const { return settings != nullptr ? *settings : defaults; }
    // A new object of the model (flag 0).
    GeometryObject* NewObject() const;
    // The file name as UTF-8, for the log.
    std::string FileNameUtf8() const;

    std::wstring fileName;
    Utils::Progress* progress;
    Geometry* model;
    const ImportSettings* settings;

private:
    ImportSettings defaults;
};

// The importer for the file name's ending (".obj", ".ply", ".stl", ".wrl",
// compared lower-cased over the last four characters); null for any other.
std::unique_ptr<GeometryObjectImporter> CreateGeometryObjectImporter(const std::wstring& fileName,
                                                                     Utils::Progress* progress, Geometry* model,
                                                                     const ImportSettings* settings);

// Deletes the objects and empties the list.
void DeleteObjects(std::vector<GeometryObject*>& objects);

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
