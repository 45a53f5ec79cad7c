#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

// One model analysis of a model document (Bolton, Pont, PAR index, ...). The
// document creates its eleven analyses with itself as owner and deletes them
// with it; the computations and the tooth measurements they read come with
// the analyses.
class Analyse
{
public:
    // The owner is not owned.
    explicit Analyse(Geometry::Geometry* owner);
    // Virtual: the document deletes its analyses through this base.
    virtual ~Analyse();

    Analyse(const Analyse&) = delete;
    Analyse& operator=(const Analyse&) = delete;

    // The first tooth-measurement key of the analysis.
    virtual int32_t GetKindConstant() const = 0;
    // Whether the analysis reads the tooth measurement of the key. None
    // until the analyses list their keys.
    virtual bool UsesToothMeasurement(int32_t /*key*/) const { return false; }

    Geometry::Geometry* GetOwner() const { return m_owner; }

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Measurements
} // namespace Vreo
