#pragma once

namespace Vreo {
namespace Images {
class InternalImage;
}
namespace Studies {

class Study;

// The two-page conclusion of the picture's analysis beside the study file,
// opened with the desktop's handler; its values go into the current
// model's card. A definition of fewer than 44 functions, a study without a
// file name or a file that cannot be written: an error message, no file
// opened.
void WriteConclusionPdf(Study& study, Images::InternalImage& picture);

} // namespace Studies
} // namespace Vreo
