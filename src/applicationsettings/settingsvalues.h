#pragma once

// Value forms of the settings file, shared by the readers and writers of its sections.

#include <QDomElement>
#include <QString>

#include <cstdint>

namespace Vreo {
namespace ApplicationSettings {
namespace SettingsValues {

// Exactly "1" is on; any other text (also "true") is off.
bool ReadFlag(const QString& text);
// Decimal; a signed, malformed or too large text gives 0.
uint32_t ReadUnsigned(const QString& text);
// Decimal; a malformed or out-of-range text gives 0.
int32_t ReadSigned(const QString& text);
// Decimal real with "."; malformed, infinite and NaN texts give 0.
double ReadReal(const QString& text);
// As ReadReal; a value beyond the range of float also gives 0.
float ReadFloat(const QString& text);
// A real truncated toward zero, clamped to the signed 32-bit range.
int32_t ReadTruncated(const QString& text);
// A signed decimal of which only the low 8 bits are kept.
uint8_t ReadLowByte(const QString& text);

QString WriteFlag(bool value);
// Shorter of plain and exponent notation, 6 significant digits, "." as decimal point.
QString WriteReal(double value);

// The text without the characters that XML 1.0 cannot carry (most control characters,
// unpaired surrogates, U+FFFE and U+FFFF), which would make the whole file unreadable.
QString XmlSafe(const QString& text);

// Passwords: the writer stores a non-empty password protected; the reader takes a
// protected value back (empty when it cannot be unprotected) and any other text as a
// password in clear from an older file.
QString ReadPassword(const QString& stored);
QString WritePassword(const QString& clear);

// Sets an attribute through XmlSafe.
void SetAttribute(QDomElement& element, const QString& name, const QString& value);

} // namespace SettingsValues
} // namespace ApplicationSettings
} // namespace Vreo
