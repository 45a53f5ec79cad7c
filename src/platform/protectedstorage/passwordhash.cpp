/*
 * Makes and checks stored password texts with libsodium. Verify chooses the check by the stored
 * text's prefix: Argon2id texts go to crypto_pwhash_str_verify, all others are compared with an
 * MD5 hex digest. Both Hash and Verify call sodium_init first, and answer an empty text or false
 * when it fails.
 */
#include "platform/protectedstorage/passwordhash.h"

#include "math/md5.h"

#include <sodium.h>

#include <cstring>

namespace Vreo {
namespace Platform {

namespace {

const char kArgon2idPrefix[] = "$argon2id$";

} // namespace

bool PasswordHash::IsArgon2id(const std::string& stored)
{
    // The - 1 leaves out the literal's closing NUL.
    return stored.compare(0, sizeof(kArgon2idPrefix) - 1, kArgon2idPrefix) == 0;
}

std::string PasswordHash::Hash(const std::string& password)
{
    if (password.size() > kMaxPasswordBytes || sodium_init() < 0)
        return std::string();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::string();
    return std::string(out);
}

bool PasswordHash::Verify(const std::string& stored, const std::string& password)
{
    if (stored.empty() || password.size() > kMaxPasswordBytes || sodium_init() < 0)
        return false;
    if (IsArgon2id(stored)) {
        // A text of this size would leave no room for the closing NUL in the buffer below.
        if (stored.size() >= crypto_pwhash_STRBYTES)
            return false;
        char text[crypto_pwhash_STRBYTES] = {};
        std::memcpy(text, stored.data(), stored.size());
        return crypto_pwhash_str_verify(text, password.data(), password.size()) == 0;
    }
    std::string digest = Math::MD5::GetHexDigest(password);
    // Sizes are compared first because sodium_memcmp reads digest.size() bytes from both sides.
    const bool same = digest.size() == stored.size() && sodium_memcmp(digest.data(), stored.data(), digest.size()) == 0;
    sodium_memzero(&digest[0], digest.size());
    return same;
}

} // namespace Platform
} // namespace Vreo
