#pragma once

#include "jobs/geometryjob.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

class GeometryObject;

// Builds a copy of an object without its small loose parts: faces that share
// a vertex are one part, and parts with fewer faces than the minimum are
// dropped. The copy takes the source's state and ids; with the optimisation
// option it is also optimised. The source is not changed; the launcher takes
// the result (null without a model or a source, or when memory fails).
class GeometryJobRemoveSmallObjects : public GeometryJob
{
public:
    explicit GeometryJobRemoveSmallObjects(Geometry* owner);
    // Deletes a result that nobody took.
    ~GeometryJobRemoveSmallObjects();

    void SetParameters(GeometryObject* source, uint32_t minimumFaceCount);
    // With optimisation: OptimizeTriangles(b, a) runs on the result.
    void SetParameters(GeometryObject* source, uint32_t minimumFaceCount, double a, double b);
    void DoThreadJob() override;

    // Hands the result over to the caller (null when there is none).
    GeometryObject* TakeResult();

private:
    GeometryObject* m_result = nullptr;
    GeometryObject* m_source = nullptr;
    int32_t m_progressValue = 0;
    int32_t m_progressTotal = 1;
    float m_minimumFaceCount = 20000.0f;
    float m_firstOptimisationValue = 0.15f;
    float m_secondOptimisationValue = 7.0f;
    bool m_optimise = false;
};

} // namespace Geometry
} // namespace Vreo
