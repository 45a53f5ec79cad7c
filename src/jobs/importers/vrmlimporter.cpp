/*
 * Turns a VRML text into one object per Shape, with vertices, triangles, texture coordinates and a
 * texture name. ImportBytes checks the header, ParseNodes looks for Shape names, and ParseShape
 * and ParseGeometry find the handler of a field by its name. The handlers share one tokenizer, so
 * each has to leave it just behind its own field and set commasAreSeparators back. Texture points
 * and indexes wait in members until the Shape is closed, because its fields may come in any order.
 * Malformed data throws VrmlError, which ImportBytes logs before it drops the objects made so far.
 */
#include "jobs/importers/vrmlimporter.h"

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/importhelpers.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace Vreo {
namespace Geometry {
namespace Importers {

namespace {

// Carries the text for the log from any depth of the parser to ImportBytes. A type of its own lets
// the catch there tell bad input from other runtime errors.
struct VrmlError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Plain ASCII ranges do not depend on the locale, and bytes above 127, negative where char is
// signed, simply fail the test.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A group cut short also ends here, since the missing number arrives as a bracket or an empty
// token.
float ToFloat(const std::string& token, const char* message)
{
    float value = 0.0f;
    if (!ParseFloat(token, value)) {
        throw VrmlError(message);
    }
    return value;
}

} // namespace

// ---- Tokenizer ----

void VRMLTokenizer::SkipSeparators()
{
    // m_more turns false when the end is met here, not when the last token is read. A loop on
    // More() can therefore get one final empty token.
    while (true) {
        if (m_p == m_end) {
            m_more = false;
            return;
        }
        const char c = *m_p;
        // A comment has to start in the first column, and skipping is off until the header has
        // been read.
        if (m_lineStart && skipCommentLines && c == '#') {
            // Stops before the newline, so that the next round sets m_lineStart and a following
            // comment line is recognised too.
            while (m_p != m_end && *m_p != '\n') {
                ++m_p;
            }
            continue;
        }
        if (c == '\n') {
            m_lineStart = true;
            ++m_p;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || (c == ',' && commasAreSeparators)) {
            // A carriage return keeps the line start; a blank, tab or comma ends it.
            m_lineStart = m_lineStart && c == '\r';
            ++m_p;
            continue;
        }
        m_lineStart = false;
        return;
    }
}

// An empty result can mean the end of the text, a character that belongs to no token, or an empty
// quoted text. Callers that need the difference have to ask More().
std::string VRMLTokenizer::NextToken()
{
    SkipSeparators();
    if (!m_more) {
        return std::string();
    }
    const char* first = m_p;
    const char c = *m_p;
    if (IsLetter(c) || c == '_') {
        while (m_p != m_end && (IsLetter(*m_p) || IsDigit(*m_p) || *m_p == '_')) {
            ++m_p;
        }
        return std::string(first, m_p);
    }
    if (IsDigit(c) || c == '+' || c == '-' || c == '.') {
        // The run is not checked as a number: "-1" is one token, but so is "1-2". Judging it is
        // left to ParseFloat and ParseInteger.
        while (m_p != m_end && (IsDigit(*m_p) || *m_p == '+' || *m_p == '-' || *m_p == '.' || *m_p == 'e' ||
                                *m_p == 'E')) {
            ++m_p;
        }
        return std::string(first, m_p);
    }
    if (c == '"') {
        ++m_p;
        const char* start = m_p;
        // A newline also ends the text, so a missing closing quote cannot swallow the rest of the
        // file. Backslashes have no special meaning.
        while (m_p != m_end && *m_p != '"' && *m_p != '\n') {
            ++m_p;
        }
        std::string text(start, m_p);
        if (m_p != m_end && *m_p == '"') {
            ++m_p;
        }
        return text;
    }
    // At least one character is consumed even when it is unknown, which keeps loops over More()
    // from standing still.
    ++m_p;
    if (c == '[' || c == ']' || c == '{' || c == '}' || c == ',') {
        return std::string(1, c);
    }
    return std::string();
}

// Works on raw characters, so names in between, such as a node type before its "{", are passed
// over without being looked at. If the character never comes, More() turns false.
void VRMLTokenizer::SkipTo(char c)
{
    SkipSeparators();
    while (m_p != m_end) {
        const char here = *m_p++;
        if (here == '\n') {
            m_lineStart = true;
        }
        if (here == c) {
            return;
        }
    }
    m_more = false;
}

void VRMLTokenizer::SkipBlock()
{
    while (m_p != m_end && *m_p != '{' && *m_p != '[') {
        ++m_p;
    }
    if (m_p == m_end) {
        m_more = false;
        return;
    }
    ++m_p;
    // One depth serves both kinds of bracket, so "{ [ ] }" goes 1, 2, 1, 0. Brackets inside quotes
    // or comments are counted as well.
    int depth = 1;
    while (m_p != m_end && depth > 0) {
        const char c = *m_p++;
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    m_lineStart = false;
    if (m_p == m_end && depth > 0) {
        m_more = false;
    }
}

// ---- Importer ----

VRMLImporter::VRMLImporter(const std::wstring& name, Utils::Progress* receiver, Geometry* owner,
                           const ImportSettings* options)
    : GeometryObjectImporter(name, receiver, owner, options)
{
    // Names missing from these tables go to SkipBlock, so a new field needs an entry here and a
    // handler that consumes exactly its value.
    shapeFields["geometry"] = &VRMLImporter::ParseGeometry;
    shapeFields["appearance"] = &VRMLImporter::ParseAppearance;
    geometryFields["coord"] = &VRMLImporter::ParseCoord;
    geometryFields["coordIndex"] = &VRMLImporter::ParseCoordIndex;
    geometryFields["texCoord"] = &VRMLImporter::ParseTexCoord;
    geometryFields["texCoordIndex"] = &VRMLImporter::ParseTexCoordIndex;
    // Fields with one plain value: the value is passed over, not the next block.
    for (const char* field : {"solid", "ccw", "convex", "colorPerVertex", "normalPerVertex", "creaseAngle"}) {
        geometryFields[field] = &VRMLImporter::SkipValue;
    }
}

VRMLImporter::~VRMLImporter() = default;

std::vector<GeometryObject*> VRMLImporter::Import()
{
    std::string bytes;
    if (!ReadFileBytes(fileName, bytes)) {
        // A range of one step that is already done shows the job as finished, although nothing was
        // read.
        if (progress != nullptr) {
            progress->Init(0, 1);
            progress->SetValue(1);
        }
        Log("Exception \"%s\" while reading file: %s", "Can't open file", FileNameUtf8().c_str());
        return {};
    }
    return ImportBytes(bytes);
}

std::vector<GeometryObject*> VRMLImporter::ImportBytes(const std::string& bytes)
{
    const int size = ClampToInt(bytes.size());
    try {
        if (progress != nullptr) {
            progress->Init(0, size);
        }
        folder = Utils::FileUtils::GetDirectory(fileName);
        VRMLTokenizer tokens(bytes.data(), bytes.size());
        // "#" belongs to no token and comes back empty, so the first comparison lets the second
        // one run, and that one reads "VRML" from "#VRML V2.0 utf8".
        if (tokens.NextToken() != "#" && tokens.NextToken() != "VRML") {
            throw VrmlError("Wrong file type");
        }
        // Must follow the header check, because the header itself starts with "#" and would be
        // skipped as a comment. What is left of that line is passed over by ParseNodes.
        tokens.skipCommentLines = true;
        ParseNodes(tokens);
        bool anyFace = false;
        // One object with faces is enough; Shapes without faces are then returned along with it.
        for (const GeometryObject* object : objects) {
            anyFace = anyFace || object->faceCount > 0;
        }
        if (!anyFace) {
            throw VrmlError(objects.empty() ? "No Shape node" : "No faces");
        }
        if (progress != nullptr) {
            progress->SetValue(size);
        }
        companions.LogWarnings();
        std::vector<GeometryObject*> result;
        // Hands the objects to the caller and leaves the member empty, so the importer keeps no
        // pointers to them.
        result.swap(objects);
        return result;
    } catch (const std::bad_alloc&) {
        Log("Exception \"%s\" while reading file: %s", "Out of memory", FileNameUtf8().c_str());
    } catch (const VrmlError& error) {
        Log("Exception \"%s\" while reading file: %s", error.what(), FileNameUtf8().c_str());
    }
    if (progress != nullptr) {
        progress->Init(0, 1);
        progress->SetValue(1);
    }
    // Shapes finished before the error go too: a file gives all of its objects or none.
    DeleteObjects(objects);
    return {};
}

// Other tokens are dropped one at a time rather than block by block, so a Shape nested in
// Transform or Group nodes is still found. Skipping the name after DEF keeps a node called "Shape"
// from being taken for one.
void VRMLImporter::ParseNodes(VRMLTokenizer& tokens)
{
    while (tokens.More()) {
        const std::string token = tokens.NextToken();
        if (token == "DEF" || token == "USE") {
            tokens.NextToken(); // the node's name is not a node
        } else if (token == "Shape") {
            ParseShape(tokens);
        }
    }
}

void VRMLImporter::ParseShape(VRMLTokenizer& tokens)
{
    // Stored in the member before anything is parsed, so that a throw further down leaves it where
    // ImportBytes can delete it.
    objects.push_back(NewObject());
    GeometryObject& object = *objects.back();
    currentObject = &object;
    tokens.SkipTo('{');
    while (tokens.More()) {
        const std::string token = tokens.NextToken();
        if (token == "}") {
            break;
        }
        const auto handler = shapeFields.find(token);
        if (handler != shapeFields.end()) {
            (this->*handler->second)(tokens, object);
        } else {
            tokens.SkipBlock();
        }
    }
    // Has to wait until the whole Shape is read, since coordIndex may stand before coord and the
    // vertex count is unknown until then.
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        if (!object.faces[f].CornersBelow(object.vertexCount)) {
            throw VrmlError("Coord index outside the vertex array in face " + std::to_string(f + 1));
        }
    }
    const size_t triangles = textureIndexTriangles.size() / 3;
    // Points without indexes, or indexes without points, are ignored and the object stays
    // untextured.
    if (triangles > 0 && !texturePoints.empty()) {
        // Triangle i of the texture indexes belongs to face i, so unequal counts could not be
        // paired.
        if (triangles != object.faceCount) {
            throw VrmlError("Number of texture coordinate indexes doesn't match number of faces");
        }
        if (object.CreateTextureCooridnates(static_cast<uint32_t>(triangles))) {
            const bool invert = Settings().invert != 0;
            for (size_t i = 0; i < triangles; ++i) {
                for (int k = 0; k < 3; ++k) {
                    const uint32_t t = textureIndexTriangles[3 * i + k];
                    if (t >= texturePoints.size()) {
                        throw VrmlError("Texture coordinate index outside the texture points in face " +
                                        std::to_string(i + 1));
                    }
                    // The same swap as in ParseCoordIndex, so each corner keeps its own texture
                    // point: with invert, corner 0 goes to slot 2, which is uv[4] and uv[5].
                    const int slot = invert ? 2 - k : k;
                    object.textureCoordinates[i].uv[2 * slot] = texturePoints[t].first;
                    // Turns the vertical direction round: 0.25 in the file is stored as 0.75.
                    object.textureCoordinates[i].uv[2 * slot + 1] = 1.0f - texturePoints[t].second;
                }
            }
        }
    }
    // The members serve all Shapes in turn, and leftovers would be appended to by the next one.
    texturePoints.clear();
    textureIndexTriangles.clear();
}

void VRMLImporter::ParseGeometry(VRMLTokenizer& tokens, Renderable& mesh)
{
    tokens.SkipTo('{');
    while (tokens.More()) {
        const std::string token = tokens.NextToken();
        if (token == "}") {
            break;
        }
        const auto handler = geometryFields.find(token);
        if (handler != geometryFields.end()) {
            (this->*handler->second)(tokens, mesh);
        } else {
            tokens.SkipBlock();
        }
    }
}

void VRMLImporter::ParseAppearance(VRMLTokenizer& tokens, Renderable&)
{
    tokens.SkipTo('{');
    while (tokens.More()) {
        const std::string token = tokens.NextToken();
        if (token == "}") {
            break;
        }
        if (token == "texture") {
            tokens.SkipTo('{');
            if (tokens.NextToken() == "url") {
                const std::string name = tokens.NextToken();
                const QString texture = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
                companions.GiveTexture(*currentObject, folder + texture.toStdWString());
            }
            // Takes the "}" of the texture node. Left in place, it would end the loop above as if
            // the appearance were closed.
            tokens.NextToken();
        } else {
            tokens.SkipBlock();
        }
    }
}

void VRMLImporter::ParseCoord(VRMLTokenizer& tokens, Renderable& mesh)
{
    // Passes over whatever stands before the brace, as in "coord DEF C Coordinate {". The More()
    // test is needed because NextToken returns empty tokens without end once the text is used up.
    while (tokens.NextToken() != "{") {
        if (!tokens.More()) {
            throw VrmlError("Malformed coordinate data");
        }
    }
    if (tokens.NextToken() != "point") {
        throw VrmlError("Malformed coordinate data");
    }
    ParsePoints(tokens, mesh);
    if (tokens.NextToken() != "}") {
        throw VrmlError("Malformed end of coordinate data");
    }
}

// A call stands for one point, triangle or texture point, not for one number. The counter runs on
// across arrays and Shapes.
void VRMLImporter::CountValue(VRMLTokenizer& tokens)
{
    if (progress != nullptr) {
        if (counter == 5000) {
            progress->SetValue(ClampToInt(tokens.Position()));
            counter = 0;
        }
        ++counter;
    }
}

void VRMLImporter::ParsePoints(VRMLTokenizer& tokens, Renderable& mesh)
{
    tokens.commasAreSeparators = true;
    if (tokens.NextToken() != "[") {
        throw VrmlError("Malformed vertex array");
    }
    // The count is not known before "]", so the points are gathered here and copied once the mesh
    // has its array.
    std::vector<MeshVertex> vertices;
    std::string token = tokens.NextToken();
    bool endedEmpty = false;
    while (token != "]") {
        if (token.empty()) {
            endedEmpty = true;
            break;
        }
        // Numbers are taken in threes: in "1 2 ]" the bracket reaches ToFloat as z.
        const float x = ToFloat(token, "Malformed vertex array");
        const float y = ToFloat(tokens.NextToken(), "Malformed vertex array");
        const float z = ToFloat(tokens.NextToken(), "Malformed vertex array");
        MeshVertex vertex;
        vertex.position = Settings().ToModel(x, y, z);
        vertices.push_back(vertex);
        token = tokens.NextToken();
        CountValue(tokens);
    }
    if (endedEmpty) {
        throw VrmlError("Malformed end of vertex array");
    }
    if (mesh.CreateVertices(static_cast<uint32_t>(vertices.size()))) {
        std::copy(vertices.begin(), vertices.end(), mesh.vertices.get());
    }
    // Elsewhere a comma is a token of its own. A throw may skip this line, as the tokenizer does
    // not outlive ImportBytes.
    tokens.commasAreSeparators = false;
}

// Reads triangles only: "0 1 2 -1 2 3 0 -1" gives two faces, while the quad "0 1 2 3 -1" fails
// because 3 stands where -1 is due.
void VRMLImporter::ParseCoordIndex(VRMLTokenizer& tokens, Renderable& mesh)
{
    tokens.commasAreSeparators = true;
    if (tokens.NextToken() != "[") {
        throw VrmlError("Malformed coord index array array");
    }
    const bool invert = Settings().invert != 0;
    std::vector<MeshFace> faces;
    std::string token = tokens.NextToken();
    while (token != "]") {
        if (token.empty()) {
            break;
        }
        // Built before the face is added, so both errors below name the same group, counted from
        // 1.
        const std::string position =
            "Malformed coord index array at position: " + std::to_string(faces.size() + 1);
        uint32_t corners[3];
        for (int k = 0; k < 3; ++k) {
            int64_t value = 0;
            if (k > 0) {
                token = tokens.NextToken();
            }
            // The upper limit makes the cast to 32 bits lossless. A -1 that comes too early, as in
            // "0 1 -1", is refused as negative.
            if (!ParseInteger(token, value) || value < 0 || value > 0xFFFFFFFFll) {
                throw VrmlError(position);
            }
            corners[k] = static_cast<uint32_t>(value);
        }
        MeshFace face;
        for (int k = 0; k < 3; ++k) {
            // Swapping the first and last corner reverses the winding: 0 1 2 becomes 2 1 0.
            face.vertices[invert ? 2 - k : k] = corners[k];
        }
        faces.push_back(face);
        token = tokens.NextToken();
        if (token == "]") {
            break; // the last group may leave out its -1
        }
        if (token != "-1") {
            throw VrmlError(position);
        }
        token = tokens.NextToken();
        CountValue(tokens);
    }
    if (token != "]") {
        throw VrmlError("Malformed end of coord index array");
    }
    if (mesh.CreateFaces(static_cast<uint32_t>(faces.size()))) {
        std::copy(faces.begin(), faces.end(), mesh.faces.get());
    }
    tokens.commasAreSeparators = false;
}

void VRMLImporter::ParseTexCoord(VRMLTokenizer& tokens, Renderable&)
{
    while (tokens.NextToken() != "{") {
        if (!tokens.More()) {
            throw VrmlError("Malformed texture coordinate data");
        }
    }
    if (tokens.NextToken() != "point") {
        throw VrmlError("Malformed texture coordinate data");
    }
    tokens.commasAreSeparators = true;
    if (tokens.NextToken() != "[") {
        throw VrmlError("Malformed texture coordinate array");
    }
    std::string token = tokens.NextToken();
    bool endedEmpty = false;
    while (token != "]") {
        if (token.empty()) {
            endedEmpty = true;
            break;
        }
        const float u = ToFloat(token, "Malformed texture coordinate array");
        const float v = ToFloat(tokens.NextToken(), "Malformed texture coordinate array");
        // Kept aside because the faces may not exist yet; ParseShape joins points and faces.
        texturePoints.emplace_back(u, v);
        token = tokens.NextToken();
        CountValue(tokens);
    }
    if (endedEmpty) {
        throw VrmlError("Malformed end of texture coordinate array");
    }
    tokens.commasAreSeparators = false;
    if (tokens.NextToken() != "}") {
        throw VrmlError("Malformed end of texture coordinate data");
    }
}

void VRMLImporter::ParseTexCoordIndex(VRMLTokenizer& tokens, Renderable&)
{
    tokens.commasAreSeparators = true;
    if (tokens.NextToken() != "[") {
        throw VrmlError("Malformed texture coordinate index array");
    }
    std::string token = tokens.NextToken();
    while (token != "]" && !token.empty()) {
        for (int k = 0; k < 3; ++k) {
            int64_t value = 0;
            if (k > 0) {
                token = tokens.NextToken();
            }
            if (!ParseInteger(token, value) || value < 0 || value > 0xFFFFFFFFll) {
                throw VrmlError("Malformed texture coordinate index array");
            }
            // Stored in file order; ParseShape applies invert when it fills the slots.
            textureIndexTriangles.push_back(static_cast<uint32_t>(value));
        }
        token = tokens.NextToken(); // the -1, which the last group may leave out
        if (token == "]") {
            break;
        }
        token = tokens.NextToken();
        CountValue(tokens);
    }
    if (token.empty()) {
        throw VrmlError("Malformed end of texture coordinate index array");
    }
    tokens.commasAreSeparators = false;
}

// In "creaseAngle 0.5 coordIndex [ ... ]" this takes just 0.5, where SkipBlock would run on to the
// bracket and lose the indexes.
void VRMLImporter::SkipValue(VRMLTokenizer& tokens, Renderable&)
{
    tokens.NextToken();
}

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
