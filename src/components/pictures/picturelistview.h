#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace Vreo {
namespace Images {
class ExternalImageList;
}
namespace Studies {
class Study;
}
namespace Components {

class SinglePictureDelegate;

// A scrolling list of picture entries, 200 pixels high each, addressed by
// picture index: the study's kept pictures (as listed for the flag and the
// filter) followed by the external pictures.
class PictureListView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kEntryHeight = 200;

    explicit PictureListView(QWidget* parent);
    ~PictureListView() override;

    void SetStudy(Studies::Study* newStudy) { study = newStudy; }
    Studies::Study* GetStudy() const { return study; }
    void SetExternalImageList(Images::ExternalImageList* list) { externalImages = list; }
    Images::ExternalImageList* GetExternalImageList() const { return externalImages; }
    void SetActiveModelOnly(bool on) { activeModelOnly = on; }
    bool GetActiveModelOnly() const { return activeModelOnly; }
    void SetNameFilter(const QString& filter) { nameFilter = filter; }
    const QString& GetNameFilter() const { return nameFilter; }

    void AppendPicture(int32_t pictureIndex);
    void UpdateLayout();
    void Clear();
    void RepaintEntries();
    // Decodes, side by side, the previews that the entries from the position
    // on still need at their current sizes (a batch at a time), so that a
    // first paint does not decode them one by one.
    void PreparePreviews(int32_t from);
    static constexpr size_t kPreviewBatch = 16;
    void SelectEntry(int32_t position, bool doubleClick);
    int32_t GetCurrentIndex() const { return currentPosition; }
    bool HasCurrentPicture() const;
    int32_t GetCurrentPicture() const;

    const std::vector<SinglePictureDelegate*>& GetEntries() const { return entries; }
    QWidget* GetInnerWidget() const { return inner; }
    QScrollArea* GetScrollArea() const { return scrollArea; }

signals:
    void mouseDoubleClicked();
    // An entry became the current one (by a click or SelectEntry).
    void currentChanged(int position);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Studies::Study* study = nullptr;                   // not owned
    Images::ExternalImageList* externalImages = nullptr; // not owned
    QScrollArea* scrollArea;
    QWidget* inner;
    QVBoxLayout* innerLayout;
    int32_t currentPosition = -1;
    bool activeModelOnly = false;
    std::vector<SinglePictureDelegate*> entries; // owned through Qt
    QString nameFilter;
};

} // namespace Components
} // namespace Vreo
