/*
 * Carries a test from raw file bytes to owned geometry objects in one call. Import writes the
 * bytes into the fixture's temporary folder and hands over to ImportFile, which lets the factory
 * pick an importer by path, takes the returned objects into unique pointers and copies the
 * captured log. The folder lasts as long as the fixture, so a file written earlier, such as a
 * material library, can be found by a later import.
 */
#pragma once

// Writes small mesh files into a temporary folder and imports them, keeping
// what the program log received meanwhile.

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/geometryobjectimporter.h"
#include "support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace ImportTestSupport {

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::Importers::ImportSettings;

struct ImportResult
{
    std::vector<std::unique_ptr<GeometryObject>> objects;
    QStringList log;

    // at() throws for an index past the imported objects, so assert Count() before calling this.
    GeometryObject& Object(size_t i = 0) { return *objects.at(i); }
    size_t Count() const { return objects.size(); }
};

class ImportFixture
{
public:
    QString Path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // Opening with WriteOnly truncates, so a second import under the same name replaces the former
    // content.
    void Write(const QString& name, const std::string& bytes) const
    {
        QFile file(Path(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
    }

    ImportResult ImportFile(const QString& name, const ImportSettings* settings = nullptr,
                            Vreo::Utils::Progress* progress = nullptr) const
    {
        // Capturing starts before the importer is made, so lines logged during its creation are
        // kept too.
        TestSupport::LogCapture capture;
        ImportResult result;
        std::unique_ptr<Vreo::Geometry::Importers::GeometryObjectImporter> importer =
            Vreo::Geometry::Importers::CreateGeometryObjectImporter(Path(name).toStdWString(), progress, nullptr,
                                                                    settings);
        // A path for which no importer is made yields an empty result rather than a failure here.
        if (importer) {
            for (GeometryObject* object : importer->Import()) {
                result.objects.emplace_back(object);
            }
        }
        result.log = capture.Messages();
        return result;
    }

    ImportResult Import(const QString& name, const std::string& bytes, const ImportSettings* settings = nullptr,
                        Vreo::Utils::Progress* progress = nullptr) const
    {
        Write(name, bytes);
        return ImportFile(name, settings, progress);
    }

private:
    QTemporaryDir m_dir;
};

// The corners of the object's faces as vertex index triples.
inline std::vector<std::vector<uint32_t>> Faces(const GeometryObject& object)
{
    std::vector<std::vector<uint32_t>> faces;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        faces.push_back({object.faces[f].vertices[0], object.faces[f].vertices[1], object.faces[f].vertices[2]});
    }
    return faces;
}

// The corner positions of face f.
inline Vreo::Math::Point Corner(const GeometryObject& object, uint32_t f, int k)
{
    return object.vertices[object.faces[f].vertices[k]].position;
}

} // namespace ImportTestSupport
