// Geometry: the implants, movement and grouping locks. Passwords are turned
// into Argon2id hashes at once (older studies keep their MD5 digests); only
// those are kept and checked, nothing is logged.
#include "geometry/geometry.h"

#include "math/md5.h"
#include "platform/protectedstorage/passwordhash.h"

namespace Vreo {
namespace Geometry {

// The hash is made before any field is written, so when hashing fails an earlier lock stays
// exactly as it was. The callers below signal Modified in either case.
void StudyLock::Set(const std::string& password, const std::string& context)
{
    const std::string stored = Platform::PasswordHash::Hash(password);
    if (stored.empty())
        return; // no lock that nobody could open
    lockDigest = stored;
    // Copying the digest leaves the lock in the same state as a successful Unlock.
    enteredDigest = lockDigest;
    contextDigest = Math::MD5::GetHexDigest(context);
}

void StudyLock::Unlock(const std::string& password)
{
    // Verify decides, and the stored digest itself is then copied. A fresh salted hash of the same
    // password would differ from it. A wrong password empties the entered digest, which also
    // undoes an earlier successful unlock.
    enteredDigest = Platform::PasswordHash::Verify(lockDigest, password) ? lockDigest : std::string();
}

bool StudyLock::Opens(const std::string& password) const
{
    // Tests a password without touching enteredDigest, unlike Unlock.
    return Platform::PasswordHash::Verify(lockDigest, password);
}

void Geometry::SetImplantsLock(const std::string& password, const std::string& context)
{
    locks.implants.Set(password, context);
    Modified();
}

void Geometry::SetObjectMovementLock(const std::string& password, const std::string& context)
{
    locks.movement.Set(password, context);
    Modified();
}

void Geometry::SetObjectGroupingLock(const std::string& password, const std::string& context)
{
    locks.grouping.Set(password, context);
    Modified();
}

void Geometry::UnlockImplants(const std::string& password)
{
    locks.implants.Unlock(password);
    // Sent for a wrong password too, because Unlock changes the entered digest either way.
    // Modified is not signalled, as the lock digest itself stays the same.
    ComponentsChanged();
    ObjectsRepaint();
}

void Geometry::UnlockMovement(const std::string& password)
{
    locks.movement.Unlock(password);
    ComponentsChanged();
    ObjectsRepaint();
}

void Geometry::UnlockGrouping(const std::string& password)
{
    locks.grouping.Unlock(password);
    ComponentsChanged();
    ObjectsRepaint();
}

bool Geometry::IsImplantsLockSet() const
{
    return locks.implants.IsSet();
}

bool Geometry::IsMovementLockSet() const
{
    return locks.movement.IsSet();
}

bool Geometry::IsGroupingLockSet() const
{
    return locks.grouping.IsSet();
}

bool Geometry::IsImplantsLocked() const
{
    return locks.implants.IsInForce();
}

bool Geometry::IsMovementLocked() const
{
    return locks.movement.IsInForce();
}

bool Geometry::IsGroupingLocked() const
{
    return locks.grouping.IsInForce();
}

} // namespace Geometry
} // namespace Vreo
