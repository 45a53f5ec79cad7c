// The files a mesh file names (an OBJ file's material files, the texture images
// of OBJ, PLY and VRML): the mesh opens whatever they are, each is read once
// an import and only within its bound, and one that is not read is a warning
// that names it.
#include "importtestsupport.h"

#include "support/companionfixtures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <string>

namespace {

using namespace ImportTestSupport;

// One face on the first three vertices. OBJ indices start at 1 and count through the whole file,
// so text with vertices of its own must not be put in front.
const char kTriangle[] = "v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2 3\n";

// The usemtl line stands before the face because it applies to the faces after it. The default
// "skin" is the name that Mtl() defines; another name would leave the face without its material.
std::string Obj(const std::string& material, const std::string& use = "skin")
{
    return "mtllib " + material + "\nusemtl " + use + "\n" + kTriangle;
}

std::string Mtl(const std::string& texture)
{
    return "newmtl skin\nKd 1 1 1\nmap_Kd " + texture + "\n";
}

// PLY has no element for textures, so the image is named in a header comment. The vertices carry
// no texture coordinates: only the loading of the file is tested.
std::string Ply(const std::string& texture)
{
    return "ply\nformat ascii 1.0\ncomment TextureFile " + texture +
           "\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
           "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n10 0 0\n0 10 0\n3 0 1 2\n";
}

std::string Vrml(const std::string& texture)
{
    return "#VRML V2.0 utf8\nShape {\n appearance Appearance { texture ImageTexture { url \"" + texture +
           "\" } }\n geometry IndexedFaceSet {\n  coord Coordinate { point [ 0 0 0, 10 0 0, 0 10 0 ] }\n"
           "  coordIndex [ 0, 1, 2, -1 ]\n }\n}\n";
}

TEST(MeshCompanionFiles, TheMeshOpensWithAWarningNamingTheFileThatWasNotRead)
{
    // 1 << 30 is 1073741824, the size quoted in the warnings. It exceeds both bounds they name,
    // 1048576 bytes for a material file and 268435456 for a texture.
    const qint64 gigabyte = qint64{1} << 30;
    // One row per way a companion can fail, each with a file format that names it. In the long
    // line case the comment line has 2 + 5000 = 5002 characters, over the limit of 4096, and it is
    // the second line, as the warning says.
    const struct
    {
        const char* name;
        QString file;
        std::string text;
        // Writes the companions into the folder.
        std::function<void(const ImportFixture&)> companions;
        // The warning, after "<what> <folder>/".
        QString warning;
    } cases[] = {
        {"OBJ, material file missing", "a.obj", Obj("none.mtl"), [](const ImportFixture&) {},
         "Can't open material file %1/none.mtl: not found"},
        {"OBJ, material file of a gigabyte", "b.obj", Obj("huge.mtl"),
         [&](const ImportFixture& f) { TestSupport::WriteSparse(f.Path("huge.mtl"), gigabyte); },
         "Can't open material file %1/huge.mtl: too big (1073741824 bytes, at most 1048576)"},
        {"OBJ, material file a folder", "c.obj", Obj("folder.mtl"),
         [](const ImportFixture& f) { QDir().mkpath(f.Path("folder.mtl")); },
         "Can't open material file %1/folder.mtl: not a regular file"},
        {"OBJ, material line too long", "d.obj", Obj("long.mtl"),
         [](const ImportFixture& f) { f.Write("long.mtl", "newmtl skin\n# " + std::string(5000, 'x') + "\n"); },
         "Can't open material file %1/long.mtl: line 2 longer than 4096 bytes"},
        {"OBJ, texture of a gigabyte", "e.obj", Obj("e.mtl"),
         [&](const ImportFixture& f) {
             // The material file itself is small and valid, so the import gets past it and the
             // failure belongs to the texture.
             f.Write("e.mtl", Mtl("huge.png"));
             TestSupport::WriteSparse(f.Path("huge.png"), gigabyte);
         },
         "Can't load texture file %1/huge.png: too big (1073741824 bytes, at most 268435456)"},
        {"OBJ, texture claiming 20000 x 20000 pixels", "f.obj", Obj("f.mtl"),
         [](const ImportFixture& f) {
             f.Write("f.mtl", Mtl("claims.png"));
             // Here the warning quotes pixels, not bytes: the refusal rests on the dimensions that
             // the image claims.
             TestSupport::WriteBytes(f.Path("claims.png"), TestSupport::PngClaiming(20000, 20000));
         },
         "Can't load texture file %1/claims.png: too big (20000 x 20000 pixels)"},
        {"OBJ, texture no image", "g.obj", Obj("g.mtl"),
         [](const ImportFixture& f) {
             f.Write("g.mtl", Mtl("text.png"));
             // The name ends in .png but the content is plain text, so the extension alone must
             // not make it an image.
             f.Write("text.png", "not a picture\n");
         },
         "Can't load texture file %1/text.png: not an image of a known format"},
        {"PLY, texture of a gigabyte", "h.ply", Ply("huge.png"),
         [&](const ImportFixture& f) { TestSupport::WriteSparse(f.Path("huge.png"), gigabyte); },
         "Can't load texture file %1/huge.png: too big (1073741824 bytes, at most 268435456)"},
        {"PLY, texture missing", "i.ply", Ply("none.png"), [](const ImportFixture&) {},
         "Can't load texture file %1/none.png: not found"},
        {"VRML, texture of a gigabyte", "j.wrl", Vrml("huge.png"),
         [&](const ImportFixture& f) { TestSupport::WriteSparse(f.Path("huge.png"), gigabyte); },
         "Can't load texture file %1/huge.png: too big (1073741824 bytes, at most 268435456)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture files;
        // Companions have to be on disk before the import, which looks for them while it reads the
        // mesh.
        c.companions(files);
        ImportResult result = files.Import(c.file, c.text);
        // The failed companion must not cost the mesh: one object with its one face is there, only
        // without an image.
        ASSERT_EQ(result.Count(), 1u) << result.log.join("\n").toStdString();
        EXPECT_EQ(result.Object().faceCount, 1u);
        EXPECT_TRUE(result.Object().GetImage().isNull());
        // The warnings put their own slash after %1, so the last character of the folder path, its
        // separator, is cut off first.
        QStringList expected{c.warning.arg(files.Path(QString()).chopped(1))};
        // With the material file unread, "skin" is unknown when usemtl asks for it, which adds a
        // second line. A failed texture leaves the material itself defined, so those cases log one
        // line only.
        if (c.warning.startsWith("Can't open material file")) {
            // Nothing of a material file that was not read is kept.
            expected << "Material not found in mtl file";
        }
        // Comparing the whole joined log also catches additional, repeated or reordered messages.
        EXPECT_EQ(result.log.join("\n").toStdString(), expected.join("\n").toStdString());
    }
}

TEST(MeshCompanionFiles, AMaterialFileNamedAgainIsReadOnce)
{
    ImportFixture files;
    // Near the bound of one material file: five reads would pass the bound of
    // an import.
    std::string mtl = Mtl("skin.png");
    const std::string padding = "# " + std::string(1000, '-') + "\n";
    // Each padding line has 1003 bytes, well under the line limit. The loop stops just below 900
    // KiB, between 920597 and 921599 bytes, so one read stays within the bound of 1048576.
    while (mtl.size() + padding.size() < (size_t{900} << 10)) {
        mtl += padding;
    }
    files.Write("m.mtl", mtl);
    TestSupport::WriteBytes(files.Path("skin.png"), TestSupport::PngBytes(4, 2));
    std::string obj;
    // Six requests in two spellings of the same path. Comparing the names as text would take
    // "./m.mtl" for a second file, and reading at each request would add up to about 5.5 million
    // bytes.
    for (const char* name : {"m.mtl", "./m.mtl", "m.mtl", "./m.mtl", "m.mtl", "m.mtl"}) {
        obj += std::string("mtllib ") + name + "\n";
    }
    ImportResult result = files.Import("again.obj", obj + "usemtl skin\n" + kTriangle);
    ASSERT_EQ(result.Count(), 1u);
    // An empty log shows that no bound was hit, and the image size below that the material was
    // still applied.
    EXPECT_EQ(result.log.join("\n").toStdString(), "");
    EXPECT_EQ(result.Object().GetImage().size(), QSize(4, 2));
}

TEST(MeshCompanionFiles, ATextureReachesEveryObjectUsingItDecodedOnceWithoutAContext)
{
    ImportFixture files;
    // The second material has no texture, so the object using it must end up without an image,
    // even between two that have one.
    files.Write("m.mtl", Mtl("skin.png") + "newmtl bare\n");
    TestSupport::WriteBytes(files.Path("skin.png"), TestSupport::PngBytes(8, 4));
    std::string obj = "mtllib m.mtl\n";
    // Vertex numbers run on across the objects of an OBJ file: part k uses 3k + 1 to 3k + 3, so
    // the last one has the face 7 8 9.
    for (int k = 0; k < 3; ++k) {
        obj += "o part" + std::to_string(k) + "\nusemtl " + (k == 1 ? "bare" : "skin") + "\n" +
               "v 0 0 0\nv 1 0 0\nv 0 1 0\nf " + std::to_string(3 * k + 1) + " " + std::to_string(3 * k + 2) + " " +
               std::to_string(3 * k + 3) + "\n";
    }
    ImportResult result = files.Import("parts.obj", obj);
    ASSERT_EQ(result.Count(), 3u) << result.log.join("\n").toStdString();
    EXPECT_EQ(result.log.join("\n").toStdString(), "");
    // A reference into the first result, which therefore has to stay alive and unchanged until the
    // last comparison with it.
    const QImage& first = result.Object(0).GetImage();
    ASSERT_EQ(first.size(), QSize(8, 4));
    EXPECT_EQ(first.format(), QImage::Format_RGBA8888);
    // pixel() returns the colour as ARGB whatever the storage format is, so it can be compared
    // with qRgb(), whose alpha is 255.
    EXPECT_EQ(first.pixel(5, 1), qRgb(200, 20, 200));
    EXPECT_TRUE(result.Object(1).GetImage().isNull());
    // One decoded image shared by both objects.
    EXPECT_EQ(result.Object(2).GetImage().constBits(), first.constBits());

    // PLY and VRML name the image directly, without a material file, and find the same skin.png.
    ImportResult ply = files.Import("skin.ply", Ply("skin.png"));
    ASSERT_EQ(ply.Count(), 1u) << ply.log.join("\n").toStdString();
    EXPECT_EQ(ply.Object().GetImage().size(), QSize(8, 4));
    ImportResult vrml = files.Import("skin.wrl", Vrml("skin.png"));
    ASSERT_EQ(vrml.Count(), 1u) << vrml.log.join("\n").toStdString();
    EXPECT_EQ(vrml.Object().GetImage().size(), QSize(8, 4));
}

} // namespace
