/*
 * Turns one line of an FTP directory listing into a QUrlInfo. ParseMlsdLine reads the form made of
 * key=value facts, ParseListLine the Unix and DOS styles of plain listings. The two do not call
 * each other and keep nothing between lines except constant patterns. A line that is no usable
 * entry gives a default-constructed QUrlInfo, and times are stored as UTC.
 */
#include "platform/qtftp/ftplisting.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace Vreo {
namespace Platform {

namespace {

bool IsEntryName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

// Gives 1 to 12 in any letter case, so "Mar" is 3. An unknown name gives indexOf's -1 plus 1,
// which is 0 and makes the QDate built from it invalid.
int MonthOf(const QString& name)
{
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    return months.indexOf(name.toLower()) + 1;
}

} // namespace

QUrlInfo FtpListing::ParseMlsdLine(const QByteArray& raw)
{
    QUrlInfo info;
    const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
    // Only the first space separates facts from name, so "type=file;size=12; a b.txt" keeps the
    // name "a b.txt".
    const int space = line.indexOf(QLatin1Char(' '));
    if (space < 0) {
        return info;
    }
    const QString name = line.mid(space + 1);
    bool known = false;
    for (const QString& fact : line.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first equals sign only; the value "OS.unix=slink:/x" keeps its own.
        const int equals = fact.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QString key = fact.left(equals).toLower();
        const QString value = fact.mid(equals + 1);
        if (key == QLatin1String("type")) {
            const QString type = value.toLower();
            // These are the listed folder itself and its parent, dropped whatever name they carry.
            if (type == QLatin1String("cdir") || type == QLatin1String("pdir")) {
                return QUrlInfo();
            }
            if (type == QLatin1String("dir")) {
                info.setDir(true);
                known = true;
            } else if (type == QLatin1String("file")) {
                info.setFile(true);
                known = true;
            } else if (type.startsWith(QLatin1String("os.unix=slink")) || type.startsWith(QLatin1String("os.unix=symlink"))) {
                info.setSymLink(true);
                known = true;
            }
        } else if (key == QLatin1String("size")) {
            bool ok = false;
            const qint64 size = value.toLongLong(&ok);
            if (ok) {
                info.setSize(size);
            }
        } else if (key == QLatin1String("modify")) {
            // The first 14 characters leave out any fraction of a second. setTimeSpec then
            // relabels the same clock time as UTC instead of converting it.
            QDateTime time = QDateTime::fromString(value.left(14), QStringLiteral("yyyyMMddHHmmss"));
            time.setTimeSpec(Qt::UTC);
            info.setLastModified(time);
        }
    }
    // An entry whose type fact is absent or not recognised is dropped, even if its name is good.
    if (!known || !IsEntryName(name)) {
        return QUrlInfo();
    }
    info.setName(name);
    return info;
}

QUrlInfo FtpListing::ParseListLine(const QByteArray& raw, const QDateTime& now)
{
    const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
    // Captures type, size, month, day, year or time, and name. The optional column allows listings
    // without a group, and the single \s before the name keeps a name's leading spaces.
    static const QRegularExpression unixLine(QStringLiteral(
        "^([\\-dlbcps])[\\-rwxsStTl]{9}[+@.]?\\s+\\d+\\s+\\S+\\s+(?:\\S+\\s+)?(\\d+)\\s+([A-Za-z]{3})\\s+(\\d{1,2})\\s+"
        "(\\d{1,2}:\\d{2}|\\d{4})\\s(.*)$"));
    // Captures month, day, year, hour, minute, AM or PM, <DIR> or size, and name.
    static const QRegularExpression dosLine(QStringLiteral(
        "^(\\d{2})-(\\d{2})-(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.*)$"));
    QUrlInfo info;
    QRegularExpressionMatch match = unixLine.match(line);
    if (match.hasMatch()) {
        const QChar type = match.captured(1).at(0);
        QString name = match.captured(6);
        if (type == QLatin1Char('l')) {
            // Cuts off the link target, so "a -> b" is named "a".
            const int arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow >= 0) {
                name = name.left(arrow);
            }
            info.setSymLink(true);
        } else if (type == QLatin1Char('d')) {
            info.setDir(true);
        } else if (type == QLatin1Char('-')) {
            info.setFile(true);
        }
        if (!IsEntryName(name)) {
            return QUrlInfo();
        }
        info.setName(name);
        info.setSize(match.captured(2).toLongLong());
        const int month = MonthOf(match.captured(3));
        const int day = match.captured(4).toInt();
        const QString yearOrTime = match.captured(5);
        QDateTime time;
        if (yearOrTime.contains(QLatin1Char(':'))) {
            // Pads "9:05" to "09:05", since HH needs two digits.
            const QTime clock = QTime::fromString(yearOrTime.rightJustified(5, QLatin1Char('0')), QStringLiteral("HH:mm"));
            const QDateTime utcNow = now.toUTC();
            time = QDateTime(QDate(utcNow.date().year(), month, day), clock, Qt::UTC);
            // A line with a clock time has no year, so the current one is tried first. On 10
            // January 2024, "Dec 28 14:00" would lie months ahead and becomes 2023. The day of
            // slack keeps files from a server clock slightly ahead in this year.
            if (time > utcNow.addDays(1)) {
                time = QDateTime(QDate(utcNow.date().year() - 1, month, day), clock, Qt::UTC);
            }
        } else {
            time = QDateTime(QDate(yearOrTime.toInt(), month, day), QTime(0, 0), Qt::UTC);
        }
        info.setLastModified(time);
        return info;
    }
    match = dosLine.match(line);
    if (match.hasMatch()) {
        const QString name = match.captured(8);
        if (!IsEntryName(name)) {
            return QUrlInfo();
        }
        info.setName(name);
        if (match.captured(7) == QLatin1String("<DIR>")) {
            info.setDir(true);
        } else {
            info.setFile(true);
            info.setSize(match.captured(7).toLongLong());
        }
        int year = match.captured(3).toInt();
        // Two-digit years turn at 70: 69 becomes 2069 and 70 becomes 1970. Four-digit years pass
        // unchanged.
        if (year < 100) {
            year += year < 70 ? 2000 : 1900;
        }
        int hour = match.captured(4).toInt();
        const QString half = match.captured(6).toUpper();
        // 1 PM becomes 13, 12 PM stays 12 and 12 AM becomes 0; without a marker the hour is taken
        // as 24-hour time.
        if (half == QLatin1String("PM") && hour < 12) {
            hour += 12;
        } else if (half == QLatin1String("AM") && hour == 12) {
            hour = 0;
        }
        info.setLastModified(QDateTime(QDate(year, match.captured(1).toInt(), match.captured(2).toInt()),
                                       QTime(hour, match.captured(5).toInt()), Qt::UTC));
        return info;
    }
    // Neither pattern matched, as with a "total 24" line, so info is still empty.
    return info;
}

} // namespace Platform
} // namespace Vreo
