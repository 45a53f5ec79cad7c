// The settings dialog as the user drives it: real clicks and keys on the shown dialog,
// the message, colour and file dialogs replaced by recorders, and after Ok the values
// read back from a fresh settings object that loads the saved file.
#include "components/dialogs/applicationsettingsdialog.h"

#include "applicationsettings/settings.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "studies/study.h"
#include "support/waits.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Vreo::ApplicationSettings::Settings;
using Vreo::Components::ApplicationSettingsDialog;
using Vreo::Components::DoubleSpinBox;
using Vreo::Components::SettingsDialogServices;

namespace {

// One recorded message call. The kind tells which service method was used and is kept apart from
// the title, since the restart notice arrives through Information() with the title "Warning".
struct Message
{
    QString kind, title, text;
};

// Records the messages and answers the colour and file dialogs as told.
class RecordingServices : public SettingsDialogServices
{
public:
    void Information(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({"information", title, text});
    }
    void Warning(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({"warning", title, text});
    }
    // An invalid colour plays the part of a cancelled dialog: the result is false and chosen stays
    // untouched. The counter goes up before that check, so cancelled dialogs are counted too.
    bool PickColor(QColor& chosen) override
    {
        ++colorDialogs;
        if (!color.isValid())
            return false;
        chosen = color;
        return true;
    }
    // Keeps the arguments of the latest call only and returns the prepared list as it is, without
    // applying the filter to it.
    QStringList OpenFiles(const QString& caption, const QString& folder, const QString& filter) override
    {
        fileCaption = caption;
        fileFolder = folder;
        fileFilter = filter;
        return files;
    }
    // An empty string plays the part of a cancelled folder dialog.
    QString ExistingFolder() override { return folder; }

    std::vector<Message> messages;
    // A default QColor is invalid, so until a test sets a colour the dialog counts as cancelled.
    QColor color;
    int colorDialogs = 0;
    QStringList files;
    QString fileCaption, fileFolder, fileFilter;
    QString folder;
};

// Gives the raw bytes, so two calls can show that a file stayed the same to the last byte. A file
// that cannot be opened gives an empty array.
QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString SettingsFile()
{
    return QString::fromStdWString(Settings::GetSettingsFilePath());
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. initTestCase(), init()
// and the slots ending in _data are support: init() runs before each test and each data row, so no
// test depends on what an earlier one left in the settings or the recorder.
class ApplicationSettingsDialogTest : public QObject
{
    Q_OBJECT

private:
    // The dialog is shown, not executed, so control comes straight back and the test can drive it
    // and later read result(). It gets the address of m_services, so a test may change the
    // prepared answers while the dialog is open. A window that is not exposed in time only logs a
    // warning and the test goes on.
    std::unique_ptr<ApplicationSettingsDialog> Open(Vreo::Studies::Study* study = nullptr)
    {
        auto dialog = std::make_unique<ApplicationSettingsDialog>(nullptr, study, &m_services);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get(), TestSupport::kWindowWaitMs))
            qWarning("dialog not exposed");
        return dialog;
    }
    template <typename T>
    static T* Find(QWidget* dialog, const char* name)
    {
        // Looks up by object name and type, where a base class also matches. A missing widget ends
        // the whole run through qFatal, which is why callers use the result without a null check.
        T* widget = dialog->findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no widget %s", name);
        return widget;
    }
    static void Click(QWidget* dialog, const char* name)
    {
        // Searching for the common base class lets one helper serve push buttons, check boxes and
        // radio buttons.
        QAbstractButton* button = Find<QAbstractButton>(dialog, name);
        // The pages scroll: bring the button into view and click it where it shows.
        // A button on another page cannot be seen; its click is the same signal.
        if (auto* scroll = dialog->findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(button, 5, 5);
        // Lets the scrolling take effect before the visible part of the button is read.
        QCoreApplication::processEvents();
        // The visible region is in the button's own coordinates and leaves out what the scroll
        // area cuts off, so a point taken from it is one the user could really hit.
        const QRect shown = button->visibleRegion().boundingRect();
        // Check and radio boxes take a click on their box or text, not on the
        // empty rest of a stretched row.
        const bool box = qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr;
        // For a check box whose visible part starts at x = 0 and is 200 wide, the click lands at x
        // = 6, on the box, and not near x = 100, which may be empty space.
        const QPoint at = box ? QPoint(shown.left() + 6, shown.center().y()) : shown.center();
        // click() sends the same signals without needing a position. Like a mouse click, it does
        // nothing on a disabled button.
        if (button->isVisible() && !shown.isEmpty())
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        else
            button->click();
    }
    // Pages count from 0 in the order checked by frameHasTheFivePagesInOrder(): 1 is Colors, 2
    // Paths, 3 Grid, 4 Pictures. Handling the pending events lays out the new page, so that a
    // following Click() finds its buttons visible.
    static void ShowPage(ApplicationSettingsDialog* dialog, int page)
    {
        dialog->findChild<QTabWidget*>()->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    // Types the value into the double spin box and finishes the edit, as a user does.
    static void Type(DoubleSpinBox* box, const QString& text)
    {
        box->setFocus();
        // With the old text selected, the typed keys replace it. Without this, typing 10 into a
        // box that shows 3 would add to the 3 instead of giving 10.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Shared by the tests and by each dialog they open. The dialogs are locals of the test
    // functions, so they are gone before this member is.
    RecordingServices m_services;

private slots:
    void initTestCase() { Settings::Initialize(); }

    // Puts the recorder, the settings in memory and the settings file back to a known state. The
    // save matters as much as the reset, because tests read the file through fresh Settings
    // objects. Assigning to m_services keeps its address.
    void init()
    {
        m_services = RecordingServices();
        Settings::GetInstance()->ResetToDefaults();
        QVERIFY(Settings::GetInstance()->Save());
    }

    void frameHasTheFivePagesInOrder()
    {
        auto dialog = Open();
        QCOMPARE(dialog->windowTitle(), QString("Settings"));
        QCOMPARE(dialog->minimumSize(), QSize(450, 650));
        QCOMPARE(dialog->maximumSize(), QSize(450, 750));
        QTabWidget* tabs = dialog->findChild<QTabWidget*>();
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles, (QStringList{"General", "Colors", "Paths", "Grid", "Pictures"}));
        QCOMPARE(tabs->tabBar()->objectName(), QString("ApplicationSettingsTabWidget"));
        QVERIFY(dialog->findChild<QWidget*>("ApplicationSettingsMainWidget"));
        QCOMPARE(Find<QPushButton>(dialog.get(), "OkButton")->text(), QString("  Ok  "));
        QCOMPARE(Find<QPushButton>(dialog.get(), "ResetButton")->text(), QString("  Reset to defaults  "));
        // These are rows, not different colours: rows 28 and 30 both stand for colour index 29.
        QCOMPARE(dialog->findChild<QListWidget*>("ColorsList")->count(), 34);
    }

    void okWritesTheControlsAndSavesTheFile()
    {
        // Settings are changed before Open() because the dialog fills its controls from them. The
        // value 20000 is above the spin box's limit, so the box shows 9999 and Ok stores 9999.
        Settings::GetInstance()->MaxPicturesWidth = 20000; // shown and stored clamped
        Settings::GetInstance()->OpenPath.Path = "/kept/folder";
        auto dialog = Open();
        QCOMPARE(Find<QSpinBox>(dialog.get(), "MaxPicturesWidth")->value(), 9999);
        Click(dialog.get(), "ShowRuler");
        Find<QSpinBox>(dialog.get(), "EyesDistanceInStereoMode")->setValue(77);
        Find<QLineEdit>(dialog.get(), "OpenPath")->clear();
        Find<QLineEdit>(dialog.get(), "UserPictureTag2")->setText("Before");
        Click(dialog.get(), "DecimalSeparatorDot");
        // The click only toggles the box, so the expected value is read from the control and the
        // test need not know the default.
        const bool ruler = Find<QCheckBox>(dialog.get(), "ShowRuler")->isChecked();
        Click(dialog.get(), "OkButton");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // None of these controls asks for a restart, and a failed save would have left a warning
        // here.
        QVERIFY(m_services.messages.empty());

        Settings fresh;
        QCOMPARE(fresh.MaxPicturesWidth, 9999u);
        QCOMPARE(fresh.ShowRuler, ruler);
        QCOMPARE(fresh.EyesDistanceInStereoMode, 77);
        QCOMPARE(fresh.OpenPath.Path, QString("/kept/folder")); // an empty field keeps it
        QCOMPARE(fresh.UserPictureTag2, QString("Before"));
        QCOMPARE(fresh.DecimalSeparator, 1);
    }

    // Two clicks bring a check box back to its first state, yet such rows still expect the
    // warning: what counts is that the user touched the control, not whether its value differs in
    // the end.
    void restartRule_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("warns");
        QTest::newRow("one copy on and off") << "AllowOnly1Copy" << 2 << true;
        QTest::newRow("export to XML") << "ExportToXml" << 1 << true;
        QTest::newRow("par-index segments") << "CreateParIndexSegments" << 2 << true;
        QTest::newRow("open path flag") << "OpenPathFlag" << 1 << true;
        QTest::newRow("update path flag") << "UpdatePathFlag" << 1 << true;
        QTest::newRow("grid at startup") << "ShowGridAtStartup" << 2 << true;
        QTest::newRow("show ruler on and off") << "ShowRuler" << 2 << false;
        QTest::newRow("show tips") << "ShowTips" << 1 << false;
        // With 0 clicks the loop in restartRule() never runs, so the empty name is never looked
        // up, which would end the run.
        QTest::newRow("nothing") << "" << 0 << false;
    }

    void restartRule()
    {
        QFETCH(QString, control);
        QFETCH(int, clicks);
        QFETCH(bool, warns);
        auto dialog = Open();
        for (int i = 0; i < clicks; ++i)
            Click(dialog.get(), control.toLatin1().constData());
        Click(dialog.get(), "OkButton");
        // Exactly one message is expected, however often the control was clicked.
        QCOMPARE(m_services.messages.size(), size_t(warns ? 1 : 0));
        if (warns) {
            QCOMPARE(m_services.messages[0].kind, QString("information"));
            QCOMPARE(m_services.messages[0].title, QString("Warning"));
            QCOMPARE(m_services.messages[0].text, QString("To apply settings please restart application"));
        }
    }

    void userStepOfARestartSpinBoxWarnsButFillingDoesNot()
    {
        auto dialog = Open();
        Click(dialog.get(), "ResetButton"); // fills again: sets no flag
        DoubleSpinBox* step = Find<DoubleSpinBox>(dialog.get(), "RotationStep");
        step->setFocus();
        // The Up key steps the value as a user would, in contrast to the refill by the reset just
        // before. The single message checked below therefore comes from this key.
        QTest::keyClick(step, Qt::Key_Up);
        Click(dialog.get(), "OkButton");
        QCOMPARE(m_services.messages.size(), size_t(1));
        Settings fresh;
        // The setting is a float and the box holds a double, so the box value is narrowed the same
        // way before comparing. A double 0.1 and a float 0.1 are not equal.
        QCOMPARE(fresh.RotationStep, static_cast<float>(step->value()));
    }

    void cancelWritesNothingAlsoAfterReset()
    {
        // Values other than the defaults are saved first. Otherwise a reset that wrongly reached
        // the file could leave the same content and go unnoticed.
        Settings::GetInstance()->ShowTips = !Settings::GetInstance()->ShowTips;
        Settings::GetInstance()->EyesDistanceInStereoMode = 99;
        QVERIFY(Settings::GetInstance()->Save());
        const QByteArray before = FileContent(SettingsFile());
        // A copy, not a reference, so it keeps the colours as they were before the dialog opened.
        const std::map<int, Vreo::Math::Color> colors = Settings::GetInstance()->Colors;

        auto dialog = Open();
        Click(dialog.get(), "ShowTips");
        Find<QSpinBox>(dialog.get(), "EyesDistanceInStereoMode")->setValue(12);
        m_services.color = QColor(1, 2, 3);
        Click(dialog.get(), "PickColorButton");
        Click(dialog.get(), "CancelButton");
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(Settings::GetInstance()->EyesDistanceInStereoMode, 99);
        QVERIFY(Settings::GetInstance()->Colors.at(0).r == colors.at(0).r);
        QCOMPARE(FileContent(SettingsFile()), before);

        // Reset to defaults acts on the settings object at once, never on the file.
        auto second = Open();
        Click(second.get(), "ResetButton");
        // The reset also refills the controls, so the box now shows the same value as the settings
        // object.
        QCOMPARE(Find<QSpinBox>(second.get(), "EyesDistanceInStereoMode")->value(),
                 Settings::GetInstance()->EyesDistanceInStereoMode);
        Click(second.get(), "CancelButton");
        // The expected default comes from a separate object, so the test holds no fixed number
        // that would need changing along with the defaults.
        Settings defaults;
        defaults.ResetToDefaults();
        // Cancel does not undo the reset: memory now holds the default while the file still holds
        // 99.
        QCOMPARE(Settings::GetInstance()->EyesDistanceInStereoMode, defaults.EyesDistanceInStereoMode);
        QCOMPARE(FileContent(SettingsFile()), before);
        QVERIFY(m_services.messages.empty());
    }

    // Switching the export off disables the dependent box but leaves its tick. Ok then stores
    // false for both, so the stored value depends on the export box as well as on the tick: ticked
    // but disabled gives false.
    void exportOcclusionFollowsExport()
    {
        Settings::GetInstance()->ExportToXml = true;
        Settings::GetInstance()->ExportOcclusionToXml = true;
        auto dialog = Open();
        QCheckBox* occlusion = Find<QCheckBox>(dialog.get(), "ExportOcclusionToXml");
        QVERIFY(occlusion->isEnabled());
        Click(dialog.get(), "ExportToXml");
        QVERIFY(!occlusion->isEnabled());
        QVERIFY(occlusion->isChecked());
        Click(dialog.get(), "OkButton");
        Settings fresh;
        QCOMPARE(fresh.ExportToXml, false);
        QCOMPARE(fresh.ExportOcclusionToXml, false);
    }

    void theTwoRowsOfColour29()
    {
        auto dialog = Open();
        ShowPage(dialog.get(), 1);
        QListWidget* list = dialog->findChild<QListWidget*>("ColorsList");
        QWidget* swatch = Find<QWidget>(dialog.get(), "ColorSwatch");
        QCOMPARE(ApplicationSettingsDialog::RowColorIndex(28), 29);
        QCOMPARE(ApplicationSettingsDialog::RowColorIndex(30), 29);
        QCOMPARE(list->item(30)->text(), QString("Gingiva"));
        QCOMPARE(list->item(28)->text(), QString("Blue Brackets Arch"));

        // The colour is picked on row 30 and looked for on row 28. Both show it because a picked
        // colour belongs to the colour index, 29, and not to the row.
        list->setCurrentRow(30);
        m_services.color = QColor(10, 20, 30);
        Click(dialog.get(), "PickColorButton");
        QCOMPARE(m_services.colorDialogs, 1);
        const QString style("background-color: rgb(10, 20, 30);background-image: none;");
        QCOMPARE(swatch->styleSheet(), style);
        // Going to another row first proves that the swatch follows the selection. Without this
        // step, the match on row 28 could be just the style left over from row 30.
        list->setCurrentRow(0);
        QVERIFY(swatch->styleSheet() != style);
        list->setCurrentRow(28);
        QCOMPARE(swatch->styleSheet(), style);
        // A cancelled colour dialog changes nothing.
        m_services.color = QColor();
        Click(dialog.get(), "PickColorButton");
        QCOMPARE(swatch->styleSheet(), style);

        // The picked colour replaces red, green and blue only. The alpha is noted before Ok so
        // that the saved one can be compared with it.
        const float alpha = Settings::GetInstance()->Colors.at(29).a;
        Click(dialog.get(), "OkButton");
        Settings fresh;
        const Vreo::Math::Color stored = fresh.Colors.at(29);
        QCOMPARE(stored.GetRed255(), 10);
        QCOMPARE(stored.GetGreen255(), 20);
        QCOMPARE(stored.GetBlue255(), 30);
        QCOMPARE(stored.a, alpha);
    }

    void thicknessAndPlaneSizeCombos()
    {
        Settings& s = *Settings::GetInstance();
        const int index = ApplicationSettingsDialog::RowColorIndex(6);
        QVERIFY(s.Thickness.count(index));
        // The combo has no item for 7, so it must show no selection, index -1, rather than some
        // nearby value.
        s.Thickness[index] = 7;
        // Finds the first row whose colour has no thickness entry, for which the combo must be
        // disabled. If each row has one, this stays -1 and that check is skipped.
        int rowWithout = -1;
        for (int row = 0; row < ApplicationSettingsDialog::kColorRows && rowWithout < 0; ++row)
            if (!s.Thickness.count(ApplicationSettingsDialog::RowColorIndex(row)))
                rowWithout = row;
        auto dialog = Open();
        ShowPage(dialog.get(), 1);
        QListWidget* list = dialog->findChild<QListWidget*>("ColorsList");
        QComboBox* thickness = Find<QComboBox>(dialog.get(), "ThicknessCombo");
        list->setCurrentRow(6);
        QVERIFY(thickness->isEnabled());
        QCOMPARE(thickness->currentIndex(), -1); // no item "7"
        if (rowWithout >= 0) {
            list->setCurrentRow(rowWithout);
            QVERIFY(!thickness->isEnabled());
        }
        list->setCurrentRow(6);
        thickness->setCurrentIndex(2);
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the test emits it itself.
        emit thickness->activated(2);
        Click(dialog.get(), "OkButton");
        Settings fresh;
        // The item at index 2 is stored as thickness 3, one more than its index.
        QCOMPARE(fresh.Thickness.at(index), 3u);
    }

    // The axes of the controls are not those of the grid: y and z change places, and some signs
    // turn round. Typing 10 into YPosGrid gives position z = 10, while 10 in ZPosGrid gives
    // position y = -10. Among the angles, y goes to z with the sign reversed.
    void gridPreview_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("component"); // 0..2 position x, y, z; 3..5 angles x, y, z
        QTest::addColumn<float>("expected");
        QTest::newRow("position x") << "XPosGrid" << 0 << -10.0f;
        QTest::newRow("position y") << "YPosGrid" << 2 << 10.0f;
        QTest::newRow("position z") << "ZPosGrid" << 1 << -10.0f;
        QTest::newRow("rotation x") << "XRotGrid" << 3 << 10.0f;
        QTest::newRow("rotation y") << "YRotGrid" << 5 << -10.0f;
        QTest::newRow("rotation z") << "ZRotGrid" << 4 << 10.0f;
    }

    void gridPreview()
    {
        QFETCH(QString, control);
        QFETCH(int, component);
        QFETCH(float, expected);
        Settings& s = *Settings::GetInstance();
        // These values differ from the grid's 1s and 2s set below, so a dialog that moved the grid
        // while filling its controls would be caught.
        s.XPosGrid = 3;
        s.YPosGrid = 4;
        s.ZPosGrid = 5;
        s.XRotGrid = 6;
        s.YRotGrid = 7;
        s.ZRotGrid = 8;
        // Declared before the dialog, so it is destroyed after it and the dialog's pointer to the
        // study stays valid.
        Vreo::Studies::Study study(true);
        Vreo::Geometry::Grid& grid = study.GetCurrentGeometry()->grid;
        grid.SetPosition(Vreo::Math::Point(1, 1, 1), false);
        grid.SetRotation(Vreo::Math::Point(2, 2, 2), false);
        auto dialog = Open(&study);
        // Filling the controls moved nothing.
        QCOMPARE(grid.GetPosition(), Vreo::Math::Point(1, 1, 1));
        QCOMPARE(grid.GetRotation(), Vreo::Math::Point(2, 2, 2));
        Click(dialog.get(), "ResetButton");
        QCOMPARE(grid.GetPosition(), Vreo::Math::Point(1, 1, 1));
        s.XPosGrid = 3; // the reset wrote defaults; the stored value is what Cancel returns to

        ShowPage(dialog.get(), 3);
        Type(Find<DoubleSpinBox>(dialog.get(), control.toLatin1().constData()), "10");
        const Vreo::Math::Point position = grid.GetPosition();
        const Vreo::Math::Point angles = grid.GetRotation();
        const float values[6] = {position.x, position.y, position.z, angles.x, angles.y, angles.z};
        // Only the edited component may change. For YPosGrid the six values must be 1, 1, 10, 2,
        // 2, 2.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(values[i], i == component ? expected : (i < 3 ? 1.0f : 2.0f));
        Click(dialog.get(), "CancelButton");
        // The typed 10 moved the grid only; after Cancel the setting is still 3. Loading the grid
        // from it then gives x = -3, with the same change of sign as in the preview.
        QCOMPARE(s.XPosGrid, 3.0f);
        // The caller reloads the grid from the settings when the dialog has closed.
        grid.LoadFromSettings();
        QCOMPARE(grid.GetPosition().x, -3.0f);
    }

    void gridPlanesAndOkWithoutStudy()
    {
        Vreo::Studies::Study study(true);
        Vreo::Geometry::Grid& grid = study.GetCurrentGeometry()->grid;
        // The plane starts hidden so that its showing can only come from the dialog. The click
        // toggles the box, so the checks below hold only if GridXY is off by default.
        grid.SetXYPlaneVisible(false);
        auto dialog = Open(&study);
        ShowPage(dialog.get(), 3);
        Click(dialog.get(), "GridXY");
        QVERIFY(grid.IsXYShown());
        Type(Find<DoubleSpinBox>(dialog.get(), "XPosGrid"), "10");
        QCOMPARE(grid.GetPosition().x, -10.0f);
        Click(dialog.get(), "OkButton");
        Settings fresh;
        // The setting keeps the number as typed, 10, while the grid holds -10. The sign is changed
        // when the value is applied to the grid, not when it is stored.
        QCOMPARE(fresh.XPosGrid, 10.0f);
        QCOMPARE(fresh.GridXY, true);
        QCOMPARE(grid.GetPosition().x, -10.0f);

        // Without a study only the values change.
        auto alone = Open(nullptr);
        ShowPage(alone.get(), 3);
        Type(Find<DoubleSpinBox>(alone.get(), "XPosGrid"), "20");
        Click(alone.get(), "OkButton");
        Settings second;
        QCOMPARE(second.XPosGrid, 20.0f);
    }

    void pickedIconIsWrittenAtOnce()
    {
        QTemporaryDir dir;
        const QString source = dir.path() + "/square.png";
        QImage square(300, 300, QImage::Format_RGB32);
        square.fill(Qt::red);
        QVERIFY(square.save(source));
        const QString icon = QString::fromStdWString(Settings::GetImagesFolder()) + "tag1.png";
        // An icon left by an earlier run would let the checks below pass without anything being
        // written.
        QFile::remove(icon);

        // Two files are offered but only the first is used: tag1.png gets the red square, and the
        // check further down shows that no tag2.png appears.
        m_services.files = QStringList{source, dir.path() + "/other.png"};
        auto dialog = Open();
        ShowPage(dialog.get(), 4);
        Click(dialog.get(), "PickIcon1");
        QCOMPARE(m_services.fileCaption, QString("Select icon to tag"));
        QCOMPARE(m_services.fileFilter,
                 QString("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
        QImage written(icon);
        // The square source of 300 by 300 ends up as an icon of 75 by 100. The pixel at (40, 50),
        // close to the middle, must have kept its red.
        QCOMPARE(written.size(), QSize(75, 100));
        QCOMPARE(QColor(written.pixel(40, 50)), QColor(Qt::red));
        QVERIFY(!Find<QLabel>(dialog.get(), "TagIcon1")->pixmap(Qt::ReturnByValue).isNull());
        Click(dialog.get(), "CancelButton");
        // Picking an icon writes the file straight away, outside the settings, so Cancel does not
        // take it back.
        QVERIFY(QFile::exists(icon));
        QVERIFY(!QFile::exists(QString::fromStdWString(Settings::GetImagesFolder()) + "tag2.png"));

        // Shown again when the dialog opens next.
        auto again = Open();
        QVERIFY(!Find<QLabel>(again.get(), "TagIcon1")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(Find<QLabel>(again.get(), "TagIcon2")->pixmap(Qt::ReturnByValue).isNull());
    }

    void folderChooserFillsTheOpenPath()
    {
        auto dialog = Open();
        ShowPage(dialog.get(), 2);
        QLineEdit* path = Find<QLineEdit>(dialog.get(), "OpenPath");
        path->setText("typed");
        // An empty answer means the user cancelled, so the typed text must stay.
        m_services.folder = QString();
        Click(dialog.get(), "SelectPathButton");
        QCOMPARE(path->text(), QString("typed"));
        m_services.folder = "/chosen";
        Click(dialog.get(), "SelectPathButton");
        QCOMPARE(path->text(), QString("/chosen"));
    }

    void unwritableSettingsFileIsNamedInAWarning()
    {
        const QString file = SettingsFile();
        // The file exists because init() saved it, and mkdir() cannot create a folder while a file
        // has that name.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file)); // a folder in the file's place: the save must fail
        auto dialog = Open();
        Click(dialog.get(), "OkButton");
        // Removed before the checks, because a failing QCOMPARE leaves the function at once. The
        // folder would then stay and make the save in init() fail for whatever runs next.
        QDir().rmdir(file);
        QCOMPARE(m_services.messages.size(), size_t(1));
        QCOMPARE(m_services.messages[0].kind, QString("warning"));
        QVERIFY2(m_services.messages[0].text.contains(file), qPrintable(m_services.messages[0].text));
        // A failed save does not keep the dialog open: it warns and still closes as accepted.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
};

// Creates the main function with a QApplication, which widgets need. The include after it brings
// in the moc output, needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(ApplicationSettingsDialogTest)
#include "applicationsettingsdialog_test.moc"
