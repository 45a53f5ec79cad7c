#pragma once

// Points the program log at a file of a temporary folder for the life of the
// object and reads back what was written since.

#include "utils/log.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace TestSupport {

// Today's log file of the log file prefix.
inline QString LogFileName(const QString& prefix)
{
    return prefix + QDate::currentDate().toString("yyyyMMdd") + ".log";
}

// The non-empty lines of the file; none when it cannot be read.
inline QStringList LogLines(const QString& fileName)
{
    QFile file(fileName);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) {
            lines << QString::fromUtf8(line);
        }
    }
    return lines;
}

// The message of a log line "<name> version <v> hh:mm:ss <message>": all
// after the fourth blank; a line with fewer blanks whole.
inline QString LogMessage(const QString& line)
{
    int at = -1;
    for (int blanks = 0; blanks < 4; ++blanks) {
        at = line.indexOf(QLatin1Char(' '), at + 1);
        if (at < 0) {
            return line;
        }
    }
    return line.mid(at + 1);
}

class LogCapture
{
public:
    // name: the start of the log file's name in the temporary folder.
    explicit LogCapture(const QString& name = QStringLiteral("test"))
        : m_prefix(m_dir.path() + QLatin1Char('/') + name), m_previous(Vreo::LogFilePrefix)
    {
        Vreo::LogFilePrefix = m_prefix.toStdWString();
    }
    ~LogCapture() { Vreo::LogFilePrefix = m_previous; }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QString FileName() const { return LogFileName(m_prefix); }

    // The messages logged so far, without the version and time stamp.
    QStringList Messages() const
    {
        QStringList messages;
        for (const QString& line : LogLines(FileName())) {
            messages << LogMessage(line);
        }
        return messages;
    }

    // The last message; empty when there is none.
    QString Last() const
    {
        const QStringList all = Messages();
        return all.isEmpty() ? QString() : all.last();
    }

    // The lines logged so far (stamp included) that contain the text.
    int Count(const QString& text) const
    {
        int count = 0;
        for (const QString& line : LogLines(FileName())) {
            if (line.contains(text)) {
                ++count;
            }
        }
        return count;
    }

    // Forgets what was logged so far.
    void Clear() const { QFile::remove(FileName()); }

private:
    QTemporaryDir m_dir; // before m_prefix, which is built from it
    QString m_prefix;
    std::wstring m_previous;
};

} // namespace TestSupport
