// The wire library layer: its example library, the wires of each jaw by id,
// their polylines from right to left, and the answers for unknown ones.

#include "platform/tarnis/tarnis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

TEST(TarnisLayer, OneLibraryWithWiresOfBothJaws)
{
    ASSERT_EQ(GetNumberOfWiresLibrary(), 1);
    const int lib = GetTarnisID(0);
    EXPECT_EQ(lib, 1);
    EXPECT_EQ(GetTarnisID(1), -1);
    EXPECT_EQ(GetTarnisID(-1), -1);
    ASSERT_GT(GetMaxillaWiresSize(lib), 0);
    ASSERT_GT(GetMandibleWiresSize(lib), 0);
    EXPECT_EQ(GetMaxillaWiresSize(7), 0);
    EXPECT_EQ(GetMaxillaWireID(lib, GetMaxillaWiresSize(lib)), -1);
    std::set<int> ids;
    int accepted = 0;
    for (int upper = 0; upper < 2; ++upper) {
        const int n = upper ? GetMaxillaWiresSize(lib) : GetMandibleWiresSize(lib);
        for (int i = 0; i < n; ++i) {
            const int id = upper ? GetMaxillaWireID(lib, i) : GetMandibleWireID(lib, i);
            SCOPED_TRACE(id);
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 66);
            EXPECT_TRUE(ids.insert(id).second) << "ids are unique";
            EXPECT_GT(std::strlen(upper ? GetMaxillaWireName(lib, id) : GetMandibleWireName(lib, id)), 0u);
            // The other jaw does not know the wire.
            EXPECT_STREQ(upper ? GetMandibleWireName(lib, id) : GetMaxillaWireName(lib, id), "");
            accepted += GetAcceptWireByTarnis(id) ? 1 : 0;
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, static_cast<int>(ids.size()));
}

TEST(TarnisLayer, WiresRunFromRightToLeft)
{
    for (int upper = 0; upper < 2; ++upper) {
        const int id = upper ? GetMaxillaWireID(1, 0) : GetMandibleWireID(1, 0);
        const int n = upper ? GetMaxillaWirePointsSize(1, id) : GetMandibleWirePointsSize(1, id);
        ASSERT_GT(n, 2);
        float previous = 1e9f;
        for (int k = 0; k < n; ++k) {
            float x = 0, y = 0, z = 0;
            (upper ? GetMaxillaWirePoints : GetMandibleWirePoints)(1, id, k, &x, &y, &z);
            EXPECT_LT(x, previous) << k;
            previous = x;
        }
        // Out-parameters are left alone past the end and for an unknown wire.
        float x = 7, y = 7, z = 7;
        (upper ? GetMaxillaWirePoints : GetMandibleWirePoints)(1, id, n, &x, &y, &z);
        (upper ? GetMaxillaWirePoints : GetMandibleWirePoints)(1, 99, 0, &x, &y, &z);
        EXPECT_EQ(x, 7.0f);
        EXPECT_EQ(upper ? GetMaxillaWirePointsSize(2, id) : GetMandibleWirePointsSize(2, id), 0);
    }
}

} // namespace
