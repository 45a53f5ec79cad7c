#pragma once

// The calls of the outside attachment library Quillet that the program uses,
// answered from a table of installed attachment libraries. The table starts
// empty and is filled by the code that installs attachment libraries.
// Not locked: filled and read on the main thread.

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

struct AttachmentLibrary
{
    int number = 0;
    std::vector<AttachmentMesh> attachments;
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

} // namespace Quillet
} // namespace Platform
} // namespace Vreo
