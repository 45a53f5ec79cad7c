#pragma once

#include <QString>

namespace Vreo {
namespace Studies {

class Study;

// Date, heading and text of the region note of the key in the model of that
// index only (a note panel shows the note of its model); the earliest (-1)
// and latest (-2) notes, and an index outside the models, as
// Study::GetNoteText. A null string when there is none.
QString NoteTextOfModel(const Study& study, int key, int model);

} // namespace Studies
} // namespace Vreo
