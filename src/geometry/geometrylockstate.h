#pragma once

#include <string>

namespace Vreo {
namespace Geometry {

// A user lock of a model document. Only digests are kept (the 32 upper-case
// hex digits of MD5::GetHexDigest), never the password itself.
struct StudyLock
{
    // The lock digest becomes the password's digest and the entered digest a
    // copy of it (whoever sets a lock is not locked out by it); the context
    // digest is kept with the lock.
    void Set(const std::string& password, const std::string& context);
    // The entered digest becomes the password's digest, right or wrong.
    void Unlock(const std::string& password);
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
