// The implants, movement and grouping locks of a model document: set, wrong
// and right password, the digests kept, the notifications, independence.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "math/md5.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace DocumentTest;
using Vreo::Geometry::StudyLock;
using Vreo::Math::MD5;
using Document = Vreo::Geometry::Geometry;

namespace {

struct LockOperations
{
    const char* name;
    void (Document::*set)(const std::string&, const std::string&);
    void (Document::*unlock)(const std::string&);
    bool (Document::*isSet)() const;
    bool (Document::*isLocked)() const;
    StudyLock Vreo::Geometry::GeometryLockState::*state;
};

const LockOperations kLocks[] = {
    {"implants", &Document::SetImplantsLock, &Document::UnlockImplants, &Document::IsImplantsLockSet,
     &Document::IsImplantsLocked, &Vreo::Geometry::GeometryLockState::implants},
    {"movement", &Document::SetObjectMovementLock, &Document::UnlockMovement, &Document::IsMovementLockSet,
     &Document::IsMovementLocked, &Vreo::Geometry::GeometryLockState::movement},
    {"grouping", &Document::SetObjectGroupingLock, &Document::UnlockGrouping, &Document::IsGroupingLockSet,
     &Document::IsGroupingLocked, &Vreo::Geometry::GeometryLockState::grouping},
};

bool IsUpperHexDigest(const std::string& text)
{
    if (text.size() != 32)
        return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F'))
            return false;
    }
    return true;
}

} // namespace

TEST(GeometryLocks, FreshDocumentHasNoLock)
{
    Document document(nullptr);
    for (const LockOperations& lock : kLocks) {
        SCOPED_TRACE(lock.name);
        EXPECT_FALSE((document.*lock.isSet)());
        EXPECT_FALSE((document.*lock.isLocked)());
    }
}

TEST(GeometryLocks, SetWrongAndRightPassword)
{
    const std::string password = "s3cret pass";
    const std::string context = "Study of J. Doe";
    for (const LockOperations& lock : kLocks) {
        SCOPED_TRACE(lock.name);
        Document document(nullptr);
        RecordingGeometryObserver observer;
        document.AddObserver(&observer);
        const StudyLock& state = document.locks.*lock.state;

        // Set: set but not in force for whoever set it; only modified is sent.
        (document.*lock.set)(password, context);
        EXPECT_TRUE((document.*lock.isSet)());
        EXPECT_FALSE((document.*lock.isLocked)());
        EXPECT_EQ(observer.calls, Calls{"GeometryModified"});
        EXPECT_EQ(state.lockDigest, MD5::GetHexDigest(password));
        EXPECT_EQ(state.enteredDigest, state.lockDigest);
        EXPECT_EQ(state.contextDigest, MD5::GetHexDigest(context));
        EXPECT_TRUE(IsUpperHexDigest(state.lockDigest));
        // The password itself is kept nowhere.
        for (const std::string* kept : {&state.lockDigest, &state.enteredDigest, &state.contextDigest})
            EXPECT_EQ(kept->find(password), std::string::npos);
        observer.calls.clear();

        // A wrong password puts the lock in force; unlocking tells components and objects.
        (document.*lock.unlock)("wrong");
        EXPECT_TRUE((document.*lock.isSet)());
        EXPECT_TRUE((document.*lock.isLocked)());
        EXPECT_EQ(state.enteredDigest, MD5::GetHexDigest("wrong"));
        EXPECT_EQ(observer.calls, (Calls{"UpdateComponents", "GeometryObjectsRepaint"}));
        observer.calls.clear();

        // The right one lifts it; any other puts it back.
        (document.*lock.unlock)(password);
        EXPECT_FALSE((document.*lock.isLocked)());
        (document.*lock.unlock)(password + " ");
        EXPECT_TRUE((document.*lock.isLocked)());
        (document.*lock.unlock)("");
        EXPECT_TRUE((document.*lock.isLocked)());
        (document.*lock.unlock)(password);
        EXPECT_FALSE((document.*lock.isLocked)());
        // Nothing clears the lock digest.
        EXPECT_TRUE((document.*lock.isSet)());
    }
}

TEST(GeometryLocks, LocksAreIndependent)
{
    for (const LockOperations& lock : kLocks) {
        SCOPED_TRACE(lock.name);
        Document document(nullptr);
        (document.*lock.set)("one", "ctx");
        (document.*lock.unlock)("two");
        for (const LockOperations& other : kLocks) {
            if (&other == &lock)
                continue;
            EXPECT_FALSE((document.*other.isSet)()) << other.name;
            EXPECT_FALSE((document.*other.isLocked)()) << other.name;
            // Unlocking another lock leaves this one in force.
            (document.*other.unlock)("one");
        }
        EXPECT_TRUE((document.*lock.isLocked)());
    }
}

TEST(GeometryLocks, EdgeCases)
{
    // An empty password still sets a lock: its digest is that of no data.
    Document document(nullptr);
    document.SetObjectMovementLock("", "");
    EXPECT_TRUE(document.IsMovementLockSet());
    EXPECT_EQ(document.locks.movement.lockDigest, "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_FALSE(document.IsMovementLocked());
    document.UnlockMovement("x");
    EXPECT_TRUE(document.IsMovementLocked());
    document.UnlockMovement("");
    EXPECT_FALSE(document.IsMovementLocked());

    // Setting again with another password replaces the lock and lets its setter in.
    document.UnlockMovement("x");
    document.SetObjectMovementLock("new", "ctx");
    EXPECT_FALSE(document.IsMovementLocked());
    document.UnlockMovement("");
    EXPECT_TRUE(document.IsMovementLocked());
    document.UnlockMovement("new");
    EXPECT_FALSE(document.IsMovementLocked());

    // Unlocking a lock never set records the digest but nothing is in force.
    document.UnlockGrouping("anything");
    EXPECT_FALSE(document.IsGroupingLockSet());
    EXPECT_FALSE(document.IsGroupingLocked());
}

TEST(GeometryLocks, MutedDocumentStillReportsModified)
{
    Document document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    document.Increment();
    document.SetImplantsLock("p", "c");
    document.UnlockImplants("q");
    document.Decrement();
    EXPECT_EQ(observer.calls, Calls{"GeometryModified"});
    EXPECT_TRUE(document.IsImplantsLocked());
}
