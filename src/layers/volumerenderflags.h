#pragma once

namespace Vreo {
namespace Layers {

// The volume renderer's process-wide switches: good quality and maximum
// intensity projection. The main window's volume-quality toggles write them.
struct VolumeRenderFlags
{
    static inline bool goodQuality = false;
    static inline bool mip = false;
};

} // namespace Layers
} // namespace Vreo
