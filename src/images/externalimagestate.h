#pragma once

#include <string>

namespace Vreo {
namespace Images {

// Carried by the undo command of a picture file beside the study.
struct ExternalImageState
{
    std::wstring first;
    std::wstring second;
};

} // namespace Images
} // namespace Vreo
