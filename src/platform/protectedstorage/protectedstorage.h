#pragma once

#include <QString>

namespace Vreo {
namespace Platform {

// Per-user protection of short secrets (passwords) that are kept in text files.
//
// A protected value is the prefix of Prefix() followed by the base64 of a random
// nonce and the XSalsa20-Poly1305 ciphertext (libsodium secretbox) of the UTF-8 text.
// The 32-byte key is made once per user and kept in the user's configuration folder
// ("<GenericConfigLocation>/Mirova/protectedstorage.key"), a regular file of that
// user with mode 0600. A key file that is a link, belongs to someone else, can be read
// by others or has the wrong size is never used nor replaced: protecting and
// unprotecting then fail. Nothing here writes to a log.
class ProtectedStorage
{
public:
    // The protected form of clear; an empty result with *ok false when no key is usable.
    static QString Protect(const QString& clear, bool* ok = nullptr);
    // The clear text of a protected value; empty with *ok false when the text is not
    // in protected form, is damaged or was protected with another key.
    static QString Unprotect(const QString& stored, bool* ok = nullptr);
    // True when text carries the protected form's prefix (its content is not checked).
    static bool IsProtected(const QString& text);

    static QString Prefix();
    static QString KeyFilePath();
};

} // namespace Platform
} // namespace Vreo
