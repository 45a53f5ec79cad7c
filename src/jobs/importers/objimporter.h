#pragma once

#include "jobs/importers/geometryobjectimporter.h"
#include "jobs/importers/importhelpers.h"
#include "scene/meshface.h"
#include "scene/meshtexturecoordinates.h"
#include "scene/meshvertex.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace Importers {

// A material of an MTL file: its name and texture image file (may be empty).
struct Material
{
    std::wstring name;
    std::wstring texture;
};

// Wavefront OBJ with MTL materials: one object per "o" line (one unnamed
// object without any), polygons fan-triangulated, texture pairs per face
// corner. A malformed line or an index outside its list refuses the file.
class ObjImporter : public GeometryObjectImporter
{
public:
    ObjImporter(const std::wstring& fileName, Utils::Progress* progress, Geometry* model,
                const ImportSettings* settings);
    ~ObjImporter() override;

    std::vector<GeometryObject*> Import() override;
    // The same on bytes in memory (the fuzz target); material files are read
    // from the folder of the file name.
    std::vector<GeometryObject*> ImportBytes(const std::string& bytes);

private:
    // Every failure ends the import through this.
    struct Refusal
    {
        std::string message;
    };

    void ReadLine(const std::string& line);
    void ReadFace(const std::vector<std::string>& parts);
    void FinishObject();
    void UseMaterial(const std::string& name);
    // The materials of the file (read once an import, within its bounds).
    void ReadMaterials(const std::wstring& path);
    bool FindMaterial(const std::wstring& name, Material& found) const;
    // The 0-based index of a 1-based or negative (relative) reference into a
    // list of the given size; refuses 0 and references outside it.
    uint32_t ResolveIndex(const std::string& text, size_t listSize, const char* what) const;

    std::wstring folder;
    std::vector<MeshVertex> vertices; // of the whole file
    uint32_t vertexBase = 0;          // handed to earlier objects
    std::vector<MeshFace> faces;      // of the object being read
    std::vector<std::pair<float, float>> texturePoints;
    std::vector<MeshTextureCoordinates> faceTextureCoordinates; // one per face
    bool anyTextured = false;
    std::vector<Material> materials;
    std::map<std::wstring, size_t> materialIndex; // the first of each name
    Material currentMaterial;
    std::vector<GeometryObject*> objects;
    int lineNumber = 0;
    // Its warnings are logged once the file is read.
    MeshCompanions companions;
};

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
