#include "platform/quillet/quillet.h"

#include <cstddef>

namespace Vreo {
namespace Platform {
namespace Quillet {

std::vector<AttachmentLibrary>& InstalledAttachmentLibraries()
{
    static std::vector<AttachmentLibrary> libraries;
    return libraries;
}

namespace {

const AttachmentMesh* Find(int library, int index)
{
    for (const AttachmentLibrary& entry : InstalledAttachmentLibraries()) {
        if (entry.number == library && index >= 0 && static_cast<size_t>(index) < entry.attachments.size()) {
            return &entry.attachments[static_cast<size_t>(index)];
        }
    }
    return nullptr;
}

} // namespace

int A_GetNOBP(int library, int index)
{
    const AttachmentMesh* mesh = Find(library, index);
    return mesh != nullptr ? mesh->reportedPointCount : 0;
}

int A_GetNOBF(int library, int index)
{
    const AttachmentMesh* mesh = Find(library, index);
    return mesh != nullptr ? mesh->reportedFaceCount : 0;
}

void A_GetBP(int library, int index, int i, float& x, float& y, float& z)
{
    x = y = z = 0.0f;
    const AttachmentMesh* mesh = Find(library, index);
    if (mesh != nullptr && i >= 0 && static_cast<size_t>(i) * 3 + 2 < mesh->points.size()) {
        x = mesh->points[static_cast<size_t>(i) * 3];
        y = mesh->points[static_cast<size_t>(i) * 3 + 1];
        z = mesh->points[static_cast<size_t>(i) * 3 + 2];
    }
}

void A_GetBF(int library, int index, int j, int& a, int& b, int& c)
{
    a = b = c = 0;
    const AttachmentMesh* mesh = Find(library, index);
    if (mesh != nullptr && j >= 0 && static_cast<size_t>(j) * 3 + 2 < mesh->faces.size()) {
        a = mesh->faces[static_cast<size_t>(j) * 3];
        b = mesh->faces[static_cast<size_t>(j) * 3 + 1];
        c = mesh->faces[static_cast<size_t>(j) * 3 + 2];
    }
}

int A_GetNOCP(int shape, int size)
{
    const AttachmentMesh* mesh = Find(shape, size);
    return mesh != nullptr ? static_cast<int>(mesh->criticalPoints.size() / 3) : 0;
}

void A_GetCP(int shape, int size, int i, float& x, float& y, float& z)
{
    x = y = z = 0.0f;
    const AttachmentMesh* mesh = Find(shape, size);
    if (mesh != nullptr && i >= 0 && static_cast<size_t>(i) * 3 + 2 < mesh->criticalPoints.size()) {
        x = mesh->criticalPoints[static_cast<size_t>(i) * 3];
        y = mesh->criticalPoints[static_cast<size_t>(i) * 3 + 1];
        z = mesh->criticalPoints[static_cast<size_t>(i) * 3 + 2];
    }
}

} // namespace Quillet
} // namespace Platform
} // namespace Vreo
