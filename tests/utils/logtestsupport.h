#pragma once

// Points the log at a file of the test's own working folder and reads back the
// messages written since.

#include "utils/log.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace LogTest {

class LogCapture
{
public:
    explicit LogCapture(const QString& name = QStringLiteral("capture"))
        : m_prefix(QDir::currentPath() + QLatin1Char('/') + name)
    {
        Vreo::LogFilePrefix = m_prefix.toStdWString();
        QFile::remove(FileName());
    }

    QString FileName() const { return m_prefix + QDate::currentDate().toString("yyyyMMdd") + ".log"; }

    // Message parts (after the stamp and the time) of all lines so far.
    QStringList Messages() const
    {
        QFile file(FileName());
        QStringList messages;
        if (!file.open(QIODevice::ReadOnly)) {
            return messages;
        }
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty()) {
                continue;
            }
            // "<name> version <v> hh:mm:ss <message>"
            const QStringList parts = QString::fromUtf8(line).split(QLatin1Char(' '));
            messages << (parts.size() > 4 ? QStringList(parts.mid(4)).join(QLatin1Char(' ')) : QString::fromUtf8(line));
        }
        return messages;
    }

    QString Last() const
    {
        const QStringList all = Messages();
        return all.isEmpty() ? QString() : all.last();
    }

    void Clear() const { QFile::remove(FileName()); }

private:
    QString m_prefix;
};

} // namespace LogTest
