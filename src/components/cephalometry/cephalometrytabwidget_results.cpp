// The cephalometry tab's results and the comparison of two analyses.
#include "components/cephalometry/cephalometrytabwidget.h"

#include "cephalometry/cephalometry.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/cephalometry/harmonyboxwidget.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/viewpicturewidget.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "images/internalimage.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/conclusionpdf.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "utils/stringutils.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>

#include <cmath>

namespace Vreo {
namespace Components {

namespace Html = Utils::StringUtils;

namespace {

QString Number(float value)
{
    return QLocale().toString(static_cast<double>(value), 'f', 2);
}

// Names and signs come from definition files: they enter the HTML as text.
std::wstring Text(const std::wstring& text)
{
    return QString::fromStdWString(text).toHtmlEscaped().toStdWString();
}

// The eight headings match, in order, the eight cells AppendResultRows writes for a full row, so a
// column has to be added or moved in both places. The literals are also the translation keys, and
// rewording one loses its translation.
void AddHeaderRow()
{
    Html::HtmlBeginRow();
    for (const char* header : {"LP", "Name", "Sign", "Unit", "Value", "Normal", "Standart deviation", "Difference"})
        Html::HtmlAddHeaderCell(CephalometryTabWidget::tr(header).toStdWString());
    Html::HtmlEndRow();
}

} // namespace

// Appends to the shared table buffer without starting or ending a table, so callers wrap it in
// HtmlBeginTable and HtmlEndTable and may call it more than once for one table. Each call writes
// its own header and numbers from 1. Entries of harmony are written only for signs that occur, so
// the caller has to initialise them.
void CephalometryTabWidget::AppendResultRows(const Cephalometry::Cephalometry& analysis, bool calibrated, Table table,
                                             float harmony[6])
{
    // The positions here are the positions in harmony, which FinshCephalometryClickedSlot passes
    // on to SetValues in the same order. Reordering one side alone would put values under the
    // wrong signs.
    static const wchar_t* const kHarmonySigns[6] = {L"SNA", L"NL-NSL", L"SNBa", L"ML-NSL", L"SNB", L"NL/ML"};
    AddHeaderRow();
    int number = 0;
    for (const Cephalometry::CephalometryFunction& f : analysis.functions) {
        ++number;
        Html::HtmlBeginRow();
        Html::HtmlAddCell(std::to_wstring(number), false);
        // A function with task 7 has no value: its row ends after the number and the name, and the
        // continue also keeps it out of the harmony match. It still uses up a row number.
        if (f.task == 7) {
            Html::HtmlAddCell(Text(f.name), true);
            Html::HtmlEndRow();
            continue;
        }
        Html::HtmlAddCell(Text(f.name), false);
        Html::HtmlAddCell(Text(f.sign), false);
        Html::HtmlAddCell(Text(Cephalometry::Cephalometry::GetFunctionUnit(f.task)), false);
        // Angles do not depend on the picture's scale, so these two tasks are worked out even when
        // the picture is not calibrated.
        const bool angular = f.task == 4 || f.task == 5;
        // Without calibration, task 10 gets a value in the results table but a dash in the table
        // of both analyses. Its difference is a dash in both, because the next condition leaves
        // task 10 out.
        const bool valueComputed =
            calibrated || angular || (table == Table::Results && f.task == 10);
        const bool differenceComputed = calibrated || angular;
        // Stays 0 when no value is computed, and that 0 is what a matching harmony sign then
        // receives.
        float value = 0.0f;
        if (valueComputed) {
            value = analysis.GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, false);
            Html::HtmlAddCell(Number(value).toStdWString(), false);
        } else {
            Html::HtmlAddCell(L"-", false);
        }
        Html::HtmlAddCell(Number(f.expected).toStdWString(), false);
        Html::HtmlAddCell(Number(f.deviation).toStdWString(), false);
        // Whenever the difference is computed the value was computed too, so Stars never gets the
        // placeholder 0.
        Html::HtmlAddCell(differenceComputed
                              ? CephalometryLiveTable::Stars(value, f.expected, f.deviation).toStdWString()
                              : std::wstring(L"-"),
                          false);
        Html::HtmlEndRow();
        // The comparison passes null here. When two functions carry the same sign, the later one
        // overwrites the earlier.
        if (harmony != nullptr) {
            for (int i = 0; i < 6; ++i)
                if (f.sign == kHarmonySigns[i])
                    harmony[i] = value;
        }
    }
}

// Reads whatever the shared buffer holds at the moment, so call it after HtmlEndTable and before
// another table is begun.
QImage CephalometryTabWidget::RenderTable()
{
    QTextDocument document;
    document.setHtml(QString::fromStdWString(Html::HtmlGetTable()));
    const QSizeF size = document.size();
    QImage image(static_cast<int>(size.width()), static_cast<int>(size.height()), QImage::Format_RGB32);
    // An empty size or a failed allocation gives a null image, which cannot be painted on; the
    // caller gets it back as it is.
    if (image.isNull())
        return image;
    // As many dots per metre as the image has pixels: whatever its pixel size, the picture
    // describes itself as one metre wide and high. This is set before the layout takes the image
    // as its paint device, since the layout reads its metrics from there.
    image.setDotsPerMeterX(image.width());
    image.setDotsPerMeterY(image.height());
    // White outside the table.
    image.fill(Qt::white);
    document.documentLayout()->setPaintDevice(&image);
    QPainter painter(&image);
    // The empty rectangle means no clipping, so the whole document is drawn.
    document.drawContents(&painter, QRectF());
    // The painter has to let go of the image before the image is handed back.
    painter.end();
    return image;
}

// The QPointer turns null once the box has deleted itself, so callers get null rather than a
// dangling pointer.
HarmonyBoxWidget* CephalometryTabWidget::GetHarmonyBox() const { return harmonyBox; }

void CephalometryTabWidget::ShowLiveTableFor(Cephalometry::Cephalometry* analysis)
{
    if (m_tabVisible) {
        if (liveTable == nullptr) {
            liveTable = new CephalometryLiveTable(analysis, nullptr);
            // The table asks for the analysis through this callback, so it follows a change of
            // model or picture. It captures the tab, so the table must not outlive it.
            liveTable->SetSource([this]() { return CurrentAnalysis(); });
        }
        // Needed for a table kept from an earlier call, which may still hold another analysis.
        liveTable->SetCephalometry(analysis);
        liveTable->Update();
        liveTable->show();
    } else if (liveTable != nullptr) {
        liveTable->hide();
        liveTable->close();
    }
    // The table has no parent, so this is the corner of the desktop, not of the tab.
    if (liveTable != nullptr)
        liveTable->move(0, 0);
}

void CephalometryTabWidget::OfferResultsPicture(const QImage& image)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    if (!PictureDialogs::Get().Question(nullptr, tr("Results"), tr("Do you want to add results picture?")))
        return;
    QInputDialog dialog(this);
    dialog.setModal(true);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(tr("Enter picture name:"));
    if (PictureDialogs::Get().Exec(&dialog) != QDialog::Accepted)
        return;
    auto* picture = new Images::InternalImage(-1);
    // The picture gets its own deep copy, so the caller's image can go away or be shown elsewhere.
    // The entered name is passed on unchecked, even when empty.
    if (!picture->LoadFromImage(std::make_unique<QImage>(image.copy()), dialog.textValue().toStdWString(), L"",
                                false, false)) {
        // Nothing else knows the picture yet, so it has to be freed here. Once it is passed to
        // AddInternalImage below, this method no longer deletes it.
        delete picture;
        return;
    }
    Geometry::AddInternalImage(*model, picture, nullptr, true);
}

// Runs its checks from the outside in: model, X-ray picture, analysis, then the points. Only when
// all of them pass are the table, the harmony box and the print button touched.
void CephalometryTabWidget::FinshCephalometryClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    if (model->GetXRayIndex() == -1) {
        PictureDialogs::Get().Critical(this, tr("Cephalometry"), tr("Cephalometry picture is undefined"));
        return;
    }
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (analysis == nullptr)
        return;
    // These analyses end in the PDF alone: they skip the check for unplaced points, the live table
    // and the results picture. The study is not null here, because CurrentModel returned a model.
    if (analysis->useR) {
        if (Images::InternalImage* picture = CurrentXRayPicture())
            Studies::WriteConclusionPdf(*study, *picture);
        return;
    }
    // Stops at the first point not placed and makes it the current one, so the user can go on from
    // there. With points 0 to 4 placed and 5 missing, point 5 is selected and nothing is computed.
    for (size_t i = 0; i < analysis->points.size(); ++i) {
        if (analysis->IsPointPlaced(static_cast<int32_t>(i)))
            continue;
        PictureDialogs::Get().Critical(this, tr("Cephalometry"), tr("Can not finish. All points is not clicked"));
        analysis->SetCurrentPointIndex(static_cast<int32_t>(i), nullptr, true);
        study->GeometryRepaint();
        study->UpdateComponents();
        return;
    }
    // Comes before the live table and the result rows, which both read this analysis.
    analysis->UpdateGeometry();
    ShowLiveTableFor(analysis);

    Images::InternalImage* picture = CurrentXRayPicture();
    const bool calibrated = picture != nullptr && picture->IsCalibrated();
    // A sign that no function carries gives the harmony box 0.
    float harmony[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    Html::HtmlBeginTable();
    AppendResultRows(*analysis, calibrated, Table::Results, harmony);
    Html::HtmlEndTable();
    if (analysis->name.find(L"Hasund") != std::wstring::npos) {
        // Keeps at most one box open. If the user has closed the old one the pointer is already
        // null, and deleting null does nothing.
        delete harmonyBox;
        harmonyBox = new HarmonyBoxWidget(nullptr);
        harmonyBox->SetValues(harmony[0], harmony[1], harmony[2], harmony[3], harmony[4], harmony[5]);
        harmonyBox->show();
    }
    printButton->setEnabled(true);
    OfferResultsPicture(RenderTable());
}

// Turns the compared analysis about the x axis and moves it so that b1 meets a1 and b1-b2 points
// along a1-a2. Nothing is scaled, so b2 reaches a2 only if both pairs are equally far apart. Each
// pair needs two distinct points, since their difference serves as a direction. Only the compared
// analysis is changed.
void CephalometryTabWidget::Superimpose(Cephalometry::Cephalometry& compared, const Math::Point& a1,
                                        const Math::Point& a2, const Math::Point& b1, const Math::Point& b2)
{
    Math::Point e = b1 - b2;
    Math::Point f = a1 - a2;
    e.Normalize();
    f.Normalize();
    // The arc cosine gives 0 to 180 degrees without a sense of rotation. With e = (0,1,0), both f
    // = (0,0,1) and f = (0,0,-1) give 90, so both +90 and -90 have to be tried below.
    const float angle = static_cast<float>(std::acos(e.Dot(f)) * 180.0 / M_PI);
    const Math::Point shift = a1 - b1;
    const auto turn = [&a1, &shift](float degrees) {
        Math::Matrix t;
        t.Translate(shift.x, shift.y, shift.z);
        t.Translate(-a1.x, -a1.y, -a1.z);
        t.RotateX(degrees);
        t.Translate(a1.x, a1.y, a1.z);
        return t;
    };
    // The way round that turns b1-b2 onto a1-a2 (which side b2 lies on
    // tells it only when the two analyses already overlap).
    const auto along = [&b1, &b2, &f](const Math::Matrix& t) {
        // Subtracting the two transformed points cancels the translation and leaves the turned
        // direction. The result is 1 when it matches a1-a2; in the 90 degree example one sense
        // gives 1 and the other -1.
        Math::Point d = b1.Transform(t) - b2.Transform(t);
        d.Normalize();
        return d.Dot(f);
    };
    Math::Matrix t = turn(angle);
    const Math::Matrix back = turn(-angle);
    // At 0 or 180 degrees both senses give the same direction, and the positive turn is kept.
    if (along(back) > along(t))
        t = back;
    // The offset stored below is whatever distance still separates the transformed b1 from a1; it
    // is zero when the matrix alone brings them together.
    const Math::Point moved = b1.Transform(t);
    compared.compareMatrix = t;
    compared.compareOffset = a1 - moved;
}

// Fills a from the left list and b from the right one. On cancel both are left untouched, so the
// caller must check the result before using them.
bool CephalometryTabWidget::ChoosePointPair(const QString& title, const Cephalometry::Cephalometry& current,
                                            const Cephalometry::Cephalometry& compared, Math::Point& a,
                                            Math::Point& b)
{
    QDialog dialog(nullptr);
    dialog.setWindowTitle(title);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(tr("Curent"), &dialog), 0, 0);
    grid->addWidget(new QLabel(tr("To compare"), &dialog), 0, 1);
    auto* left = new QListWidget(&dialog);
    auto* right = new QListWidget(&dialog);
    left->setObjectName(QStringLiteral("Current"));
    right->setObjectName(QStringLiteral("ToCompare"));
    // The identifiers 0, 1, 2 ...; one no point has shows a placeholder.
    const auto fill = [](QListWidget* list, const Cephalometry::Cephalometry& c) {
        // The placeholder keeps row n standing for identifier n, which the lookup after the dialog
        // relies on when it passes the row to FindPoint.
        for (int32_t id = 0; id < static_cast<int32_t>(c.points.size()); ++id) {
            const Cephalometry::CephalometryPoint* p = c.FindPoint(id);
            list->addItem(p != nullptr ? QString::fromStdWString(p->name) : QStringLiteral("-"));
        }
    };
    fill(left, current);
    fill(right, compared);
    grid->addWidget(left, 1, 0);
    grid->addWidget(right, 1, 1);
    auto* choose = new QPushButton(tr("Choose"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    grid->addWidget(choose, 2, 0);
    grid->addWidget(cancel, 2, 1);
    connect(choose, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (PictureDialogs::Get().Exec(&dialog) != QDialog::Accepted)
        return false;
    const auto position = [](const Cephalometry::Cephalometry& c, int row) {
        const Cephalometry::CephalometryPoint* p = c.FindPoint(row);
        // A row without a point, such as a placeholder, yields the origin.
        return p != nullptr ? p->position : Math::Point(0.0f, 0.0f, 0.0f);
    };
    a = position(current, left->currentRow());
    b = position(compared, right->currentRow());
    return true;
}

// Makes the first picture's model and X-ray current, attaches the second picture's analysis for
// comparison, then asks for two pairs of points and superimposes them. The display is switched on
// only after both dialogs were accepted.
void CephalometryTabWidget::CompareActionTriggered()
{
    if (study == nullptr || !compareToList->HasCurrentPicture() || !compareWithList->HasCurrentPicture())
        return;
    // The numbers the two picture lists return are used as indexes into this list, so its order
    // has to agree with theirs.
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    const auto at = [&pictures](int32_t index) {
        return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[static_cast<size_t>(index)]
                                                                           : nullptr;
    };
    Images::InternalImage* p1 = at(compareToList->GetCurrentPicture());
    Images::InternalImage* p2 = at(compareWithList->GetCurrentPicture());
    if (p1 == nullptr || p2 == nullptr || p1->cephalometry == nullptr || p2->cephalometry == nullptr)
        return;
    // A negative model index falls back to model 0. The selection must come before CurrentModel,
    // which would otherwise return the model selected earlier.
    study->SelectGeometry(static_cast<uint32_t>(std::max(0, p1->listModelIndex)));
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    // Only a raw pointer is passed; the analysis still belongs to the second picture.
    model->SetCompareCephalometry(p2->cephalometry.get());
    // The X-ray index names P1 study-wide.
    model->SetXRayIndex(Images::PictureListCreator::GetStudyIndex(study, p1), false, true, nullptr);
    // Fetched only after the model and the X-ray index are set, because both decide which analysis
    // is current.
    Cephalometry::Cephalometry* current = CurrentAnalysis();
    Cephalometry::Cephalometry* compared = p2->cephalometry.get();
    if (current == nullptr)
        return;
    Math::Point a1, a2, b1, b2;
    // Cancelling either dialog leaves the compared analysis's matrix as it was, but the model and
    // X-ray selected above stay selected.
    if (!ChoosePointPair(tr("Choose first calibration point"), *current, *compared, a1, b1))
        return;
    if (!ChoosePointPair(tr("Choose second calibration point"), *current, *compared, a2, b2))
        return;
    Superimpose(*compared, a1, a2, b1, b2);
    model->display.compareShown = true;
    study->GeometryRepaint();
}

void CephalometryTabWidget::ShowInPictureViewer(const QImage& image)
{
    // Removes the viewer of an earlier call before both members are overwritten.
    DeletePictureViewer();
    pictureViewerWindow = new QScrollArea(nullptr);
    pictureViewerWindow->setFrameShape(QFrame::NoFrame);
    pictureViewer = new ViewPictureWidget(pictureViewerWindow, true, true);
    pictureViewerWindow->setWidget(pictureViewer);
    // The image is set before the viewer's width and height are read for the window size.
    pictureViewer->SetImage(image);
    const QRect desktop = QApplication::desktop()->geometry();
    // Only a picture larger than the desktop is cut back: on a 1920 wide desktop, 2500 becomes
    // 1820 while 1900 stays 1900. Width and height are decided separately, and the scroll area
    // reaches the rest.
    const int width = desktop.width() < pictureViewer->width() ? desktop.width() - 100 : pictureViewer->width();
    const int height = desktop.height() < pictureViewer->height() ? desktop.height() - 100 : pictureViewer->height();
    pictureViewerWindow->resize(width, height);
    pictureViewerWindow->show();
}

void CephalometryTabWidget::CompareValuesActionTriggered()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    Images::InternalImage* picture = CurrentXRayPicture();
    // The calibration of the current X-ray picture decides for both analyses, including the
    // compared one.
    const bool calibrated = picture != nullptr && picture->IsCalibrated();
    Html::HtmlBeginTable();
    // The current analysis comes first, then the compared one; either may be null and is then
    // skipped.
    const Cephalometry::Cephalometry* both[2] = {CurrentAnalysis(), ResolvedCompared()};
    for (const Cephalometry::Cephalometry* analysis : both) {
        if (analysis != nullptr)
            AppendResultRows(*analysis, calibrated, Table::BothAnalyses, nullptr);
        Html::HtmlBeginRow();
    }
    Html::HtmlEndTable();
    const QImage image = RenderTable();
    // The viewer opens first, so the values are on screen when the question about keeping the
    // picture comes up.
    ShowInPictureViewer(image);
    OfferResultsPicture(image);
}

// Flips the flag stored in the model instead of reading the action's checked state, so each extra
// call would invert it. The updating guard keeps triggers that arrive during an update from doing
// that.
void CephalometryTabWidget::ShowPointsActionTriggered()
{
    if (updating || CurrentModel() == nullptr)
        return;
    CurrentModel()->display.compareShowPoints = !CurrentModel()->display.compareShowPoints;
    RelayUpdate();
}

// Works like ShowPointsActionTriggered; the flag belongs to the current model, so another model
// keeps its own setting.
void CephalometryTabWidget::ShowLinesActionTriggered()
{
    if (updating || CurrentModel() == nullptr)
        return;
    CurrentModel()->display.compareShowLines = !CurrentModel()->display.compareShowLines;
    RelayUpdate();
}

// Same toggle for the contours; RelayUpdate follows the change so that it works with the new flag.
void CephalometryTabWidget::ShowSoftTisuesActionTriggered()
{
    if (updating || CurrentModel() == nullptr)
        return;
    CurrentModel()->display.compareShowSoftTissue = !CurrentModel()->display.compareShowSoftTissue;
    RelayUpdate();
}

} // namespace Components
} // namespace Vreo
