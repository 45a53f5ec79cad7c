// Binary STL writer shared by the mesh objects and the export jobs.
#include "scene/trianglemesh/stlwriter.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QSaveFile>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Facets per progress step. A mesh of 2500 faces gets the maximum 2 and the values 0, 1 and 2 at
// facets 0, 1000 and 2000.
constexpr uint32_t kProgressStep = 1000;

// write() returns the bytes it took, or -1 on error. Both a short write and an error differ from
// size, so a partly written block counts as a failure.
bool WriteBytes(QSaveFile& file, const void* data, qint64 size)
{
    return file.write(static_cast<const char*>(data), size) == size;
}

bool WriteFloats(QSaveFile& file, float a, float b, float c)
{
    unsigned char bytes[12];
    const float values[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], 4);
        qToLittleEndian<quint32>(bits, bytes + 4 * i);
    }
    return WriteBytes(file, bytes, sizeof(bytes));
}

} // namespace

bool WriteBinaryStl(const std::wstring& path, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                    uint32_t faceCount, Utils::Progress* progress, const char* logContext, bool negateX)
{
    const QString target = QString::fromStdWString(path);
    const QByteArray targetUtf8 = target.toUtf8();

    // Null arrays are refused only when there are faces to write. An empty mesh passes and gives a
    // file of 84 bytes with the facet count 0.
    if (faceCount != 0 && (faces == nullptr || vertices == nullptr)) {
        Log("%s no mesh data for '%s'", logContext, targetUtf8.constData());
        return false;
    }
    // Indices come from files; a bad one would read past the vertex array.
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount)) {
            Log("%s face %u refers to a missing vertex", logContext, f);
            return false;
        }
    }

    // QSaveFile writes to a unique temporary file in the target's folder and
    // renames it over the target in commit(); cancelWriting() or destruction
    // without commit removes it.
    QSaveFile file(target);
    if (target.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        Log("%s Can not open file '%s' for writting", logContext, targetUtf8.constData());
        return false;
    }

    const int progressMaximum = static_cast<int>(faceCount / kProgressStep);
    unsigned char header[84] = {};
    qToLittleEndian<quint32>(faceCount, header + 80);
    if (!WriteBytes(file, header, 80) || !WriteBytes(file, header + 80, 4)) {
        Log("%s Write error", logContext);
        file.cancelWriting();
        return false;
    }

    if (progress != nullptr) {
        progress->Init(0, progressMaximum);
        progress->SetValue(0);
    }
    Utils::ProgressValueGuard guard(progress, progressMaximum);

    static const unsigned char kAttribute[2] = {0, 0};
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        // The number of the part that failed, for the log: 1 is the normal, 2 to 4 are the corners
        // 0 to 2, and 5 is the attribute count. Any value but 0 stops the rest of the facet.
        int failed = 0;
        if (!WriteFloats(file, face.normal.x, face.normal.y, face.normal.z)) {
            failed = 1;
        } else {
            for (int corner = 0; corner < 3 && failed == 0; ++corner) {
                const Math::Point& p = vertices[face.vertices[corner]].position;
                if (!WriteFloats(file, negateX ? -p.x : p.x, p.y, p.z))
                    failed = 2 + corner;
            }
            if (failed == 0 && !WriteBytes(file, kAttribute, 2))
                failed = 5;
        }
        if (failed != 0) {
            Log("%s Write error (%d)", logContext, failed);
            file.cancelWriting();
            return false;
        }
        if (progress != nullptr && f % kProgressStep == 0)
            progress->SetValue(static_cast<int>(f / kProgressStep));
    }

    // Until this call succeeds the target still has its old content. Buffered data may reach the
    // disk only here, so a full disk can show up now although every earlier write succeeded.
    if (!file.commit()) {
        Log("%s Can not replace file '%s' (%s)", logContext, targetUtf8.constData(),
            file.errorString().toUtf8().constData());
        return false;
    }
    return true;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
