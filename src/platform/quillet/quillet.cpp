#include "platform/quillet/quillet.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Vreo {
namespace Platform {
namespace Quillet {

namespace {

// A closed box from (0, -w/2, -h/2) to (d, w/2, h/2), outward faces, resting
// on the x = 0 side with its four corners as contact points.
AttachmentMesh Box(float depth, float width, float height)
{
    AttachmentMesh mesh;
    const float w = width / 2, h = height / 2;
    for (int k = 0; k < 8; ++k)
        mesh.points.insert(mesh.points.end(), {(k & 1) != 0 ? depth : 0.0f, (k & 2) != 0 ? w : -w, (k & 4) != 0 ? h : -h});
    mesh.faces = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                  2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    mesh.criticalPoints = {0, -w, -h, 0, w, -h, 0, w, h, 0, -w, h};
    mesh.reportedPointCount = 8;
    mesh.reportedFaceCount = 12;
    return mesh;
}

// Small pictures of a rectangle, a ring and a triangle.
const char kRectanglePng[] =
    "iVBORw0KGgoAAAANSUhEUgAAABgAAAAYCAYAAADgdz34AAAAI0lEQVR42mNgGAWjYBRgAJuoBf8pwaMWjFowHCwYBaNgBAIALpQakFQ/"
    "fxgAAAAASUVORK5CYII=";
const char kRingPng[] =
    "iVBORw0KGgoAAAANSUhEUgAAABgAAAAYCAYAAADgdz34AAAAUUlEQVR42mNgGAXUAAtsbP5jwzQzmCoWEWs4WZaQajhJlhCrmWxLSNVAknpy"
    "XESSHnIjbtQC2llA9UimeTKlS0ajeVFBl8KOLsU1XSqcUQACAG7Yb+CyUPJgAAAAAElFTkSuQmCC";
const char kTrianglePng[] =
    "iVBORw0KGgoAAAANSUhEUgAAABgAAAAYCAYAAADgdz34AAAAVElEQVR42u3UOwoAIAxEwRwsR/TOioUgouS7hZCFtG+6ENVq+7hxn/"
    "cnsOIQ5IynIq94GgIFpHgI0cbdCBSwxk2IN65ConERgQJZ8SuSHYd/3ZppA27lWhTGjnWAAAAAAElFTkSuQmCC";

// The examples: sizes in tenths of a millimetre of the attachment's width.
std::vector<AttachmentLibrary> Examples()
{
    struct Shape
    {
        int id, type;
        const char* image;
        std::vector<int> sizes;
        float depth, height; // mm
    };
    const Shape shapes[] = {{101, 0, kRectanglePng, {20, 30, 40}, 1.0f, 1.5f},
                            {102, 1, kRingPng, {25, 35}, 0.6f, 2.5f},
                            {103, 2, kTrianglePng, {15}, 0.8f, 1.2f}};
    std::vector<AttachmentLibrary> libraries;
    for (const Shape& shape : shapes) {
        AttachmentLibrary library;
        library.number = shape.id;
        library.type = shape.type;
        library.image = shape.image;
        library.sizes = shape.sizes;
        for (int size : shape.sizes) {
            library.names.push_back(std::to_string(size / 10) + "." + std::to_string(size % 10) + " mm");
            library.attachments.push_back(Box(shape.depth, size / 10.0f, shape.height));
        }
        libraries.push_back(std::move(library));
    }
    return libraries;
}

AttachmentLibrary* FindLibrary(int shape)
{
    for (AttachmentLibrary& entry : InstalledAttachmentLibraries()) {
        if (entry.number == shape)
            return &entry;
    }
    return nullptr;
}

const AttachmentMesh* Find(int shape, int size)
{
    const AttachmentLibrary* library = FindLibrary(shape);
    if (library == nullptr)
        return nullptr;
    const auto found = std::find(library->sizes.begin(), library->sizes.end(), size);
    const size_t row = static_cast<size_t>(found - library->sizes.begin());
    return found != library->sizes.end() && row < library->attachments.size() ? &library->attachments[row] : nullptr;
}

// Entry i of a list of triples; zeros without the list or past its end.
template <typename T>
void ReadTriple(const std::vector<T>* values, int i, T* x, T* y, T* z)
{
    T a = 0, b = 0, c = 0;
    if (values != nullptr && i >= 0 && static_cast<size_t>(i) * 3 + 2 < values->size()) {
        a = (*values)[static_cast<size_t>(i) * 3];
        b = (*values)[static_cast<size_t>(i) * 3 + 1];
        c = (*values)[static_cast<size_t>(i) * 3 + 2];
    }
    if (x != nullptr)
        *x = a;
    if (y != nullptr)
        *y = b;
    if (z != nullptr)
        *z = c;
}

} // namespace

std::vector<AttachmentLibrary>& InstalledAttachmentLibraries()
{
    static std::vector<AttachmentLibrary> libraries = Examples();
    return libraries;
}

} // namespace Quillet
} // namespace Platform
} // namespace Vreo

using Vreo::Platform::Quillet::AttachmentLibrary;
using Vreo::Platform::Quillet::AttachmentMesh;

int A_GetNumberOfLibrary()
{
    return static_cast<int>(Vreo::Platform::Quillet::InstalledAttachmentLibraries().size());
}

int A_GetLibraryID(int index)
{
    const std::vector<AttachmentLibrary>& all = Vreo::Platform::Quillet::InstalledAttachmentLibraries();
    return index >= 0 && static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)].number : -1;
}

int A_GetType(int shape)
{
    const AttachmentLibrary* entry = Vreo::Platform::Quillet::FindLibrary(shape);
    return entry != nullptr ? entry->type : -1;
}

int A_GetImage(int shape, char* buf, int cap)
{
    const AttachmentLibrary* entry = Vreo::Platform::Quillet::FindLibrary(shape);
    if (entry == nullptr)
        return 0;
    const int length = static_cast<int>(entry->image.size());
    if (buf != nullptr && cap > 0)
        std::memcpy(buf, entry->image.data(), static_cast<size_t>(std::min(length, cap)));
    return length;
}

int A_GetNumberOfAttachments(int shape)
{
    const AttachmentLibrary* entry = Vreo::Platform::Quillet::FindLibrary(shape);
    if (entry == nullptr)
        return 0;
    return static_cast<int>(std::min(entry->sizes.size(), entry->names.size()));
}

const int* A_GetSizes(int shape)
{
    const AttachmentLibrary* entry = Vreo::Platform::Quillet::FindLibrary(shape);
    return entry != nullptr ? entry->sizes.data() : nullptr;
}

const char* const* A_GetNames(int shape)
{
    AttachmentLibrary* entry = Vreo::Platform::Quillet::FindLibrary(shape);
    if (entry == nullptr)
        return nullptr;
    // Rebuilt only when the names changed, so earlier answers stay valid.
    if (entry->namePointers.size() != entry->names.size() ||
        !std::equal(entry->names.begin(), entry->names.end(), entry->namePointers.begin(),
                    [](const std::string& name, const char* text) { return name.c_str() == text; })) {
        entry->namePointers.clear();
        for (const std::string& name : entry->names)
            entry->namePointers.push_back(name.c_str());
    }
    return entry->namePointers.data();
}

int A_GetNOBP(int shape, int size)
{
    const AttachmentMesh* mesh = Vreo::Platform::Quillet::Find(shape, size);
    return mesh != nullptr ? mesh->reportedPointCount : 0;
}

void A_GetBP(int shape, int size, int i, float* x, float* y, float* z)
{
    const AttachmentMesh* mesh = Vreo::Platform::Quillet::Find(shape, size);
    Vreo::Platform::Quillet::ReadTriple(mesh != nullptr ? &mesh->points : nullptr, i, x, y, z);
}

int A_GetNOBF(int shape, int size)
{
    const AttachmentMesh* mesh = Vreo::Platform::Quillet::Find(shape, size);
    return mesh != nullptr ? mesh->reportedFaceCount : 0;
}

void A_GetBF(int shape, int size, int i, int* a, int* b, int* c)
{
    const AttachmentMesh* mesh = Vreo::Platform::Quillet::Find(shape, size);
    Vreo::Platform::Quillet::ReadTriple(mesh != nullptr ? &mesh->faces : nullptr, i, a, b, c);
}

int A_GetNOCP(int shape, int size)
{
    const AttachmentMesh* mesh = Vreo::Platform::Quillet::Find(shape, size);
    return mesh != nullptr ? static_cast<int>(mesh->criticalPoints.size() / 3) : 0;
}

void A_GetCP(int shape, int size, int i, float* x, float* y, float* z)
{
    const AttachmentMesh* mesh = Vreo::Platform::Quillet::Find(shape, size);
    Vreo::Platform::Quillet::ReadTriple(mesh != nullptr ? &mesh->criticalPoints : nullptr, i, x, y, z);
}
