// Tables of the layouts that need no OpenGL: the picture rows and stripping
// sides of the panel menus, the custom layout's screenshot places, and the
// rows of the choice of two models (each row keeps its model index), and the
// pick dialogs of the panel menu.
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "views/choosemodelforsuperimpositiondialog.h"
#include "views/custompanelrows.h"
#include "views/customviewwidget.h"
#include "components/pictures/picturesitemdelegate.h"
#include "images/externalimagelist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace Vreo;
using namespace Vreo::Components;

TEST(CustomPanelRows, PictureRowTexts)
{
    struct Case
    {
        const wchar_t* name;
        bool cephalogram;
        int row;
        int xRay;
        bool dated;
        const char* expected;
    };
    const Case cases[] = {
        {L"Face", true, 2, 2, true, "Face (CA) (*) [2020-01-31]"},
        {L"Face", false, 1, 2, true, "Face [2020-01-31]"},
        {L"Side", false, 0, 0, false, "Side (*) [no date]"},
        {L"Side", true, 0, -1, false, "Side (CA) [no date]"},
    };
    for (const Case& c : cases) {
        Images::InternalImage picture(7);
        picture.state.name = c.name;
        picture.SetCalibrated(c.cephalogram);
        picture.SetDate(QDate(2020, 1, 31), c.dated);
        EXPECT_EQ(PictureRowText(picture, c.row, c.xRay).toStdString(), c.expected);
    }
}

TEST(CustomPanelRows, StrippingSidesByTooth)
{
    struct Case
    {
        int fdi;
        int mesial;
        int distal;
    };
    // Upper teeth by FDI number, lower teeth 256 + FDI, in bits 8 and up of the code.
    for (const Case& c : {Case{12, 1, 2}, Case{22, 2, 1}, Case{28, 2, 1}, Case{18, 1, 2}, Case{256 + 31, 1, 2},
                          Case{256 + 41, 2, 1}, Case{256 + 48, 2, 1}, Case{256 + 38, 1, 2}}) {
        EXPECT_EQ(StrippingSide(c.fdi << 8, false), c.mesial) << c.fdi;
        EXPECT_EQ(StrippingSide(c.fdi << 8, true), c.distal) << c.fdi;
    }
}

TEST(CustomViewLayoutShot, PanelPlacesFollowTheStackSizes)
{
    const int widths[6] = {300, 300, 300, 300, 300, 300};
    const int heights[6] = {200, 200, 200, 200, 200, 200};
    const std::vector<CustomViewWidget::PanelPlace> places = CustomViewWidget::ShotPlaces(widths, heights, 1800, 800);
    const int expected[6][4] = {{0, 0, 600, 400},    {600, 0, 600, 400},   {1200, 0, 600, 400},
                                {1200, 400, 600, 400}, {600, 400, 600, 400}, {0, 400, 600, 400}};
    for (int panel = 0; panel < 6; ++panel) {
        EXPECT_EQ(places[size_t(panel)].x, expected[panel][0]) << panel;
        EXPECT_EQ(places[size_t(panel)].y, expected[panel][1]) << panel;
        EXPECT_EQ(places[size_t(panel)].width, expected[panel][2]) << panel;
        EXPECT_EQ(places[size_t(panel)].height, expected[panel][3]) << panel;
    }
    // Unequal columns and rows: the bottom row starts below its own column's top panel.
    const int w2[6] = {100, 200, 300, 300, 200, 100};
    const int h2[6] = {150, 150, 100, 300, 250, 250};
    const auto uneven = CustomViewWidget::ShotPlaces(w2, h2, 1200, 800);
    EXPECT_EQ(uneven[1].x, 200);
    EXPECT_EQ(uneven[2].x, 600);
    EXPECT_EQ(uneven[3].y, 800 * 100 / 400);
    EXPECT_EQ(uneven[4].y, 800 * 150 / 400);
    EXPECT_EQ(uneven[4].x, 200);
}

namespace {

std::unique_ptr<Studies::Study> StudyWithModels(const std::vector<const wchar_t*>& names)
{
    auto study = std::make_unique<Studies::Study>(false);
    for (const wchar_t* name : names) {
        if (name == nullptr) {
            study->AddGeometry(nullptr);
            continue;
        }
        auto model = std::make_shared<Geometry::Geometry>(study.get());
        model->parameters.modelName = name;
        study->AddGeometry(model);
    }
    return study;
}

QStringList Rows(QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

} // namespace

TEST(ChooseModels, RowsKeepTheirModelIndexes)
{
    auto study = StudyWithModels({L"Start", L"Middle", L"End"});
    ChooseModelForSuperimpositionDialog dialog(study.get());
    const int base = int(study->GetGeometryCount()) - 3; // the study may start with models of its own
    ASSERT_GE(base, 0);
    ASSERT_EQ(dialog.GetFirstList()->count(), base + 3);
    EXPECT_EQ(Rows(dialog.GetFirstList()).last().toStdString(),
              ChooseModelForSuperimpositionDialog::RowText(base + 2, L"End").toStdString());
    EXPECT_EQ(ChooseModelForSuperimpositionDialog::RowText(1, L"X").toStdString(), "Model B - X");
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());

    // First the first of the three, then the second list's first row.
    dialog.GetFirstList()->setCurrentRow(base);
    EXPECT_EQ(dialog.GetFirstModelIndex(), base);
    EXPECT_EQ(dialog.GetSecondList()->count(), base + 2);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    dialog.GetSecondList()->setCurrentRow(base);
    EXPECT_EQ(dialog.GetSecondModelIndex(), base + 1);
    EXPECT_TRUE(dialog.GetCompareButton()->isEnabled());
    // A new first choice clears the second list and disables "Compare".
    dialog.GetFirstList()->setCurrentRow(base + 2);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    dialog.GetSecondList()->setCurrentRow(base + 1);
    EXPECT_EQ(dialog.GetSecondModelIndex(), base + 1);
}

TEST(ChooseModels, EmptyModelEntriesShiftNoChoice)
{
    auto study = StudyWithModels({L"A", nullptr, L"C", L"D"});
    ChooseModelForSuperimpositionDialog dialog(study.get());
    const std::vector<int32_t>& rows = dialog.GetFirstRows();
    ASSERT_FALSE(rows.empty());
    // The last two rows are the models behind the empty entry.
    const int count = int(rows.size());
    const int32_t lastIndex = int32_t(study->GetGeometryCount()) - 1;
    EXPECT_EQ(rows[size_t(count - 1)], lastIndex);
    EXPECT_EQ(rows[size_t(count - 2)], lastIndex - 1);
    dialog.GetFirstList()->setCurrentRow(count - 1);
    EXPECT_EQ(dialog.GetFirstModelIndex(), lastIndex);
    dialog.GetSecondList()->setCurrentRow(dialog.GetSecondList()->count() - 1);
    EXPECT_EQ(dialog.GetSecondModelIndex(), lastIndex - 1);
    EXPECT_EQ(dialog.GetSecondList()->item(dialog.GetSecondList()->count() - 1)->text().toStdString(),
              ChooseModelForSuperimpositionDialog::RowText(lastIndex - 1, L"C").toStdString());

    // A study with one model: the second list stays empty.
    auto single = std::make_unique<Studies::Study>(false);
    dialog.FillLists(single.get());
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    if (dialog.GetFirstList()->count() == 1) {
        dialog.GetFirstList()->setCurrentRow(0);
        EXPECT_EQ(dialog.GetSecondList()->count(), 0);
        EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    }
}

namespace {

// Answers the next modal "Pick ..." dialog: selects the row (none for -1), then Apply.
void AnswerPickDialog(int row)
{
    QTimer::singleShot(0, [row]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            AnswerPickDialog(row);
            return;
        }
        auto* list = modal->findChild<QListView*>(QStringLiteral("PickList"));
        if (list != nullptr && row >= 0)
            list->setCurrentIndex(list->model()->index(row, 0));
        for (auto* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Apply"))
                button->click();
        }
    });
}

} // namespace

TEST(CustomPanelDialogs, PickNoteRecordsOnlyAChoice)
{
    History::HistoryManager::Instance().Clear();
    auto study = StudyWithModels({L"Second"});
    const uint32_t secondIndex = uint32_t(study->GetGeometryCount() - 1);
    Notes::RegionNote note;
    note.text = L"Open bite";
    study->GetGeometry(secondIndex)->regions[7] = note;
    const CustomViewLayout before = study->GetCustomViewLayout();

    AnswerPickDialog(-1);
    PickPanelNote(nullptr, study.get(), 1);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_EQ(study->GetCustomViewLayout().ToPayload(), before.ToPayload());

    AnswerPickDialog(0);
    PickPanelNote(nullptr, study.get(), 1);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_EQ(study->GetCustomViewLayout().GetKind(1), CustomViewLayout::kNotePanel);
    EXPECT_EQ(study->GetCustomViewLayout().GetNote(1), 7);
    EXPECT_EQ(study->GetCustomViewLayout().GetModel(1), int32_t(secondIndex));
    History::HistoryManager::Instance().Undo();
    EXPECT_EQ(study->GetCustomViewLayout().ToPayload(), before.ToPayload());

    // Newest and oldest note: numbers 254 and 255 with model 0, one step each.
    SetPanelNewestOrOldestNote(study.get(), 4, true);
    EXPECT_EQ(study->GetCustomViewLayout().GetNote(4), 254);
    SetPanelNewestOrOldestNote(study.get(), 4, false);
    EXPECT_EQ(study->GetCustomViewLayout().GetNote(4), 255);
    EXPECT_EQ(study->GetCustomViewLayout().GetModel(4), 0);
    History::HistoryManager::Instance().Clear();
}

namespace {

Images::InternalImage* AddPicture(Geometry::Geometry& model, int32_t number, Qt::GlobalColor colour,
                                  const wchar_t* name)
{
    auto* picture = new Images::InternalImage(number);
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), name, L"", false, false));
    picture->SetNumber(number);
    model.pictures.push_back(picture);
    return picture;
}

// Pixels near the colour in the rectangle of the list image.
int CountNear(const QImage& image, const QRect& rect, QRgb colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40 &&
                std::abs(qBlue(p) - qBlue(colour)) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

TEST(CustomPanelDialogs, PickPicturePaintsThumbnailsAndMarksTheXRayRow)
{
    History::HistoryManager::Instance().Clear();
    auto study = StudyWithModels({L"Second"});
    study->SelectGeometry(uint32_t(study->GetGeometryCount() - 1));
    Geometry::Geometry* model = study->GetCurrentGeometry();
    AddPicture(*model, 5, Qt::green, L"Smile")->SetDate(QDate(2019, 3, 21), true);
    AddPicture(*model, 9, Qt::red, L"Ceph")->SetCalibrated(true);
    model->parameters.sideXRayIndex = 1;

    bool seen = false;
    QTimer::singleShot(0, [&seen, model]() {
        std::function<void()> answer;
        answer = [&seen, &answer, model]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                QTimer::singleShot(0, answer);
                return;
            }
            auto* list = modal->findChild<QListView*>(QStringLiteral("PickList"));
            ASSERT_NE(list, nullptr);
            auto* delegate = qobject_cast<PicturesItemDelegate*>(list->itemDelegate());
            ASSERT_NE(delegate, nullptr);
            EXPECT_EQ(model, delegate->GetGeometry());
            EXPECT_TRUE(delegate->NameLine(0).isEmpty()) << "no name line without an external list";
            const QRect first = list->visualRect(list->model()->index(0, 0));
            const QRect second = list->visualRect(list->model()->index(1, 0));
            const int h = QFontMetrics(list->font()).height();
            EXPECT_EQ(h / 2 + h + 150, first.height());
            // Each row shows its own picture.
            const QImage shot = list->viewport()->grab().toImage();
            EXPECT_GT(CountNear(shot, first, qRgb(0, 255, 0)), 200);
            EXPECT_EQ(CountNear(shot, first, qRgb(255, 0, 0)), 0);
            EXPECT_GT(CountNear(shot, second, qRgb(255, 0, 0)), 200);
            list->setCurrentIndex(list->model()->index(1, 0));
            seen = true;
            for (auto* button : modal->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Apply"))
                    button->click();
            }
        };
        answer();
    });
    PickPanelPicture(nullptr, study.get(), 2, false);
    EXPECT_TRUE(seen);
    EXPECT_EQ(study->GetCustomViewLayout().GetPicture(2), 9);
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1u);
    History::HistoryManager::Instance().Clear();

    // With an external list the rows get their name lines, the X-ray row marked.
    Images::ExternalImageList external(nullptr);
    PicturesItemDelegate named;
    named.SetGeometry(model);
    named.SetExternalImageList(&external);
    model->pictures[1]->SetDate(QDate(), false);
    EXPECT_EQ(QStringLiteral("Smile [2019-03-21]"), named.NameLine(0));
    EXPECT_EQ(QStringLiteral("Ceph (CA) (*) [no date]"), named.NameLine(1));
    EXPECT_TRUE(named.NameLine(2).isEmpty()) << "beyond the pictures";
    EXPECT_EQ(nullptr, named.createEditor(nullptr, QStyleOptionViewItem(), QModelIndex()));
}
