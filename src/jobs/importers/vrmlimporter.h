#pragma once

#include "jobs/importers/geometryobjectimporter.h"
#include "jobs/importers/importhelpers.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

class Renderable;

namespace Importers {

// The tokens of a VRML text: names (letters, digits, "_"), numbers (with
// exponents and a leading "."), quoted text without its quotes, and the
// characters [ ] { } and ",". Other characters are passed over as empty
// tokens; so is the end of the input (More() is then false).
class VRMLTokenizer
{
public:
    VRMLTokenizer(const char* data, size_t size) : m_p(data), m_begin(data), m_end(data + size) {}

    std::string NextToken();
    void SkipSeparators();
    // Passes over everything up to and including the character.
    void SkipTo(char c);
    // Passes over the next bracketed block ({...} or [...]), nesting included.
    void SkipBlock();

    bool More() const { return m_more; }
    size_t Position() const { return static_cast<size_t>(m_p - m_begin); }

    bool commasAreSeparators = false;
    bool skipCommentLines = false;

private:
    const char* m_p;
    const char* m_begin;
    const char* m_end;
    bool m_more = true;
    bool m_lineStart = true;
};

// The indexed triangle meshes of a VRML file, one object per Shape node
// wherever it stands; transforms and DEF/USE links have no effect.
class VRMLImporter : public GeometryObjectImporter
{
public:
    VRMLImporter(const std::wstring& fileName, Utils::Progress* progress, Geometry* model,
                 const ImportSettings* settings);
    ~VRMLImporter() override;

    std::vector<GeometryObject*> Import() override;
    // The same on bytes in memory.
    std::vector<GeometryObject*> ImportBytes(const std::string& bytes);

private:
    using Handler = void (VRMLImporter::*)(VRMLTokenizer&, Renderable&);

    void ParseNodes(VRMLTokenizer& tokens);
    void ParseShape(VRMLTokenizer& tokens);
    void ParseGeometry(VRMLTokenizer& tokens, Renderable& mesh);
    void ParseAppearance(VRMLTokenizer& tokens, Renderable& mesh);
    void ParseCoord(VRMLTokenizer& tokens, Renderable& mesh);
    void ParsePoints(VRMLTokenizer& tokens, Renderable& mesh);
    void ParseCoordIndex(VRMLTokenizer& tokens, Renderable& mesh);
    void ParseTexCoord(VRMLTokenizer& tokens, Renderable& mesh);
    void ParseTexCoordIndex(VRMLTokenizer& tokens, Renderable& mesh);
    void SkipValue(VRMLTokenizer& tokens, Renderable& mesh);
    // Every 5000 values the progress gets the position in the text.
    void CountValue(VRMLTokenizer& tokens);

    std::vector<GeometryObject*> objects;
    std::vector<std::pair<float, float>> texturePoints;
    std::vector<uint32_t> textureIndexTriangles; // three per triangle
    std::wstring folder;
    // Its warnings are logged once the file is read.
    MeshCompanions companions;
    std::unordered_map<std::string, Handler> shapeFields;
    std::unordered_map<std::string, Handler> geometryFields;
    GeometryObject* currentObject = nullptr;
    int counter = 0;
};

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
