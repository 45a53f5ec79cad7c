// The measurements XML of a model state: the file checked by xmllint against
// the schema of the format, then read back element by element.
#include "jobs/geometryjobxmlexport.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/measurements/analyse.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "support/sourcedir.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobXmlExport;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// Built from the source directory, so finding the schema does not depend on the directory the test
// is started in.
const QString kSchema = TestSupport::SourceDir() + QStringLiteral("/tests/jobs/data/measurements.xsd");

// Each test fills its own model, and Export takes it through the job, the schema check and the
// parser. Path and Entry then pick elements out of the parsed document; they return a null element
// for whatever is absent, so a missing part shows up as a failed expectation and not as a crash.
class XmlExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The history is a single object shared by all tests, so it is emptied before and after
        // each one.
        Vreo::History::HistoryManager::Instance().Clear();
        // Numbers in the file follow the default locale; most expected texts here are written with
        // a decimal point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        Vreo::History::HistoryManager::Instance().Clear();
    }

    // Both points share y and z, so the measured value is simply the length: 8.5 puts them at x =
    // 0 and x = 8.5. The ASSERT leaves only this helper, and the calling test goes on after it.
    void SetLength(int32_t key, float length, float y = 0.0f)
    {
        // The cast gives null when the key belongs to a measurement of another class.
        auto* m = dynamic_cast<M::PointToPointMeasurement*>(model.GetToothMeasurement(key));
        ASSERT_NE(m, nullptr) << key;
        m->data.points[0].point = Point(0.0f, y, 0.0f);
        m->data.points[1].point = Point(length, y, 0.0f);
        // A measurement counts as taken only with its points picked; without this the export would
        // leave the entry out.
        m->data.picked[0] = m->data.picked[1] = true;
    }

    // Writes the file, checks it against the schema and reads it back.
    QDomDocument Export(const QString& name, bool* ok = nullptr)
    {
        // The file goes into the test's temporary folder, and the bare name comes back in the
        // doctype and in the File attribute, so callers choose names with that in mind.
        const QString path = dir.filePath(name);
        GeometryJobXmlExport job(&model);
        job.SetFileName(path.toStdWString());
        job.Run(nullptr, L"Generating XML...");
        if (ok != nullptr)
            *ok = job.Succeeded();
        QDomDocument document;
        QFile file(path);
        // Without a readable file the caller gets a null document, whose lookups all come back
        // empty.
        if (!file.open(QIODevice::ReadOnly))
            return document;
        const QByteArray bytes = file.readAll();
        // Compared on the raw bytes, since the parsed document no longer shows how the declaration
        // was written.
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
        QProcess lint;
        // With --schema the exit code is 0 only if the file is well formed and also valid. The
        // messages of xmllint and the whole file are added to the failure text.
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), kSchema, path});
        EXPECT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString() << bytes.toStdString();
        QString error;
        // Read a second time by Qt's parser, which also resolves the escapes, so the tests compare
        // plain attribute values.
        EXPECT_TRUE(document.setContent(bytes, &error)) << error.toStdString();
        return document;
    }

    // Only elements are visited, text and comments are passed over. The document order is kept, so
    // comparing the result checks the sequence as well as the names.
    static QStringList ChildNames(const QDomElement& element)
    {
        QStringList names;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            names << child.tagName();
        return names;
    }

    // The search starts at the root, so the names begin one level below Measurements. At each
    // level the first child of that name is taken. Asking a null element for a child gives null
    // again, so a gap anywhere in the chain needs no check of its own.
    static QDomElement Path(const QDomDocument& document, const QStringList& names)
    {
        QDomElement element = document.documentElement();
        for (const QString& name : names)
            element = element.firstChildElement(name);
        return element;
    }

    // The entry element of the jaw whose Name is the name.
    static QDomElement Entry(const QDomDocument& document, const QString& jaw, const QString& name)
    {
        // Looks at children of every tag, so one call finds a Tooth, a Segment or a Measurement by
        // its Name.
        for (QDomElement e = Path(document, {QStringLiteral("Model"), jaw}).firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            if (e.attribute(QStringLiteral("Name")) == name)
                return e;
        }
        return QDomElement();
    }

    // Sorted, because the attribute map promises no order; the expected lists must therefore be
    // alphabetical.
    static QStringList AttributeNames(const QDomElement& element)
    {
        QStringList names;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.size(); ++i)
            names << attributes.item(i).nodeName();
        names.sort();
        return names;
    }

    QTemporaryDir dir;
    Geometry model{nullptr};
};

TEST_F(XmlExportTest, AModelWithNothingGivesTheSkeleton)
{
    // A new model comes with analyses already made. They are held as raw pointers, so they are
    // deleted first and the list is cleared right after, before the export could walk over dead
    // pointers.
    for (M::Analyse* analyse : model.analyses)
        delete analyse;
    model.analyses.clear();
    const QDomDocument document = Export(QStringLiteral("report.xml"));
    EXPECT_EQ(document.doctype().name(), QStringLiteral("report.xml"));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("Measurements"));
    EXPECT_EQ(root.attribute(QStringLiteral("Application")), QStringLiteral("Vreo"));
    EXPECT_EQ(ChildNames(root), QStringList{QStringLiteral("Model")});
    const QDomElement m = root.firstChildElement();
    EXPECT_EQ(m.attribute(QStringLiteral("File")), QStringLiteral("report.xml"));
    // All sections are present and in fixed order even when there is nothing to put in them.
    // Brackets is missing from the list of empty ones below because it always names the teeth.
    EXPECT_EQ(ChildNames(m), (QStringList{"Maxilla", "Mandible", "Analysis", "FreeMeasurements", "Occlusion",
                                          "Brackets", "Cephalometries"}));
    for (const char* empty : {"Maxilla", "Mandible", "FreeMeasurements", "Occlusion", "Cephalometries"})
        EXPECT_TRUE(ChildNames(m.firstChildElement(QString::fromLatin1(empty))).isEmpty()) << empty;
    const QDomElement analysis = m.firstChildElement(QStringLiteral("Analysis"));
    // Without analyses there is no Pont element; a model that still has its analyses writes one
    // between Popovith and Korkhaus, as the next test shows.
    EXPECT_EQ(ChildNames(analysis),
              (QStringList{"Bolton", "Lundstrom", "Tonn", "Popovith", "Korkhaus", "Anterio", "PARIndex"}));
    for (QDomElement e = analysis.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        EXPECT_TRUE(e.attributes().isEmpty() && e.childNodes().isEmpty()) << e.tagName().toStdString();
    QStringList ids;
    const QDomElement brackets = m.firstChildElement(QStringLiteral("Brackets"));
    for (QDomElement b = brackets.firstChildElement(); !b.isNull(); b = b.nextSiblingElement()) {
        EXPECT_EQ(ChildNames(b), QStringList{QStringLiteral("Tooth")});
        ids << b.firstChildElement().attribute(QStringLiteral("ID"));
    }
    // Must stop the test on failure, since fixed positions are read next. Eight teeth make a
    // quadrant: position i is tooth i / 8 + 1 followed by i % 8 + 1, so 7 gives 18, 8 gives 21 and
    // 31 gives 48.
    ASSERT_EQ(ids.size(), 32);
    EXPECT_EQ(ids.mid(0, 3), (QStringList{"11", "12", "13"}));
    EXPECT_EQ(ids[7], QStringLiteral("18"));
    EXPECT_EQ(ids[8], QStringLiteral("21"));
    EXPECT_EQ(ids[16], QStringLiteral("31"));
    EXPECT_EQ(ids[31], QStringLiteral("48"));
}

TEST_F(XmlExportTest, EntriesCarryWhatIsMeasuredInTheirJaw)
{
    SetLength(0, 8.5f);    // tooth 11 width only
    SetLength(77, 9.25f);  // tooth 12 height only
    SetLength(38, 15.0f);  // segment 35-36
    SetLength(16, 5.5f);   // tooth 31
    // Both "Lu": the distance of a point from the premolar lines.
    SetLength(49, 40.0f);
    SetLength(50, 36.0f);
    // The two points differ in y, 4 against 3, so the two values differ too and an export that
    // swapped the jaws or wrote one of them twice would be noticed.
    for (const int32_t key : {53, 52}) {
        auto* lu = dynamic_cast<M::PointToPTPMeasurement*>(model.GetToothMeasurement(key));
        ASSERT_NE(lu, nullptr) << key;
        lu->data.points[0].point = Point(20.0f, key == 53 ? 4.0f : 3.0f, 0.0f);
        lu->data.picked[0] = true;
    }
    const QDomDocument document = Export(QStringLiteral("teeth.xml"));
    const QDomElement t11 = Entry(document, QStringLiteral("Maxilla"), QStringLiteral("11"));
    // What is not measured leaves no attribute at all instead of a zero: tooth 11 has only the
    // width pair, tooth 12 only the height pair, and tooth 13 has no entry.
    EXPECT_EQ(AttributeNames(t11), (QStringList{"Name", "Unit", "Value"}));
    EXPECT_EQ(t11.attribute(QStringLiteral("Value")), QStringLiteral("8.50"));
    const QDomElement t12 = Entry(document, QStringLiteral("Maxilla"), QStringLiteral("12"));
    EXPECT_EQ(AttributeNames(t12), (QStringList{"HeightUnit", "HeightValue", "Name"}));
    EXPECT_EQ(t12.attribute(QStringLiteral("HeightValue")), QStringLiteral("9.25"));
    EXPECT_TRUE(Entry(document, QStringLiteral("Maxilla"), QStringLiteral("13")).isNull());
    // The mandible's segments follow its teeth; each jaw has its own "Lu".
    const QDomElement mandible = Path(document, {QStringLiteral("Model"), QStringLiteral("Mandible")});
    // Only measured things appear: tooth 31, the one segment, and two measurements of this jaw,
    // one of them "Lu".
    EXPECT_EQ(ChildNames(mandible), (QStringList{"Tooth", "Segment", "Measurement", "Measurement"}));
    EXPECT_EQ(mandible.firstChildElement(QStringLiteral("Segment")).attribute(QStringLiteral("Name")),
              QStringLiteral("35_36"));
    const QDomElement upperLu = Entry(document, QStringLiteral("Maxilla"), QStringLiteral("Lu"));
    const QDomElement lowerLu = Entry(document, QStringLiteral("Mandible"), QStringLiteral("Lu"));
    ASSERT_FALSE(upperLu.isNull());
    ASSERT_FALSE(lowerLu.isNull());
    // The expected text is made from the model's own value with the same default locale, so the
    // test does not fix the geometry of the lines, only that each jaw shows its own measurement.
    EXPECT_EQ(upperLu.attribute(QStringLiteral("Value")),
              QLocale().toString(double(model.GetToothMeasurement(53)->GetValue()), 'f', 2));
    EXPECT_EQ(lowerLu.attribute(QStringLiteral("Value")),
              QLocale().toString(double(model.GetToothMeasurement(52)->GetValue()), 'f', 2));
    EXPECT_NE(upperLu.attribute(QStringLiteral("Value")), lowerLu.attribute(QStringLiteral("Value")));
    // A fresh PAR analysis: unscored components keep their minus sign and count nothing.
    const QDomElement par = Path(document, {QStringLiteral("Model"), QStringLiteral("Analysis"), QStringLiteral("PARIndex")});
    EXPECT_EQ(par.firstChildElement(QStringLiteral("Item8")).attribute(QStringLiteral("Name")), QStringLiteral("Overjet"));
    EXPECT_EQ(par.firstChildElement(QStringLiteral("Item8")).attribute(QStringLiteral("Value")), QStringLiteral("-1"));
    // Negative scores are raised to 0 before adding, so a component at -1 is printed as such but
    // does not lower the sum.
    int sum = 0;
    for (QDomElement item = par.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        sum += std::max(0, item.attribute(QStringLiteral("Value")).toInt());
    EXPECT_EQ(par.attribute(QStringLiteral("Sum")), QString::number(sum));
    EXPECT_EQ(ChildNames(Path(document, {QStringLiteral("Model"), QStringLiteral("Analysis")})),
              (QStringList{"Bolton", "Lundstrom", "Tonn", "Popovith", "Pont", "Korkhaus", "Anterio", "PARIndex"}));
}

TEST_F(XmlExportTest, NumbersFollowTheLocaleWithoutGroupSeparators)
{
    // Above a thousand on purpose: with grouping the US text would be "1,234.50" and the German
    // one "1.234,50". The value is exact as a float, so no rounding blurs the two decimals.
    SetLength(0, 1234.5f);
    const struct
    {
        QLocale locale;
        const char* text;
    } rows[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "1234.50"},
                {QLocale(QLocale::German, QLocale::Germany), "1234,50"},
                {QLocale(QLocale::Polish, QLocale::Poland), "1234,50"}};
    for (const auto& row : rows) {
        // Has to come before the export, which takes the decimal sign from the default locale.
        // TearDown puts the C locale back.
        QLocale::setDefault(row.locale);
        const QDomDocument document = Export(row.locale.name() + QStringLiteral(".xml"));
        EXPECT_EQ(Entry(document, QStringLiteral("Maxilla"), QStringLiteral("11")).attribute(QStringLiteral("Value")),
                  QString::fromLatin1(row.text))
            << row.locale.name().toStdString();
    }
}

TEST_F(XmlExportTest, FileNamesThatAreNoXmlNamesStillGiveAParsableFile)
{
    const struct
    {
        const char* file;
        // A document type must be an XML name: a space turns into an underscore, a leading digit
        // gets an underscore in front, and a name that already fits is left as it is.
        const char* doctype;
    } rows[] = {{"my case.xml", "my_case.xml"}, {"2020.xml", "_2020.xml"}, {"report.xml", "report.xml"}};
    for (const auto& row : rows) {
        const QString file = QString::fromUtf8(row.file);
        EXPECT_EQ(GeometryJobXmlExport::DocumentTypeName(file), QString::fromLatin1(row.doctype));
        const QDomDocument document = Export(file);
        EXPECT_EQ(document.doctype().name(), QString::fromLatin1(row.doctype));
        // The attribute keeps the true file name, spaces and all, because attribute values are not
        // bound by the rules for names.
        EXPECT_EQ(Path(document, {QStringLiteral("Model")}).attribute(QStringLiteral("File")), file);
    }
}

TEST_F(XmlExportTest, ASecondExportReplacesTheFileAndAnUnwritableOneFails)
{
    SetLength(0, 8.0f);
    Export(QStringLiteral("again.xml"));
    // The second export goes to the same path with another length, so "9.00" can only come from a
    // replaced file. Appended text would also fail to parse as one document.
    SetLength(0, 9.0f);
    bool ok = false;
    const QDomDocument document = Export(QStringLiteral("again.xml"), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Entry(document, QStringLiteral("Maxilla"), QStringLiteral("11")).attribute(QStringLiteral("Value")),
              QStringLiteral("9.00"));

    GeometryJobXmlExport job(&model);
    // Linux lets nobody create ordinary files in /proc, not even root, so the failure does not
    // depend on the user running the tests.
    job.SetFileName(L"/proc/measurements.xml");
    job.Run(nullptr, L"Generating XML...");
    EXPECT_FALSE(job.Succeeded());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/measurements.xml")));
}

TEST_F(XmlExportTest, OcclusionBandsCountVerticesFromTheirLowerBound)
{
    // Two flat 5 x 5 sheets, the upper one 0.2 mm over the lower (wound as the kernel sees jaws).
    const auto sheet = [&](int32_t code, float z, bool down) {
        // The object is put together in dependency order: the mesh first, then normals and
        // bounding box, which are computed from it, and only then does it join the model.
        auto* object = new GeometryObject(&model, false);
        object->SetTypeCode(code);
        std::vector<Point> positions;
        std::vector<std::vector<uint32_t>> faces;
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i)
                positions.emplace_back(2.5f * float(i), 2.5f * float(j), z);
        // Each of the 4 x 4 squares becomes two triangles over the corners a, b, c and d. Row 1,
        // column 2 gives a = 7, b = 8, c = 12 and d = 13, since a row holds five vertices.
        for (uint32_t j = 0; j < 4; ++j) {
            for (uint32_t i = 0; i < 4; ++i) {
                const uint32_t a = j * 5 + i, b = a + 1, c = a + 5, d = c + 1;
                // The winding decides where the normals point: a, c, b gives -z and a, b, c gives
                // +z. The lower sheet thus faces down and the upper one up, away from each other.
                if (down) {
                    faces.push_back({a, c, b});
                    faces.push_back({b, c, d});
                } else {
                    faces.push_back({a, b, c});
                    faces.push_back({b, d, c});
                }
            }
        }
        ObjectTestSupport::SetMesh(*object, positions, faces);
        object->CalculateNormals();
        object->ResetBoundBox();
        object->CalculateBoundBox();
        object->AddObserver(&model);
        model.objects.push_back(object);
        return object;
    };
    sheet(0x10000, 0.0f, true);
    GeometryObject* upper = sheet(0x100, 0.2f, false);
    // The name is what the loop below uses to find this object's element.
    upper->SetNameNoHistory(L"Upper block");
    const QDomDocument document = Export(QStringLiteral("occlusion.xml"));
    const QDomElement occlusion = Path(document, {QStringLiteral("Model"), QStringLiteral("Occlusion")});
    QDomElement object;
    for (QDomElement e = occlusion.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("Name")) == QStringLiteral("Upper block"))
            object = e;
    }
    ASSERT_FALSE(object.isNull()) << document.toString().toStdString();
    // Nine bands, each 0.2 wide between the open ends. Band 0 ends at 0.00 and has no From; band k
    // from 1 on starts at (k - 1) * 0.2, so band 2 runs from 0.20 to 0.40 and band 8 starts at
    // 1.40 and has no To.
    QDomElement bands[9];
    int i = 0;
    // The bound on i keeps the writes inside the array.
    for (QDomElement e = object.firstChildElement(); !e.isNull() && i < 9; e = e.nextSiblingElement())
        bands[i++] = e;
    ASSERT_EQ(i, 9);
    EXPECT_EQ(AttributeNames(bands[0]), (QStringList{"Area", "AreaUnits", "Count", "To"}));
    EXPECT_EQ(bands[0].attribute(QStringLiteral("To")), QStringLiteral("0.00"));
    EXPECT_EQ(bands[2].attribute(QStringLiteral("From")), QStringLiteral("0.20"));
    EXPECT_EQ(bands[2].attribute(QStringLiteral("To")), QStringLiteral("0.40"));
    EXPECT_EQ(AttributeNames(bands[8]), (QStringList{"Area", "Count", "From"}));
    EXPECT_EQ(bands[8].attribute(QStringLiteral("From")), QStringLiteral("1.40"));
    // Every vertex lies 0.2 mm from the lower sheet: the band from 0.2.
    EXPECT_EQ(bands[1].attribute(QStringLiteral("Count")), QStringLiteral("0"));
    // All 5 x 5 vertices of the sheet. The distance sits right on the border of two bands, so this
    // count together with the 0 in band 1 shows that the lower bound belongs to the band and the
    // upper one does not.
    EXPECT_EQ(bands[2].attribute(QStringLiteral("Count")), QStringLiteral("25"));
}

TEST_F(XmlExportTest, CephalometricDifferencesAreStarsOfWholeDeviations)
{
    auto* picture = new Vreo::Images::InternalImage(1);
    picture->state.name = L"Lateral";
    picture->cephalometry = std::make_unique<Vreo::Cephalometry::Cephalometry>(&model);
    Vreo::Cephalometry::Cephalometry& c = *picture->cephalometry;
    // Two placed points, 10 apart along x, are all that the distance function needs.
    for (int id = 0; id < 2; ++id) {
        Vreo::Cephalometry::CephalometryPoint point;
        point.id = id;
        point.position = Point(10.0f * float(id), 0.0f, 0.0f);
        point.placed = true;
        c.AppendPoint(point);
    }
    // The reference value comes from the cephalometry itself, with the task and points that the
    // functions below use, so the rows only have to state how far the expected value is away from
    // it.
    const float result = c.GetFunctionValue(1, 0, 1, 0, 0, false, false);
    ASSERT_GT(result, 0.0f);
    // A star stands for each whole deviation: 2.5 gives two, 0.5 gives none. Seven deviations show
    // the capped form, four stars and one in parentheses. With a deviation of 0 nothing can be
    // counted and a dash is written.
    const struct
    {
        float deviations;
        float deviation;
        const char* stars;
    } rows[] = {{2.5f, 1.0f, "**"}, {7.0f, 1.0f, "****(*)"}, {0.5f, 2.0f, ""}, {3.0f, 0.0f, "-"}};
    for (const auto& row : rows) {
        Vreo::Cephalometry::CephalometryFunction f;
        f.name = L"Distance";
        f.sign = L"D";
        f.task = 1;
        f.arg1 = 0;
        f.arg2 = 1;
        // Makes result - expected equal to the wanted number of deviations: 2.5 * 1 = 2.5 in the
        // first row, 0.5 * 2 = 1 in the third. For a deviation of 0 the factor 1 is used, so the
        // difference is still 3 and the dash is not due to a match.
        f.expected = result - row.deviations * (row.deviation > 0.0f ? row.deviation : 1.0f);
        f.deviation = row.deviation;
        c.AppendFunction(f);
    }
    Vreo::Cephalometry::CephalometryFunction label;
    label.name = L"Text";
    // This function carries text only, so its element has just a number and a name.
    label.task = 7;
    c.AppendFunction(label);
    model.pictures.push_back(picture);
    // Names the picture added above as the study's cephalogram; the index must match its place in
    // the list.
    model.parameters.sideXRayIndex = 0;

    const QDomDocument document = Export(QStringLiteral("ceph.xml"));
    const QDomElement ceph =
        Path(document, {QStringLiteral("Model"), QStringLiteral("Cephalometries"), QStringLiteral("Cephalometry")});
    EXPECT_EQ(ceph.firstChildElement(QStringLiteral("Picture")).attribute(QStringLiteral("Name")),
              QStringLiteral("Lateral"));
    int i = 0;
    // The functions come in the order they were appended, and LP counts them from 1.
    for (QDomElement f = ceph.firstChildElement(QStringLiteral("Function")); !f.isNull();
         f = f.nextSiblingElement(QStringLiteral("Function")), ++i) {
        const auto value = [&](const char* name) {
            return f.firstChildElement(QString::fromLatin1(name)).attribute(QStringLiteral("Value"));
        };
        EXPECT_EQ(value("LP"), QString::number(i + 1));
        // The text function comes after the four rows. Leaving the pass here also keeps rows[i]
        // within its four entries.
        if (i == 4) {
            EXPECT_EQ(ChildNames(f), (QStringList{"LP", "Name"}));
            continue;
        }
        EXPECT_EQ(value("Unit"), QStringLiteral("mm"));
        EXPECT_EQ(value("Value"), QString::number(double(result), 'f', 2));
        EXPECT_EQ(value("Difference"), QString::fromLatin1(rows[i].stars)) << i;
    }
    // Also fails when no Function element was found and the loop never ran.
    EXPECT_EQ(i, 5);

    // Not the study's cephalogram: distances are not valued.
    model.parameters.sideXRayIndex = -1;
    const QDomDocument other = Export(QStringLiteral("ceph2.xml"));
    const QDomElement f = Path(other, {QStringLiteral("Model"), QStringLiteral("Cephalometries"),
                                       QStringLiteral("Cephalometry"), QStringLiteral("Function")});
    // Path picks the first function, the one that had two stars before; now both its value and its
    // difference are dashes.
    EXPECT_EQ(f.firstChildElement(QStringLiteral("Value")).attribute(QStringLiteral("Value")), QStringLiteral("-"));
    EXPECT_EQ(f.firstChildElement(QStringLiteral("Difference")).attribute(QStringLiteral("Value")),
              QStringLiteral("-"));
}

TEST(CephalometryUnitText, EveryKind)
{
    // The position in the array is the kind, 0 to 13. Kind 7 gives an empty text, which is not the
    // same as "none".
    const char* units[] = {"none", "mm", "mm", "mm", "deg", "deg", "mm", "", "%", "mm", "deg", "none", "mm", "none"};
    for (int kind = 0; kind <= 13; ++kind)
        EXPECT_EQ(Vreo::Geometry::GetCephalometryUnitText(kind), QString::fromLatin1(units[kind])) << kind;
    EXPECT_EQ(Vreo::Geometry::GetCephalometryUnitText(-1), QStringLiteral("none"));
}

TEST_F(XmlExportTest, TheExportRecordsNothingAndKeepsTheMeasurements)
{
    SetLength(0, 8.0f);
    auto& programs = *model.macroPrograms;
    // The program is held by a unique_ptr in the list and is also given the address of that list,
    // so it must not outlive it.
    programs.programs.push_back(std::make_unique<M::MacroProgram>(&programs, L"Check"));
    // Taken after the model is set up, so only a step recorded by the export could change the
    // count.
    const size_t undo = Vreo::History::HistoryManager::Instance().GetUndoCount();
    const QDomDocument document = Export(QStringLiteral("kept.xml"));
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), undo);
    EXPECT_FLOAT_EQ(model.GetToothMeasurement(0)->GetValue(), 8.0f);
    // This element appears because a program exists; the skeleton of the empty model has none.
    EXPECT_EQ(Path(document, {QStringLiteral("Model"), QStringLiteral("MeasurementsProgram")})
                  .attribute(QStringLiteral("Name")),
              QStringLiteral("Check"));
}

} // namespace
