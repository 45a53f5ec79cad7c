#pragma once

#include <string>

namespace Vreo {
namespace Platform {

// Stored password checks of the study locks. New ones are libsodium's
// crypto_pwhash_str (Argon2id, interactive limits), an ASCII text that begins
// "$argon2id$"; any other stored text is the older form: 32 upper-case hex
// digits of the MD5 of the password repeated as many times as it has bytes.
// Nothing here writes to a log; the copies of a password are wiped.
class PasswordHash
{
public:
    // The longest password taken, in bytes (256 characters of UTF-8).
    static constexpr size_t kMaxPasswordBytes = 1024;

    // The stored text of a new lock; empty when libsodium cannot make it.
    static std::string Hash(const std::string& password);
    // True when the password opens the stored text (either form).
    static bool Verify(const std::string& stored, const std::string& password);
    static bool IsArgon2id(const std::string& stored);
};

} // namespace Platform
} // namespace Vreo
