// The notes tab's rebuild with 255 notes against filling a bare QListWidget
// with the same icons, labels, check boxes and sorting.

#include "components/notes/notestabwidget.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QPainter>
#include <QPixmap>

#include <memory>

using namespace Vreo;

namespace {

// Times NotesTabWidget::ReadNotes on 255 notes and compares it with filling a plain QListWidget.
// Both benchmarks build their study with this helper, outside the timed loop, and rebuild the full
// list on every pass. Both report the final row count, so a run can be checked for having listed
// the same number of notes.
std::unique_ptr<Studies::Study> StudyWith255Notes()
{
    auto study = std::make_unique<Studies::Study>(true);
    Geometry::Geometry* model = study->GetCurrentGeometry();
    for (int i = 0; i < 255; ++i) {
        const std::wstring text = L"Note " + std::to_wstring(i) + L"\nsecond line of the note\nthird";
        // The remainders vary the arguments without randomness: note 30 gets 2005, 7, 3 and a red
        // of 2/7.
        model->AddRegionNote(text, 2000 + i % 25, 1 + i % 12, 1 + i % 28, true,
                             Math::Color(float(i % 7) / 7.0f, 0.5f, 0.25f, 1.0f));
    }
    History::HistoryManager::Instance().Clear();
    return study;
}

void NotesTab_ReadNotes(benchmark::State& state)
{
    auto study = StudyWith255Notes();
    Components::NotesTabWidget tab(QStringLiteral("Notes"), nullptr);
    // An untimed first fill, so each timed call replaces a list that is already full.
    tab.ReadNotes(study.get());
    for (auto _ : state) {
        tab.ReadNotes(study.get());
        benchmark::DoNotOptimize(tab.GetNotesList()->count());
    }
    state.counters["rows"] = tab.GetNotesList()->count();
}
BENCHMARK(NotesTab_ReadNotes)->Unit(benchmark::kMillisecond);

void NotesTab_BareListFill(benchmark::State& state)
{
    auto study = StudyWith255Notes();
    // The pointers lead to notes of the study, which therefore has to stay alive for the whole
    // benchmark.
    const std::vector<Notes::RegionNote*> notes = Notes::GetRegionNotes(study.get(), false, false);
    QListWidget list;
    for (auto _ : state) {
        list.clear();
        for (size_t p = 0; p < notes.size(); ++p) {
            QPixmap pixmap(64, 64);
            pixmap.fill(Qt::black);
            // The temporary painter ends with this statement, so drawing is finished before the
            // icon takes the pixmap. Filling 62 x 62 from (1, 1) leaves a one-pixel black frame.
            QPainter(&pixmap).fillRect(1, 1, 62, 62, QColor(notes[p]->color.GetRed255() & 255,
                                                            notes[p]->color.GetGreen255() & 255,
                                                            notes[p]->color.GetBlue255() & 255));
            auto* item = new QListWidgetItem(QIcon(pixmap), Components::NotesTabWidget::NoteLabel(*notes[p]));
            // 256 is Qt::UserRole; the stored index still leads to the note after sorting has
            // moved the row.
            item->setData(256, static_cast<int>(p));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            list.addItem(item);
        }
        // Sorted once after all rows are in, not on each insertion.
        list.sortItems(Qt::AscendingOrder);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["rows"] = list.count();
}
BENCHMARK(NotesTab_BareListFill)->Unit(benchmark::kMillisecond);

} // namespace
