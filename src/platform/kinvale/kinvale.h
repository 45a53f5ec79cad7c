#pragma once

// The calls of the outside motion appliance library Kinvale that the program
// uses, answered from a table of installed motion libraries. The table starts
// empty and is filled by the code that installs motion libraries, before any
// appliance asks; after that it is only read (also from worker threads).
// Selectors: library id, length, variant, right side, upper jaw; of the two
// flags only the low byte counts.

#include <string>
#include <vector>

namespace Vreo {
namespace Platform {
namespace Kinvale {

// One appliance of a library: its selectors, texts and geometry in the
// appliance's own coordinates (millimetres).
struct MotionAppliance
{
    int length = 0;
    int type = 0;
    bool right = true;
    bool upper = true;
    std::string catalogNr;
    std::string catalogInfo;
    std::vector<float> headVertices;       // x, y, z per vertex
    std::vector<int> headFaces;            // three vertex indices per face
    std::vector<float> headCriticalPoints; // x, y, z each: where the head rests on the tooth
    std::vector<float> armCriticalPoints;  // x, y, z each, arm coordinates
};

struct MotionLibrary
{
    int id = 0;
    std::vector<MotionAppliance> appliances;
};

std::vector<MotionLibrary>& InstalledMotionLibraries();

// Catalogue texts of an appliance; an empty text (never null) for an unknown one.
const char* GetMotionCatalogNr(int lib, int len, int type, int right, int upper);
const char* GetMotionCatalogNrAdditonalInfo(int lib, int len, int type, int right, int upper);
// Counts and entries; 0 and zeros for an unknown appliance or an index out of range.
int GetNumberOfVerticesForHead(int lib, int len, int type, int right, int upper);
void GetVerticeForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                              float* z);
int GetNumberOfFaceForHead(int lib, int len, int type, int right, int upper);
void GetFaceForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, int* a, int* b, int* c);
int GetNumberOfCriticalPointsForHead(int lib, int len, int type, int right, int upper);
void GetCriticalPointsForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                                     float* z);
int GetNumberOfCriticalPointsForArm(int lib, int len, int type, int right, int upper);
void GetCriticalPointsForArmAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                                    float* z);

} // namespace Kinvale
} // namespace Platform
} // namespace Vreo
