#pragma once

#include "implants/implantdefinition.h"
#include "implants/implantparameters.h"
#include "math/matrix.h"
#include "math/point.h"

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
    // Composes the matrix with the implant's transform (no undo).
    void Transform(const Math::Matrix& matrix) { transform.Multiply(matrix); }
    // Makes the layers' meshes from the definition. Building the shapes comes with
    // the implants; until then the layers keep what they hold.
    bool Generate() { return definition != nullptr; }
    virtual bool IsSelected() const { return selected; }

    ImplantParameters parameters;
    std::unique_ptr<ImplantDefinition> definition;
    Math::Matrix transform;
    Math::Point rotationCentre{0.0f, 0.0f, 0.0f};
    bool selected = false;

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Implants
} // namespace Vreo
