// The implants, movement and grouping locks of a model document: set, wrong
// and right password, the digests kept, the notifications, independence.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "math/md5.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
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
        // New locks keep a salted Argon2id hash, not the fast digest.
        EXPECT_EQ(state.lockDigest.rfind("$argon2id$", 0), 0u) << state.lockDigest;
        EXPECT_NE(state.lockDigest, MD5::GetHexDigest(password));
        EXPECT_EQ(state.enteredDigest, state.lockDigest);
        EXPECT_EQ(state.contextDigest, MD5::GetHexDigest(context));
        EXPECT_TRUE(IsUpperHexDigest(state.contextDigest));
        // The password itself is kept nowhere.
        for (const std::string* kept : {&state.lockDigest, &state.enteredDigest, &state.contextDigest})
            EXPECT_EQ(kept->find(password), std::string::npos);
        observer.calls.clear();

        // A wrong password puts the lock in force; unlocking tells components and objects.
        (document.*lock.unlock)("wrong");
        EXPECT_TRUE((document.*lock.isSet)());
        EXPECT_TRUE((document.*lock.isLocked)());
        EXPECT_TRUE(state.enteredDigest.empty());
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
    // An empty password still sets a lock.
    Document document(nullptr);
    document.SetObjectMovementLock("", "");
    EXPECT_TRUE(document.IsMovementLockSet());
    EXPECT_EQ(document.locks.movement.contextDigest, "D41D8CD98F00B204E9800998ECF8427E");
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

    // Two locks of the same password differ (salted).
    Document other(nullptr);
    other.SetObjectMovementLock("new", "ctx");
    EXPECT_NE(other.locks.movement.lockDigest, document.locks.movement.lockDigest);

    // Unlocking a lock never set leaves nothing in force.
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

// A lock of an older study: the MD5 of the password repeated once per byte,
// as Python's hashlib makes it. It opens with its password and no other.
TEST(GeometryLocks, OldFormLocksStillOpen)
{
    struct Case
    {
        const char* password;
        const char* digest; // hashlib.md5(password * len(password)).hexdigest().upper()
    };
    const Case cases[] = {
        {"secret", "913588C686DA2B7710B24C2CAB12491C"},
        {"s3cret pass", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        Document document(nullptr);
        document.locks.implants.lockDigest = c.digest != nullptr ? c.digest : MD5::GetHexDigest(c.password);
        document.locks.implants.contextDigest = MD5::GetHexDigest("ctx");
        EXPECT_TRUE(document.IsImplantsLocked());
        document.UnlockImplants(std::string(c.password) + "x");
        EXPECT_TRUE(document.IsImplantsLocked());
        document.UnlockImplants(c.password);
        EXPECT_FALSE(document.IsImplantsLocked());
    }
}

// A hash made by the argon2 tool at the parameters new locks use opens with
// its password only.
TEST(GeometryLocks, Argon2ToolHashesOpen)
{
    std::string hash;
    {
        FILE* tool = popen("printf %s 'tool pass' | argon2 saltsaltsalt -id -t 2 -m 16 -p 1 -e 2>/dev/null", "r");
        ASSERT_NE(nullptr, tool);
        char line[256] = {};
        if (std::fgets(line, sizeof line, tool) != nullptr)
            hash = line;
        pclose(tool);
    }
    while (!hash.empty() && (hash.back() == '\n' || hash.back() == '\r'))
        hash.pop_back();
    ASSERT_EQ(0u, hash.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0)) << "the argon2 tool is missing: " << hash;
    Document document(nullptr);
    document.locks.grouping.lockDigest = hash;
    document.locks.grouping.contextDigest = MD5::GetHexDigest("ctx");
    EXPECT_TRUE(document.IsGroupingLocked());
    document.UnlockGrouping("tool pas");
    EXPECT_TRUE(document.IsGroupingLocked());
    document.UnlockGrouping("tool pass");
    EXPECT_FALSE(document.IsGroupingLocked());
    // A damaged hash opens with nothing.
    document.locks.grouping.lockDigest = hash.substr(0, hash.size() - 4);
    document.UnlockGrouping("tool pass");
    EXPECT_TRUE(document.IsGroupingLocked());
}
