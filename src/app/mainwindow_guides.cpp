// The drill and surgical guide report commands: their forms, then the preview.
#include "app/mainwindow.h"

#include "applicationsettings/settings.h"
#include "components/dialogs/drillguidedialog.h"
#include "components/dialogs/surgicalguidedialog.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace App {

namespace {

// The picture scaled into the box, keeping its proportions, centred; the
// box itself for an empty picture.
QRect FittedInBox(const QImage& image, const QRect& box)
{
    // A null image has zero width and height, so there are no proportions to fit. Returning the
    // box still gives callers a usable rectangle, as the header needs for centring text under the
    // logo.
    if (image.isNull())
        return box;
    return MainWindow::FitImageRect(box.x(), box.y(), box.width(), box.height(), image.width(), image.height(), 1.0f);
}

void DrawFitted(QPainter& painter, const QImage& image, const QRect& at)
{
    if (!image.isNull() && !at.isEmpty())
        painter.drawImage(at, image);
}

bool Contains(const std::vector<uint32_t>& ids, int32_t id)
{
    // The ids in the list are unsigned while the argument is signed, so it is cast before
    // comparing: -1 would be looked up as 4294967295.
    return std::find(ids.begin(), ids.end(), static_cast<uint32_t>(id)) != ids.end();
}

} // namespace

void MainWindow::PrintDrillGuideActionTriggered()
{
    if (m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    auto form = std::make_unique<Components::DrillGuideDialog>(this);
    form->FillImplantList(*model);
    if (form->exec() != QDialog::Accepted)
        return;
    // The choices are copied into members because the form is destroyed before the preview starts,
    // and the paint handler is passed without any form.
    form->GetSelectedImplants(DrillGuideImplantIndices);
    DrillGuidePatientName = form->GetPatientName();
    DrillGuidePatientInfo = form->GetPatientInfo();
    form.reset();
    // The implant pages show the panoramic layout: its switch is an undo step.
    SwitchLayout(GetPanoramicViewWidget());
    // Pending events from the layout switch are handled before the repaint is requested. The
    // second call handles what that repaint queued, so both are dealt with before the preview
    // starts.
    QCoreApplication::processEvents();
    m_study->GeometryObjectsRepaint();
    QCoreApplication::processEvents();
    RunPrintPreview(tr("Drill guide report"), &MainWindow::paintRequestedPrintDrillGuide, false);
}

// Only a missing study returns early. A missing model or a cancelled form skips the report but
// still reaches the component update and repaint at the end.
void MainWindow::PrintSurgicalGuideActionTriggered()
{
    if (m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model != nullptr) {
        auto form = std::make_unique<Components::SurgicalGuideDialog>(this);
        form->FillObjectLists(*model);
        if (form->exec() == QDialog::Accepted) {
            form->GetLowerJawObjectIds(SurgicalGuideLowerJawIds);
            form->GetBeforeTreatmentObjectIds(SurgicalGuideBeforeTreatmentIds);
            form->GetAfterTreatmentObjectIds(SurgicalGuideAfterTreatmentIds);
            SurgicalGuidePatientName = form->GetPatientName();
            SurgicalGuideJournalNumber = form->GetJournalNumber();
            SurgicalGuidePlanMaxilla = form->IsMaxillaChecked();
            SurgicalGuidePlanMandible = form->IsMandibleChecked();
            SurgicalGuidePlanBoth = form->IsBothJawsChecked();
            // Group rows name groups and object rows objects: a group and an
            // object with the same number are told apart.
            std::vector<uint32_t> lowerGroups, lowerObjects, beforeGroups, beforeObjects, afterGroups, afterObjects;
            // These overloads split the same choices by kind for the flags below, while the
            // single-list calls above fill the report's members.
            form->GetLowerJawObjectIds(lowerGroups, lowerObjects);
            form->GetBeforeTreatmentObjectIds(beforeGroups, beforeObjects);
            form->GetAfterTreatmentObjectIds(afterGroups, afterObjects);
            // One set is passed to all the flag setters, so the changes to groups and objects are
            // gathered in a single history entry.
            auto set = std::make_unique<History::HistorySet>();
            for (Geometry::GeometryGroup* group : model->groups) {
                if (group == nullptr)
                    continue;
                // The result of the lookup is written either way, so a group left out of a list
                // gets false. Group 3, present only in lowerGroups, gets true, false, false.
                group->SetFollowsIndirectMatrix(Contains(lowerGroups, group->GetId()), set.get());
                group->SetBeforeTreatment(Contains(beforeGroups, group->GetId()), set.get());
                group->SetAfterTreatment(Contains(afterGroups, group->GetId()), set.get());
            }
            for (Geometry::GeometryObject* object : model->objects) {
                if (object == nullptr)
                    continue;
                const int32_t id = object->GetTypeCode();
                // An object inside a group gets false for all three flags, even if its number
                // occurs in an object list. Only ungrouped objects follow their own rows.
                const bool listed = !object->IsInGroup();
                object->SetFollowsIndirectMatrix(listed && Contains(lowerObjects, id), set.get());
                object->SetBeforeTreatment(listed && Contains(beforeObjects, id), set.get());
                object->SetAfterTreatment(listed && Contains(afterObjects, id), set.get());
            }
            // release() gives up ownership here, so the unique_ptr no longer deletes the set after
            // the history manager receives it.
            History::HistoryManager::Instance().AddSet(set.release());
            form.reset();
            RunPrintPreview(tr("Surgical guide report"), &MainWindow::paintRequestedPrintSurgicalGuide, false);
        }
    }
    m_study->UpdateComponents();
    m_study->GeometryObjectsRepaint();
}

// nTopPosition is both input and output. It enters as the baseline of the first text line and
// leaves two tenths of P plus two text lines lower, ready for the content that follows.
void MainWindow::SurgicalGuideReportHeader(QPainter& painter, int dwPaperLeft, int& nTopPosition, int dwPaperHeight,
                                           int dwPaperWidth, QString sTitle, QImage logo, QImage icon)
{
    const int L = dwPaperLeft;
    const int W = dwPaperWidth;
    const int P = dwPaperHeight;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 10, QFont::Normal, false));
    // The text centre lies a twentieth of the width right of the middle, away from the logo: for W
    // = 800 it is 440, while with L = 0 the logo box covers 40 to 139.
    const int cx = W / 2 + W / 20;
    // The width is measured with the painter's current font, so the font must be set before each
    // use.
    const auto centred = [&painter](int centre, int y, const QString& text) {
        painter.drawText(centre - painter.fontMetrics().horizontalAdvance(text) / 2, y, text);
    };
    const int y0 = nTopPosition;
    const int lineHeight = painter.fontMetrics().height() + 5;
    centred(cx, y0, tr("Client name") + QStringLiteral(" : ") + SurgicalGuidePatientName);
    const int y1 = y0 + lineHeight;
    centred(cx, y1, tr("Creation date") + QStringLiteral(" : ") + QDate::currentDate().toString(Qt::TextDate));
    const int y2 = y1 + lineHeight;
    centred(cx, y2, tr("Client reference") + QStringLiteral(" : ") + SurgicalGuideJournalNumber);
    // The title is set one font height lower than a normal next line. With a height of 15 and y2 =
    // 140, it goes to 175 instead of 160.
    centred(cx, y2 + 2 * painter.fontMetrics().height() + 5, sTitle);

    const QRect logoRect = FittedInBox(logo, QRect(L + W / 20, y0, W / 8, P / 10));
    DrawFitted(painter, logo, logoRect);
    // The step is the full box height, not the fitted logo's, so the caption's height on the page
    // doesn't depend on the logo's shape.
    nTopPosition += P / 10;
    nTopPosition += lineHeight;
    const int centre = (logoRect.right() + logoRect.left()) / 2;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 10, QFont::Normal, true));
    centred(centre, nTopPosition, tr("creators of"));
    nTopPosition += painter.fontMetrics().height() + 5;
    painter.setFont(QFont(QStringLiteral("Helvetica"), 12, 75, false));
    // The name is known only at run time; tr() returns it unchanged when no translation is found.
    centred(centre, nTopPosition, tr(QString::fromStdWString(ApplicationSettings::Settings::GetApplicationName()).toUtf8().constData()));
    DrawFitted(painter, icon, FittedInBox(icon, QRect(L + W / 20, nTopPosition, W / 8, P / 10)));
    nTopPosition += P / 10;
}

void MainWindow::SurgicalGuideReportFooter(QPainter& painter, int dwPaperLeft, int dwPaperHeight, int dwPaperWidth,
                                           int& nCurrentPage, int nPages)
{
    const int L = dwPaperLeft;
    const int W = dwPaperWidth;
    const int P = dwPaperHeight;
    // For L = 0, W = 800 and P = 1000 the corners are (40, 900) and (760, 988).
    const QRect notice(QPoint(L + W / 20, P - (2 * P) / 20), QPoint(W - W / 20, P - P / 80));
    painter.setFont(QFont(QStringLiteral("Helvetica"), 8, QFont::Normal, true));
    const QString product = tr(QString::fromStdWString(ApplicationSettings::Settings::GetApplicationName()).toUtf8().constData());
    // arg() replaces every %1 with the product name, and the default QTextOption wraps the text at
    // word boundaries inside the rectangle.
    painter.drawText(QRectF(notice),
                     tr("This document is derived from a patient case created in the %1 software and based on "
                        "information entered by a user of said software. The user of the %1 software is solely "
                        "responsible for the patient case, and the correctness, completeness and adequacy of all "
                        "information entered. This document does not constitute advice by the %1 and/or by its "
                        "affiliates and partners in any specific or general case and does not replace the "
                        "diagnosis of an appropriately qualified dental specialist. %1 and its affiliates & "
                        "partners therefore explicitly exclude any liability for direct, consequential, "
                        "incidental, indirect, punitive or other damages, resulting from or in connection with "
                        "this document, or any errors or incompleteness in the information entered into the %1 "
                        "software.")
                         .arg(product),
                     QTextOption());
    painter.setFont(QFont(QStringLiteral("Helvetica"), 8, 75, true));
    const QString page = tr("Page") + QString::asprintf(" %d / %d", nCurrentPage, nPages);
    painter.drawText(W / 2 - painter.fontMetrics().horizontalAdvance(page) / 2, P + P / 80, page);
    // The caller's counter advances after the number is drawn, so the footer must be called
    // exactly once per page.
    ++nCurrentPage;
}

} // namespace App
} // namespace Vreo
