/*
 * Puts the buttons and completion colours of the patient card on a tab and turns clicks into work
 * on the current study. The study is a borrowed pointer that starts null, and the slots that use
 * it return at once while it is null. Card editing, card printing and the anthropometric report
 * work on geometry 0; the cephalometric report starts from a picture picked in a modal chooser.
 * The wizard gets the name and birth date copied out of the personal information, and changes flow
 * back once it has closed. Colours are read from the shared settings at construction and written
 * back when a picker is clicked.
 */
#include "components/card/rusianplugintabwidget.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/widgets/colorpickwidget.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/singlepicturedelegate.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/rusianmeasurementreport.h"
#include "geometry/geometry.h"
#include "geometry/userprompts.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/conclusionpdf.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Components {

namespace {

// Hands over red, green and blue only; the alpha of the stored colour does not reach the picker.
void GiveColor(ColorPickWidget* picker, const QColor& color)
{
    picker->SetColor(color.red(), color.green(), color.blue());
}

// Rebuilds a colour from three channels with a fixed alpha of 255: a stored (10, 20, 30, 128) that
// the picker leaves unchanged is saved as (10, 20, 30, 255).
QColor TakeColor(const ColorPickWidget* picker)
{
    int red = 0, green = 0, blue = 0;
    picker->GetColor(red, green, blue);
    return QColor(red, green, blue, 255);
}

} // namespace

RusianPluginTabWidget::RusianPluginTabWidget(const QString& title, QWidget* mainWindowIn, Qt::WindowFlags flags)
    : TabVisibility(title, mainWindowIn, flags), mainWindow(mainWindowIn), study(nullptr)
{
    setObjectName(QStringLiteral("RusianPlugin"));
    setMinimumSize(150, 100);

    // The controls get this tab as their parent, so Qt deletes them with it and the destructor has
    // nothing to release.
    openCardButton = new QPushButton(QStringLiteral(u"Открыть медицинскую карту"), this);
    anthropometricReportButton = new QPushButton(QStringLiteral(u"Отчет антропометрического анализа"), this);
    cephalometricReportButton = new QPushButton(QStringLiteral(u"Отчет цефалометрического анализа"), this);
    printCardButton = new QPushButton(QStringLiteral(u"Печать медицинской карты"), this);
    completeColorLabel = new QLabel(QStringLiteral(u"Полностью заполнено"), this);
    notCompleteColorLabel = new QLabel(QStringLiteral(u"Не заполнено"), this);
    notFiniteColorLabel = new QLabel(QStringLiteral(u"Частично заполнено"), this);
    notApplicableColorLabel = new QLabel(QStringLiteral(u"Недоступно"), this);
    completeColorPicker = new ColorPickWidget(this, true);
    notCompleteColorPicker = new ColorPickWidget(this, true);
    notFiniteColorPicker = new ColorPickWidget(this, true);
    notApplicableColorPicker = new ColorPickWidget(this, true);
    connect(openCardButton, &QPushButton::clicked, this, &RusianPluginTabWidget::BeginFillCardClickedSlot);
    connect(anthropometricReportButton, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateMeasurementPDF);
    connect(printCardButton, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateCardPDF);
    connect(cephalometricReportButton, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateCefalometryPDF);

    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    GiveColor(completeColorPicker, settings->CompleteColor);
    GiveColor(notCompleteColorPicker, settings->NotCompleteColor);
    GiveColor(notFiniteColorPicker, settings->NotFiniteColor);
    GiveColor(notApplicableColorPicker, settings->NotApplicableColor);
    // Connected only after all four pickers hold their stored colours: SaveColors reads all four
    // at once, so a run before that would overwrite settings with colours not yet loaded.
    for (ColorPickWidget* picker :
         {completeColorPicker, notCompleteColorPicker, notFiniteColorPicker, notApplicableColorPicker})
        connect(picker, &ColorPickWidget::clicked, this, &RusianPluginTabWidget::SaveColors);

    auto* layout = new QGridLayout(this);
    layout->addWidget(openCardButton, 0, 0, 1, 2);
    layout->addWidget(completeColorLabel, 1, 0);
    layout->addWidget(completeColorPicker, 1, 1);
    layout->addWidget(notCompleteColorLabel, 2, 0);
    layout->addWidget(notCompleteColorPicker, 2, 1);
    layout->addWidget(notFiniteColorLabel, 3, 0);
    layout->addWidget(notFiniteColorPicker, 3, 1);
    layout->addWidget(notApplicableColorLabel, 4, 0);
    layout->addWidget(notApplicableColorPicker, 4, 1);
    layout->addWidget(anthropometricReportButton, 5, 0, 1, 2);
    layout->addWidget(cephalometricReportButton, 6, 0, 1, 2);
    layout->addWidget(printCardButton, 7, 0, 1, 2);
    // The spare height goes to the empty widget, so the controls stay at the top.
    layout->addWidget(new QWidget(), 8, 0, 100, 2);
}

RusianPluginTabWidget::~RusianPluginTabWidget() = default;

// Keeps the bare pointer and never deletes it. The owner has to pass another study or null here
// before it destroys this one, since the slots test for null and nothing else.
void RusianPluginTabWidget::SetStudy(Studies::Study* studyIn) { study = studyIn; }

void RusianPluginTabWidget::SetControlsEnabled(bool enabled)
{
    openCardButton->setEnabled(enabled);
    completeColorLabel->setEnabled(enabled);
    completeColorPicker->setEnabled(enabled);
    notCompleteColorLabel->setEnabled(enabled);
    notCompleteColorPicker->setEnabled(enabled);
    notFiniteColorLabel->setEnabled(enabled);
    notFiniteColorPicker->setEnabled(enabled);
    notApplicableColorLabel->setEnabled(enabled);
    notApplicableColorPicker->setEnabled(enabled);
    anthropometricReportButton->setEnabled(enabled);
    cephalometricReportButton->setEnabled(enabled);
    printCardButton->setEnabled(enabled);
}

// Copies the person's data into the card, runs the wizard modally and carries the edited fields
// back. The person, the model and its card are held by pointer across the wizard's event loop, so
// they must outlive it.
void RusianPluginTabWidget::BeginFillCardClickedSlot()
{
    if (study == nullptr)
        return;
    Geometry::Geometry* model = study->GetGeometry(0);
    if (model == nullptr)
        return;

    // A model without a card gets a new record before the wizard shows it.
    if (model->rusianCard == nullptr)
        model->rusianCard = std::make_unique<RusianCard::RusianCardData>();
    RusianCard::RusianCardData* card = model->rusianCard.get();

    Studies::PersonalInformation* person = study->GetPersonalInformation();
    // The values handed to the card; only those the wizard changed go back.
    std::wstring firstName, surname;
    QDate birthDate;
    // Without a personal record the card keeps the names and birth date it already has, and
    // nothing is written back below.
    if (person != nullptr) {
        firstName = person->name;
        surname = person->surname;
        birthDate = person->birthDate;
        card->FirstName = firstName;
        card->Surname = surname;
        card->BirthDate = birthDate;
    }

    {
        // The inner block destroys the wizard before the card is read, so whatever it writes to
        // the card on closing still counts in the comparison below.
        RusianCardWizard wizard(study, card, QStringLiteral(u"МЕДИЦИНСКАЯ КАРТА"), nullptr);
        wizard.exec();
    }

    if (person != nullptr) {
        // Each field is compared with the value handed over, not with the person's present one. If
        // only the surname was edited in the card, name and birthDate are left untouched,
        // including any change made to them directly while the wizard was open.
        if (card->FirstName != firstName)
            person->name = card->FirstName;
        if (card->Surname != surname)
            person->surname = card->Surname;
        if (card->BirthDate != birthDate)
            person->birthDate = card->BirthDate;
    }
    // Runs whatever the wizard returned, as its result is not examined; a newly created card
    // record also counts as a change to the study.
    study->SetModified();
}

// Rewrites all four colours whichever picker was clicked. It relies on the picker already holding
// its new colour when it emits clicked.
void RusianPluginTabWidget::SaveColors()
{
    ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    settings->CompleteColor = TakeColor(completeColorPicker);
    settings->NotCompleteColor = TakeColor(notCompleteColorPicker);
    settings->NotFiniteColor = TakeColor(notFiniteColorPicker);
    settings->NotApplicableColor = TakeColor(notApplicableColorPicker);
}

// Checks that there is a model and a file name, gathers patient line and tooth widths, writes the
// PDF beside the study file and opens it. Failures end in a message and open no file.
void RusianPluginTabWidget::GenerateMeasurementPDF()
{
    if (study == nullptr)
        return;
    Geometry::Geometry* model = study->GetGeometry(0);
    if (model == nullptr)
        return;
    const Geometry::UserPrompts& prompts = Geometry::GetUserPrompts();
    const std::wstring title = tr("Anthropometric report").toStdWString();
    // A study never saved has no folder for the report.
    const std::wstring& studyFile = study->GetStudyFileName();
    // ReportFileName replaces the last four characters, so "case.abc" gives "case.pdf". A name of
    // four characters or fewer would leave nothing in front of ".pdf".
    if (studyFile.size() <= 4) {
        prompts.ShowError(title, tr("Save the study before writing the anthropometric report.").toStdWString());
        return;
    }
    // Stands in for a missing card, so the report can be made without attaching a new record to
    // the model as the wizard's slot does. The reference below may point at it, so it has to live
    // until Write returns.
    const RusianCard::RusianCardData blank;
    const RusianCard::RusianCardData& card = model->rusianCard != nullptr ? *model->rusianCard : blank;
    const QString fileName = RusianMeasurementReport::ReportFileName(studyFile);
    const QString patient =
        RusianMeasurementReport::PatientLine(card.Surname, card.FirstName, card.BirthDate, QDate::currentDate());
    QString error;
    if (!RusianMeasurementReport::Write(fileName, patient, RusianMeasurementReport::ReadWidths(*model),
                                        card.ArchSizes, &error)) {
        prompts.ShowError(title, error.toStdWString());
        return;
    }
    prompts.OpenFile(fileName.toStdWString());
}

// Does not test for a card, unlike GenerateMeasurementPDF; a model without one is passed on as it
// is.
void RusianPluginTabWidget::GenerateCardPDF()
{
    if (study == nullptr)
        return;
    Geometry::Geometry* model = study->GetGeometry(0);
    if (model != nullptr)
        model->GenerateRusianCard(study);
}

namespace {

// A picture whose analysis is worth a report: its definition is there (it has
// points) and every point is placed.
bool HasFinishedAnalysis(const Images::InternalImage* picture)
{
    // A null picture or one without an analysis counts as unfinished, so callers may pass list
    // entries unchecked.
    const Cephalometry::Cephalometry* analysis = picture != nullptr ? picture->cephalometry.get() : nullptr;
    return analysis != nullptr && !analysis->points.empty() && analysis->AreAllPointsPlaced();
}

} // namespace

// Builds the chooser completely, filled and sized, before deciding whether to show it. The width
// depends on the entries, so they have to be appended before the measuring further down.
Images::InternalImage* RusianPluginTabWidget::ChooseFinishedCephalometry()
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return nullptr;
    QDialog chooser(this);
    chooser.setWindowTitle(tr("Cephalometric report"));
    chooser.resize(300, 500);
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    auto* view = new PictureListView(&chooser);
    view->Clear();
    Images::ExternalImageList externalPictures(nullptr);
    view->SetExternalImageList(&externalPictures);
    view->SetStudy(study);
    int offered = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (HasFinishedAnalysis(pictures[i])) {
            // Hands over the position in the full list, not a running count of the offered ones.
            // With pictures 1 and 3 of five finished, the view holds 1 and 3, and choosing the
            // second entry must lead to pictures[3]. The list therefore may not be filtered or
            // reordered before the lookup at the end.
            view->AppendPicture(static_cast<int32_t>(i));
            ++offered;
        }
    }
    view->SetActiveModelOnly(false);
    view->SetStudy(study);
    auto* apply = new QPushButton(tr("Apply"), &chooser);
    auto* cancel = new QPushButton(tr("Cancel"), &chooser);
    // Without a chosen entry the view would name the first picture, finished or not.
    apply->setEnabled(false);
    // Apply is the context object, so the connection ends with the button. The lambda's two
    // pointers belong to children of the dialog and are valid while it runs.
    connect(view, &PictureListView::currentChanged, apply, [apply, view]() {
        apply->setEnabled(view->HasCurrentPicture());
    });
    connect(apply, &QPushButton::clicked, &chooser, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &chooser, &QDialog::reject);
    auto* layout = new QVBoxLayout(&chooser);
    auto* prompt = new QLabel(tr("Choose the X-ray for the cephalometric report:"), &chooser);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    layout->addWidget(view);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    chooser.setModal(true);
    // Wide enough for every picture's name line beside the list's scroll bar,
    // as far as the screen allows (a longer name is shortened in its middle).
    int widest = 0;
    for (const SinglePictureDelegate* entry : view->GetEntries())
        widest = std::max(widest, entry->fontMetrics().horizontalAdvance(entry->NameLine()));
    const QMargins margins = layout->contentsMargins();
    // With a longest name of 400 pixels, margins of 9 and 9, a scroll bar of 16 and a frame width
    // of 1, this gives 400 + 18 + 16 + 4 + 8 = 446, and the dialog grows from 300 to 446. A name
    // of 150 gives 196 and leaves the width alone, as the outer maximum never shrinks the dialog.
    const int room = widest + margins.left() + margins.right() + chooser.style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     4 * chooser.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    chooser.resize(std::max(chooser.width(), std::min(room, chooser.screen()->availableGeometry().width())),
                   chooser.height());
    view->UpdateLayout();
    study->PicturesChanged();
    // Tested only now, so the study has had its PicturesChanged call even when the dialog is never
    // shown.
    if (offered == 0) {
        Geometry::GetUserPrompts().ShowError(tr("Error").toStdWString(),
                                             tr("No cephalometry has been made").toStdWString());
        return nullptr;
    }
    // Acceptance alone is not enough: the view must still have a chosen entry, or its picture
    // number would not stand for the user's choice.
    if (chooser.exec() != QDialog::Accepted || !view->HasCurrentPicture())
        return nullptr;
    const int32_t chosen = view->GetCurrentPicture();
    // The sign is tested before the cast to size_t, where -1 would turn into a huge index.
    return chosen >= 0 && static_cast<size_t>(chosen) < pictures.size() ? pictures[static_cast<size_t>(chosen)]
                                                                         : nullptr;
}

// The chooser returns null when there is no study, which is why a non-null picture is the only
// test before study is dereferenced.
void RusianPluginTabWidget::GenerateCefalometryPDF()
{
    Images::InternalImage* picture = ChooseFinishedCephalometry();
    if (picture != nullptr)
        Studies::WriteConclusionPdf(*study, *picture);
}

void RusianPluginTabWidget::LoginButtonClickedSlot() {}

void RusianPluginTabWidget::LogoutButtonClickedSlot() {}

void RusianPluginTabWidget::PatientListButtonClickedSlot() {}

void RusianPluginTabWidget::UserListButtonClickedSlot() {}

void RusianPluginTabWidget::visibilityChangedSlot(bool visible) { m_tabVisible = visible; }

// Goes straight to QWidget, so a changeEvent of a class in between does not run.
void RusianPluginTabWidget::changeEvent(QEvent* event) { QWidget::changeEvent(event); }

} // namespace Components
} // namespace Vreo
