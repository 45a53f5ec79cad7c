/*
 * Stacks one SinglePictureDelegate per picture in a scroll area and tracks which position is
 * current. A refill runs as Clear, then AppendPicture for the pictures in order, then
 * UpdateLayout, which gives the inner widget its height. The entries vector, the layout order and
 * the positions stored in the entries must agree, because SelectEntry finds an entry by its
 * position. Previews can be decoded in parallel ahead of painting, and selection changes leave
 * through signals.
 */
#include "components/pictures/picturelistview.h"

#include "components/pictures/singlepicturedelegate.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace Vreo {
namespace Components {

PictureListView::PictureListView(QWidget* parent) : QWidget(parent)
{
    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->grabGesture(Qt::CustomGesture);
    scrollArea->grabGesture(Qt::PanGesture);
    scrollArea->grabGesture(Qt::PinchGesture);
    scrollArea->grabGesture(Qt::SwipeGesture);
    // No tap-and-hold: its recogniser also reads the mouse, and a right
    // button held while the entry's menu and its dialog run would finish a
    // gesture that nothing takes.
    scrollArea->grabGesture(Qt::TapGesture);
    inner = new QWidget(scrollArea);
    innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    scrollArea->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrollArea);
    // An empty list has no height; UpdateLayout opens it once entries exist.
    inner->setMinimumHeight(0);
    inner->setMaximumHeight(0);
}

PictureListView::~PictureListView() = default;

// The entry's position is the vector's size before the push, so it equals its index in entries.
// The height isn't touched here, so UpdateLayout has to follow the last append.
void PictureListView::AppendPicture(int32_t pictureIndex)
{
    auto* entry = new SinglePictureDelegate(pictureIndex, this, static_cast<int32_t>(entries.size()));
    entries.push_back(entry);
    innerLayout->addWidget(entry);
}

void PictureListView::UpdateLayout()
{
    inner->unsetLayoutDirection();
    // Three entries give 3 * 200 = 600 pixels. Minimum and maximum are set alike so the resizable
    // scroll area can't stretch or squeeze the rows.
    const int height = kEntryHeight * static_cast<int>(entries.size());
    inner->setMinimumHeight(height);
    inner->setMaximumHeight(height);
    RepaintEntries();
}

// The current position is kept, so it counts again once a refill has enough entries;
// HasCurrentPicture rechecks it against the new size.
void PictureListView::Clear()
{
    for (SinglePictureDelegate* entry : entries) {
        innerLayout->removeWidget(entry);
        delete entry;
    }
    entries.clear();
}

void PictureListView::PreparePreviews(int32_t from)
{
    std::vector<SinglePictureDelegate::PreviewJob> jobs;
    // A negative start counts as 0. Entries that need no preview don't use up a place in the
    // batch.
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < entries.size() && jobs.size() < kPreviewBatch; ++i) {
        SinglePictureDelegate::PreviewJob job;
        if (entries[i]->NeedsPreview(job))
            jobs.push_back(job);
    }
    // A single decode gains nothing from running in parallel, so it is left for the entry's own
    // paint.
    if (jobs.size() < 2)
        return;
    // The call blocks until the workers have finished. They write just their own job's result, and
    // the entries take the images afterwards on the calling thread.
    QtConcurrent::blockingMap(jobs, [](SinglePictureDelegate::PreviewJob& job) {
        job.result = SinglePictureDelegate::DecodePreview(job.bytes, job.length, job.size);
    });
    for (SinglePictureDelegate::PreviewJob& job : jobs)
        job.entry->TakePreview(job);
}

void PictureListView::RepaintEntries()
{
    for (SinglePictureDelegate* entry : entries)
        entry->update();
}

// A position out of range leaves the selection alone, but a double click is still announced.
void PictureListView::SelectEntry(int32_t position, bool doubleClick)
{
    if (position >= 0 && static_cast<size_t>(position) < entries.size()) {
        for (SinglePictureDelegate* entry : entries)
            if (entry->IsSelected()) {
                entry->SetSelected(false);
                entry->update();
            }
        entries[static_cast<size_t>(position)]->SetSelected(true);
        entries[static_cast<size_t>(position)]->update();
        currentPosition = position;
        emit currentChanged(position);
    }
    if (doubleClick)
        emit mouseDoubleClicked();
}

bool PictureListView::HasCurrentPicture() const
{
    return currentPosition >= 0 && static_cast<size_t>(currentPosition) < entries.size();
}

// The 0 returned without a current entry is also a real picture index, so HasCurrentPicture has to
// be asked to tell them apart.
int32_t PictureListView::GetCurrentPicture() const
{
    if (!HasCurrentPicture())
        return 0;
    return entries[static_cast<size_t>(currentPosition)]->GetPictureIndex();
}

void PictureListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit mouseDoubleClicked();
    event->accept();
}

} // namespace Components
} // namespace Vreo
