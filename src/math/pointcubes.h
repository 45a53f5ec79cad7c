#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Vreo {
namespace Math {

// Points, by their index, filed by the cubes of a grid of one size: a query
// meets the points of the cube a position lies in and of the 26 round it,
// which hold every point nearer to it than the size.
class PointCubes
{
public:
    explicit PointCubes(double size) : m_size(size) {}

    template <typename P>
    void Add(const P& p, int32_t index)
    {
        m_cubes[CubeOf(p, 0, 0, 0)].push_back(index);
    }

    // Calls visit(index) for the points round p until it returns false.
    template <typename P, typename Visit>
    void VisitNear(const P& p, Visit visit) const
    {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = m_cubes.find(CubeOf(p, dx, dy, dz));
                    if (found == m_cubes.end())
                        continue;
                    for (const int32_t index : found->second) {
                        if (!visit(index))
                            return;
                    }
                }
            }
        }
    }

private:
    struct Cube
    {
        int64_t c[3];
        bool operator==(const Cube& other) const
        {
            return c[0] == other.c[0] && c[1] == other.c[1] && c[2] == other.c[2];
        }
    };
    struct CubeHash
    {
        size_t operator()(const Cube& k) const
        {
            return static_cast<size_t>((static_cast<uint64_t>(k.c[0]) * 73856093u) ^
                                       (static_cast<uint64_t>(k.c[1]) * 19349663u) ^
                                       (static_cast<uint64_t>(k.c[2]) * 83492791u));
        }
    };

    template <typename P>
    Cube CubeOf(const P& p, int dx, int dy, int dz) const
    {
        const auto at = [this](double value, int d) { return static_cast<int64_t>(std::floor(value / m_size)) + d; };
        return Cube{
            {at(static_cast<double>(p.x), dx), at(static_cast<double>(p.y), dy), at(static_cast<double>(p.z), dz)}};
    }

    double m_size;
    std::unordered_map<Cube, std::vector<int32_t>, CubeHash> m_cubes;
};

} // namespace Math
} // namespace Vreo
