// The patient card tab in the main window: the wizard opens on the first
// model's card whatever model is current, the names go in and come back, the
// study is marked modified and the four completion colours reach the settings.

#include "app/mainwindow.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/widgets/colorpickwidget.h"
#include "components/widgets/nullabledateedit.h"
#include "components/pictures/picturelistview.h"
#include "components/card/rusiancardwizard.h"
#include "components/pictures/singlepicturedelegate.h"
#include "geometry/geometry.h"
#include "geometry/userprompts.h"
#include "images/internalimage.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russianjurnalpicture.h"
#include "rusiancard/rusiancarddata.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "support/shownpicture.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Components::RusianCardWizard;
using Vreo::Components::RusianPluginTabWidget;
using Vreo::RusianCard::RusianCardData;
using Vreo::Studies::Study;

namespace {

// The fixture drives the real main window through simulated clicks. One window serves the whole
// suite, while each test builds its own study, hands it to the window with SetStudy and then works
// on the card tab found inside that window. The wizard and the other dialogs are modal, so a click
// that opens one blocks; the helpers therefore arm a timer before the click and answer the dialog
// from inside its own event loop.
class MainWindowCardTabTest : public ::testing::Test
{
protected:
    // gtest runs this once before the first test of the suite. Tests thus share the window's
    // state, and whatever a test must not leave behind has to be undone in TearDown.
    static void SetUpTestSuite()
    {
        // Set before the constructor runs, so the flag already holds while the window is being
        // built.
        Settings::GetInstance()->DisableUpdate = true;
        s_window = new MainWindow();
        s_window->show();
        // The tests send mouse events and look for the active modal widget, so they wait until the
        // window is really on the screen. A timeout here is a fatal failure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window, TestSupport::kWindowWaitMs));
    }

    static void TearDownTestSuite()
    {
        // The pointer is cleared after the delete, so that nothing can reach the destroyed window
        // through w().
        delete s_window;
        s_window = nullptr;
    }

    // gtest calls this before it destroys the fixture's members, so the study leaves the window
    // while its temporary folder still exists. The shared window then enters the next test without
    // a study.
    void TearDown() override { w().SetStudy(nullptr); }

    static MainWindow& w() { return *s_window; }
    // The tab is searched for by type on each call, not kept. The result is null when the window
    // has no such child, which the first test asserts against.
    static RusianPluginTabWidget* tab() { return w().findChild<RusianPluginTabWidget*>(); }

    // A saved, unmodified study of two models, the second current, with the patient's names.
    Study* MakeStudy()
    {
        // The study brings one model of its own. The model added next gets index 1, and selecting
        // it makes the current model differ from the first one, which is what the card tests rely
        // on.
        auto* study = new Study(true);
        study->AddGeometry(study->NewGeometry(false, false));
        study->SelectGeometry(1);
        Vreo::Studies::PersonalInformation* person = study->GetPersonalInformation();
        person->name = L"Анна";
        person->surname = L"Петрова";
        // The null date is deliberate: a later test checks that a trip through the wizard leaves
        // it null.
        person->birthDate = QDate();
        // The file name matters beyond saving: printing derives its PDF from it, so card.qzt gives
        // card_card.pdf in the same folder. Saving comes after all the edits, so that the study
        // starts unmodified and a later modified flag means something.
        study->SetSaveFile(home.filePath("card.qzt").toStdWString(), nullptr, true);
        EXPECT_TRUE(study->Save());
        EXPECT_FALSE(study->IsModified());
        return study;
    }

    // Clicks the tab's open button; answer runs on the wizard while it is shown.
    // Returns whether a wizard was shown.
    static bool OpenCard(const std::function<void(RusianCardWizard&)>& answer)
    {
        bool shown = false;
        // The click below does not return while the wizard is open, so the timer has to be running
        // before it. Its ticks are delivered by the wizard's event loop.
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&]() {
            // The cast gives null when no modal widget is up yet or when it is another kind of
            // dialog. Such a tick is let pass and the next one, 10 ms later, looks again.
            auto* wizard = qobject_cast<RusianCardWizard*>(QApplication::activeModalWidget());
            if (wizard == nullptr)
                return;
            // Stopped before answer runs: if answer lets events through, another tick can't call
            // it a second time on the same wizard.
            timer.stop();
            shown = true;
            answer(*wizard);
            // Rejecting ends the modal loop and lets the click return. It does not discard the
            // input: the tests read the entered values from the card and the study afterwards.
            wizard->reject();
        });
        timer.start();
        QTest::mouseClick(tab()->openCardButton, Qt::LeftButton);
        // Needed when no wizard appeared; otherwise the timer has already stopped itself.
        timer.stop();
        return shown;
    }

    // A new folder for each test, removed with the fixture, so saved studies and printed cards of
    // different tests can't meet.
    QTemporaryDir home;
    static MainWindow* s_window;
};

MainWindow* MainWindowCardTabTest::s_window = nullptr;

TEST_F(MainWindowCardTabTest, TabIsTheCardTabAndFollowsTheStudy)
{
    RusianPluginTabWidget* t = tab();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectName(), QStringLiteral("RusianPlugin"));
    EXPECT_EQ(t->GetTitle(), QStringLiteral("Patient card"));
    EXPECT_EQ(t->openCardButton->text(), QStringLiteral(u"Открыть медицинскую карту"));
    EXPECT_EQ(t->anthropometricReportButton->text(), QStringLiteral(u"Отчет антропометрического анализа"));
    EXPECT_EQ(t->cephalometricReportButton->text(), QStringLiteral(u"Отчет цефалометрического анализа"));
    EXPECT_EQ(t->printCardButton->text(), QStringLiteral(u"Печать медицинской карты"));
    EXPECT_EQ(t->completeColorLabel->text(), QStringLiteral(u"Полностью заполнено"));
    EXPECT_EQ(t->notCompleteColorLabel->text(), QStringLiteral(u"Не заполнено"));
    EXPECT_EQ(t->notFiniteColorLabel->text(), QStringLiteral(u"Частично заполнено"));
    EXPECT_EQ(t->notApplicableColorLabel->text(), QStringLiteral(u"Недоступно"));

    // TearDown takes the study away after each test, so this holds even when other tests have used
    // the shared window before.
    EXPECT_EQ(t->GetStudy(), nullptr);
    EXPECT_FALSE(t->openCardButton->isEnabled());
    EXPECT_FALSE(t->notApplicableColorPicker->isEnabled());
    EXPECT_FALSE(t->printCardButton->isEnabled());
    // Without a study the open button shows nothing.
    t->SetControlsEnabled(true);
    // The controls are forced on first because a disabled button ignores clicks, and the false
    // result would then say nothing about the missing study.
    EXPECT_FALSE(OpenCard([](RusianCardWizard&) {}));

    Study* study = MakeStudy();
    w().SetStudy(study);
    EXPECT_EQ(t->GetStudy(), study);
    EXPECT_TRUE(t->openCardButton->isEnabled());
    EXPECT_TRUE(t->completeColorLabel->isEnabled());
    EXPECT_TRUE(t->printCardButton->isEnabled());
    // MIROVA_CARD_SHOTS names a folder for a picture of the tab.
    const QString shots = qEnvironmentVariable("MIROVA_CARD_SHOTS");
    if (!shots.isEmpty()) {
        w().ShowTabRusActionTriggered();
        EXPECT_TRUE(t->grab().save(shots + QStringLiteral("/cardtab.png")));
    }
    w().SetStudy(nullptr);
    EXPECT_EQ(t->GetStudy(), nullptr);
    EXPECT_FALSE(t->openCardButton->isEnabled());
}

TEST_F(MainWindowCardTabTest, WizardEditsTheFirstModelsCardAndTheNamesGoBack)
{
    Study* study = MakeStudy();
    w().SetStudy(study);
    RusianCardData* first = study->GetGeometry(0)->rusianCard.get();
    RusianCardData* second = study->GetGeometry(1)->rusianCard.get();
    // The second model is the current one, so with two distinct cards the comparison with the
    // edited card tells which model the wizard took.
    ASSERT_NE(first, second);
    // A marker: if the wizard wrote to the current model's card, this surname would be replaced by
    // the one typed below.
    second->Surname = L"Другая";

    RusianCardData* edited = nullptr;
    QString title;
    ASSERT_TRUE(OpenCard([&](RusianCardWizard& wizard) {
        edited = wizard.card;
        title = wizard.windowTitle();
        // The entry is selected before the text is set, so the edit happens after a change of
        // page. In these tests the node numbers run one ahead of the widget names: node Item2 goes
        // with Item1SurnameEdit, node Item29 with Item28JurnalPicture.
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(RusianCardWizard::Item2));
        wizard.Item1SurnameEdit->setText(QStringLiteral(u"Иванова"));
    }));
    EXPECT_EQ(edited, first);
    // The title was read before the surname was typed, so it still shows the old one. The surname
    // stands before the name, and the trailing space is part of the expected text.
    EXPECT_EQ(title, QStringLiteral(u"МЕДИЦИНСКАЯ КАРТА - Петрова Анна "));
    EXPECT_EQ(study->GetPersonalInformation()->surname, L"Иванова");
    EXPECT_EQ(study->GetPersonalInformation()->name, L"Анна");
    EXPECT_EQ(second->Surname, L"Другая");
    // MakeStudy has checked that the flag was clear after saving, so it was raised since then.
    EXPECT_TRUE(study->IsModified());
    // No birth date is invented on the way.
    EXPECT_TRUE(study->GetPersonalInformation()->birthDate.isNull());

    // A name edited in the personal data shows in the wizard next time.
    study->GetPersonalInformation()->surname = L"Сидорова";
    ASSERT_TRUE(OpenCard([&](RusianCardWizard& wizard) { title = wizard.windowTitle(); }));
    EXPECT_EQ(title, QStringLiteral(u"МЕДИЦИНСКАЯ КАРТА - Сидорова Анна "));
    // This fixes the direction of the copy: on opening, the personal data overwrite the card's
    // names; on closing, the card's names go back to the personal data.
    EXPECT_EQ(first->Surname, L"Сидорова");
}

TEST_F(MainWindowCardTabTest, AModelWithoutACardGetsOneThatStays)
{
    Study* study = MakeStudy();
    w().SetStudy(study);
    // The card is dropped after the study is already in the window, so opening the wizard has to
    // make one on demand.
    study->GetGeometry(0)->rusianCard.reset();
    RusianCardData* edited = nullptr;
    ASSERT_TRUE(OpenCard([&](RusianCardWizard& wizard) {
        edited = wizard.card;
        // The whole card, shown first, holds the name page.
        wizard.Item1FirstNameEdit->setText(QStringLiteral(u"Мария"));
    }));
    ASSERT_NE(edited, nullptr);
    // The same pointer means that the wizard worked on the object the model now owns, not on a
    // temporary card whose input would be lost.
    EXPECT_EQ(study->GetGeometry(0)->rusianCard.get(), edited);
    EXPECT_EQ(study->GetPersonalInformation()->name, L"Мария");
    // The surname was not typed here. It survives because the fresh card is filled from the
    // personal data before it is written back; an empty card would have wiped it.
    EXPECT_EQ(study->GetPersonalInformation()->surname, L"Петрова");
}

TEST_F(MainWindowCardTabTest, EveryPickerClickWritesAllFourColours)
{
    RusianPluginTabWidget* t = tab();
    Settings* settings = Settings::GetInstance();
    // The pickers start with the settings' colours.
    EXPECT_EQ(t->notFiniteColorPicker->GetColor().rgb(), settings->NotFiniteColor.rgb());
    t->completeColorPicker->SetColor(10, 20, 30);
    t->notCompleteColorPicker->SetColor(40, 50, 60);
    t->notFiniteColorPicker->SetColor(70, 80, 90);
    t->notApplicableColorPicker->SetColor(100, 110, 120);
    // A picker reports a click also when its dialog was cancelled.
    emit t->notApplicableColorPicker->clicked();
    // One picker emitted the signal, yet four settings are checked: the handler reads all the
    // pickers, not just the sender. QColor equality includes alpha, hence the explicit 255.
    EXPECT_EQ(settings->CompleteColor, QColor(10, 20, 30, 255));
    EXPECT_EQ(settings->NotCompleteColor, QColor(40, 50, 60, 255));
    EXPECT_EQ(settings->NotFiniteColor, QColor(70, 80, 90, 255));
    EXPECT_EQ(settings->NotApplicableColor, QColor(100, 110, 120, 255));
}

// Prompts recorded while a test runs.
class RecordedPrompts
{
public:
    RecordedPrompts()
    {
        // The prompts are one shared object, taken by reference so that the assignments below take
        // effect for the application code as well. The lambdas capture this, so the recorder must
        // be alive whenever a prompt is raised.
        Vreo::Geometry::UserPrompts& prompts = Vreo::Geometry::GetUserPrompts();
        // Copied before any member is replaced; the destructor puts this copy back.
        saved = prompts;
        prompts.showError = [this](const std::wstring& title, const std::wstring& text) {
            // Title and text are joined with a bar, so a single string comparison checks both, as
            // in "Error|No cephalometry has been made".
            errors << QString::fromStdWString(title) + QLatin1Char('|') + QString::fromStdWString(text);
        };
        prompts.openFile = [this](const std::wstring& path) { opened << QString::fromStdWString(path); };
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    ~RecordedPrompts() { Vreo::Geometry::GetUserPrompts() = saved; }

    QStringList errors, opened;

private:
    Vreo::Geometry::UserPrompts saved;
};

TEST_F(MainWindowCardTabTest, TheFirstModelsCardIsPrintedWhateverModelIsCurrent)
{
    Study* study = MakeStudy();
    w().SetStudy(study);
    // The cards get surnames that differ from each other and from the personal data, so the text
    // of the printed page shows which card it came from.
    study->GetGeometry(0)->rusianCard->Surname = L"Первая";
    study->GetGeometry(1)->rusianCard->Surname = L"Вторая";
    ASSERT_EQ(1u, study->GetCurrentGeometryIndex());
    RecordedPrompts prompts;
    QTest::mouseClick(tab()->printCardButton, Qt::LeftButton);
    const QString pdf = home.filePath(QStringLiteral("card_card.pdf"));
    // The comparison requires exactly one opened file with this path. When printing fails, the
    // recorded error texts are shown as the reason.
    ASSERT_EQ(QStringList{pdf}, prompts.opened) << prompts.errors.join(' ').toStdString();
    QProcess text;
    // pdftotext must be on the path; if it can't be started, waitForFinished returns false and the
    // test fails there. Page 1 alone is converted, and the final dash sends the text to standard
    // output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QStringLiteral(u"Первая"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral(u"Вторая")));
}

TEST_F(MainWindowCardTabTest, ACancelledColourDialogStillWritesAllFourColours)
{
    RusianPluginTabWidget* t = tab();
    Settings* settings = Settings::GetInstance();
    // Without a study the pickers are disabled and would ignore the click. The tab is also brought
    // to the front, since a real click is sent here instead of an emitted signal.
    w().SetStudy(MakeStudy());
    w().ShowTabRusActionTriggered();
    ASSERT_TRUE(t->notFiniteColorPicker->isEnabled());
    t->completeColorPicker->SetColor(1, 2, 3);
    t->notCompleteColorPicker->SetColor(4, 5, 6);
    t->notFiniteColorPicker->SetColor(7, 8, 9);
    t->notApplicableColorPicker->SetColor(10, 11, 12);
    // These two settings get a colour that none of the pickers has, so the checks at the end can
    // pass just if they are written after this point.
    settings->CompleteColor = settings->NotApplicableColor = QColor(200, 200, 200);
    bool asked = false;
    // The shot has to be scheduled before the click, which blocks while the colour dialog runs. If
    // no such dialog is up after 100 ms, asked stays false and the test reports it.
    QTimer::singleShot(100, [&]() {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        asked = dialog != nullptr;
        if (dialog != nullptr)
            dialog->reject();
    });
    QTest::mouseClick(t->notFiniteColorPicker, Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(QColor(1, 2, 3, 255), settings->CompleteColor);
    EXPECT_EQ(QColor(4, 5, 6, 255), settings->NotCompleteColor);
    EXPECT_EQ(QColor(7, 8, 9, 255), settings->NotFiniteColor);
    EXPECT_EQ(QColor(10, 11, 12, 255), settings->NotApplicableColor);
}

// Pictures of the first model: unfinished, without analysis, finished,
// finished; the second model's picture finished too.
class CardTabCephalometryTest : public MainWindowCardTabTest
{
protected:
    Vreo::Images::InternalImage* Add(Vreo::Geometry::Geometry* model, int points, int placed,
                                     const wchar_t* name = L"x")
    {
        // The picture is registered with the model by raw pointer, and the tests never delete it
        // themselves.
        auto* picture = new Vreo::Images::InternalImage(-1);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        EXPECT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), name, L"", false, false));
        picture->AddObserver(model);
        model->pictures.push_back(picture);
        // A negative count leaves the picture without any analysis, while zero gives it an
        // analysis that has no points. The two are separate cases for the chooser, and neither
        // counts as finished.
        if (points >= 0) {
            picture->cephalometry = std::make_unique<Vreo::Cephalometry::Cephalometry>(model);
            for (int i = 0; i < points; ++i) {
                Vreo::Cephalometry::CephalometryPoint point;
                point.id = i + 1;
                // The first placed points are marked as set. Add(model, 3, 2) makes ids 1, 2 and 3
                // with the third one unplaced, so that analysis is unfinished; Add(model, 1, 1)
                // makes a finished one.
                point.placed = i < placed;
                picture->cephalometry->points.push_back(point);
            }
        }
        return picture;
    }

    using Answer = std::function<void(QDialog&, Vreo::Components::PictureListView&)>;

    // Answers the chooser once it is shown, through the timer.
    static void AnswerChooser(QTimer& timer, const Answer& answer, bool* shown)
    {
        timer.setInterval(10);
        // The lambda is called after this function has returned, so answer and shown are captured
        // by value. The timer may be captured by reference because it belongs to the caller and
        // the connection ends with it.
        QObject::connect(&timer, &QTimer::timeout, [&timer, answer, shown]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The chooser is recognised by the picture list inside it, so another modal dialog is
            // not mistaken for it.
            auto* view = dialog != nullptr ? dialog->findChild<Vreo::Components::PictureListView*>() : nullptr;
            if (view == nullptr)
                return;
            timer.stop();
            if (shown != nullptr)
                *shown = true;
            // Unlike OpenCard, nothing closes the dialog afterwards: answer itself must accept or
            // reject it, or the call that opened it won't return.
            answer(*dialog, *view);
        });
        timer.start();
    }

    // Runs the chooser; answer gets the dialog and its list while it is shown.
    Vreo::Images::InternalImage* Choose(const Answer& answer, bool* shown = nullptr)
    {
        QTimer timer;
        AnswerChooser(timer, answer, shown);
        // Blocks while the chooser is shown. If no chooser comes up, the timer dies with this
        // function and answer is not called.
        return tab()->ChooseFinishedCephalometry();
    }
};

TEST_F(CardTabCephalometryTest, WithoutAFinishedAnalysisTheErrorShowsAndNoChooserRuns)
{
    Study* study = MakeStudy();
    w().SetStudy(study);
    Add(study->GetGeometry(0), 3, 2); // a point not placed
    Add(study->GetGeometry(0), -1, 0);
    Add(study->GetGeometry(1), 0, 0); // no definition
    RecordedPrompts prompts;
    bool shown = false;
    // The three pictures cover the three ways of being unfinished: a point not placed, no analysis
    // at all, and an analysis without points. The last one belongs to the second model, which is
    // searched as well.
    EXPECT_EQ(nullptr, Choose([](QDialog& dialog, Vreo::Components::PictureListView&) { dialog.reject(); }, &shown));
    EXPECT_FALSE(shown);
    EXPECT_EQ(QStringList{QStringLiteral("Error|No cephalometry has been made")}, prompts.errors);
    // The button takes the same way.
    QTest::mouseClick(tab()->cephalometricReportButton, Qt::LeftButton);
    // The recorder still holds the error of the direct call, so the button has added exactly one
    // more.
    EXPECT_EQ(2, prompts.errors.size());
}

TEST_F(CardTabCephalometryTest, TheChooserOffersFinishedAnalysesOnlyAndGivesTheChosenPicture)
{
    Study* study = MakeStudy();
    w().SetStudy(study);
    Add(study->GetGeometry(0), 3, 2);
    Add(study->GetGeometry(0), -1, 0);
    Vreo::Images::InternalImage* third = Add(study->GetGeometry(0), 2, 2);
    Vreo::Images::InternalImage* fourth = Add(study->GetGeometry(0), 1, 1, L"Lateral cephalogram before the treatment");
    Vreo::Images::InternalImage* other = Add(study->GetGeometry(1), 4, 4);
    RecordedPrompts prompts;
    std::vector<int> offered;
    bool applyAtFirst = true;
    Vreo::Images::InternalImage* chosen = Choose([&](QDialog& dialog, Vreo::Components::PictureListView& view) {
        // GetPictureIndex counts through the pictures of both models, unfinished ones included.
        // The first two are left out, so the entries at positions 0, 1 and 2 carry the indices 2,
        // 3 and 4.
        for (Vreo::Components::SinglePictureDelegate* entry : view.GetEntries())
            offered.push_back(entry->GetPictureIndex());
        QPushButton* apply = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Apply"))
                apply = button;
        ASSERT_NE(nullptr, apply);
        // Remembered before anything is selected and checked after the chooser has closed: Apply
        // has to stay disabled until an entry is picked.
        applyAtFirst = apply->isEnabled();
        // The window says what it is for.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cephalometric report"));
        bool prompt = false;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            prompt = prompt || label->text() == QStringLiteral("Choose the X-ray for the cephalometric report:");
        EXPECT_TRUE(prompt);
        // Each picture's name line is shown whole above its picture.
        for (Vreo::Components::SinglePictureDelegate* entry : view.GetEntries())
            EXPECT_LE(entry->fontMetrics().horizontalAdvance(entry->NameLine()), entry->width())
                << entry->NameLine().toStdString();
        // Position in the list, not picture index: entry 1 carries index 3, which is the fourth
        // picture added.
        QTest::mouseClick(view.GetEntries()[1], Qt::LeftButton);
        ASSERT_TRUE(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
    });
    EXPECT_EQ((std::vector<int>{2, 3, 4}), offered);
    EXPECT_FALSE(applyAtFirst);
    EXPECT_EQ(fourth, chosen);
    EXPECT_TRUE(prompts.errors.isEmpty());
    // Cancel chooses nothing; the last entry stands for the second model's picture.
    EXPECT_EQ(nullptr, Choose([](QDialog& dialog, Vreo::Components::PictureListView&) { dialog.reject(); }));
    EXPECT_EQ(other, Choose([](QDialog& dialog, Vreo::Components::PictureListView& view) {
        // Entry 2 carries index 4, the picture of the second model. Accepting the dialog directly
        // gives the same result as the Apply button.
        view.SelectEntry(2, false);
        dialog.accept();
    }));
    EXPECT_NE(third, fourth);

    // The button writes the chosen picture's conclusion: this analysis, of one
    // function, is refused by the report, which says what analysis it needs
    // and where its definitions are.
    fourth->cephalometry->functions.resize(1);
    // Both counts lie below the 44 functions the report asks for, so the picture is refused and
    // the error text can be checked without writing a report.
    third->cephalometry->functions.resize(2);
    QTimer timer;
    AnswerChooser(
        timer,
        [](QDialog& dialog, Vreo::Components::PictureListView& view) {
            view.SelectEntry(1, false);
            dialog.accept();
        },
        nullptr);
    QTest::mouseClick(tab()->cephalometricReportButton, Qt::LeftButton);
    // The earlier runs of the chooser recorded no errors, so this single one comes from the
    // button.
    ASSERT_EQ(1, prompts.errors.size());
    const QString folder =
        QDir::toNativeSeparators(QString::fromStdWString(Vreo::ApplicationSettings::Settings::GetCephalometryFolder()));
    EXPECT_EQ(
        prompts.errors[0],
        QStringLiteral("Cephalometry|The conclusion is written for the Russian analysis of a lateral cephalogram. "
                       "Analyse this picture with a Russian analysis definition of at least 44 functions, one of "
                       "the definitions in the cephalometry folder %1, then make the report again.")
            .arg(folder))
        << prompts.errors[0].toStdString();
}

} // namespace

TEST_F(MainWindowCardTabTest, ANewUserFillsTheExaminationClosesReopensAndPrintsTheCard)
{
    Study* study = MakeStudy();
    w().SetStudy(study);
    ASSERT_TRUE(OpenCard([](RusianCardWizard& wizard) {
        // The whole card, as the wizard opens.
        QTest::mouseClick(wizard.Item20_1_4CheckBoxes[0], Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        // The click goes near the top left corner, where the box is drawn. A check box reacts on
        // its box and label, and the centre of a wide widget can lie beyond both.
        QTest::mouseClick(wizard.Item26ConsentCheckBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        wizard.Item25TextEdit->setPlainText(QStringLiteral(u"брекет-система"));
        wizard.Item26DateEdit->setDate(QDate(2024, 2, 1));
        // The drawing belongs to another entry, so the wizard is switched there before the picture
        // is clicked.
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(RusianCardWizard::Item29));
        QTest::mouseClick(wizard.Item28JurnalPicture, Qt::LeftButton, Qt::NoModifier,
                          TestSupport::Shown(wizard.Item28JurnalPicture, QPoint(436, 55)));
    }));
    RusianCardData* card = study->GetGeometry(0)->rusianCard.get();
    // Ticking the check box at index 0 stores 1, not 0.
    EXPECT_EQ(card->Tongue, 1);
    EXPECT_TRUE(card->ConsentGiven);
    EXPECT_EQ(card->ConsentDateTime.date(), QDate(2024, 2, 1));
    EXPECT_EQ(card->TreatmentPlan, L"брекет-система");
    EXPECT_TRUE(card->DiaryDocumentation[0]);
    EXPECT_FALSE(card->OpgDate.isValid()); // untouched dates stay empty
    EXPECT_TRUE(study->IsModified());

    // Reopened, the pages show it all.
    bool shown = false;
    ASSERT_TRUE(OpenCard([&](RusianCardWizard& wizard) {
        // Everything is gathered into one flag while the wizard is open. The untouched date field
        // is expected to show a single space, not a date.
        shown = wizard.Item20_1_4CheckBoxes[0]->isChecked() && wizard.Item26ConsentCheckBox->isChecked() &&
                wizard.Item25TextEdit->toPlainText() == QStringLiteral(u"брекет-система") &&
                wizard.OrthopantomogramDateEdit->text() == QStringLiteral(" ");
    }));
    EXPECT_TRUE(shown);

    // Printed: the card PDF beside the study holds the plan.
    std::vector<std::wstring> opened;
    // The callback refers to a local vector, so it has to be taken out again before the test ends.
    // That is done right after the click and ahead of the first ASSERT, which could leave the
    // function early.
    Vreo::Geometry::GetUserPrompts().openFile = [&opened](const std::wstring& path) { opened.push_back(path); };
    QTest::mouseClick(tab()->printCardButton, Qt::LeftButton);
    Vreo::Geometry::GetUserPrompts().openFile = nullptr;
    ASSERT_EQ(opened.size(), 1u);
    const QString pdf = QString::fromStdWString(opened[0]);
    EXPECT_EQ(pdf, home.filePath("card_card.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral(u"брекет-система"))) << printed.size();
    // 1 January 2000 is the date an untouched Qt date edit holds by default. Finding it in the
    // print would mean that an empty date had been replaced by that default.
    EXPECT_FALSE(printed.contains(QStringLiteral("01.01.2000")));
}

namespace {

// Clicks the wizard's tree entry of the node, as the user picks it.
void PickEntry(RusianCardWizard& wizard, int node)
{
    QTreeWidgetItem* item = wizard.GetNodeItem(node);
    // An entry outside the visible part can't be hit by a click, so it is scrolled into view
    // before its rectangle is taken.
    wizard.itemTree->scrollToItem(item);
    const QRect row = wizard.itemTree->visualItemRect(item);
    // visualItemRect is in viewport coordinates, and item views receive their mouse events there,
    // so the click is sent to the viewport and not to the tree itself.
    QTest::mouseClick(wizard.itemTree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    ASSERT_EQ(wizard.GetShownNode(), node);
}

} // namespace

TEST_F(MainWindowCardTabTest, ADiastemaTickedOnItsOwnEntrySurvivesAPlainOpenAndCloseAndIsPrinted)
{
    Study* study = MakeStudy();
    w().SetStudy(study);
    // The pointer is kept across all three openings, which works because the wizard edits the
    // model's card in place.
    RusianCardData* card = study->GetGeometry(0)->rusianCard.get();
    // "Правильный" first, on the contact entry.
    ASSERT_TRUE(OpenCard([](RusianCardWizard& wizard) {
        PickEntry(wizard, RusianCardWizard::Item21_3_3);
        QTest::mouseClick(wizard.Item20_3_3CheckBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    }));
    EXPECT_TRUE(card->NeighbourContactNormal);
    // Then the diastema between 1.1 and 2.1 with its width, on its own entry.
    ASSERT_TRUE(OpenCard([](RusianCardWizard& wizard) {
        PickEntry(wizard, RusianCardWizard::Item21_3_3_1);
        // The point lies on the check box in the title of the group box; a click elsewhere in the
        // group would not toggle it.
        QTest::mouseClick(wizard.Item20_3_3_1GroupBox, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QDoubleSpinBox* width = wizard.Item20_3_3_1SpinBox;
        width->setFocus();
        // Selecting the whole text first makes the typed number replace the old value instead of
        // being inserted into it.
        QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
        // The separator comes from the spin box's own locale, so the field accepts 2.5 or 2,5,
        // whichever it expects.
        QTest::keyClicks(width, QStringLiteral("2") + width->locale().decimalPoint() + QStringLiteral("5"));
    }));
    EXPECT_TRUE(card->DiastemaUpper);
    EXPECT_FLOAT_EQ(card->DiastemaUpperMm, 2.5f);
    // The two answers exclude each other: ticking the diastema has cleared the normal contact set
    // in the first round.
    EXPECT_FALSE(card->NeighbourContactNormal);
    // A plain open and close changes nothing.
    bool bothShown = true;
    ASSERT_TRUE(OpenCard([&](RusianCardWizard& wizard) {
        // Filling the widgets from the card must not set off that exclusion, or merely opening the
        // wizard would erase the diastema.
        bothShown = wizard.Item20_3_3_1GroupBox->isChecked() && !wizard.Item20_3_3CheckBox->isChecked();
    }));
    EXPECT_TRUE(bothShown);
    EXPECT_TRUE(card->DiastemaUpper);
    EXPECT_FLOAT_EQ(card->DiastemaUpperMm, 2.5f);

    std::vector<std::wstring> opened;
    Vreo::Geometry::GetUserPrompts().openFile = [&opened](const std::wstring& path) { opened.push_back(path); };
    QTest::mouseClick(tab()->printCardButton, Qt::LeftButton);
    Vreo::Geometry::GetUserPrompts().openFile = nullptr;
    ASSERT_EQ(opened.size(), 1u);
    QProcess text;
    // Page 4 alone is converted, so a matching number elsewhere in the card can't satisfy the
    // check.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("4"), QStringLiteral("-l"),
                                             QStringLiteral("4"), QString::fromStdWString(opened[0]),
                                             QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    // The page is split at white space and compared word by word, so 12.50 would not count as a
    // match. The width 2.5 is expected with two decimals.
    EXPECT_TRUE(page.split(QRegularExpression(QStringLiteral("\\s+"))).contains(QStringLiteral("2.50")))
        << page.toStdString();
}
