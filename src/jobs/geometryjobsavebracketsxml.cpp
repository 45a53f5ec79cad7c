/*
 * Writes the usable brackets among 32 tooth indices to an XML file. DoThreadJob opens the target,
 * has BuildText make the whole document in memory and saves it as UTF-8, matching the declaration
 * in its first line. Attribute puts every value through Escape. Building the text is not
 * read-only, as it places each written bracket on its tooth again if there is one.
 */
#include "jobs/geometryjobsavebracketsxml.h"

#include "geometry/brackets/bracket.h"
#include "geometry/brackets/toothname.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/log.h"

#include <QLocale>
#include <QSaveFile>

namespace Vreo {
namespace Geometry {

namespace {

QString Attribute(const char* name, const QString& value)
{
    return QStringLiteral(" ") + QLatin1String(name) + QStringLiteral("=\"") +
           GeometryJobSaveBracketsXml::Escape(value) + QStringLiteral("\"");
}

QString Number(float value)
{
    // Uses the default locale, so the decimal sign varies: 12.5 may be written as 12.50 or 12,50.
    return QLocale().toString(static_cast<double>(value), 'f', 2);
}

} // namespace

GeometryJobSaveBracketsXml::GeometryJobSaveBracketsXml(Geometry* jobOwner) : GeometryJob(jobOwner) {}

QString GeometryJobSaveBracketsXml::Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // One pass over single characters, so the ampersand of an entity just added is not escaped
    // again.
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else
            out += c;
    }
    return out;
}

QString GeometryJobSaveBracketsXml::BuildText()
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n");
    // Without a model the loop does not run and the set is written empty.
    for (int index = 0; index < 32 && owner != nullptr; ++index) {
        Brackets::Bracket* bracket = owner->GetBracketOfTooth(index);
        if (bracket == nullptr)
            continue;
        const Brackets::BracketSettings& s = bracket->settings;
        if (s.libraryId < 0 || s.bracketNr == -1 || !bracket->HasAllReferencePoints())
            continue;
        // The distance to the edge is not stored: a study just opened has none yet.
        GeometryObject* tooth = owner->GetGeometryObjectOfTooth(index);
        // Has to run before distanceToEdge is read below; s refers to the live settings, so the
        // values written are those after placing.
        if (tooth != nullptr)
            bracket->Place(tooth, false);
        const int lib = s.libraryId, nr = s.bracketNr, tork = s.torkIndex;
        text += QStringLiteral("\t<Bracket");
        text += Attribute("Tooth", Brackets::GetToothName(index));
        // Catalogue texts are read as Latin-1 but the library and tork names as UTF-8; swapping
        // them would garble letters outside ASCII.
        text += Attribute("CatalogNumber", QString::fromLatin1(::GetCatalogNr(lib, nr, tork)));
        text += Attribute("AdditionalInfo",
                          QString::fromLatin1(::GetCatalogNrAdditonalInfo(lib, nr, tork)));
        text += Attribute("LibraryName", QString::fromUtf8(::GetLibraryName(lib)));
        text += Attribute("TorkName", QString::fromUtf8(::GetNameOfTork(lib, nr, tork)));
        text += Attribute("Angulation", Number(s.GetAngulation()));
        text += Attribute("DistanseToEdge", Number(bracket->distanceToEdge));
        text += QStringLiteral("></Bracket>\n");
    }
    text += QStringLiteral("</BracketSet>\n");
    return text;
}

void GeometryJobSaveBracketsXml::DoThreadJob()
{
    const QString path = QString::fromStdWString(m_fileName);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed save
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Log("GeometryJobSaveBracketsXml: cannot open %s", path.toLocal8Bit().constData());
        succeeded = false;
        return;
    }
    const QByteArray bytes = BuildText().toUtf8();
    // After a short write commit is not tried, and cancelWriting drops what was written.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        Log("GeometryJobSaveBracketsXml: cannot write %s", path.toLocal8Bit().constData());
        file.cancelWriting();
        succeeded = false;
    }
}

} // namespace Geometry
} // namespace Vreo
