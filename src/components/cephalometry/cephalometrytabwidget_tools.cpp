// The cephalometry tab's surgery tools and its two printed documents.
#include "components/cephalometry/cephalometrytabwidget.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/widgets/labelplacement.h"
#include "components/widgets/listwidget.h"
#include "components/pictures/picturedialogs.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "utils/fileutils.h"
#include "utils/stringutils.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

// ---- Surgery tools ----

void CephalometryTabWidget::CepehalometryHelpLineActionClickedSlot()
{
    // While updating is set, or with no model open, the slot leaves the picking mode as it is.
    Geometry::Geometry* model = CurrentModel();
    if (updating || model == nullptr)
        return;
    model->SetPickingMode(32, nullptr);
}

void CephalometryTabWidget::DrawSoftTisueActionTriggered()
{
    Geometry::Geometry* model = CurrentModel();
    if (updating || model == nullptr)
        return;
    // The action is a toggle and its checked state is read after the click: checked starts
    // drawing, unchecked leaves whatever picking mode is active. ComponentsChanged() follows in
    // both cases, so the model is told about the end of drawing as well as its start.
    if (drawSoftTissueAction->isChecked())
        model->StartSoftTissueDrawing();
    else
        model->ResetPickingMode();
    model->ComponentsChanged();
}

void CephalometryTabWidget::EraseSoftTisueActionTriggered()
{
    Geometry::Geometry* model = CurrentModel();
    if (updating || model == nullptr)
        return;
    // Same toggle pattern as the drawing action, but erasing is a plain picking mode, and
    // switching it off goes through the same ResetPickingMode().
    if (eraseSoftTissueAction->isChecked())
        model->SetPickingMode(34, nullptr);
    else
        model->ResetPickingMode();
}

void CephalometryTabWidget::LinesListRowChangedSlot(int row)
{
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (updating || analysis == nullptr)
        return;
    // The list row is used directly as the help line index, so the list has to show the lines in
    // the order the analysis keeps them. The rename and remove actions work on the line made
    // current here.
    analysis->SetCurrentHelpLineIndex(row);
}

// Returns null when there is nothing to rename or remove, so no empty menu pops up. The caller
// owns the result. QMenu does not take over actions added by pointer, so deleting the menu leaves
// renameAction and removeAction alive for the next one.
QMenu* CephalometryTabWidget::BuildHelpLineMenu()
{
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (analysis == nullptr || analysis->helpLines.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(renameAction);
    menu->addSeparator();
    menu->addAction(removeAction);
    return menu;
}

void CephalometryTabWidget::customContextMenuRequestedLinesListSlot(const QPoint& point)
{
    // exec() blocks until the menu closes, so the unique_ptr keeps the menu alive long enough and
    // then deletes it. Being a child of the tab does no harm here: a deleted QObject takes itself
    // out of its parent. The point arrives in list coordinates and has to be mapped to the screen.
    std::unique_ptr<QMenu> menu(BuildHelpLineMenu());
    if (menu != nullptr)
        menu->exec(helpLinesList->mapToGlobal(point));
}

// Works on the analysis's current help line, not on the position that was right-clicked. The
// dialog opens with the present name, and cancelling changes nothing.
void CephalometryTabWidget::RenameHelpLineActionTriggered()
{
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (analysis == nullptr)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Change line name"));
    dialog.setLabelText(tr("New name:"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(QString::fromStdWString(analysis->GetCurrentHelpLineName()));
    if (PictureDialogs::Get().Exec(&dialog) != QDialog::Accepted)
        return;
    analysis->RenameCurrentHelpLine(dialog.textValue().toStdWString());
}

void CephalometryTabWidget::RemoveHelpLineActionTriggered()
{
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    // Removal also needs an X-ray picture, which renaming does not ask for.
    if (analysis != nullptr && CurrentXRayPicture() != nullptr)
        analysis->RemoveCurrentHelpLine();
}

void CephalometryTabWidget::CephalometryMoveAlongLine(int)
{
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (updating || analysis == nullptr)
        return;
    // The state passed by the signal is ignored; the check box itself is asked.
    analysis->SetMoveAlongHelpLine(moveAlongLine->isChecked());
}

// ---- The result table as PDF ----

QString CephalometryTabWidget::ResultHtml(const QString& patient, const QString& modelFile, const QString& name,
                                          const QString& screenshot)
{
    // The table arrives as finished markup and goes in unescaped. Its fixed font size is cut out
    // by exact text match, so if the generator writes that style differently, the size stays in.
    QString table = QString::fromStdWString(Utils::StringUtils::HtmlGetTable());
    table.remove(QStringLiteral("font-size:18px;"));
    // The names come from the study and the definition: text, not markup.
    QString html = QStringLiteral("<html><head></head><body>");
    html += QStringLiteral("<p>") + patient.toHtmlEscaped() + QStringLiteral(" -- ") + modelFile.toHtmlEscaped() +
            QStringLiteral("</p><h2>") + name.toHtmlEscaped() + QStringLiteral("</h2>");
    html += QStringLiteral("<center>") + table + QStringLiteral("</center>");
    // An empty path means there is no picture, and the table then ends the document.
    if (!screenshot.isEmpty())
        html += QStringLiteral("<br><img src='") + screenshot.toHtmlEscaped() + QStringLiteral("'>");
    html += QStringLiteral("</body></html>");
    return html;
}

void CephalometryTabWidget::OnPrintResultTableToFilePushButtonClicked()
{
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (analysis == nullptr)
        return;
    // The first point not placed stops the export. It becomes the current point, so the user can
    // go on by placing it: with points 0 to 4 placed and 5 missing, index 5 is selected. An
    // analysis without points passes this loop.
    for (size_t i = 0; i < analysis->points.size(); ++i) {
        if (analysis->IsPointPlaced(static_cast<int32_t>(i)))
            continue;
        PictureDialogs::Get().Critical(this, tr("Cephalometry"), tr("Can not finish. All points is not clicked"));
        analysis->SetCurrentPointIndex(static_cast<int32_t>(i), nullptr, true);
        study->GeometryRepaint();
        study->UpdateComponents();
        return;
    }
    QString fileName = PictureDialogs::Get().SaveFileName(
        this, tr("Save result"), Settings::GetInstance()->GetOpenPath() + QStringLiteral("result.pdf"),
        tr("PDF file (*.pdf)"));
    if (fileName.isEmpty())
        return;
    // Only a name without any suffix is completed: "report" becomes "report.pdf", while
    // "report.txt" is kept as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    // The page size has to be set before the paint rectangle is read further down, because the
    // screenshot and the text layout both take their size from it.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(fileName);

    QString patient;
    if (const Studies::PersonalInformation* person = study->GetPersonalInformation())
        patient = QString::fromStdWString(person->name + L" " + person->surname);
    else
        patient = QStringLiteral(" ");
    // Name and surname are joined by one space, so a length of one means both are empty; the
    // branch without a person yields the same single space. A lone name "Ann" gives "Ann " with
    // four characters and is printed without asking.
    if (patient.size() == 1) {
        patient.clear();
        QInputDialog dialog(this);
        dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
        dialog.setWindowTitle(tr("Patient's name"));
        dialog.setLabelText(tr("Please enter patient's full name"));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Normal);
        // Accepting an empty text shows the dialog again. Cancelling ends the loop with patient
        // empty, and the document is still produced, without a name.
        while (PictureDialogs::Get().Exec(&dialog) == QDialog::Accepted) {
            if (!dialog.textValue().isEmpty()) {
                patient = dialog.textValue();
                break;
            }
        }
    }
    QString modelFile = QString::fromStdWString(Utils::FileUtils::GetFileName(study->GetStudyFileName()));
    if (modelFile.isEmpty())
        modelFile = tr("Model file");

    QString shotPath;
    std::unique_ptr<QImage> shot;
    // Both callbacks may be unset; the document is then made without a picture.
    if (viewAreaSize && screenShot) {
        const QSize area = viewAreaSize();
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        if (area.width() > 0) {
            // The shot is asked for at the printable width with the view's proportions kept: a
            // page 700 wide and a view of 1400 x 1000 give a scale of 0.5 and a shot of 700 x 500.
            // The width check above keeps the division from zero.
            const double scale = double(page.width()) / area.width();
            shot = screenShot(page.width(), static_cast<int>(area.height() * scale));
        }
    }
    if (shot != nullptr && !shot->isNull()) {
        // The HTML refers to the picture by path, so it has to exist as a file while the document
        // is printed. If saving fails, the path is cleared and ResultHtml() leaves the picture
        // out.
        shotPath = QString::fromStdWString(Settings::GetTemporaryFolder()) + QStringLiteral("tmp_cephalometry.jpg");
        if (!shot->save(shotPath, nullptr, 100))
            shotPath.clear();
    }
    QTextDocument document;
    document.setHtml(ResultHtml(patient, modelFile, QString::fromStdWString(analysis->name), shotPath));
    // Laying the text out on the printer's paint rectangle makes the screenshot, which was
    // requested at that width, fit the page.
    document.setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
    document.print(&printer);
    // The temporary picture may go only after printing, since the document loads it by its path.
    if (!shotPath.isEmpty())
        QFile::remove(shotPath);
    // print() returns no result, so the file's existence decides whether opening it is offered.
    if (QFileInfo::exists(fileName) &&
        PictureDialogs::Get().Question(this, tr("Open result file"), tr("Do you want to open the result file?")))
        PictureDialogs::Get().OpenUrl(QUrl::fromLocalFile(fileName));
}

// ---- The surgery report ----

void CephalometryTabWidget::PrintSurgeryReportActionClickedSlot()
{
    if (CurrentAnalysis() == nullptr)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(QStringLiteral("Cephalometry surgery report"));
    // Full page mode puts the painter's origin at the paper's corner, which matches the paper
    // rectangle used for the layout in the paint slot.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer);
    // The preview emits this signal whenever it needs the pages drawn, possibly several times. The
    // slot therefore rebuilds the whole page from the current analysis and changes nothing in it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            &CephalometryTabWidget::paintRequestedPrintSurgeryReport);
    preview.resize(900, 600);
    PictureDialogs::Get().Exec(&preview);
}

void CephalometryTabWidget::paintRequestedPrintSurgeryReport(QPrinter* printer)
{
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    Images::InternalImage* picture = CurrentXRayPicture();
    if (printer == nullptr || analysis == nullptr || picture == nullptr)
        return;
    QPainter painter(printer);
    // Metrics come from the painter on the printer, so line heights and letter boxes match the
    // device that is drawn on.
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const QImage* image = picture->GetImage();
    if (image == nullptr || image->isNull() || image->width() <= 0)
        return;
    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const int W = paper.width();
    const int H = paper.height();
    // The picture takes three quarters of the paper's width, centred, with a twentieth of the
    // spare height above it. Paper of 800 x 1100 and an image of 1200 x 1000 give w 600, s 0.5, h
    // 500, x0 100, y0 30, centre (400, 280) and bottom 530.
    const int w = W - W / 4;
    const double s = double(w) / image->width();
    const int h = static_cast<int>(image->height() * s);
    const int x0 = (W - w) / 2;
    const int y0 = (H - h) / 20;
    const int cx = x0 + w / 2;
    const int cy = y0 + h / 2;
    const int bottom = cy + h / 2;
    painter.drawImage(QRect(x0, y0, w, h), *image);
    // Each letter where it belongs or, when that covers a letter drawn, just above or below
    // it, on the picture.
    std::vector<QRect> letters;
    // Takes a text baseline, while boxes are compared by their top edge: the ascent is subtracted
    // for the box and added back for drawText(). Boxes gather in letters, so drawing order counts:
    // the axis letters come first and the contour letters give way to them.
    const auto drawLetter = [&](const QPoint& baseline, const QString& letter) {
        const QRect wanted(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(letter) + 2,
                           metrics.lineSpacing());
        letters.push_back(FreePlaceNear(wanted, letters, QRect(x0, y0, w, h)));
        painter.drawText(letters.back().left(), letters.back().top() + metrics.ascent(), letter);
    };

    painter.setPen(Qt::red);
    painter.drawLine(x0 + 110, y0 + 15, x0 + 120, y0 + 20);
    painter.drawLine(x0 + 110, y0 + 25, x0 + 120, y0 + 20);
    painter.drawLine(x0 + 20, y0 + 20, x0 + 120, y0 + 20);
    painter.setPen(Qt::green);
    drawLetter(QPoint(x0 + 120, y0 + 20), QStringLiteral("X"));
    painter.setPen(Qt::red);
    // The Y axis starts at the same corner and points down the page.
    painter.drawLine(x0 + 15, y0 + 110, x0 + 20, y0 + 120);
    painter.drawLine(x0 + 25, y0 + 110, x0 + 20, y0 + 120);
    painter.drawLine(x0 + 20, y0 + 20, x0 + 20, y0 + 120);
    painter.setPen(Qt::green);
    drawLetter(QPoint(x0 + 20, y0 + 120), QStringLiteral("Y"));

    for (size_t k = 0; k < analysis->contours.size(); ++k) {
        const Cephalometry::CephalometryContour& contour = analysis->contours[k];
        // The letter ties the outline on the picture to its text line below: contour 0 is A,
        // contour 2 is C.
        const QString letter(QChar(static_cast<ushort>('A' + k)));
        if (!contour.points.empty()) {
            // Maps a contour point to paper using y and z only. Both are subtracted from the
            // picture's centre, so growing y goes left and growing z goes up. With s 0.5 the
            // factor is 2, and y 10, z -20 with centre (400, 280) land on (380, 320).
            const auto at = [&](size_t i) {
                const Math::Point p = contour.GetPoint(static_cast<int32_t>(i)) * static_cast<float>(s * 4.0);
                return QPoint(static_cast<int>(cx - p.y), static_cast<int>(cy - p.z));
            };
            painter.setPen(Qt::red);
            // The outline stays open: the last point is not joined to the first. A single point
            // draws no line but still gets its letter.
            for (size_t i = 1; i < contour.points.size(); ++i)
                painter.drawLine(at(i - 1), at(i));
            painter.setPen(Qt::green);
            drawLetter(at(0), letter);
        }
        // This part runs for empty contours too, so each contour has its text line even when
        // nothing of it is drawn.
        float ty = 0.0f, tz = 0.0f, rotation = 0.0f;
        contour.GetPlacement(ty, tz, rotation);
        // The translation is negated like the points in at(), so it reads along the drawn axes, X
        // to the right and Y down. A ty of -3.5 and a tz of 2 print as "X: 3.50 Y: -2.00".
        const QString line = letter + QStringLiteral(": ") + tr("Rotation") + QLatin1Char(' ') +
                             QString::asprintf("%.2f", double(rotation)) + QLatin1Char(' ') + tr("angles") +
                             QStringLiteral(". ") + tr("Translation") + QLatin1Char(' ') +
                             QString::asprintf("X: %.2f Y: %.2f", double(-ty), double(-tz));
        painter.setPen(Qt::black);
        // Contour k takes row k + 1 below the picture: with bottom 530 and a line height of 15,
        // the first text's baseline is at 545.
        painter.drawText(50, bottom + static_cast<int>(k + 1) * lineHeight, line);
    }
}

} // namespace Components
} // namespace Vreo
