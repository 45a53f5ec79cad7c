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

// Point i of a list of x, y, z triples; zeros without the list or past its end.
void ReadPoint(const std::vector<float>* points, int i, float& x, float& y, float& z)
{
    x = y = z = 0.0f;
    if (points != nullptr && i >= 0 && static_cast<size_t>(i) * 3 + 2 < points->size()) {
        x = (*points)[static_cast<size_t>(i) * 3];
        y = (*points)[static_cast<size_t>(i) * 3 + 1];
        z = (*points)[static_cast<size_t>(i) * 3 + 2];
    }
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
    const AttachmentMesh* mesh = Find(library, index);
    ReadPoint(mesh != nullptr ? &mesh->points : nullptr, i, x, y, z);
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
    const AttachmentMesh* mesh = Find(shape, size);
    ReadPoint(mesh != nullptr ? &mesh->criticalPoints : nullptr, i, x, y, z);
}

namespace {

AttachmentLibrary* FindLibrary(int library)
{
    for (AttachmentLibrary& entry : InstalledAttachmentLibraries()) {
        if (entry.number == library)
            return &entry;
    }
    return nullptr;
}

} // namespace

int A_GetNumberOfLibrary()
{
    return static_cast<int>(InstalledAttachmentLibraries().size());
}

int A_GetLibraryID(int index)
{
    const std::vector<AttachmentLibrary>& all = InstalledAttachmentLibraries();
    return index >= 0 && static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)].number : -1;
}

int A_GetType(int library)
{
    const AttachmentLibrary* entry = FindLibrary(library);
    return entry != nullptr ? entry->type : -1;
}

std::string A_GetImage(int library)
{
    const AttachmentLibrary* entry = FindLibrary(library);
    return entry != nullptr ? entry->image : std::string();
}

int A_GetNumberOfAttachments(int library)
{
    const AttachmentLibrary* entry = FindLibrary(library);
    if (entry == nullptr)
        return 0;
    return static_cast<int>(entry->sizes.size() < entry->names.size() ? entry->sizes.size() : entry->names.size());
}

const int* A_GetSizes(int library)
{
    const AttachmentLibrary* entry = FindLibrary(library);
    return entry != nullptr ? entry->sizes.data() : nullptr;
}

const char* const* A_GetNames(int library)
{
    AttachmentLibrary* entry = FindLibrary(library);
    if (entry == nullptr)
        return nullptr;
    entry->namePointers.clear();
    for (const std::string& name : entry->names)
        entry->namePointers.push_back(name.c_str());
    return entry->namePointers.data();
}

} // namespace Quillet
} // namespace Platform
} // namespace Vreo
