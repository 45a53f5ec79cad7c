// Renderable: lifecycle, the mesh arrays and the texture.
#include "scene/renderable.h"

#include "utils/log.h"

#include <QOpenGLContext>
#include <QString>
#include <QtGui/qopengl.h>

#include <limits>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

// Replaces array by count default records; false (array and count kept) when
// the size does not fit in 32 bits or the memory cannot be had.
template <typename Record>
bool CreateArray(std::unique_ptr<Record[]>& array, uint32_t& storedCount, uint32_t count, const char* message)
{
    if (count == 0) {
        array.reset();
        storedCount = 0;
        return true;
    }
    if (static_cast<uint64_t>(count) * sizeof(Record) > std::numeric_limits<uint32_t>::max()) {
        Log(message, static_cast<int>(count));
        return false;
    }
    Record* created = new (std::nothrow) Record[count];
    if (created == nullptr) {
        Log(message, static_cast<int>(count));
        return false;
    }
    array.reset(created);
    storedCount = count;
    return true;
}

} // namespace

Renderable::Renderable() = default;

Renderable::~Renderable()
{
    if (texture != 0) {
        GLuint name = texture;
        glDeleteTextures(1, &name);
    }
}

int Renderable::GetRenderKind() const
{
    return 0;
}

int Renderable::GetTypeCode() const
{
    return 0;
}

bool Renderable::CreateVertices(uint32_t count)
{
    return CreateArray(vertices, vertexCount, count, "Renderable::CreateVertices memory error [%d]");
}

bool Renderable::CreateFaces(uint32_t count)
{
    return CreateArray(faces, faceCount, count, "Renderable::CreateFaces memory error [%d]");
}

bool Renderable::CreateTextureCooridnates(uint32_t count)
{
    return CreateArray(textureCoordinates, textureCoordinateCount, count,
                       "Renderable::CreateTextureCooridnates memory error [%d]");
}

void Renderable::LoadTexture(const std::wstring& path)
{
    QImage loaded;
    if (!loaded.load(QString::fromStdWString(path)))
        return;
    image = loaded.convertToFormat(QImage::Format_RGBA8888);
    textureBytes.clear();
    UploadTexture();
}

void Renderable::SetTexture(const QImage& source)
{
    image = source.convertToFormat(QImage::Format_RGBA8888);
    textureBytes.clear();
    UploadTexture();
}

void Renderable::SetTextureImage(const QImage& source, std::vector<uint8_t> encoded)
{
    image = source.convertToFormat(QImage::Format_RGBA8888);
    textureBytes = std::move(encoded);
    if (QOpenGLContext::currentContext() != nullptr) {
        UploadTexture();
    } else {
        texture = 0; // a name of no current context cannot be used: the next draw uploads
    }
}

void Renderable::UploadTexture()
{
    if (texture != 0) {
        GLuint old = texture;
        glDeleteTextures(1, &old);
        texture = 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    texture = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR)
        Log("Error loading texture");
}

} // namespace Geometry
} // namespace Vreo
