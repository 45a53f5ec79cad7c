#pragma once

// The outside attachment library Quillet: plain C calls that the program links
// at load time. It answers example attachment shapes of its own (one of each
// type), found by shape id and size value; tests may replace or add shapes
// through the table below. Not locked: filled and read on the main thread.
//
// Its calls:
// - A_GetImage copies at most cap bytes of the shape's Base64 PNG picture into
//   buf (no terminator) and returns the picture's whole length; 0 for an
//   unknown shape. A null buf or a cap of 0 or less copies nothing.
// - A_GetSizes and A_GetNames give arrays of A_GetNumberOfAttachments entries,
//   owned by the library and valid for the process; null for an unknown shape.
// - The mesh and contact point calls take a size value (one of A_GetSizes),
//   not a row; an unknown shape or size has no points or faces, and a point
//   or face index out of range reads as zeros.

#include <string>
#include <vector>

#define MIROVA_QUILLET_API __attribute__((visibility("default")))

extern "C" {
MIROVA_QUILLET_API int A_GetNumberOfLibrary();
MIROVA_QUILLET_API int A_GetLibraryID(int index);
MIROVA_QUILLET_API int A_GetType(int shape);
MIROVA_QUILLET_API int A_GetImage(int shape, char* buf, int cap);
MIROVA_QUILLET_API int A_GetNumberOfAttachments(int shape);
MIROVA_QUILLET_API const int* A_GetSizes(int shape);
MIROVA_QUILLET_API const char* const* A_GetNames(int shape);
MIROVA_QUILLET_API int A_GetNOBP(int shape, int size);
MIROVA_QUILLET_API void A_GetBP(int shape, int size, int i, float* x, float* y, float* z);
MIROVA_QUILLET_API int A_GetNOBF(int shape, int size);
MIROVA_QUILLET_API void A_GetBF(int shape, int size, int i, int* a, int* b, int* c);
MIROVA_QUILLET_API int A_GetNOCP(int shape, int size);
MIROVA_QUILLET_API void A_GetCP(int shape, int size, int i, float* x, float* y, float* z);
}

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

// One attachment shape: its id, type (0 classic, 1 recessed, 2 other), a
// Base64 PNG picture, its size values and names (in the same order) and one
// mesh per size, in that order; the first entry of a size value counts.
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

// The shapes the calls answer; at first the library's own examples.
MIROVA_QUILLET_API std::vector<AttachmentLibrary>& InstalledAttachmentLibraries();

} // namespace Quillet
} // namespace Platform
} // namespace Vreo
