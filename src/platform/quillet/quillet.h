#pragma once

// The calls of the outside attachment library Quillet that the program uses,
// answered from a table of installed attachment libraries. The table starts
// empty and is filled by the code that installs attachment libraries.
// Not locked: filled and read on the main thread.

#include <string>
#include <vector>

namespace Vreo {
namespace Platform {
namespace Quillet {

struct AttachmentMesh
{
    std::vector<float> points; // x, y, z per vertex
    std::vector<int> faces;    // three vertex indices per face
    // The points with which the attachment rests on the tooth: x, y, z each,
    // in the attachment's own coordinates.
    std::vector<float> criticalPoints;
    // Counts the library reports; normally the sizes above.
    int reportedPointCount = 0;
    int reportedFaceCount = 0;
};

// One attachment shape: its type (0 classic, 1 recessed, 2 other), a
// Base64 PNG picture, and its sizes (values and names, in the same order),
// one mesh per size.
struct AttachmentLibrary
{
    int number = 0;
    std::vector<AttachmentMesh> attachments;
    int type = 0;
    std::string image;
    std::vector<int> sizes;
    std::vector<std::string> names;
    // The names as C texts, made by A_GetNames.
    std::vector<const char*> namePointers;
};

std::vector<AttachmentLibrary>& InstalledAttachmentLibraries();

// Vertex and face count of an attachment; 0 for an unknown one.
int A_GetNOBP(int library, int index);
int A_GetNOBF(int library, int index);
// The i-th vertex / face; zeros for an unknown one or an index out of range.
void A_GetBP(int library, int index, int i, float& x, float& y, float& z);
void A_GetBF(int library, int index, int j, int& a, int& b, int& c);
// The number of critical points of an attachment (shape id, size id) and the
// i-th of them; 0 and zeros for an unknown one or an index out of range.
int A_GetNOCP(int shape, int size);
void A_GetCP(int shape, int size, int i, float& x, float& y, float& z);

// The installed shapes: their count, the id of the i-th (-1 past the end),
// and per id its type (-1 unknown), picture ("" unknown), number of sizes and
// the size values and names (null for an unknown id; owned by the table).
int A_GetNumberOfLibrary();
int A_GetLibraryID(int index);
int A_GetType(int library);
std::string A_GetImage(int library);
int A_GetNumberOfAttachments(int library);
const int* A_GetSizes(int library);
const char* const* A_GetNames(int library);

} // namespace Quillet
} // namespace Platform
} // namespace Vreo
