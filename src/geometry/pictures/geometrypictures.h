#pragma once

#include <string>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Cephalometry {
class Cephalometry;
}
namespace Images {
class InternalImage;
}
namespace Geometry {

class Geometry;

// The model document's pictures and its X-ray picture's analysis
// (geometry/geometry_xray.cpp).

// The X-ray picture: the X-ray index is a position in the study's list of
// all models' pictures (the document's own list without a study); null
// outside it.
Images::InternalImage* GetXRayPicture(const Geometry& document);
// The same for the front X-ray index.
Images::InternalImage* GetFrontXRayPicture(const Geometry& document);
// Takes a picture into the document's list (null is ignored), recorded into
// the set or as its own undo step; the document becomes its only observer.
// notify: the picture lists are told too.
void AddInternalImage(Geometry& document, Images::InternalImage* picture, History::HistorySet* pSet, bool notify);
// An empty analysis on the X-ray picture when it has none (no undo); then
// one undo step resets its points, shows it and hides both jaws in the six
// views. Nothing without an X-ray picture.
void RestartCephalometry(Geometry& document, const std::wstring& definitionPath);
// The definition file read into the X-ray picture's analysis (a new one
// for a picture without): the analysis shown, both jaws hidden in the six
// views, all recorded into pSet or as one undo step of its own, which gives
// back the analysis as it was, or none. False, with nothing changed or
// recorded, without an X-ray picture or for a file that does not read
// without fault.
bool LoadCephalometryDefinition(Geometry& document, const std::wstring& fileName,
                                History::HistorySet* pSet = nullptr);
// The release of a drag of the X-ray picture's handles: a turn shows no
// angle any more (geometry/geometry_picturehandles.cpp).
void EndPictureDrag(Geometry& document);
// The compared analysis while a picture of the study (of the document
// without a study) still carries it; null once it is gone.
Cephalometry::Cephalometry* GetComparedCephalometry(const Geometry& document);

} // namespace Geometry
} // namespace Vreo
