// The measurements XML export against a bare QDomDocument.
//
//   XmlExport/Full          two generated 1M-triangle jaws 0.2 to 1 mm apart,
//                           every tooth measurement measured: the whole job
//                           (occlusion contacts recomputed, file written)
//   XmlExport/Document      the same job on a model without meshes: the
//                           document part (entries, analyses, brackets, file)
//   XmlExport/BareDocument  a QDomDocument of the same elements and attribute
//                           texts built and serialised to the same stream
// Run with --benchmark_repetitions=5 and compare the medians.

#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/geometryjobxmlexport.h"

#include "jawsheets.h"

#include <benchmark/benchmark.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobXmlExport;
using Vreo::Math::Point;

namespace {

constexpr int kJawSide = 708; // 2 x 707 x 707 = 999,698 triangles
constexpr float kJawSize = 60.0f;

// Walks the keys 0 to 107 and fills in only point-to-point measurements; a null result or another
// type fails the cast and is skipped. The length grows with the key, so key 10 gets 5.10 and no
// two measurements share a value.
void MeasureEverything(Geometry& document)
{
    for (int32_t key = 0; key < 108; ++key) {
        auto* m = dynamic_cast<Vreo::Measurements::PointToPointMeasurement*>(document.GetToothMeasurement(key));
        if (m == nullptr)
            continue;
        m->data.points[0].point = Point(0.0f, 0.0f, 0.0f);
        m->data.points[1].point = Point(5.0f + 0.01f * key, 0.0f, 0.0f);
        m->data.picked[0] = m->data.picked[1] = true;
    }
}

// Holds one document with its measurements filled in and, on request, the two jaw meshes. The
// document member is initialised before the constructor body runs, so the body can use it at once.
struct Scene
{
    explicit Scene(bool meshes)
    {
        MeasureEverything(document);
        if (!meshes)
            return;
        // Half the size on both axes centres the sheets on the origin, from -30 to 30.
        const Point corner(-kJawSize / 2, -kJawSize / 2, 0.0f);
        // The height runs from 0.6 - 0.4 = 0.2 to 0.6 + 0.4 = 1.0, while the other sheet stays
        // within 0.05 of zero, so the two surfaces never cross.
        JawSheets::AddObject(document, 0x0100, JawSheets::Sheet(kJawSide, kJawSize, corner, true, [](float x, float y) {
                                 return 0.6f + 0.4f * std::sin(x / 3.0f) * std::cos(y / 3.0f);
                             }));
        JawSheets::AddObject(document, 0x10100, JawSheets::Sheet(kJawSide, kJawSize, corner, false,
                                                                 [](float x, float) { return 0.05f * std::sin(x); }));
    }
    Geometry document{nullptr};
};

// Both scenes are static and built on the first call, whichever benchmark makes it, so the meshes
// are generated once and outside the timed loop. Each iteration runs a fresh job on the shared
// document and writes to the same path.
void Export(benchmark::State& state, bool meshes)
{
    static Scene withMeshes(true);
    static Scene withoutMeshes(false);
    Scene& scene = meshes ? withMeshes : withoutMeshes;
    QTemporaryDir dir;
    const std::wstring path = dir.filePath(QStringLiteral("bench.xml")).toStdWString();
    for (auto _ : state) {
        GeometryJobXmlExport job(&scene.document);
        job.SetFileName(path);
        job.Run(nullptr, L"Generating XML...");
        if (!job.Succeeded())
            state.SkipWithError("not written");
    }
}

void BM_XmlExportFull(benchmark::State& state) { Export(state, true); }
void BM_XmlExportDocument(benchmark::State& state) { Export(state, false); }

// The elements of the job's document without reading the model: 32 + 32
// teeth, 32 segment entries, the analyses, 32 brackets.
void BM_XmlExportBareDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xml"));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (auto _ : state) {
        // The argument is the document type name, not a path; save writes it as a DOCTYPE line.
        // The tree is built anew in each iteration, so its construction is part of the time.
        QDomDocument document(QStringLiteral("bare.xml"));
        QDomElement root = document.createElement(QStringLiteral("Measurements"));
        document.appendChild(root);
        root.setAttribute(QStringLiteral("Time"), QStringLiteral("12:00:00"));
        QDomElement model = document.createElement(QStringLiteral("Model"));
        root.appendChild(model);
        for (const char* jaw : {"Maxilla", "Mandible"}) {
            QDomElement j = document.createElement(QString::fromLatin1(jaw));
            model.appendChild(j);
            // Each jaw gets 16 Tooth and 16 Segment elements, and only the Tooth ones carry the
            // two height attributes.
            for (int i = 0; i < 32; ++i) {
                QDomElement e = document.createElement(i < 16 ? QStringLiteral("Tooth") : QStringLiteral("Segment"));
                e.setAttribute(QStringLiteral("Name"), QString::number(i));
                // Formatting through the locale is part of the measured work: i = 3 gives 5.03,
                // with the locale's own decimal sign.
                e.setAttribute(QStringLiteral("Value"), locale.toString(5.0 + 0.01 * i, 'f', 2));
                e.setAttribute(QStringLiteral("Unit"), QStringLiteral("mm"));
                if (i < 16) {
                    e.setAttribute(QStringLiteral("HeightValue"), locale.toString(7.0 + 0.01 * i, 'f', 2));
                    e.setAttribute(QStringLiteral("HeightUnit"), QStringLiteral("mm"));
                }
                j.appendChild(e);
            }
        }
        QDomElement analysis = document.createElement(QStringLiteral("Analysis"));
        model.appendChild(analysis);
        for (int i = 0; i < 40; ++i) {
            QDomElement e = document.createElement(QStringLiteral("Item"));
            e.setAttribute(QStringLiteral("Value"), locale.toString(1.5 * i, 'f', 2));
            e.setAttribute(QStringLiteral("Expected"), locale.toString(2.5 * i, 'f', 2));
            analysis.appendChild(e);
        }
        QDomElement brackets = document.createElement(QStringLiteral("Brackets"));
        model.appendChild(brackets);
        for (int i = 0; i < 32; ++i) {
            QDomElement b = document.createElement(QStringLiteral("Bracket"));
            QDomElement t = document.createElement(QStringLiteral("Tooth"));
            t.setAttribute(QStringLiteral("ID"), QString::number(11 + i));
            b.appendChild(t);
            brackets.appendChild(b);
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The stream is declared after the file and so is destroyed first, flushing its buffer
        // while the file is still open. Both end with the iteration, which keeps the writing
        // inside the measured time.
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        // Written by hand because the tree holds no declaration node. The codec is set before it
        // so that the bytes agree with the encoding named here.
        stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        document.save(stream, 1);
    }
}

// One iteration per repetition keeps the long job from being repeated by the library's own choice
// of count; the other two leave that choice to the library.
BENCHMARK(BM_XmlExportFull)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_XmlExportDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlExportBareDocument)->Unit(benchmark::kMillisecond);

} // namespace
