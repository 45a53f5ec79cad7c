#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

class Measurement;

// One model analysis of a model document (Bolton, Pont, PAR index, ...). The
// document creates its eleven analyses with itself as owner and deletes them
// with it. An analysis reads the document's tooth measurements by key and
// keeps only the results of its last calculation. Defined with the model
// document (geometry/geometry_measurements_analysebase.cpp,
// geometry/geometry_measurements_analyses.cpp).
class Analyse
{
public:
    // The owner is not owned.
    explicit Analyse(Geometry::Geometry* owner);
    // Virtual: the document deletes its analyses through this base.
    virtual ~Analyse();

    Analyse(const Analyse&) = delete;
    Analyse& operator=(const Analyse&) = delete;

    // The tooth measurement of the key exists (it is made on first request)
    // and is complete.
    virtual bool IsToothMeasured(int32_t key) const;
    // The value of the key's measurement; 0 without one.
    virtual float GetToothWidth(int32_t key) const;
    virtual std::wstring GetName() const = 0;
    // Whether the analysis reads the tooth measurement of the key.
    virtual bool UsesToothMeasurement(int32_t key) const = 0;
    // The tooth-measurement key where picking starts.
    virtual int32_t GetKindConstant() const = 0;

    // Measured and not marked missing (a missing tooth is complete with width 0).
    bool IsToothPresent(int32_t key) const;
    // The distance of the two points of the key's point-to-point measurement
    // in the model's frame with z dropped; 0 for another kind or unset points.
    double GetToothDistance(int32_t key) const;

    Geometry::Geometry* GetOwner() const { return m_owner; }

protected:
    // The key's measurement, made on first request; null without owner.
    Measurement* ToothMeasurement(int32_t key) const;

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Measurements
} // namespace Vreo
