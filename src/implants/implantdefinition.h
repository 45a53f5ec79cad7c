#pragma once

#include "implants/implantlayer.h"

#include "math/color.h"

#include <map>
#include <memory>
#include <string>

namespace Vreo {
namespace Implants {

// The shape of an implant as its library defines it: layer meshes by key
// (0..11; 1 abutment, 7 the hole it needs, 8 insert).
class ImplantDefinition
{
public:
    ImplantDefinition() = default;
    virtual ~ImplantDefinition();

    ImplantDefinition(const ImplantDefinition&) = delete;
    ImplantDefinition& operator=(const ImplantDefinition&) = delete;

    static constexpr int kAbutmentLayer = 1;
    static constexpr int kHoleLayer = 7;
    static constexpr int kInsertLayer = 8;
    static constexpr int kLayerCount = 12;
    static constexpr int kGuidingLayer = 9;

    // The layer stored under the key, or null.
    const ImplantLayer* GetLayer(int key) const;
    ImplantLayer* GetLayer(int key);
    // Replaces the layer of a key 0..11 (other keys are ignored).
    void SetLayer(int key, const ImplantLayer& layer);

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
