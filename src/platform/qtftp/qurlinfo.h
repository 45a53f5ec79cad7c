/*
 * Carries one listing entry from the parsers to the listInfo signal as a plain value, whose
 * setters store what they are given without checks.
 */
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace Vreo {
namespace Platform {

// One entry of an FTP folder listing.
class QUrlInfo
{
public:
    QString name() const { return entryName; }
    bool isDir() const { return dir; }
    bool isFile() const { return file; }
    bool isSymLink() const { return symLink; }
    qint64 size() const { return entrySize; }
    QDateTime lastModified() const { return modified; }
    // The name alone decides, so a default-built entry is invalid.
    bool isValid() const { return !entryName.isEmpty(); }

    void setName(const QString& value) { entryName = value; }
    void setDir(bool value) { dir = value; }
    void setFile(bool value) { file = value; }
    void setSymLink(bool value) { symLink = value; }
    void setSize(qint64 value) { entrySize = value; }
    void setLastModified(const QDateTime& value) { modified = value; }

private:
    QString entryName;
    bool dir = false;
    bool file = false;
    bool symLink = false;
    // Tells a size that was not set from an empty file's 0.
    qint64 entrySize = -1;
    QDateTime modified;
};

} // namespace Platform
} // namespace Vreo

// Has to stand outside the namespaces.
Q_DECLARE_METATYPE(Vreo::Platform::QUrlInfo)
