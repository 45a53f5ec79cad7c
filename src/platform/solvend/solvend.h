#pragma once

// The program's names for two calls of the bracket library layer Solvend, which
// opens the bracket set libraries of the set library folder once, on its first call
// (GetLibraryID(0) at start-up included), and answers by library id from that table.
// Locked inside the layer: callable from several threads.

#include <QString>

#include <vector>

namespace Vreo {
namespace Platform {
namespace Solvend {

struct BracketSetRecord
{
    int id;       // library id, as stored with every bracket
    QString name; // name of the bracket set library
    bool lingual = false; // the set's brackets sit on the lingual side of the teeth
};

// Declared only: nothing defines or fills it; the layer keeps its own table of the sets.
std::vector<BracketSetRecord>& InstalledBracketSets();

// Library id of the index-th installed bracket set; -1 for an index out of range.
int GetLibraryID(int index);

// Whether the bracket (library id, bracket number, torque index) is lingual, as the
// set library with that id answers (its IsLingual2); false for an unknown id.
bool IsLingual(int library, int number, int torque);

} // namespace Solvend
} // namespace Platform
} // namespace Vreo
