// GeometryObject: filling the vertex buffer, drawing, the colour rebuild and
// the two overlays (bound box, rotation sector). Needs a current OpenGL context.
#include "geometry/objects/geometryobject.h"

#include "geometry/brackets/namedaxes.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometrygroup.h"
#include "meshkernels/borderloop.h"
#include "meshkernels/vertexbufferfill.h"
#include "opengl/glhelper.h"
#include "utils/log.h"
#include "utils/parallelparts.h"

#include <climits>
#include <cmath>
#include <new>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

// Turns the object's mesh into vertex buffers and draws them with fixed-function OpenGL, then lays
// the bound box over the current object; the rotation sector is drawn on its own. Draw marks the
// buffer dirty when a colour path lacks its colours and calls PrepareDraw, which runs
// UpdateColorBuffer for changed colours and FillVertexBuffer for a changed mesh. Untextured meshes
// live in m_indexedBuffer and textured ones in m_vertexBuffer. After a fill, m_bufferAllocated
// decides whether Draw renders the buffer or walks the faces one by one.
constexpr float kDegreesToRadians = 3.1415f / 180.0f;
constexpr int kMaxSectorSteps = 720; // ten full turns of 5 degree steps

// The CPU copies go only when buffer objects hold the data; without buffer
// objects the buffer is drawn from them.
void FreeCopiesOfUploadedBuffer(OpenGL::VertexBuffer& buffer)
{
    if (OpenGL::GLHelper::Instance().HasVertexBuffers())
        buffer.FreeArrays();
}

inline void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

inline void Normal(const Math::Point& n)
{
    glNormal3f(n.x, n.y, n.z);
}

// A mesh with an edge of one face only: a surface that can be seen from its inside.
bool HasBorderEdge(uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount)
{
    // A mesh without faces counts as closed, so Draw leaves culling and the second light as they
    // are.
    if (faces == nullptr || faceCount == 0)
        return false;
    std::vector<MeshKernels::BorderEdge> edges;
    try {
        MeshKernels::FindBorderEdges(vertexCount, faces, faceCount, edges);
    } catch (const std::bad_alloc&) {
        // Running out of memory counts as closed too: the fill that runs beside this search goes
        // on, and only the view of the inside is lost.
        return false;
    }
    return !edges.empty();
}

} // namespace

const Math::Color& GeometryObject::GetHighlightColor()
{
    // Made at the first call and shared by every object. The fill and UpdateColorBuffer both take
    // the colour from here, so a marked face has one colour whichever of them writes it.
    static const Math::Color highlight(0.05f, 0.7f, 0.9f, 1.0f);
    return highlight;
}

// Asks for the colour array whatever the two flags say, so a later Draw on a colour path finds the
// colours of a filled untextured mesh in place and needs no second fill.
void GeometryObject::PrepareDraw(bool vertexColors, bool regionColors)
{
    PrepareDraw(vertexColors, regionColors, true);
}

void GeometryObject::PrepareDraw(bool vertexColors, bool regionColors, bool withColors)
{
    // The colour step comes first because it may set m_bufferDirty itself; the test below then
    // refills the buffer in the same call.
    if (m_colorsDirty)
        UpdateColorBuffer();
    if (m_bufferDirty) {
        // Both only read the mesh: whether it is open is found beside the fill.
        bool open = false;
        Utils::TaskGroup border;
        border.Run([this, &open]() { open = HasBorderEdge(vertexCount, faces.get(), faceCount); });
        FillVertexBuffer(vertexColors, regionColors, withColors);
        // The task writes the local open by reference, so it must have ended before open is read
        // and before this block is left.
        border.Wait();
        m_openSurface = open;
        // m_colorsDirty still has its value from the start of the call here: a refill that came
        // with a colour change keeps the arrays, as UpdateColorBuffer cannot patch a buffer
        // without them. Clearing the flag earlier would free them each time.
        if (!m_colorsDirty)
            FreeCopiesOfUploadedBuffer(m_vertexBuffer);
        // Queued as soon as the mesh is known to have changed, so that the tree can be ready
        // before the first pick. It returns at once for a small mesh or when a tree for these same
        // arrays exists or is being made.
        StartPickTree();
    }
    m_colorsDirty = false;
    m_bufferDirty = false;
}

// Fills one of the two buffers from the mesh and uploads it, and sets m_bufferAllocated and
// m_bufferHasColors for Draw to choose its path by. The corner check near the top guards every
// kernel call below that follows vertex indices.
void GeometryObject::FillVertexBuffer(bool vertexColors, bool regionColors, bool withColors)
{
    // Alpha from the object's own group, colour from its outermost group.
    float alpha = m_state.color.a;
    if (IsInGroup() && m_owner != nullptr) {
        if (const GeometryGroup* group = m_owner->GetGeometryGroup(GetGroupId()))
            alpha = group->GetState().color.a;
    }

    const bool textured = HasTextureCoordinates();
    // A textured buffer gets no colour array. An untextured one gets it only on request, so an
    // object drawn on the plain path alone does not pay for it.
    const bool colorsWritten = !textured && withColors;
    const int flags = OpenGL::VertexBuffer::kPositions | OpenGL::VertexBuffer::kNormals |
                      (textured ? OpenGL::VertexBuffer::kTextureCoordinates : 0) |
                      (colorsWritten ? OpenGL::VertexBuffer::kColors : 0);
    bool cornersValid = vertices != nullptr && faces != nullptr;
    // A face that names a missing vertex would read outside the array.
    for (uint32_t f = 0; f < faceCount && cornersValid; ++f)
        cornersValid = faces[f].CornersBelow(vertexCount);
    // Missing arrays are an ordinary empty object and are not logged; only an index out of range
    // is.
    if (vertices != nullptr && faces != nullptr && !cornersValid)
        Log("GeometryObject::FillVertexBuffer face refers to a missing vertex, object %d not filled", m_typeCode);

    MeshKernels::VertexFillColors colors;
    if (cornersValid && colorsWritten) {
        colors.vertexColors = vertexColors;
        colors.base = m_state.color;
        if (IsInGroup() && m_owner != nullptr) {
            const Moveable* root = m_owner->GetRootItem(this);
            colors.base = root->GetMoveableState().color;
        }
        colors.alpha = alpha;
        if (regionColors && m_owner != nullptr) {
            const Geometry* owner = m_owner;
            // Returning false, for an unknown key or a note that is not shown, leaves the colour
            // as the caller had it. The captured owner has to live only as long as the local
            // colors does.
            colors.regionColor = [owner](uint8_t key, Math::Color& color) {
                const Notes::RegionNote* note = owner->GetRegion(key);
                if (note == nullptr || !note->shown)
                    return false;
                color = note->color;
                return true;
            };
        }
        colors.highlight = GetHighlightColor();
        const OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
        // The colours go to the kernel unscaled with the multipliers beside them, whereas
        // UpdateColorBuffer multiplies the highlight itself before writing it.
        colors.multipliers[0] = gl.GetColorMultiplierRed();
        colors.multipliers[1] = gl.GetColorMultiplierGreen();
        colors.multipliers[2] = gl.GetColorMultiplierBlue();
    }

    if (!textured) {
        // Smooth faces share the mesh's vertices; flat faces and faces in a
        // colour of their own take three corners each. A mesh of flat faces
        // only (as scans come) is drawn flat shaded: its faces share the
        // vertices too, each drawn last from a vertex of its own.
        const bool flatShaded = cornersValid && MeshKernels::DrawsFlatShaded(faces.get(), faceCount);
        std::vector<uint8_t> lastCorners;
        // Counted in 64 bits, since the vertices plus three corners a face can pass the 32-bit
        // range before the INT_MAX test sees the sum. With 100 vertices and 10 faces that need
        // their own corners the count is 100 + 30 = 130.
        uint64_t corners = vertexCount;
        if (flatShaded) {
            // The returned count sizes the buffer and lastCorners steers the flat fill below, so
            // both must come from the same unchanged faces.
            corners = MeshKernels::AssignLastCorners(vertexCount, faces.get(), faceCount, lastCorners);
        } else if (cornersValid) {
            // The fill below gets the same colors. Count and fill must agree on which faces take
            // their own corners, or the arrays would have the wrong size.
            for (uint32_t f = 0; f < faceCount; ++f)
                corners += MeshKernels::HasOwnCorners(faces[f], colors, colorsWritten) ? 3 : 0;
        }
        // The limits stand before Allocate in the chain so that neither cast to int can be reached
        // with a number that does not fit.
        const bool filled = cornersValid && faceCount <= static_cast<uint32_t>(INT_MAX) &&
                            corners <= static_cast<uint64_t>(INT_MAX) &&
                            m_indexedBuffer.Allocate(flags, static_cast<int>(corners), static_cast<int>(faceCount));
        if (filled && flatShaded) {
            MeshKernels::FillFlatIndexedBufferArrays(
                vertices.get(), vertexCount, faces.get(), faceCount, lastCorners, colors,
                m_indexedBuffer.GetPositions(), m_indexedBuffer.GetNormals(),
                colorsWritten ? m_indexedBuffer.GetColors() : nullptr, m_indexedBuffer.GetIndices());
            m_indexedBuffer.SetFlatShading(true);
        } else if (filled) {
            MeshKernels::FillIndexedBufferArrays(vertices.get(), vertexCount, faces.get(), faceCount, colors,
                                                 m_indexedBuffer.GetPositions(), m_indexedBuffer.GetNormals(),
                                                 colorsWritten ? m_indexedBuffer.GetColors() : nullptr,
                                                 m_indexedBuffer.GetIndices());
        } else {
            m_indexedBuffer.Allocate(flags, 0, 0);
        }
        // Unfilled, the faces are drawn one by one (those with valid corners).
        m_bufferAllocated = filled;
        // After a failed fill this stays false, so each Draw on a colour path marks the buffer
        // dirty again and tries the fill once more.
        m_bufferHasColors = colorsWritten && filled;
        m_indexedBuffer.Upload();
        return;
    }

    // Filled straight into the buffer objects where they can be mapped.
    m_bufferAllocated = faceCount <= static_cast<uint32_t>(INT_MAX) &&
                        (m_vertexBuffer.AllocateInBuffers(flags, static_cast<int>(faceCount)) ||
                         m_vertexBuffer.Allocate(flags, static_cast<int>(faceCount)));
    // Asked for only after the allocation, which decides where the arrays lie.
    float* textureArray = m_vertexBuffer.GetTextureCoordinates();
    // Texture coordinates are counted per face here; with fewer entries than faces the fill would
    // read past their end.
    const bool arraysPresent = m_bufferAllocated && cornersValid && m_vertexBuffer.GetPositions() != nullptr &&
                               m_vertexBuffer.GetNormals() != nullptr && textureArray != nullptr &&
                               textureCoordinateCount >= faceCount;
    if (arraysPresent) {
        m_vertexBuffer.SetTriangleCount(static_cast<int>(faceCount));
        // The kernel is not told the vertex count, so the corner check above is what keeps it
        // inside the vertex array. The null stands in the place of the colour array.
        MeshKernels::FillVertexBufferArrays(vertices.get(), faces.get(), faceCount, textureCoordinates.get(), colors,
                                            m_vertexBuffer.GetPositions(), m_vertexBuffer.GetNormals(), nullptr,
                                            textureArray);
    }
    // Draw looks at this flag for untextured meshes only, so false does not cause a refill here.
    m_bufferHasColors = false;
    m_vertexBuffer.Upload();
}

void GeometryObject::UpdateColorBuffer()
{
    if (!HasTextureCoordinates()) {
        m_bufferDirty = true; // a marked face may need corners of its own
        return;
    }
    // Arrays that were freed after an upload or not allocated at all cannot be patched, so the
    // whole fill in PrepareDraw takes over.
    if (m_vertexBuffer.GetPositions() == nullptr || m_vertexBuffer.GetNormals() == nullptr ||
        m_vertexBuffer.GetColors() == nullptr ||
        (HasTextureCoordinates() && m_vertexBuffer.GetTextureCoordinates() == nullptr)) {
        m_bufferDirty = true;
        return;
    }
    float alpha = m_state.color.a;
    if (IsInGroup() && m_owner != nullptr) {
        if (const GeometryGroup* group = m_owner->GetGeometryGroup(GetGroupId()))
            alpha = group->GetState().color.a;
    }
    if (m_bufferAllocated && faceCount <= static_cast<uint32_t>(m_vertexBuffer.GetAllocatedTriangles())) {
        m_vertexBuffer.SetTriangleCount(static_cast<int>(faceCount));
        const OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
        const Math::Color& h = GetHighlightColor();
        const float marked[4] = {h.r * gl.GetColorMultiplierRed(), h.g * gl.GetColorMultiplierGreen(),
                                 h.b * gl.GetColorMultiplierBlue(), alpha};
        float* colors = m_vertexBuffer.GetColors();
        for (uint32_t f = 0; f < faceCount; ++f) {
            if ((faces[f].flags & MeshFace::kMarked) == 0)
                continue;
            // A face has 12 floats, three corners of four components: face 2 starts at float 24,
            // and k % 4 runs through red, green, blue and alpha for each corner.
            float* corner = colors + 12 * static_cast<size_t>(f);
            for (int k = 0; k < 12; ++k)
                corner[k] = marked[k % 4];
        }
    }
    m_vertexBuffer.Upload();
}

// Culling, GL_LIGHT1 and the matrix stack are put back at the end, but lighting is left on and the
// point size at 3 whatever they were before; callers that need other values must set them again.
void GeometryObject::Draw(const Math::Matrix& m1, const Math::Matrix& m2, bool vertexColors, bool regionColors,
                          bool third)
{
    // A hidden object leaves the same lighting and point size as a drawn one, so what is drawn
    // next does not depend on visibility.
    if (!IsVisible()) {
        glEnable(GL_LIGHTING);
        glPointSize(3.0f);
        return;
    }
    const bool colourPath = vertexColors || regionColors || third;
    const bool textured = HasTextureCoordinates();
    // The plain path draws in the current colour: the colour array is made
    // only once a colour path needs it.
    if (colourPath && !textured && !m_bufferHasColors)
        m_bufferDirty = true;
    // Must come before m_openSurface and m_bufferAllocated are read, as a refill sets both.
    PrepareDraw(vertexColors, regionColors, colourPath);
    // An open surface shows its inside too, lit by the light from behind.
    const bool culled = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    // Both states are read before they are changed below; at the end only what was really altered
    // is turned back.
    const bool backLight = glIsEnabled(GL_LIGHT1) == GL_TRUE;
    if (m_openSurface) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
    }

    glPushMatrix();
    // Each call multiplies on the right, so a vertex passes through the object's own transform
    // first, then m1 and last m2.
    glMultMatrixd(m2.m);
    glMultMatrixd(m1.m);
    glMultMatrixd(GetTransform().m);

    if (m_bufferAllocated) {
        // Without kColors the plain path ignores colours that an earlier colour path left in the
        // buffer.
        const int mask = OpenGL::VertexBuffer::kPositions | OpenGL::VertexBuffer::kNormals |
                         (colourPath ? OpenGL::VertexBuffer::kColors : 0);
        if (textured) {
            if (texture == 0 && !image.isNull()) {
                UploadTexture(); // read without a context current
            }
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, texture);
            m_vertexBuffer.OGLRender(mask | OpenGL::VertexBuffer::kTextureCoordinates);
            glDisable(GL_TEXTURE_2D);
        } else {
            m_indexedBuffer.OGLRender(mask);
        }
    } else if (vertices != nullptr && faces != nullptr) {
        OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
        glBegin(GL_TRIANGLES);
        for (uint32_t f = 0; f < faceCount; ++f) {
            const MeshFace& face = faces[f];
            // One bad corner makes the fill give up on an untextured mesh; here only the faces
            // concerned are left out and the rest still shows.
            if (!face.CornersBelow(vertexCount))
                continue;
            const bool smooth = (face.flags & MeshFace::kSmooth) != 0;
            if (!smooth)
                Normal(face.normal);
            for (uint32_t index : face.vertices) {
                const MeshVertex& v = vertices[index];
                if (smooth) {
                    // Only smooth corners set a colour here, with half the alpha: 0.8 goes out as
                    // 0.4.
                    if (colourPath)
                        gl.SetColor(v.color.r, v.color.g, v.color.b, v.color.a * 0.5f);
                    Normal(v.normal);
                }
                Vertex(colourPath ? v.position + v.offset : v.position);
            }
        }
        glEnd();
    }

    if (m_owner != nullptr && m_owner->IsSegmented() && (IsTooth() || m_typeCode < 0)) {
        bool isObject = false;
        int32_t id = 0;
        m_owner->GetCurrentObjectId(isObject, id);
        // The id is a type code or a group id depending on isObject, so with a current group each
        // member that passed the test above draws a box. This happens before glPopMatrix because
        // the box corners are in the object's own coordinates.
        if ((isObject && id == m_typeCode) || (!isObject && IsInGroup() && id == GetGroupId()))
            DrawBoundBox();
    }

    glPopMatrix();
    if (m_openSurface) {
        if (culled)
            glEnable(GL_CULL_FACE);
        if (!backLight)
            glDisable(GL_LIGHT1);
    }
    glEnable(GL_LIGHTING);
    glPointSize(3.0f);
}

void GeometryObject::DrawBoundBox()
{
    if (m_owner != nullptr && (m_owner->IsArchesShown() || m_owner->GetBracketsShown() != 0))
        return;
    Math::Point c[8];
    m_boundBox.GetCorners(c);
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    OpenGL::GLHelper::Instance().SetColor(0.4f, 0.7f, 0.4f, 1.0f);
    glBegin(GL_LINES);
    // Relies on corners 0 to 3 forming one loop and 4 to 7 the opposite loop in the same order.
    // The modulo closes both, joining 3 to 0 and 7 to 4, and four rounds of three lines give the
    // 12 edges.
    for (int i = 0; i < 4; ++i) {
        Vertex(c[i]);
        Vertex(c[(i + 1) % 4]);
        Vertex(c[4 + i]);
        Vertex(c[4 + (i + 1) % 4]);
        Vertex(c[i]);
        Vertex(c[i + 4]);
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

// Shows the angle turned in the current drag as a fan of 5 degree triangles with a chord on the
// outer side of each, closed by two straight lines at the start and current angles.
void GeometryObject::DrawRotationSector()
{
    if (!drag.dragging)
        return;
    const Brackets::BracketSettings& settings = m_state.attachmentRecord.settings;
    Math::Point u = settings.GetFramePoint(1).point - settings.GetFramePoint(3).point;
    u.Normalize();
    u *= 20.0f;
    Math::Point v = settings.GetFramePoint(0).point - settings.GetFramePoint(1).point;
    v.Normalize();
    v *= 20.0f;
    const Math::Point a = settings.GetAxisPoint(0);
    const Math::Point& centre = m_state.GetCurrentRotationCentre();
    const float start = drag.startAngle;
    const float end = drag.currentAngle;
    // A NaN end would make next > end false at every step, and the loop would run to its cap.
    if (!std::isfinite(start) || !std::isfinite(end))
        return;
    const Math::Color colour = Brackets::GetNamedAxisSagittal().color;
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();

    // Angle 0 lies along v and 90 degrees along u. Both have length 20, which is the radius as
    // long as they are at right angles.
    const auto onCircle = [&u, &v](const Math::Point& origin, float degrees) {
        const float t = degrees * kDegreesToRadians;
        return origin + u * std::sin(t) + v * std::cos(t);
    };
    for (int k = 0;; ++k) {
        const float from = start + 5.0f * static_cast<float>(k);
        const float next = start + 5.0f * static_cast<float>(k + 1);
        // The step cap keeps a huge range (or float steps that stop growing) finite.
        const bool last = next > end || k >= kMaxSectorSteps;
        // From 0 to 12 degrees the steps are 0 to 5, 5 to 10 and a last one cut to 10 to 12. An
        // end of exactly 10 adds a last step of no width, and an end before the start gives a
        // single step straight to it.
        const Math::Point p = onCircle(centre, from);
        const Math::Point q = onCircle(centre, last ? end : next);
        colour.SetGLColorFiltered(gl, 0.5f);
        glBegin(GL_LINES);
        Vertex(p);
        Vertex(q);
        glEnd();
        colour.SetGLColorFiltered(gl, 0.25f);
        glBegin(GL_TRIANGLES);
        Vertex(a);
        Vertex(p);
        Vertex(q);
        // The same triangle again with the opposite winding, so that it shows from both sides when
        // culling is on.
        Vertex(a);
        Vertex(q);
        Vertex(p);
        glEnd();
        if (last)
            break;
    }
    colour.SetGLColorFiltered(gl, 0.5f);
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(onCircle(a, start));
    Vertex(a);
    Vertex(onCircle(a, end));
    glEnd();
}

} // namespace Geometry
} // namespace Vreo
