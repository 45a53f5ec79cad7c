#pragma once

// The calls of the outside bracket library Solvend that the program uses, answered
// from a table of the installed bracket sets. The table is filled by the code that
// loads the bracket set libraries; until then it holds the built-in set "Pembra".
// Not locked: the table is filled and read on the main thread.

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

// The installed bracket sets, in the order of their indices.
std::vector<BracketSetRecord>& InstalledBracketSets();

// Library id of the index-th installed bracket set; -1 for an index out of range.
int GetLibraryID(int index);

// Whether the bracket (library id, bracket number, torque index) is lingual:
// the flag of the set with that library id; false for an unknown library.
bool IsLingual(int library, int number, int torque);

} // namespace Solvend
} // namespace Platform
} // namespace Vreo
