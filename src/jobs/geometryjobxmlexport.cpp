/*
 * Gathers a model's measurements into one XML document in memory and saves it as a file.
 * DoThreadJob drives the work: it recalculates the occlusion, builds the tree section by section
 * through the Write methods, then writes the finished tree to disk in one go. The Write methods
 * share the document, the parent element they append to and the owner model, and the order of the
 * calls is the order of the sections in the file. Analyses are recalculated on the model itself
 * just before their results are read, while brackets are placed on copies. Numbers pass through
 * locale-aware helpers, so their decimal sign follows the default locale.
 */
#include "jobs/geometryjobxmlexport.h"

#include "cephalometry/cephalometry.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprogramitem.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/tonnanalyse.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>

namespace Vreo {
namespace Geometry {

namespace {

// Built anew on each call, so a changed default locale takes effect at once. Group separators are
// dropped: with a German default locale 1234.5 becomes 1234,50 and not 1.234,50.
QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Fixed notation with two decimals, so a zero still gives text such as 0.00. WriteToothEntry
// relies on this, because it treats empty text as no value.
QString Decimal(float value) { return NumberLocale().toString(double(value), 'f', 2); }

QString Integer(int32_t value) { return NumberLocale().toString(value); }

// Calls write for each analyse of the model that is of class Kind or derives from it, in list
// order. A null entry fails the cast and is skipped. The walk cannot be stopped early, so callers
// that want just the first match keep a flag of their own.
template <typename Kind, typename Write>
void ForEachAnalyse(Geometry& model, Write write)
{
    for (Measurements::Analyse* analyse : model.analyses) {
        if (auto* kind = dynamic_cast<Kind*>(analyse))
            write(*kind);
    }
}

// Uses the same cast as ForEachAnalyse, so true means that a walk over Kind will call its writer
// at least once.
template <typename Kind>
bool HasAnalyse(const Geometry& model)
{
    for (Measurements::Analyse* analyse : model.analyses) {
        if (dynamic_cast<Kind*>(analyse) != nullptr)
            return true;
    }
    return false;
}

// Appends at the end of the parent, so call order is file order. A QDomElement is a handle to a
// shared node: attributes set on the returned copy still end up in the document, which is why
// callers can fill it afterwards or chain setAttribute onto the call.
QDomElement Child(QDomDocument& document, QDomElement& parent, const QString& name)
{
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

// A row of stars for how many deviations the result lies from the norm.
QString Stars(float result, float normal, float deviation)
{
    // The negated test also catches a NaN deviation, which a plain comparison with <= would let
    // through.
    if (!(deviation > 0.0f))
        return QStringLiteral("-");
    // A result of 84.5 against a normal of 80 with deviation 2 gives 2.25, which is cut to 2 and
    // shown as two stars. The sign of the difference is lost here.
    const float ratio = std::fabs(result - normal) / deviation;
    if (!std::isfinite(ratio))
        return QStringLiteral("-");
    // Limited before the cast, because converting a float too large for int is undefined
    // behaviour.
    const int n = ratio >= 5.0f ? 5 : int(ratio);
    // Less than one whole deviation gives empty text, which differs from the dash that stands for
    // a ratio that cannot be formed.
    if (n <= 0)
        return QString();
    // Four stars mean a ratio from 4 up to just below 5; from 5 on the text stays the same however
    // large the ratio is.
    if (n >= 5)
        return QStringLiteral("****(*)");
    return QString(n, QLatin1Char('*'));
}

// FDI number of a tooth index: 0..7 are 11..18, 8..15 21..28, 16..23 31..38, 24..31 41..48.
QString ToothName(int32_t index) { return QString::number((index / 8 + 1) * 10 + index % 8 + 1); }

// One table row for WriteToothEntry: the tag to create, its Name attribute and the two measurement
// indexes handed to GetToothMeasurement. A height of kNone means the row has no height.
struct ToothEntry
{
    const char* element;
    const char* name;
    int32_t value;
    int32_t height;
};

// Short alias that keeps the tables readable. It has to stay equal to kNoHeight, the value
// WriteToothEntry compares with.
constexpr int32_t kNone = GeometryJobXmlExport::kNoHeight;

// Rows are written in this order after the upper teeth. The numbers are measurement indexes and
// must match the numbering behind GetToothMeasurement; they have gaps, so they cannot be derived
// from the row position.
const ToothEntry kMaxillaSegments[] = {
    {"Segment", "15_16", 32, kNone},    {"Segment", "13_14", 33, kNone},    {"Segment", "11_12", 34, kNone},
    {"Segment", "21_22", 35, kNone},    {"Segment", "23_24", 36, kNone},    {"Segment", "25_26", 37, kNone},
    {"Segment", "13_14_15", 44, kNone}, {"Segment", "23_24_25", 45, kNone}, {"Segment", "S14_15", 55, kNone},
    {"Segment", "S12_13", 57, kNone},   {"Segment", "S21_11", 59, kNone},   {"Segment", "S22_23", 61, kNone},
    {"Segment", "S24_25", 63, kNone},   {"Measurement", "16_TO_26", 48, kNone},
    {"Measurement", "14_TO_24", 49, kNone}, {"Measurement", "Lu", 53, kNone},
};

// Counterpart for the lower jaw, written after teeth 31 to 48. The index order differs from the
// row order in places, for example 51 stands before 50, so a new row needs its index looked up and
// not counted on.
const ToothEntry kMandibleSegments[] = {
    {"Segment", "35_36", 38, kNone},    {"Segment", "33_34", 39, kNone},    {"Segment", "31_32", 40, kNone},
    {"Segment", "41_42", 41, kNone},    {"Segment", "43_44", 42, kNone},    {"Segment", "45_46", 43, kNone},
    {"Segment", "33_34_35", 46, kNone}, {"Segment", "43_44_45", 47, kNone}, {"Segment", "S34_35", 66, kNone},
    {"Segment", "S32_33", 68, kNone},   {"Segment", "S41_31", 70, kNone},   {"Segment", "S42_43", 72, kNone},
    {"Segment", "S44_45", 74, kNone},   {"Measurement", "36_TO_46", 51, kNone},
    {"Measurement", "34_TO_44", 50, kNone}, {"Measurement", "Lu", 52, kNone},
};

} // namespace

// Maps the task number of a cephalometry function to its unit text. A number without a case gives
// the word none, while kind 7 gives empty text.
QString GetCephalometryUnitText(int32_t kind)
{
    switch (kind) {
    case 4:
    case 5:
    case 10:
        return QStringLiteral("deg");
    case 8:
        return QStringLiteral("%");
    case 7:
        return QString();
    case 1:
    case 2:
    case 3:
    case 6:
    case 9:
    case 12:
        return QStringLiteral("mm");
    default:
        return QStringLiteral("none");
    }
}

GeometryJobXmlExport::GeometryJobXmlExport(Geometry* owner) : GeometryJob(owner) {}

// Turns a file name into a valid XML name for the document type, which may not hold spaces or
// brackets nor begin with a digit. For example "12 case(1).xml" first becomes "12_case_1_.xml" and
// then gets a leading underscore: "_12_case_1_.xml".
QString GeometryJobXmlExport::DocumentTypeName(const QString& fileName)
{
    QString name;
    for (const QChar c : fileName) {
        const bool allowed = c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') ||
                             c == QLatin1Char('.');
        name += allowed ? c : QLatin1Char('_');
    }
    // The empty test comes first because at(0) needs a character. An empty file name ends up as a
    // single underscore.
    if (name.isEmpty() || !(name.at(0).isLetter() || name.at(0) == QLatin1Char('_')))
        name.prepend(QLatin1Char('_'));
    return name;
}

// Empty text means there is nothing to write: no owner, no measurement under this index, or one
// that is not complete. A complete measurement of zero still returns digits.
QString GeometryJobXmlExport::GetToothMeasurementValueText(int32_t index) const
{
    if (owner == nullptr)
        return QString();
    Measurements::Measurement* measurement = owner->GetToothMeasurement(index);
    if (measurement == nullptr || !measurement->IsComplete())
        return QString();
    return Decimal(measurement->GetValue());
}

// Has the same conditions as the value text, so a unit is returned just where a value exists. Keep
// the two in step when changing either.
QString GeometryJobXmlExport::GetToothMeasurementUnitText(int32_t index) const
{
    if (owner == nullptr)
        return QString();
    Measurements::Measurement* measurement = owner->GetToothMeasurement(index);
    if (measurement == nullptr || !measurement->IsComplete())
        return QString();
    return QString::fromStdWString(measurement->GetUnit());
}

// Writes one entry with a value, a height or both, and leaves the element out when neither exists.
// Tooth index 0, for example, reads its value from measurement 0 and its height from measurement
// 76, under the name 11.
void GeometryJobXmlExport::WriteToothEntry(QDomDocument& document, QDomElement& parent, const QString& elementName,
                                           const QString& entryName, int32_t valueIndex, int32_t heightIndex) const
{
    const QString value = GetToothMeasurementValueText(valueIndex);
    // The marker is tested before the lookup so that it is not used as a measurement index.
    const QString height = heightIndex == kNoHeight ? QString() : GetToothMeasurementValueText(heightIndex);
    if (value.isEmpty() && height.isEmpty())
        return;
    QDomElement entry = Child(document, parent, elementName);
    entry.setAttribute(QStringLiteral("Name"), entryName);
    // Value and height are independent: an entry may carry just the height pair, so a reader of
    // the file cannot count on the Value attribute.
    if (!value.isEmpty()) {
        entry.setAttribute(QStringLiteral("Value"), value);
        entry.setAttribute(QStringLiteral("Unit"), GetToothMeasurementUnitText(valueIndex));
    }
    if (!height.isEmpty()) {
        entry.setAttribute(QStringLiteral("HeightValue"), height);
        entry.setAttribute(QStringLiteral("HeightUnit"), GetToothMeasurementUnitText(heightIndex));
    }
}

// The Bolton element is created even if the model has no such analyse, and then stays empty. If
// there are several, just the first in the list is written.
void GeometryJobXmlExport::WriteBolton(QDomDocument& document, QDomElement& parent) const
{
    QDomElement bolton = Child(document, parent, QStringLiteral("Bolton"));
    bool first = true;
    ForEachAnalyse<Measurements::BoltonAnalyse>(*owner, [&](Measurements::BoltonAnalyse& b) {
        if (!first)
            return;
        first = false;
        // Has to run before the getters below, which return the results of the calculation.
        b.Calculate();
        QDomElement entire = Child(document, bolton, QStringLiteral("EntireIndex"));
        entire.setAttribute(QStringLiteral("Value"), Decimal(b.GetEntireIndex()));
        entire.setAttribute(QStringLiteral("Expected"), Decimal(b.GetEntireIndexExpected()));
        entire.setAttribute(QStringLiteral("Deviation"), Decimal(b.GetEntireIndexDeviation()));
        QDomElement partial = Child(document, bolton, QStringLiteral("PartialIndex"));
        partial.setAttribute(QStringLiteral("Value"), Decimal(b.GetPartialIndex()));
        partial.setAttribute(QStringLiteral("Expected"), Decimal(b.GetPartialIndexExpected()));
        partial.setAttribute(QStringLiteral("Deviation"), Decimal(b.GetPartialIndexDeviation()));
    });
}

// Each Lundstrom analyse of the model adds its own pair of jaw elements; there is no limit to the
// first one here.
void GeometryJobXmlExport::WriteLundstrom(QDomDocument& document, QDomElement& parent) const
{
    QDomElement lundstrom = Child(document, parent, QStringLiteral("Lundstrom"));
    ForEachAnalyse<Measurements::LundstromAnalyse>(*owner, [&](Measurements::LundstromAnalyse& l) {
        l.Calculate();
        // Slots 0 to 5 hold the segments and slot 6 the arch discrepancy. The loop below therefore
        // stops at 6 and writes the last slot under a name of its own.
        const float maxilla[7] = {l.MaxillaS1, l.MaxillaS2, l.MaxillaS3, l.MaxillaS4,
                                  l.MaxillaS5, l.MaxillaS6, l.MaxillaArchDiscrepancy};
        const float mandible[7] = {l.MandibleS1, l.MandibleS2, l.MandibleS3, l.MandibleS4,
                                   l.MandibleS5, l.MandibleS6, l.MandibleArchDiscrepancy};
        for (int jaw = 0; jaw < 2; ++jaw) {
            QDomElement element =
                Child(document, lundstrom, jaw == 0 ? QStringLiteral("Maxilla") : QStringLiteral("Mandible"));
            const float* values = jaw == 0 ? maxilla : mandible;
            // The attribute names count from 1, so slot 0 becomes S1 and slot 5 becomes S6.
            for (int i = 0; i < 6; ++i)
                element.setAttribute(QStringLiteral("S%1").arg(i + 1), Decimal(values[i]));
            element.setAttribute(QStringLiteral("Discrepancy"), Decimal(values[6]));
        }
    });
}

// The index values sit on the Tonn element itself, the incisor sums on one child per jaw.
void GeometryJobXmlExport::WriteTonn(QDomDocument& document, QDomElement& parent) const
{
    QDomElement tonn = Child(document, parent, QStringLiteral("Tonn"));
    ForEachAnalyse<Measurements::TonnAnalyse>(*owner, [&](Measurements::TonnAnalyse& t) {
        t.Calculate();
        tonn.setAttribute(QStringLiteral("Value"), Decimal(t.MeasuredIndex));
        tonn.setAttribute(QStringLiteral("Expected"), Decimal(t.ExpectedIndex));
        const float measured[2] = {t.UpperIncisorsSum, t.LowerIncisorsSum};
        const float expected[2] = {t.ExpectedUpperSum, t.ExpectedLowerSum};
        for (int jaw = 0; jaw < 2; ++jaw) {
            QDomElement element =
                Child(document, tonn, jaw == 0 ? QStringLiteral("Maxilla") : QStringLiteral("Mandible"));
            element.setAttribute(QStringLiteral("Measured"), Decimal(measured[jaw]));
            element.setAttribute(QStringLiteral("Expected"), Decimal(expected[jaw]));
            // Worked out here and not taken from the analyse: positive when the teeth measure more
            // than expected. Measured 31.5 against 30 gives 1.50.
            element.setAttribute(QStringLiteral("Deviation"), Decimal(measured[jaw] - expected[jaw]));
        }
    });
}

// Puts the figures of both jaws into a small table so that one loop writes them alike. The
// expected length is given once per jaw, as both sides are compared with it.
void GeometryJobXmlExport::WritePopovith(QDomDocument& document, QDomElement& parent) const
{
    QDomElement popovith = Child(document, parent, QStringLiteral("Popovith"));
    ForEachAnalyse<Measurements::PopovithAnalyse>(*owner, [&](Measurements::PopovithAnalyse& p) {
        p.Calculate();
        const struct
        {
            const char* name;
            float expected, leftMeasured, leftDeviation, rightMeasured, rightDeviation;
        } jaws[2] = {{"Maxilla", p.ExpectedMaxillaLength, p.MaxillaLeftMeasured, p.MaxillaLeftDeviation,
                      p.MaxillaRightMeasured, p.MaxillaRightDeviation},
                     {"Mandible", p.ExpectedMandibleLength, p.MandibleLeftMeasured, p.MandibleLeftDeviation,
                      p.MandibleRightMeasured, p.MandibleRightDeviation}};
        for (const auto& jaw : jaws) {
            QDomElement element = Child(document, popovith, QString::fromLatin1(jaw.name));
            element.setAttribute(QStringLiteral("Expected"), Decimal(jaw.expected));
            QDomElement left = Child(document, element, QStringLiteral("LeftSide"));
            left.setAttribute(QStringLiteral("Measured"), Decimal(jaw.leftMeasured));
            left.setAttribute(QStringLiteral("Deviation"), Decimal(jaw.leftDeviation));
            QDomElement right = Child(document, element, QStringLiteral("RightSide"));
            right.setAttribute(QStringLiteral("Measured"), Decimal(jaw.rightMeasured));
            right.setAttribute(QStringLiteral("Deviation"), Decimal(jaw.rightDeviation));
        }
    });
}

// Leaves out the whole Pont element when the model has no such analyse, unlike the sections that
// then write an empty element.
void GeometryJobXmlExport::WritePont(QDomDocument& document, QDomElement& parent) const
{
    if (!HasAnalyse<Measurements::PontAnalyse>(*owner))
        return;
    QDomElement pont = Child(document, parent, QStringLiteral("Pont"));
    ForEachAnalyse<Measurements::PontAnalyse>(*owner, [&](Measurements::PontAnalyse& p) {
        p.Calculate();
        pont.setAttribute(QStringLiteral("UpperIncisorsSum"), Decimal(p.UpperIncisorsSum));
        Child(document, pont, QStringLiteral("AnteriorWidth"))
            .setAttribute(QStringLiteral("Expected"), Decimal(p.ExpectedAnteriorWidth));
        Child(document, pont, QStringLiteral("PosteriorWidth"))
            .setAttribute(QStringLiteral("Expected"), Decimal(p.ExpectedPosteriorWidth));
        // The first subscript is the jaw, upper before lower; the second is anterior, then
        // posterior. The expected widths above are common to both jaws and so stand directly under
        // Pont.
        const float deviations[2][2] = {{p.MaxillaAnteriorDeviation, p.MaxillaPosteriorDeviation},
                                        {p.MandibleAnteriorDeviation, p.MandiblePosteriorDeviation}};
        for (int jaw = 0; jaw < 2; ++jaw) {
            QDomElement element =
                Child(document, pont, jaw == 0 ? QStringLiteral("Maxilla") : QStringLiteral("Mandible"));
            Child(document, element, QStringLiteral("AnteriorWidth"))
                .setAttribute(QStringLiteral("Deviation"), Decimal(deviations[jaw][0]));
            Child(document, element, QStringLiteral("PosteriorWidth"))
                .setAttribute(QStringLiteral("Deviation"), Decimal(deviations[jaw][1]));
        }
    });
}

// The incisor sum is the one measured input and goes on the Korkhaus element; expected value and
// deviation follow per jaw.
void GeometryJobXmlExport::WriteKorkhaus(QDomDocument& document, QDomElement& parent) const
{
    QDomElement korkhaus = Child(document, parent, QStringLiteral("Korkhaus"));
    ForEachAnalyse<Measurements::KorkhausAnalyse>(*owner, [&](Measurements::KorkhausAnalyse& k) {
        k.Calculate();
        korkhaus.setAttribute(QStringLiteral("Measured"), Decimal(k.UpperIncisorsSum));
        const float values[2][2] = {{k.MaxillaExpected, k.MaxillaDeviation}, {k.MandibleExpected, k.MandibleDeviation}};
        for (int jaw = 0; jaw < 2; ++jaw) {
            QDomElement element =
                Child(document, korkhaus, jaw == 0 ? QStringLiteral("Maxilla") : QStringLiteral("Mandible"));
            element.setAttribute(QStringLiteral("Expected"), Decimal(values[jaw][0]));
            element.setAttribute(QStringLiteral("Deviation"), Decimal(values[jaw][1]));
        }
    });
}

// Writes the eleven scores of the first PAR analyse and their sum. Without such an analyse the
// element stays empty and has no Sum attribute.
void GeometryJobXmlExport::WritePARIndex(QDomDocument& document, QDomElement& parent) const
{
    QDomElement par = Child(document, parent, QStringLiteral("PARIndex"));
    bool first = true;
    ForEachAnalyse<Measurements::PARIndexAnalyse>(*owner, [&](Measurements::PARIndexAnalyse& p) {
        if (!first)
            return;
        first = false;
        p.Calculate();
        // The position in this table decides the element name, Item1 to Item11. Moving or
        // inserting a row therefore renames the elements for whoever reads the file.
        const struct
        {
            const char* name;
            int32_t score;
        } items[11] = {{"Upper right segment", p.UpperRightSum},
                       {"Upper anterior segment", p.UpperAnteriorSum},
                       {"Upper left segment", p.UpperLeftSum},
                       {"Lower right segment", p.LowerRightSum},
                       {"Lower anterior segment", p.LowerAnteriorSum},
                       {"Lower left segment", p.LowerLeftSum},
                       {"Right buccal occlusion", p.RightBuccalOcclusion},
                       {"Overjet", p.Overjet},
                       {"Overbite", p.Overbite},
                       {"Centerline", p.Centerline},
                       {"Left buccal occlusion", p.LeftBuccalOcclusion}};
        int32_t sum = 0;
        for (int i = 0; i < 11; ++i) {
            QDomElement item = Child(document, par, QStringLiteral("Item%1").arg(i + 1));
            item.setAttribute(QStringLiteral("Name"), QString::fromLatin1(items[i].name));
            item.setAttribute(QStringLiteral("Value"), Integer(items[i].score));
            // A negative score is written as it is but counts as zero in the sum: scores of 2, -1
            // and 3 add up to 5.
            sum += items[i].score > 0 ? items[i].score : 0;
        }
        par.setAttribute(QStringLiteral("Sum"), Integer(sum));
    });
}

// Lists the measurements held directly by the model, in their stored order. The list element is
// written even when there are none.
void GeometryJobXmlExport::WriteFreeMeasurements(QDomDocument& document, QDomElement& parent) const
{
    QDomElement list = Child(document, parent, QStringLiteral("FreeMeasurements"));
    for (const Measurements::Measurement* measurement : owner->measurements) {
        if (measurement == nullptr)
            continue;
        QDomElement element = Child(document, list, QStringLiteral("Measurement"));
        element.setAttribute(QStringLiteral("Unit"), QString::fromStdWString(measurement->GetUnit()));
        element.setAttribute(QStringLiteral("Value"), Decimal(measurement->GetValue()));
        element.setAttribute(QStringLiteral("Name"), QString::fromStdWString(measurement->GetName()));
    }
}

// Each program becomes an element directly under the parent, without an enclosing list. A program
// whose items have no measurement still appears, with its name and no entries.
void GeometryJobXmlExport::WriteMeasurementsPrograms(QDomDocument& document, QDomElement& parent) const
{
    if (owner->macroPrograms == nullptr)
        return;
    for (const auto& program : owner->macroPrograms->programs) {
        if (program == nullptr)
            continue;
        QDomElement element = Child(document, parent, QStringLiteral("MeasurementsProgram"));
        element.setAttribute(QStringLiteral("Name"), QString::fromStdWString(program->name));
        for (const auto& item : program->items) {
            // Covers an empty item slot and an item without a measurement in one test, so the
            // check below handles both.
            const Measurements::Measurement* measurement = item != nullptr ? item->GetMeasurement() : nullptr;
            if (measurement == nullptr)
                continue;
            QDomElement entry = Child(document, element, QStringLiteral("Measurement"));
            entry.setAttribute(QStringLiteral("Unit"), QString::fromStdWString(measurement->GetUnit()));
            entry.setAttribute(QStringLiteral("Value"), Decimal(measurement->GetValue()));
            entry.setAttribute(QStringLiteral("Name"), QString::fromStdWString(measurement->GetName()));
        }
    }
}

// Relies on DoThreadJob having calculated the contacts beforehand, since this method just reads
// the statistics of each object.
void GeometryJobXmlExport::WriteOcclusion(QDomDocument& document, QDomElement& parent) const
{
    QDomElement occlusion = Child(document, parent, QStringLiteral("Occlusion"));
    for (const GeometryObject* object : owner->objects) {
        if (object == nullptr)
            continue;
        // Zeroed for each object, so no figures carry over from the one before.
        int counts[9] = {};
        float areas[9] = {};
        object->GetContactStats(counts, areas);
        long total = 0;
        for (const int count : counts)
            total += count;
        // An object without any contact is left out. Once it has one, all nine bands are written,
        // including those with a count of zero.
        if (total < 1)
            continue;
        QDomElement element = Child(document, occlusion, QStringLiteral("Object"));
        element.setAttribute(QStringLiteral("Name"), QString::fromStdWString(object->GetName()));
        for (int band = 0; band < 9; ++band) {
            QDomElement values = Child(document, element, QStringLiteral("Values"));
            // The bands are 0.2 wide and open at both ends of the scale. Band 0 has just To 0.00,
            // band 3 runs from 0.40 to 0.60, and band 8 has just From 1.40.
            if (band > 0)
                values.setAttribute(QStringLiteral("From"), Decimal(0.2f * float(band - 1)));
            if (band < 8)
                values.setAttribute(QStringLiteral("To"), Decimal(0.2f * float(band)));
            values.setAttribute(QStringLiteral("Count"), QString::number(counts[band]));
            values.setAttribute(QStringLiteral("Area"), Decimal(areas[band]));
            // The area unit is given once per object, on the first band, and holds for the other
            // eight as well.
            if (band == 0)
                values.setAttribute(QStringLiteral("AreaUnits"), QStringLiteral("mm*mm"));
        }
    }
}

// Writes one Bracket element for each of the 32 tooth indexes. A tooth without a usable bracket
// gets just its Tooth number, so the number of elements stays fixed.
void GeometryJobXmlExport::WriteBrackets(QDomDocument& document, QDomElement& parent) const
{
    QDomElement brackets = Child(document, parent, QStringLiteral("Brackets"));
    for (int32_t index = 0; index < 32; ++index) {
        QDomElement element = Child(document, brackets, QStringLiteral("Bracket"));
        Child(document, element, QStringLiteral("Tooth")).setAttribute(QStringLiteral("ID"), ToothName(index));
        const Brackets::Bracket* bracket = owner->GetBracketOfTooth(index);
        // The null test must stay first. A bracket also needs a chosen library, a bracket number
        // and all its reference points before its catalogue data and placement are written.
        if (bracket != nullptr && bracket->GetLibraryId() >= 0 && bracket->GetBracketNr() != -1 &&
            bracket->HasAllReferencePoints()) {
            // Placed again on a copy: the export leaves the model's bracket as it is.
            Brackets::Bracket placed(*bracket);
            // Placing comes before the angulation and the distance to the edge are read. With no
            // tooth object the copy keeps the placement it was copied with and is written all the
            // same.
            if (GeometryObject* tooth = owner->GetGeometryObjectOfTooth(index))
                placed.Place(tooth);
            const int32_t library = placed.GetLibraryId();
            // Both name lookups may yield null; the element is then still written, with an empty
            // Name.
            const char* libraryName = GetLibraryName(library);
            const char* torkName = GetNameOfTork(library, placed.GetBracketNr(), placed.GetTorkIndex());
            Child(document, element, QStringLiteral("CatalogNumber"))
                .setAttribute(QStringLiteral("NR"), QString::fromStdString(placed.GetCatalogNr()));
            Child(document, element, QStringLiteral("AdditionalInfo"))
                .setAttribute(QStringLiteral("Text"), QString::fromStdString(placed.GetCatalogNrAdditonalInfo()));
            Child(document, element, QStringLiteral("LibraryName"))
                .setAttribute(QStringLiteral("Name"), QString::fromUtf8(libraryName != nullptr ? libraryName : ""));
            Child(document, element, QStringLiteral("TorkName"))
                .setAttribute(QStringLiteral("Name"), QString::fromUtf8(torkName != nullptr ? torkName : ""));
            Child(document, element, QStringLiteral("Angulation"))
                .setAttribute(QStringLiteral("Value"), Decimal(placed.settings.GetAngulation()));
            Child(document, element, QStringLiteral("DistanseToEdge"))
                .setAttribute(QStringLiteral("Value"), Decimal(placed.GetDistansToEdge()));
        }
        // Steps for every tooth, with or without a bracket, so the bar moves evenly through the
        // loop.
        if (progress != nullptr)
            progress->Step();
    }
}

// Writes one element per picture that has a cephalometry, with an entry for each of its functions.
void GeometryJobXmlExport::WriteCephalometries(QDomDocument& document, QDomElement& parent) const
{
    QDomElement list = Child(document, parent, QStringLiteral("Cephalometries"));
    const int xRay = owner->GetXRayIndex();
    for (std::size_t p = 0; p < owner->pictures.size(); ++p) {
        const Images::InternalImage* picture = owner->pictures[p];
        if (picture == nullptr || picture->cephalometry == nullptr)
            continue;
        const Cephalometry::Cephalometry& cephalometry = *picture->cephalometry;
        QDomElement element = Child(document, list, QStringLiteral("Cephalometry"));
        Child(document, element, QStringLiteral("Picture"))
            .setAttribute(QStringLiteral("Name"), QString::fromStdWString(picture->GetName()));
        // Compares the position in the picture list with the model's X-ray index. Null pictures
        // keep their place in the count, so p must not be replaced by a counter of written
        // pictures.
        const bool cephalogram = int(p) == xRay;
        // The list has no count here; the first null function ends it.
        for (int32_t i = 0;; ++i) {
            const Cephalometry::CephalometryFunction* function = cephalometry.GetFunction(i);
            if (function == nullptr)
                break;
            QDomElement entry = Child(document, element, QStringLiteral("Function"));
            // Running number from 1. Entries of kind 7 count too, so the number matches the
            // position in the function list.
            Child(document, entry, QStringLiteral("LP")).setAttribute(QStringLiteral("Value"), QString::number(i + 1));
            Child(document, entry, QStringLiteral("Name"))
                .setAttribute(QStringLiteral("Value"), QString::fromStdWString(function->name));
            const int32_t kind = function->task;
            // Such an entry consists of its number and name alone; it has no unit, value or norm.
            if (kind == 7)
                continue;
            Child(document, entry, QStringLiteral("Sign"))
                .setAttribute(QStringLiteral("Value"), QString::fromStdWString(function->sign));
            Child(document, entry, QStringLiteral("Unit")).setAttribute(QStringLiteral("Value"), GetCephalometryUnitText(kind));
            // On the X-ray picture each remaining kind is evaluated. On other pictures just kinds
            // 4 and 5, both in degrees, get a value, and the rest show a dash.
            const bool valued = cephalogram || kind == 4 || kind == 5;
            // The 0.0 is a mere placeholder: without a value, both places that use the result
            // write a dash instead.
            const float result = valued ? cephalometry.GetFunctionValue(kind, function->arg1, function->arg2,
                                                                        function->arg3, function->arg4,
                                                                        function->angle, false)
                                        : 0.0f;
            Child(document, entry, QStringLiteral("Value"))
                .setAttribute(QStringLiteral("Value"), valued ? Decimal(result) : QStringLiteral("-"));
            Child(document, entry, QStringLiteral("Normal"))
                .setAttribute(QStringLiteral("Value"), Decimal(function->expected));
            Child(document, entry, QStringLiteral("Deviation"))
                .setAttribute(QStringLiteral("Value"), Decimal(function->deviation));
            Child(document, entry, QStringLiteral("Difference"))
                .setAttribute(QStringLiteral("Value"),
                              valued ? Stars(result, function->expected, function->deviation) : QStringLiteral("-"));
        }
    }
}

// Runs the whole export. The occlusion has to be calculated before the tree is built, and the file
// is not opened until the tree is complete.
void GeometryJobXmlExport::DoThreadJob()
{
    if (owner == nullptr)
        return;
    // The clock is read once, so time and date belong together even if the export runs across
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString time =
        QString::asprintf("%02d:%02d:%02d", now.time().hour(), now.time().minute(), now.time().second());
    const QString date =
        QString::asprintf("%04d.%02d.%02d", now.date().year(), now.date().month(), now.date().day());
    Utils::ProgressValueGuard guard(progress, 100);
    if (progress != nullptr) {
        progress->Init(0, 100);
        progress->SetValue(0);
    }
    // The contacts of every object, without a progress of their own.
    Utils::Progress* own = owner->GetProgress();
    // The model's own progress is detached during the calculation and put back right after it. A
    // return added between these lines would leave the model without its progress.
    owner->SetProgress(nullptr);
    owner->ThreadCalculateOcclusion();
    owner->SetProgress(own);
    if (progress != nullptr)
        progress->SetValue(25);

    // Just the name without its folder goes into the document, both as the File attribute and,
    // after clean-up, as the document type.
    const QString fileName = QFileInfo(QString::fromStdWString(m_fileName)).fileName();
    QDomDocument document(DocumentTypeName(fileName));
    QDomElement root = document.createElement(QStringLiteral("Measurements"));
    document.appendChild(root);
    root.setAttribute(QStringLiteral("Time"), time);
    root.setAttribute(QStringLiteral("Date"), date);
    root.setAttribute(QStringLiteral("Application"), QStringLiteral("Vreo"));
    QDomElement model = Child(document, root, QStringLiteral("Model"));
    model.setAttribute(QStringLiteral("File"), fileName);
    QDomElement maxilla = Child(document, model, QStringLiteral("Maxilla"));
    // Indexes 0 to 15 are the upper teeth 11 to 28, and the height of a tooth lies 76 places after
    // its value: tooth 21 has index 8 and height index 84.
    for (int32_t i = 0; i < 16; ++i)
        WriteToothEntry(document, maxilla, QStringLiteral("Tooth"), ToothName(i), i, 76 + i);
    for (const ToothEntry& entry : kMaxillaSegments)
        WriteToothEntry(document, maxilla, QString::fromLatin1(entry.element), QString::fromLatin1(entry.name),
                        entry.value, entry.height);
    QDomElement mandible = Child(document, model, QStringLiteral("Mandible"));
    // The same offset of 76 holds for the lower teeth, so tooth 31 with index 16 takes its height
    // from 92 and tooth 48 with index 31 from 107.
    for (int32_t i = 16; i < 32; ++i)
        WriteToothEntry(document, mandible, QStringLiteral("Tooth"), ToothName(i), i, 76 + i);
    for (const ToothEntry& entry : kMandibleSegments)
        WriteToothEntry(document, mandible, QString::fromLatin1(entry.element), QString::fromLatin1(entry.name),
                        entry.value, entry.height);
    if (progress != nullptr)
        progress->SetValue(50);

    QDomElement analysis = Child(document, model, QStringLiteral("Analysis"));
    WriteBolton(document, analysis);
    WriteLundstrom(document, analysis);
    WriteTonn(document, analysis);
    WritePopovith(document, analysis);
    WritePont(document, analysis);
    WriteKorkhaus(document, analysis);
    QDomElement anterio = Child(document, analysis, QStringLiteral("Anterio"));
    // Just the first Anterio analyse counts, as with Bolton; the flag lives outside the lambda so
    // that it lasts across the calls.
    bool firstAnterio = true;
    ForEachAnalyse<Measurements::AnterioAnalyse>(*owner, [&](Measurements::AnterioAnalyse& a) {
        if (!firstAnterio)
            return;
        firstAnterio = false;
        a.Calculate();
        anterio.setAttribute(QStringLiteral("Ratio"), Decimal(a.Ratio));
    });
    WritePARIndex(document, analysis);
    WriteFreeMeasurements(document, model);
    WriteMeasurementsPrograms(document, model);
    WriteOcclusion(document, model);
    if (progress != nullptr)
        progress->SetValue(60);
    WriteBrackets(document, model);
    if (progress != nullptr)
        progress->SetValue(90);
    WriteCephalometries(document, model);
    if (progress != nullptr)
        progress->SetValue(100);

    // QSaveFile writes to a temporary file and replaces the target on commit, so an existing
    // export stays intact if anything fails before that.
    QSaveFile file(QString::fromStdWString(m_fileName));
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QTextStream stream(&file);
        // The codec must be set before the first output and must agree with the encoding named in
        // the declaration below. The declaration is written by hand because the tree holds none.
        stream.setCodec("UTF-8");
        stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        document.save(stream, 1);
        // Pushes the buffered text into the file, so that the status tested next covers all of it
        // and the commit does not miss the end.
        stream.flush();
        // The order matters: after a stream error the commit is skipped, and QSaveFile drops the
        // temporary file when it goes out of scope.
        written = stream.status() == QTextStream::Ok && file.commit();
    }
    // Reached when opening, writing or committing failed. The flag is just cleared here and not
    // set on success, so it must be true before the job starts.
    if (!written) {
        succeeded = false;
        Log("The measurements XML \"%s\" could not be written: %s", file.fileName().toUtf8().constData(),
            file.errorString().toUtf8().constData());
    }
}

} // namespace Geometry
} // namespace Vreo
