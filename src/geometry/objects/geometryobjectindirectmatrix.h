#pragma once

#include "math/matrix.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

class Geometry;
class GeometryObject;
class Moveable;

// The extra transform put before an item's own placement wherever the program
// needs where an item is shown: the articulator motion of the lower jaw, the
// superimposition of two models and the teeth drawn on the arch wires. A value
// object built on the stack for one document; it keeps copies of the matrices
// taken at construction. Implemented in geometryobjectindirectmatrix.cpp.
class GeometryObjectIndirectMatrix
{
public:
    enum Components : int32_t {
        kArticulator = 1,     // compute the articulator matrix
        kSuperimposition = 2, // take the superimposition matrix while the document's flag is on
        kAll = 0xFF,
    };

    // Both matrices start as the identity; the flags choose what is computed.
    // A null document gives identities throughout.
    GeometryObjectIndirectMatrix(Geometry* model, int32_t flags);

    // The articulator matrix when the item's follows-indirect flag is set, else identity.
    Math::Matrix GetMatrixForItem(const Moveable* item) const;
    // The articulator matrix through the object's outermost group, the
    // superimposition matrix for the objects it applies to, and the tooth's
    // place on the wire while brackets sit on the wires.
    Math::Matrix GetMatrixForObject(const GeometryObject* object) const;
    // The tooth's matrix on its arch wire; identity for a non-tooth or without
    // a used, fitted and placed bracket.
    Math::Matrix GetToothOnWire(const GeometryObject* tooth) const;

    const Math::Matrix& GetIndirectMatrix() const { return m_indirect; }
    const Math::Matrix& GetSuperimpositionMatrix() const { return m_superimposition; }

private:
    // The articulator transform from the condyle values and the current frame
    // of the recorded jaw motion.
    void CalculateArticulatorMatrix();

    Geometry* m_model; // not owned
    Math::Matrix m_indirect;
    Math::Matrix m_superimposition;
};

} // namespace Geometry
} // namespace Vreo
