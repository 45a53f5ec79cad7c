#pragma once

#include "platform/qtftp/qurlinfo.h"

#include <QByteArray>
#include <QDateTime>

namespace Vreo {
namespace Platform {

// Readers of the lines of FTP folder listings. An entry that is not understood, a
// "total" line, "." and ".." give an invalid QUrlInfo.
class FtpListing
{
public:
    // An MLSD line: "fact=value;...; name" (times in UTC).
    static QUrlInfo ParseMlsdLine(const QByteArray& line);
    // A LIST line in the Unix form (symbolic links lose their " -> target", names may
    // hold blanks) or the DOS form. A Unix time without a year is of the last twelve
    // months before now; times are taken as UTC.
    static QUrlInfo ParseListLine(const QByteArray& line, const QDateTime& now);
};

} // namespace Platform
} // namespace Vreo
