// The picture tab and its picture list offscreen: entries and their name
// lines, the three menus, filters and check boxes, the operations that must
// act on the chosen picture with two models and a filter, the export rules,
// removal with undo, calibration of an analysed picture and printing.
#include "components/pictures/picturetabwidget.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/pictures/imagecropper.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/takepicturedialog.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/singlepicturedelegate.h"
#include "components/pictures/viewpicturewidget.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "history/historymanager.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "support/waits.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QMenu>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vreo;
using Components::PictureListView;
using Components::PictureTabWidget;
using History::HistoryManager;

namespace {

// Answers every question of the tab.
class Answers : public Components::PictureDialogs
{
public:
    // Construction registers the object as the tab's dialog handler and destruction sets the
    // handler to null. A later instance takes over from an earlier one that is still alive, and
    // its end does not bring the earlier one back.
    Answers() { PictureDialogs::Set(this); }
    ~Answers() override { PictureDialogs::Set(nullptr); }
    // Messages, errors and questions share one list as "title: text", so a test can compare what
    // was said, and in which order, with a single check.
    void Critical(QWidget*, const QString& title, const QString& text) override { said << title + ": " + text; }
    void Information(QWidget*, const QString& title, const QString& text) override { said << title + ": " + text; }
    // The answer is no until a test sets yes, so a confirmed action has to be asked for
    // explicitly.
    bool Question(QWidget*, const QString& title, const QString& text) override
    {
        said << title + ": " + text;
        return yes;
    }
    QString SaveFileName(QWidget*, const QString&, const QString& path, const QString&) override
    {
        suggested = path;
        return saveAs;
    }
    QString ExistingDirectory(QWidget*, const QString&, const QString&) override { return folder; }
    // Records the class of the dialog without running it, so nothing blocks. The returned 0 equals
    // QDialog::Rejected; subclasses override this to act on a real dialog.
    int Exec(QDialog* dialog) override
    {
        dialogs << dialog->metaObject()->className();
        return 0;
    }

    QStringList said;
    QStringList dialogs;
    bool yes = false;
    QString saveAs;
    QString suggested;
    QString folder;
};

// QByteArray copies the data here, so a value taken before an operation stays as it was while the
// picture's own bytes change.
QByteArray Bytes(const Images::InternalImage& picture)
{
    return QByteArray(reinterpret_cast<const char*>(picture.state.bytes.data()), int(picture.state.bytes.size()));
}

// A file that cannot be opened yields an empty array, so a comparison with a picture's stored
// bytes fails as an ordinary check.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets up one study with two models and five pictures. In study-wide order they are Front 0,
// Profile 1, Smile 2, Ceph 3 and Profile late 4; within the second model Ceph is 1. The tests rely
// on these numbers differing.
class PictureTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance shared by the whole process, and several tests expect exact
        // undo counts, so each test has to start from an empty one.
        HistoryManager::Instance().Clear();
        for (const wchar_t* name : {L"First", L"Second"}) {
            auto model = std::make_shared<Geometry::Geometry>(&study);
            model->parameters.modelName = name;
            study.AddGeometry(model);
        }
        ASSERT_EQ(2u, study.GetGeometryCount());
        // The second model is the active one by default. Tests that need the first one select it
        // and hand the study to the tab again.
        study.SelectGeometry(1);
        first = study.GetGeometry(0);
        second = study.GetGeometry(1);
        Add(*first, L"Front", Qt::red);
        Add(*first, L"Profile", Qt::green);
        Add(*second, L"Smile", Qt::blue);
        Add(*second, L"Ceph", Qt::yellow);
        Add(*second, L"Profile late", Qt::cyan);
        // The pictures were pushed straight into the models' lists, so the study numbers them once
        // all five are in place.
        study.NumberPictures();
        tab.SetStudy(&study);
        tab.resize(300, 800);
    }
    // Runs before the fixture's members are destroyed, so no undo step outlives the study and
    // models it was made for.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The new picture goes into the model's list and the returned pointer is just for looking at
    // it; callers must not delete it.
    Images::InternalImage* Add(Geometry::Geometry& model, const wchar_t* name, Qt::GlobalColor colour)
    {
        auto* picture = new Images::InternalImage(-1);
        // Width and height differ so that a quarter turn shows in the size: 80x40 becomes 40x80.
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(colour);
        // An EXPECT rather than an ASSERT, because the fatal kind returns without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), name, L"", false, false));
        // A fixed date makes the "[2020-01-05]" part of the name lines predictable.
        picture->SetDate(QDate(2020, 1, 5), true);
        model.pictures.push_back(picture);
        return picture;
    }

    // Selects the entry whose name line ends with the text.
    void Select(const QString& ending)
    {
        const auto& entries = tab.GetList()->GetEntries();
        // The text may stand anywhere in the line and the first match wins: "Profile" picks the
        // first model's Profile, so the other one has to be asked for as "Profile late". Case
        // counts here.
        for (const auto* entry : entries)
            if (entry->NameLine().contains(ending)) {
                // The position is the entry's place in the list as it is now, so a selection has
                // to be made after the filter is set. The false leaves out the double-click
                // report.
                tab.GetList()->SelectEntry(entry->GetPosition(), false);
                return;
            }
        // This marks the test as failed but does not stop it; whatever was selected before stays
        // selected.
        ADD_FAILURE() << "no entry " << ending.toStdString();
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (const auto* entry : tab.GetList()->GetEntries())
            lines << entry->NameLine();
        return lines;
    }

    // Separators become "-", so their place in the menu is compared along with the texts.
    static QStringList Texts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    // Declared before the tab, so it is destroyed after it, and the tab's pointer to the study
    // stays valid for the tab's whole life.
    Studies::Study study{false};
    Geometry::Geometry* first = nullptr;
    Geometry::Geometry* second = nullptr;
    PictureTabWidget tab{QStringLiteral("Pictures"), nullptr};
};

TEST_F(PictureTabTest, ListsEveryModelsPicturesWithTheirMarksFilteredAndForTheActiveModel)
{
    tab.RefreshPictureList();
    // The marks are changed after the refresh and still have to appear below, so a name line must
    // be worked out when it is asked for and not kept from the time the list was built.
    first->pictures[1]->SetCalibrated(true);
    first->pictures[0]->SetDate(QDate(), false);
    second->parameters.sideXRayIndex = 3; // study-wide: Ceph
    EXPECT_EQ(QStringList({"Model A - Front [no date]", "Model A - Profile (CA) [2020-01-05]",
                           "Model B - Smile [2020-01-05]", "Model B - Ceph (*) [2020-01-05]",
                           "Model B - Profile late [2020-01-05]"}),
              Lines());
    // The inner widget's height follows the number of entries, five here, which is what gives the
    // scroll area its range.
    EXPECT_EQ(5 * PictureListView::kEntryHeight, tab.GetList()->GetInnerWidget()->minimumHeight());

    // The filter text: every model's names, ignoring case; the numbering stays consecutive.
    tab.GetFilter()->setText("profile");
    // Nothing is refreshed by hand: a change of the filter text or of a check box has to rebuild
    // the list by itself.
    ASSERT_EQ(2u, tab.GetList()->GetEntries().size());
    EXPECT_EQ(QStringList({"Model A - Profile (CA) [2020-01-05]", "Model B - Profile late [2020-01-05]"}), Lines());
    // Profile late is picture 4 of the study but the second entry shown, so its index here is 1.
    // Code that needs the study-wide number cannot take it from this index.
    EXPECT_EQ(1, tab.GetList()->GetEntries()[1]->GetPictureIndex());
    tab.GetFilter()->clear();
    tab.GetActiveModelOnly()->setChecked(true);
    EXPECT_EQ(QStringList({"Model B - Smile [2020-01-05]", "Model B - Ceph (*) [2020-01-05]",
                           "Model B - Profile late [2020-01-05]"}),
              Lines());
    tab.GetActiveModelOnly()->setChecked(false);

    // External pictures follow, unfiltered.
    const QString images = QString::fromStdWString(ApplicationSettings::Settings::GetImagesFolder());
    QDir().mkpath(images);
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::magenta);
    ASSERT_TRUE(photo.save(images + "/outside.png"));
    // "Ceph" does not occur in "outside", so the external entry can appear below only if the
    // filter leaves external pictures alone.
    tab.GetFilter()->setText("Ceph");
    EXPECT_EQ(QStringList({"Model B - Ceph (*) [2020-01-05]"}), Lines());
    tab.GetShowExternal()->setChecked(true);
    EXPECT_EQ(QStringList({"Model B - Ceph (*) [2020-01-05]", "outside"}), Lines());
    // Entry 1 is the external picture. A selection then has its external pointer set and its
    // internal one null, and callers have to check which one they got.
    tab.GetList()->SelectEntry(1, false);
    const PictureTabWidget::Selection selection = tab.GetSelection();
    EXPECT_EQ(nullptr, selection.internal);
    ASSERT_NE(nullptr, selection.external);
    EXPECT_EQ(L"outside", selection.external->GetName());
    tab.GetShowExternal()->setChecked(false);
    // The images folder belongs to the application settings and not to this test, so a file left
    // there would turn up in later listings of external pictures.
    QFile::remove(images + "/outside.png");

    // Without a study: no kept pictures, model folder and filter off; the
    // entries of the study that went are gone at once.
    tab.SetStudy(nullptr);
    EXPECT_TRUE(tab.GetList()->GetEntries().empty());
    EXPECT_EQ(nullptr, tab.GetList()->GetStudy());
    EXPECT_FALSE(tab.GetShowModelFolder()->isEnabled());
    EXPECT_TRUE(tab.GetFilter()->text().isEmpty());
    // A refresh without a study must also cope with the null pointer and leave the list empty with
    // no height.
    tab.RefreshPictureList();
    EXPECT_TRUE(tab.GetList()->GetEntries().empty());
    EXPECT_EQ(0, tab.GetList()->GetInnerWidget()->minimumHeight());
}

TEST_F(PictureTabTest, EntriesSelectOneAtATimeAndReportDoubleClicks)
{
    // Needed although no question is expected: the double click below opens a dialog, which this
    // object records instead of running.
    Answers answers;
    PictureListView fresh(nullptr);
    EXPECT_FALSE(fresh.HasCurrentPicture());
    // With nothing selected the current picture is 0, the same value as for the first entry, so
    // HasCurrentPicture has to be asked first.
    EXPECT_EQ(0, fresh.GetCurrentPicture());

    tab.RefreshPictureList();
    tab.show();
    // The clicks and the colour checks need a window that is really on screen; the wait is bounded
    // and a timeout ends the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab, TestSupport::kWindowWaitMs));
    const auto& entries = tab.GetList()->GetEntries();
    ASSERT_EQ(5u, entries.size());
    QSignalSpy doubles(tab.GetList(), &PictureListView::mouseDoubleClicked);
    QTest::mouseClick(entries[0], Qt::LeftButton);
    QTest::mouseClick(entries[1], Qt::LeftButton);
    int selected = 0;
    // Adds up the flags, so a first entry that stayed selected after the second click would give
    // 2.
    for (const auto* entry : entries)
        selected += entry->IsSelected();
    EXPECT_EQ(1, selected);
    EXPECT_TRUE(entries[1]->IsSelected());
    EXPECT_EQ(1, tab.GetList()->GetCurrentPicture());
    // Selected entries paint in the highlight colour.
    const QImage shot = entries[1]->grab().toImage();
    // Which highlight colour is painted depends on whether the window counts as active, which the
    // platform decides, so either one is accepted.
    const QPalette palette = entries[1]->palette();
    const QColor corner(shot.pixel(2, 2));
    EXPECT_TRUE(corner == palette.color(QPalette::Active, QPalette::Highlight) ||
                corner == palette.color(QPalette::Inactive, QPalette::Highlight));
    const QColor other(entries[0]->grab().toImage().pixel(2, 2));
    EXPECT_NE(corner, other);
    // One double click must select the entry, send the signal once and open the browser dialog.
    QTest::mouseDClick(entries[2], Qt::LeftButton);
    EXPECT_EQ(1, doubles.count());
    // The floating browser of the kept pictures.
    EXPECT_EQ(QStringList({"Vreo::Components::ViewPicturesListFloatingDialog"}), answers.dialogs);
    EXPECT_EQ(2, tab.GetList()->GetCurrentIndex());
    // There is no position 99 in a list of five. The double click is still reported, which takes
    // the count from 1 to 2, but the selection stays on entry 2.
    tab.GetList()->SelectEntry(99, true);
    EXPECT_EQ(2, doubles.count());
    EXPECT_EQ(2, tab.GetList()->GetCurrentIndex());
    tab.grab().save(QDir::temp().filePath("picturetab.png"));
}

TEST_F(PictureTabTest, TheThreeMenus)
{
    tab.RefreshPictureList();
    // Refreshing selects nothing, so the menu kind is still the one for a click beside the
    // entries.
    EXPECT_EQ(PictureTabWidget::MenuKind::NoEntry, tab.GetMenuKind());
    // BuildMenu hands over a new menu that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<QMenu> none(tab.BuildMenu(tab.GetMenuKind()));
    EXPECT_EQ(QStringList({"Generate cephalometry picture"}), Texts(none.get()));

    tab.GetList()->SelectEntry(0, false);
    EXPECT_EQ(PictureTabWidget::MenuKind::Picture, tab.GetMenuKind());
    std::unique_ptr<QMenu> picture(tab.BuildMenu(tab.GetMenuKind()));
    EXPECT_EQ(QStringList({"Change picture name and description", "Export picture", "Export all pictures", "Remove picture", "Calibrate picture", "Crop picture", "Rotate",
                           "Rotate left", "Rotate right", "Mirror horizontaly", "Mirror verticaly", "Adjustments",
                           "Move up", "Move down", "Generate cephalometry picture", "Set as cephalogram",
                           "Set as personal", "-", "Show as floating window", "Print picture"}),
              Texts(picture.get()));
    // Requested by its kind directly, since neither selection state in this test leads to it. It
    // has no entries for moving, calibrating, printing or exporting everything.
    std::unique_ptr<QMenu> reduced(tab.BuildMenu(PictureTabWidget::MenuKind::Reduced));
    EXPECT_EQ(QStringList({"Change picture name and description", "Export picture", "Remove picture", "Crop picture", "Rotate", "Rotate left", "Rotate right",
                           "Mirror horizontaly", "Mirror verticaly", "Adjustments", "Show as floating window"}),
              Texts(reduced.get()));
}

TEST_F(PictureTabTest, SetAsPersonalMakesAPhotoCopyAndOpensThePatientForm)
{
    Answers answers;
    tab.RefreshPictureList();
    Select("Smile");
    // The count is taken before the action and compared afterwards, since setting the photo is not
    // meant to be undoable.
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    // The action is found by its text and triggered, so its connection to the slot is tested too
    // and not just the slot.
    const QList<QAction*> action = tab.findChildren<QAction*>();
    QAction* personal = nullptr;
    for (QAction* a : action)
        if (a->text() == "Set as personal")
            personal = a;
    ASSERT_NE(nullptr, personal);
    personal->trigger();
    EXPECT_EQ(QStringList{"Vreo::Components::PersonalInformationDialog"}, answers.dialogs);
    const QImage* photo = study.GetPersonalInformation()->GetPhoto();
    ASSERT_NE(nullptr, photo);
    EXPECT_EQ(QSize(80, 40), photo->size());
    const QColor pixel = photo->pixelColor(10, 10);
    // The limits of 240 and 10 leave room for small colour shifts from encoding, yet each of the
    // other four pictures fails them: cyan, for one, has full green.
    EXPECT_TRUE(pixel.blue() > 240 && pixel.red() < 10 && pixel.green() < 10) << "the chosen (blue) picture";
    EXPECT_EQ(steps, HistoryManager::Instance().GetUndoCount()) << "no undo step";
}

TEST_F(PictureTabTest, WithTwoModelsAndAFilterTheChosenPictureBecomesTheCephalogram)
{
    // With this filter Ceph is entry 0 of the list, picture 1 of its model and picture 3 of the
    // study. An operation that mixes up these numbers would pick another picture.
    tab.GetFilter()->setText("Ceph");
    Select("Ceph");
    tab.SetAsCephalogramClickedSlot();
    // Study-wide index of Ceph: Front, Profile, Smile, Ceph.
    EXPECT_EQ(3, second->GetXRayIndex());
    EXPECT_EQ(L"Ceph", Geometry::GetXRayPicture(*second)->GetName());
    HistoryManager::Instance().Undo();
    EXPECT_NE(3, second->GetXRayIndex());

    // Moving the X-ray picture or its neighbour keeps the same X-ray picture.
    tab.GetFilter()->clear();
    Select("Ceph");
    tab.SetAsCephalogramClickedSlot();
    ASSERT_EQ(L"Ceph", Geometry::GetXRayPicture(*second)->GetName());
    Select("Ceph");
    // Ceph goes from place 1 to 0 in its model, so its study-wide index falls from 3 to 2 and the
    // stored X-ray index has to fall with it.
    tab.MoveUpClickedSlot();
    EXPECT_EQ(L"Ceph", second->pictures[0]->GetName());
    EXPECT_EQ(L"Ceph", Geometry::GetXRayPicture(*second)->GetName());
    // Its neighbour moved over it: the X-ray index follows the X-ray picture.
    tab.RefreshPictureList();
    // The second model now holds Ceph, Smile, Profile late. The first move passes Smile; the
    // second passes Ceph and pushes it from study-wide index 2 back to 3.
    Select("Profile late");
    tab.MoveUpClickedSlot();
    tab.RefreshPictureList();
    Select("Profile late");
    tab.MoveUpClickedSlot();
    EXPECT_EQ(L"Profile late", second->pictures[0]->GetName());
    EXPECT_EQ(L"Ceph", second->pictures[1]->GetName());
    EXPECT_EQ(L"Ceph", Geometry::GetXRayPicture(*second)->GetName());
    // Up from the top of its model does nothing.
    tab.RefreshPictureList();
    Select("Profile late");
    // Profile late is now study-wide picture 2, with the first model's Profile just above it. A
    // move by that index alone would carry it into the other model.
    tab.MoveUpClickedSlot();
    EXPECT_EQ(L"Profile late", second->pictures[0]->GetName());
    EXPECT_EQ(L"Ceph", Geometry::GetXRayPicture(*second)->GetName());
}

TEST_F(PictureTabTest, ExportsStayInTheChosenFolderAndKeepTheStoredBytes)
{
    Answers answers;
    QTemporaryDir folder;
    // The target is a subfolder, so a name such as "../x" that got out of it would leave a file in
    // the parent, which is inspected below.
    answers.folder = folder.path() + "/out";
    ASSERT_TRUE(QDir().mkpath(answers.folder));
    first->pictures[0]->SetNameAndDescription(L"../x", L"");
    first->pictures[1]->SetNameAndDescription(L"a/b", L"");
    second->pictures[0]->SetNameAndDescription(L"Same", L"");
    second->pictures[1]->SetNameAndDescription(L"Same", L"");
    second->pictures[2]->SetNameAndDescription(L"..", L"");
    // Leaves an empty Same.jpg behind. The export must not overwrite it, so the two pictures named
    // Same have to move on to _1 and _2.
    ASSERT_TRUE(QFile(answers.folder + "/Same.jpg").open(QIODevice::WriteOnly));
    tab.RefreshPictureList();
    tab.ExportAllPictureActionTriggered();
    // Dots and slashes that could form a path become underscores one by one: "../x" gives "___x",
    // "a/b" gives "a_b" and ".." gives "__".
    EXPECT_EQ(QStringList({"Same.jpg", "Same_1.jpg", "Same_2.jpg", "__.jpg", "___x.jpg", "a_b.jpg"}),
              QDir(answers.folder).entryList(QDir::Files, QDir::Name));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Bytes(*first->pictures[0]), FileBytes(answers.folder + "/___x.jpg"));
    // Numbers are given in list order: the model's first Same took _1, so the second one is in _2.
    // The bytes must equal the stored ones, which rules out encoding the image again.
    EXPECT_EQ(Bytes(*second->pictures[1]), FileBytes(answers.folder + "/Same_2.jpg"));
    EXPECT_EQ(4, tab.GetList()->GetCurrentIndex()); // the last exported entry stays selected
    // The backslash, the colon and the six characters after "c" are replaced one for one, so the
    // name keeps its length.
    EXPECT_EQ(QString("a_b_c______"), Components::SafePictureFileName("a\\b:c*?\"<>|"));
    EXPECT_EQ(QString("_hidden"), Components::SafePictureFileName(".hidden"));

    answers.saveAs = folder.path() + "/one.jpg";
    // Entry 2 is the second model's first picture. A single export writes to the exact path the
    // user chose.
    tab.GetList()->SelectEntry(2, false);
    tab.ExportPictureActionTriggered();
    EXPECT_EQ(Bytes(*second->pictures[0]), FileBytes(answers.saveAs));
    answers.saveAs = folder.path() + "/missing/one.jpg";
    tab.ExportPictureActionTriggered();
    // This is the sole message of the whole test, so the successful exports before it must have
    // been silent.
    EXPECT_EQ(QStringList({"Export picture: File save error"}), answers.said);
}

TEST_F(PictureTabTest, RemovalAsksFirstAndIsOneUndoStep)
{
    Answers answers;
    tab.RefreshPictureList();
    Select("Smile");
    tab.RemovePictureActionTriggered();
    EXPECT_EQ(QStringList({"Question: Do you want delete picture?"}), answers.said);
    // The answer was no, so the model must be untouched.
    EXPECT_EQ(3u, second->pictures.size());
    answers.yes = true;
    Select("Smile");
    tab.RemovePictureActionTriggered();
    ASSERT_EQ(2u, second->pictures.size());
    EXPECT_EQ(L"Ceph", second->pictures[0]->GetName());
    // The list went from five entries to four without a refresh by the test, so removal has to
    // rebuild it.
    EXPECT_EQ(4u, tab.GetList()->GetEntries().size());
    HistoryManager::Instance().Undo();
    ASSERT_EQ(3u, second->pictures.size());
    // Undo has to put the picture back in its old place, not at the end of the list.
    EXPECT_EQ(L"Smile", second->pictures[0]->GetName());
}

TEST_F(PictureTabTest, QuarterTurnsAndMirrorsAreOneUndoEach)
{
    tab.RefreshPictureList();
    Select("Front");
    const QByteArray before = Bytes(*first->pictures[0]);
    tab.RotateLeftActionTriggered();
    EXPECT_EQ(QSize(40, 80), first->pictures[0]->GetImage()->size());
    tab.MirrorVerticalyActionTriggered();
    EXPECT_NE(before, Bytes(*first->pictures[0]));
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    // Two undos for two operations. Comparing bytes instead of pixels shows that undo brings back
    // the stored data, since turning back and encoding again could change it.
    EXPECT_EQ(before, Bytes(*first->pictures[0]));
}

// Answers the crop dialog with one of its buttons after placing the rectangle.
class CropAnswer : public Answers
{
public:
    explicit CropAnswer(const QString& button) : button(button) {}
    // Unlike the base class this runs the real dialog and returns its result, so the cropper and
    // the buttons do their own work.
    int Exec(QDialog* dialog) override
    {
        auto* cropper = dialog->findChild<ImageCropper*>();
        EXPECT_NE(nullptr, cropper);
        // The dialog gets its size and is shown first because the rectangle is worked out from the
        // cropper's width and height, which are settled by the layout.
        dialog->resize(800, 600);
        dialog->show();
        // Covers the left half of the widget, so the cut must come out narrower than the picture's
        // 80 pixels.
        cropper->SetCroppingRect(QRectF(QPointF(0, 0), QSizeF(cropper->width() / 2.0, cropper->height())));
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == button)
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        return dialog->exec();
    }
    QString button;
};

TEST_F(PictureTabTest, CropAppliesWithEitherApplyButtonAndUndoesInOneStep)
{
    tab.RefreshPictureList();
    Select("Front");
    const QByteArray before = Bytes(*first->pictures[0]);
    {
        // Each answer lives in its own block, so it is unregistered before the next one takes its
        // place.
        CropAnswer cancel("Cancel");
        tab.CadrClickedSlot();
    }
    EXPECT_EQ(before, Bytes(*first->pictures[0]));
    // The tab must not hold on to the dialog once it is closed.
    EXPECT_EQ(nullptr, tab.GetCropDialog());
    {
        CropAnswer applyToNew("Apply to new");
        tab.CadrClickedSlot();
    }
    const QSize cut = first->pictures[0]->GetImage()->size();
    // The exact width depends on the layout of the dialog, so just the limits are checked here;
    // the later crop is compared with this one.
    EXPECT_LT(cut.width(), 80);
    EXPECT_GT(cut.width(), 0);
    // Exactly one step also shows that the cancelled crop before it left none.
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(before, Bytes(*first->pictures[0]));
    {
        CropAnswer apply("Apply");
        tab.CadrClickedSlot();
    }
    EXPECT_EQ(cut, first->pictures[0]->GetImage()->size());
}

// Answers the picture information dialogs of a batch: the first with the
// prefix "X" and the kind "Smile", the others as they come, "Cancel all" at
// the given file.
class AddAnswers : public Answers
{
public:
    // Reads what the dialog offers before changing anything, so the lists show the tab's own
    // presets. The dialog is never run; its widgets are set directly and the result is returned as
    // if a button had been pressed.
    int Exec(QDialog* dialog) override
    {
        auto* info = qobject_cast<Components::PictureInfoDialog*>(dialog);
        if (info == nullptr)
            return Answers::Exec(dialog);
        ++shown;
        prefixes << info->GetPrefixEdit()->text();
        names << info->GetNameEdit()->text();
        // isHidden tells whether the button was hidden explicitly. isVisible would be false for
        // each of these dialogs, since none of them is shown.
        lastFlags << info->GetCancelAllButton()->isHidden();
        // The count starts at 1 here, so the default of 0 for cancelAllAt means the batch is not
        // cancelled.
        if (shown == cancelAllAt)
            return Components::PictureInfoDialog::kCancelAll;
        if (shown == 1) {
            info->SetPrefix("X");
            info->GetKindButton(4)->click(); // Smile
        }
        // Accepts just when the user could, so a name the dialog refuses ends as a rejection.
        return info->GetConfirmButton()->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
    }
    QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return files; }
    QStringList files;
    QStringList prefixes;
    QStringList names;
    QList<bool> lastFlags;
    int shown = 0;
    int cancelAllAt = 0;
};

TEST_F(PictureTabTest, AddingABatchSkipsWhatDoesNotDecodeAndIsOneUndoStep)
{
    study.SelectGeometry(0); // the first model: no question where to add
    // Handed over again so that the tab works with the newly selected model.
    tab.SetStudy(&study);
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.filePath("a.png"), "PNG"));
    // Two dots in the name: the suggested name must lose just the last suffix and come out as
    // "photo.final".
    ASSERT_TRUE(picture.save(folder.filePath("photo.final.jpg"), "JPEG"));
    // Writing TIFF needs Qt's image plugin for it; without that the test stops here and not in a
    // later, less clear check.
    ASSERT_TRUE(QImageWriter(folder.filePath("c.tif"), "TIFF").write(picture));
    {
        // The block closes the file, so its text is on disk before the tab reads it.
        QFile text(folder.filePath("notes.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no picture");
    }
    AddAnswers answers;
    answers.files = QStringList({folder.filePath("a.png"), folder.filePath("notes.txt"),
                                 folder.filePath("photo.final.jpg"), folder.filePath("c.tif")});
    const size_t before = first->pictures.size();
    tab.AddPictureActionTriggered();
    EXPECT_EQ(QStringList({"Add picture to the model: File load error. Format is not recognizable."}), answers.said);
    // Three dialogs for four files: the text file is reported and skipped without a dialog, and
    // the batch goes on.
    EXPECT_EQ(QStringList({"a", "photo.final", "c"}), answers.names);
    // The prefix typed for the first picture is offered again for the others.
    EXPECT_EQ(QStringList({"", "X", "X"}), answers.prefixes);
    // "Cancel all" is hidden for the last file, where nothing would be left to cancel.
    EXPECT_EQ(QList<bool>({false, false, true}), answers.lastFlags);
    ASSERT_EQ(before + 3, first->pictures.size());
    // The chosen kind replaces the suggested name "a" and the prefix goes in front, giving
    // "XSmile"; the next picture keeps its file name behind the prefix.
    EXPECT_EQ(L"XSmile", first->pictures[before]->GetName());
    EXPECT_EQ(L"Xphoto.final", first->pictures[before + 1]->GetName());
    EXPECT_EQ(QSize(40, 30), first->pictures[before + 2]->GetImage()->size());
    EXPECT_EQ(folder.path(), ApplicationSettings::Settings::GetInstance()->GetImagePath());
    // Five pictures from the fixture and three new ones, listed without a refresh by the test.
    EXPECT_EQ(8u, tab.GetList()->GetEntries().size());
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(before, first->pictures.size());

    // "Cancel all" on the second keeps the first.
    AddAnswers stopped;
    stopped.files = QStringList({folder.filePath("a.png"), folder.filePath("c.tif"), folder.filePath("a.png")});
    stopped.cancelAllAt = 2;
    tab.AddPictureActionTriggered();
    // The third file must not be asked about at all.
    EXPECT_EQ(2, stopped.shown);
    EXPECT_EQ(before + 1, first->pictures.size());
}

// Fills in the take-picture dialog: a name and the location.
class TakeAnswers : public Answers
{
public:
    int Exec(QDialog* dialog) override
    {
        auto* take = qobject_cast<Components::TakePictureDialog*>(dialog);
        if (take == nullptr)
            return Answers::Exec(dialog);
        // A tab that kept refusing the name would ask without end; from the fourth run on the
        // dialog is rejected so that the test finishes.
        if (++runs > 3)
            return QDialog::Rejected;
        // The first run gives the name under test and any later one a free name, as a user would
        // after being told that the name exists.
        take->GetNameEdit()->setText(runs == 1 ? first : QStringLiteral("second"));
        take->GetDescriptionEdit()->setPlainText("view");
        (inside ? take->GetInsideButton() : take->GetGlobalButton())->setChecked(true);
        return QDialog::Accepted;
    }
    QString first = QStringLiteral("shot");
    bool inside = true;
    int runs = 0;
};

TEST_F(PictureTabTest, TakingAPictureIntoTheModelOrTheGlobalFolderIsUndoable)
{
    study.SelectGeometry(0);
    tab.SetStudy(&study);
    QStringList rendered;
    // The tab gets the size of the view and its rendering through these two functions, so the test
    // can supply a plain image and needs no 3D view.
    tab.activeViewSize = [] { return QSize(80, 60); };
    tab.saveActiveView = [&rendered](int w, int h, int q, const QString& path) {
        // Notes every call with size and quality, which later shows how often the tab rendered.
        rendered << QStringLiteral("%1x%2 q%3").arg(w).arg(h).arg(q);
        QImage view(w, h, QImage::Format_RGB32);
        view.fill(Qt::darkCyan);
        QImageWriter writer(path, "JPEG");
        writer.setQuality(q);
        return writer.write(view);
    };
    const size_t before = first->pictures.size();
    {
        TakeAnswers inside;
        tab.TakePictureActionTriggered();
    }
    ASSERT_EQ(before + 1, first->pictures.size());
    EXPECT_EQ(L"shot", first->pictures.back()->GetName());
    EXPECT_EQ(L"view", first->pictures.back()->GetDescription());
    EXPECT_EQ(QSize(80, 60), first->pictures.back()->GetImage()->size());
    // The rendered file passes through the temporary folder and must be gone once the picture is
    // in the model.
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(ApplicationSettings::Settings::GetTemporaryFolder()) + "/shot.jpg"));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(before, first->pictures.size());

    // Into the global folder: an existing name is asked again.
    const QString images = QString::fromStdWString(ApplicationSettings::Settings::GetImagesFolder());
    QDir().mkpath(images);
    // An empty file is enough, since it is the name that clashes.
    ASSERT_TRUE(QFile(images + "/taken.jpg").open(QIODevice::WriteOnly));
    TakeAnswers global;
    global.inside = false;
    global.first = QStringLiteral("taken");
    tab.TakePictureActionTriggered();
    EXPECT_EQ(2, global.runs);
    EXPECT_EQ(QStringList({"Picture already exists: Please change name of the picture"}), global.said);
    // One entry comes from the picture put into the model and one from "second", so the name is
    // checked before anything is rendered.
    EXPECT_EQ(QStringList({"80x60 q90", "80x60 q90"}), rendered); // the taken name is not rendered
    EXPECT_EQ(QByteArray("jpeg"), QImageReader(images + "/second.jpg").format());
    // The description of a picture in the global folder is kept in an XML file of the same name
    // beside it; undo has to remove both.
    const QByteArray info = FileBytes(images + "/second.xml");
    EXPECT_TRUE(info.contains("Description=\"view\"")) << info.constData();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(QFile::exists(images + "/second.jpg"));
    EXPECT_FALSE(QFile::exists(images + "/second.xml"));
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(QFile::exists(images + "/second.jpg"));
    // Removes what redo brought back, as the folder is shared with the other tests.
    QFile::remove(images + "/second.jpg");
    QFile::remove(images + "/second.xml");
    QFile::remove(images + "/taken.jpg");
}

TEST_F(PictureTabTest, CalibrationScalesTheAnalysisAndSetsTheChosenCephalogram)
{
    Images::InternalImage* ceph = second->pictures[1];
    // Gives the picture an analysis with one point and one help line, so that the test can see
    // whether both are scaled along with the image.
    ceph->cephalometry = std::make_unique<Cephalometry::Cephalometry>(second);
    Cephalometry::CephalometryPoint point;
    point.position = Math::Point(0.0f, 10.0f, -4.0f);
    ceph->cephalometry->points.push_back(point);
    Cephalometry::CephalometryHelpLine line;
    line.first = Math::Point(0.0f, 2.0f, 2.0f);
    ceph->cephalometry->helpLines.push_back(line);

    tab.GetFilter()->setText("Ceph");
    Select("Ceph");
    tab.CalibratePictureActionTriggered();
    Components::ViewPictureWidget* viewer = tab.GetCalibrationViewer();
    ASSERT_NE(nullptr, viewer);
    Components::PictureWidget* picture = viewer->GetPicture();
    // 40 pixels are 20 mm: doubled.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The clicks are 40 pixels apart and no length is entered, so the viewer's preset applies. The
    // factor is 2: 80x40 becomes 160x80, the point (10, -4) becomes (20, -8) and the help line's 2
    // becomes 4.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    viewer->GetCalibrateButton()->click();
    viewer->GetOkButton()->click();

    EXPECT_EQ(QSize(160, 80), ceph->GetImage()->size());
    EXPECT_TRUE(ceph->IsCalibrated());
    // Confirming the calibration also makes the picture the cephalogram, by its study-wide index
    // 3.
    EXPECT_EQ(3, second->GetXRayIndex());
    const Math::Point& moved = ceph->cephalometry->points[0].position;
    EXPECT_FLOAT_EQ(20.0f, moved.y);
    EXPECT_FLOAT_EQ(-8.0f, moved.z);
    EXPECT_FLOAT_EQ(4.0f, ceph->cephalometry->helpLines[0].first.z);
    // Image, analysis and X-ray index have to change together in one step, so that a single undo
    // cannot leave them out of line with each other.
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    // Read through the model again and not through the earlier pointer, since undo may put another
    // object in its place.
    EXPECT_EQ(QSize(80, 40), second->pictures[1]->GetImage()->size());
    EXPECT_FLOAT_EQ(10.0f, second->pictures[1]->cephalometry->points[0].position.y);
    EXPECT_NE(3, second->GetXRayIndex());

    // A second calibration closes the first viewer.
    QPointer<QScrollArea> window = qobject_cast<QScrollArea*>(viewer->parentWidget()->parentWidget());
    tab.RefreshPictureList();
    Select("Ceph");
    tab.CalibratePictureActionTriggered();
    EXPECT_TRUE(window.isNull());
}

TEST_F(PictureTabTest, PrintingPaintsThePictureOnce)
{
    QTemporaryDir folder;
    tab.RefreshPictureList();
    Select("Smile");
    QPrinter printer(QPrinter::ScreenResolution);
    // Printing to a PDF needs no real printer and leaves a file whose images can be counted.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("picture.pdf"));
    printer.setFullPage(true);
    // Called directly with the printer, so no print dialog comes up.
    tab.paintRequestedPicture(&printer);
    QProcess pdfimages;
    pdfimages.start("pdfimages", {"-list", folder.filePath("picture.pdf")});
    // The external program pdfimages has to be installed. If it cannot be started or takes longer
    // than 30 seconds, the wait returns false and the test stops here.
    ASSERT_TRUE(pdfimages.waitForFinished(30000));
    const QStringList rows = QString::fromUtf8(pdfimages.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Two header lines, then one line per image.
    EXPECT_EQ(3, rows.size()) << rows.join('\n').toStdString();
}

} // namespace
