// Value forms of the settings file: parsing, formatting, XML-safe text and passwords.
#include "applicationsettings/settingsvalues.h"

#include "platform/protectedstorage/protectedstorage.h"

#include <cmath>
#include <limits>

namespace Vreo {
namespace ApplicationSettings {
namespace SettingsValues {

bool ReadFlag(const QString& text) { return text == QLatin1String("1"); }

uint32_t ReadUnsigned(const QString& text)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is 10 and "0x10" is malformed and gives 0.
    const uint value = text.toUInt(&ok, 10);
    return ok ? static_cast<uint32_t>(value) : 0u;
}

int32_t ReadSigned(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? static_cast<int32_t>(value) : 0;
}

double ReadReal(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

float ReadFloat(const QString& text)
{
    const double value = ReadReal(text);
    // The range is tested before the cast, since converting a double too large for float is
    // undefined. "1e39" gives 0.
    return std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()) ? static_cast<float>(value)
                                                                                        : 0.0f;
}

int32_t ReadTruncated(const QString& text)
{
    // "-2.7" becomes -2. ReadReal has already turned NaN into 0, so the comparisons below can be
    // relied on.
    const double value = std::trunc(ReadReal(text));
    // Converting a real outside the int range is undefined; such values saturate.
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

// Going through uint32_t makes negatives wrap: "-1" gives 255 and "256" gives 0.
uint8_t ReadLowByte(const QString& text) { return static_cast<uint8_t>(static_cast<uint32_t>(ReadSigned(text)) & 0xffu); }

QString WriteFlag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// 1234567 is written as "1.23457e+06", which ReadReal accepts.
QString WriteReal(double value) { return QString::number(value, 'g', 6); }

QString XmlSafe(const QString& text)
{
    QString result;
    result.reserve(text.size());
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        // A valid pair is copied whole and ++i steps over its second half. This must come before
        // the test below, which rejects each half on its own.
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
            continue;
        }
        // Surrogates 0xD800 to 0xDFFF fall between the two ranges, so an unpaired one is dropped.
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE);
        if (allowed) {
            result.append(c);
        }
    }
    return result;
}

QString ReadPassword(const QString& stored)
{
    // The stored text itself shows which form it is in, so files with clear and protected
    // passwords load the same way.
    if (Platform::ProtectedStorage::IsProtected(stored)) {
        return Platform::ProtectedStorage::Unprotect(stored);
    }
    return stored;
}

QString WritePassword(const QString& clear)
{
    // An empty password stays empty and never reaches Protect.
    if (clear.isEmpty()) {
        return QString();
    }
    // Without a usable key the password is left out rather than written in clear.
    return Platform::ProtectedStorage::Protect(clear);
}

void SetAttribute(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, XmlSafe(value));
}

} // namespace SettingsValues
} // namespace ApplicationSettings
} // namespace Vreo
