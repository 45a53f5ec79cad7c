#pragma once

#include <string>

namespace Vreo {
namespace Geometry {

// A user lock of a model document. Only the stored check of the password is
// kept (a "$argon2id$" hash for new locks, the 32 upper-case hex digits of
// MD5::GetHexDigest in older studies), never the password itself.
struct StudyLock
{
    // The lock digest becomes the password's Argon2id hash and the entered
    // digest a copy of it (whoever sets a lock is not locked out by it); the
    // context digest (MD5) is kept with the lock. Nothing changes when the
    // hash cannot be made.
    void Set(const std::string& password, const std::string& context);
    // The entered digest becomes the lock digest when the password opens the
    // lock, and empty otherwise.
    void Unlock(const std::string& password);
    // The password opens the lock (either stored form).
    bool Opens(const std::string& password) const;
    bool IsSet() const { return !lockDigest.empty(); }
    // Set, and the last entered password was not the lock's.
    bool IsInForce() const { return IsSet() && enteredDigest != lockDigest; }

    std::string lockDigest;
    std::string enteredDigest;
    std::string contextDigest;
};

// The three independent locks of a model document; kept in memory only.
struct GeometryLockState
{
    StudyLock implants;
    StudyLock movement;
    StudyLock grouping;
};

} // namespace Geometry
} // namespace Vreo
