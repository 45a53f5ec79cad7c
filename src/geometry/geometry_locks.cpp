// Geometry: the implants, movement and grouping locks. Passwords are turned
// into digests at once; only digests are kept and compared, nothing is logged.
#include "geometry/geometry.h"

#include "math/md5.h"

namespace Vreo {
namespace Geometry {

void StudyLock::Set(const std::string& password, const std::string& context)
{
    lockDigest = Math::MD5::GetHexDigest(password);
    enteredDigest = lockDigest;
    contextDigest = Math::MD5::GetHexDigest(context);
}

void StudyLock::Unlock(const std::string& password)
{
    enteredDigest = Math::MD5::GetHexDigest(password);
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
