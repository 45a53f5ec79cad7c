#pragma once

#include "implants/implantdefinition.h"
#include "implants/implantparameters.h"
#include "math/matrix.h"

#include <memory>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Implants {

// A dental implant of a model document, which owns it. Its placement as a
// movable item, generating and drawing it come with the implants.
class Implant
{
public:
    // The owner is not owned; the implant gets an empty definition.
    explicit Implant(Geometry::Geometry* owner);
    virtual ~Implant();

    Implant(const Implant&) = delete;
    Implant& operator=(const Implant&) = delete;

    Geometry::Geometry* GetOwner() const { return m_owner; }
    bool IsVisible() const { return parameters.visible; }
    // Places the implant's layers in the model.
    const Math::Matrix& GetTransform() const { return transform; }

    ImplantParameters parameters;
    std::unique_ptr<ImplantDefinition> definition;
    Math::Matrix transform;

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Implants
} // namespace Vreo
