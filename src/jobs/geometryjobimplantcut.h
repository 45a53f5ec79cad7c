#pragma once

#include "jobs/geometryjob.h"

namespace Vreo {
namespace Geometry {

class GeometryObject;

// What the implant cuts share: a copy of the source changed by one mesh
// boolean per visible implant with one layer of the implant's shape. The
// result takes the source's state and id; the caller takes it over. A boolean
// that fails (an open result of closed operands) is logged and passed over, the
// mesh before it goes on, and the job reports the failure.
class GeometryJobImplantCut : public GeometryJob
{
public:
    // Hands the result over to the caller (null when there is none).
    GeometryObject* TakeResult();
    GeometryObject* GetResult() const { return m_result; }

protected:
    explicit GeometryJobImplantCut(Geometry* owner) : GeometryJob(owner) {}
    // The result belongs to the caller, even when not taken.
    ~GeometryJobImplantCut() = default;

    // Progress range 0..number of visible implants.
    void Cut(int layerKey, int operation, const char* memoryErrorText);

    GeometryObject* m_result = nullptr;
    GeometryObject* m_source = nullptr;
};

// Cuts the holes (layer 7) of all visible implants into the object.
class GeometryJobCutObjectByImplants : public GeometryJobImplantCut
{
public:
    explicit GeometryJobCutObjectByImplants(Geometry* owner) : GeometryJobImplantCut(owner) {}
    void SetSource(GeometryObject* source) { m_source = source; }
    void DoThreadJob() override;
};

// Cuts holes for (cut) or adds (not cut) the inserts (layer 8) or the
// abutments (layer 1) of all visible implants.
class GeometryJobCutObjectByInserts : public GeometryJobImplantCut
{
public:
    explicit GeometryJobCutObjectByInserts(Geometry* owner) : GeometryJobImplantCut(owner) {}
    void SetParameters(GeometryObject* source, bool cut, bool inserts);
    void DoThreadJob() override;

private:
    bool m_cut = true;
    bool m_inserts = true;
};

} // namespace Geometry
} // namespace Vreo
