#pragma once

#include "geometry/implants/implantlayer.h"

#include "math/color.h"

#include <map>
#include <memory>
#include <string>

namespace Vreo {
namespace Implants {

// The layer keys of a definition.
enum ImplantLayerKey {
    LayerImplant = 0,
    LayerAbutment = 1,
    LayerInsert = 2,
    LayerSleeveHolder = 3,
    LayerSleeveBlock = 4,
    LayerSleeveChannel = 5,
    LayerSafetyZone = 6,
    LayerDrillChannel = 7,
    LayerSleeve = 8,
    LayerGuide = 9,
    LayerReserved = 10,
    LayerAttachedMesh = 11,
};

// The shape of an implant model: its catalogue identity and twelve coaxial
// layers under the keys 0..11 (key 9 a guiding layer). Owns the layers; the
// bodies that make layers are in geometry/geometry_implants_definition.cpp.
class ImplantDefinition
{
public:
    ImplantDefinition();
    virtual ~ImplantDefinition();

    ImplantDefinition(const ImplantDefinition&) = delete;
    ImplantDefinition& operator=(const ImplantDefinition&) = delete;

    static constexpr int kAbutmentLayer = LayerAbutment;
    static constexpr int kHoleLayer = LayerDrillChannel;
    static constexpr int kInsertLayer = LayerSleeve;
    static constexpr int kLayerCount = 12;
    static constexpr int kGuidingLayer = LayerGuide;

    // Destroys the layers, then makes the twelve default ones.
    void CreateLayers();
    void DeleteLayers();
    // The layer stored under the key, or null.
    const ImplantLayer* GetLayer(int key) const;
    ImplantLayer* GetLayer(int key);
    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }

    std::wstring name;
    std::wstring producer;
    std::wstring line;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    double boneLevelOffset = 0.0;

private:
    std::map<int, std::unique_ptr<ImplantLayer>> m_layers;
};

} // namespace Implants
} // namespace Vreo
