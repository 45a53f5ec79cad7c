// The six-view PDF: the current model at true size from six directions under
// a case header on one A4 page, and eight JPEG pictures in a folder beside it.

#include "app/mainwindow.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/fileutils.h"
#include "views/baseviewwidget.h"
#include "views/glframebufferobject.h"
#include "views/viewrenderflags.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QMarginsF>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;
using Components::ViewRenderFlags;

namespace {

enum class Cell { kNone, kTopLeft, kTopRight, kMiddleLeft, kMiddleRight, kBottomLeft, kBottomRight };

struct SixViewRender
{
    int viewType;
    const char* file; // null: no picture
    Cell cell;
};

const SixViewRender kRenders[] = {
    {1, "RearView.jpg", Cell::kTopRight},       {4, "LowerJaw.jpg", Cell::kBottomLeft},
    {5, "UpperJaw.jpg", Cell::kBottomRight},    {2, nullptr, Cell::kMiddleLeft},
    {0, "FrontView.jpg", Cell::kTopLeft},       {3, "RightView.jpg", Cell::kMiddleRight},
    {7, "RightBuccalView.jpg", Cell::kNone},    {8, "LeftBuccalView.jpg", Cell::kNone},
    {9, "LeftView.jpg", Cell::kNone},
};

// Every mesh object of the model takes the colour for the renders; the old
// colours are kept and put back by RestoreObjectsColor. Nothing is recorded.
std::vector<std::pair<Geometry::GeometryObject*, Math::Color>> SetObjectsColor(Geometry::Geometry& model,
                                                                               const Math::Color& color)
{
    std::vector<std::pair<Geometry::GeometryObject*, Math::Color>> kept;
    for (Geometry::GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        kept.emplace_back(object, object->GetState().color);
        object->SetColorSilent(color);
    }
    return kept;
}

void RestoreObjectsColor(const std::vector<std::pair<Geometry::GeometryObject*, Math::Color>>& kept)
{
    for (const auto& entry : kept) {
        entry.first->GetState().color = entry.second;
        entry.first->MarkBufferDirty();
    }
}

// The box of the pixels that are not transparent; empty for none.
QRect OpaqueBox(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// The case header typed by the user; false when the dialog is not accepted.
bool AskSixViewHeader(QStringList& patient, QStringList& caseTexts)
{
    QDialog dialog(nullptr);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("MainWindow", "PATIENT")), &dialog), 0, 0, 1, 2);
    grid->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("MainWindow", "CASE")), &dialog), 0, 2, 1, 2);
    const char* patientLabels[] = {QT_TRANSLATE_NOOP("MainWindow", "ID:"),      QT_TRANSLATE_NOOP("MainWindow", "SSN:"),    QT_TRANSLATE_NOOP("MainWindow", "Name:"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Address:"), QT_TRANSLATE_NOOP("MainWindow", "City:"),   QT_TRANSLATE_NOOP("MainWindow", "Country:"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Clinic ID:")};
    const char* caseLabels[] = {QT_TRANSLATE_NOOP("MainWindow", "ID:"), QT_TRANSLATE_NOOP("MainWindow", "Operator:"), QT_TRANSLATE_NOOP("MainWindow", "Comment:"),
                                QT_TRANSLATE_NOOP("MainWindow", "Date:"), QT_TRANSLATE_NOOP("MainWindow", "Scan date:")};
    std::vector<QLineEdit*> patientEdits;
    std::vector<QLineEdit*> caseEdits;
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(new QLabel(Tr(patientLabels[i]), &dialog), i + 1, 0);
        patientEdits.push_back(new QLineEdit(&dialog));
        grid->addWidget(patientEdits.back(), i + 1, 1);
    }
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(Tr(caseLabels[i]), &dialog), i + 1, 2);
        caseEdits.push_back(new QLineEdit(&dialog));
        grid->addWidget(caseEdits.back(), i + 1, 3);
    }
    auto* ok = new QPushButton(Tr(QT_TRANSLATE_NOOP("MainWindow", "OK")), &dialog);
    auto* cancel = new QPushButton(Tr(QT_TRANSLATE_NOOP("MainWindow", "Cancel")), &dialog);
    grid->addWidget(ok, 9, 0, 1, 2);
    grid->addWidget(cancel, 9, 2, 1, 2);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    patient.clear();
    caseTexts.clear();
    for (QLineEdit* edit : patientEdits)
        patient << edit->text();
    for (QLineEdit* edit : caseEdits)
        caseTexts << edit->text();
    return true;
}

} // namespace

void MainWindow::GeneratePDFwithSixViews()
{
    QStringList patient;
    QStringList caseTexts;
    if (!AskSixViewHeader(patient, caseTexts))
        return;
    if (m_study == nullptr)
        return;
    Geometry::Geometry* model = m_study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    Settings& settings = *Settings::GetInstance();
    const QString proposed =
        QDir(settings.GetOpenPath())
            .filePath(QString::fromStdWString(Utils::FileUtils::ChangeFileExtension(
                Utils::FileUtils::GetFileName(m_study->GetStudyFileName()), L".pdf")));
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save PDF as"), proposed, tr("PDF files (*.pdf)"));
    settings.SetWorkingDirectory(QString::fromStdWString(Utils::FileUtils::GetDirectory(fileName.toStdWString())));
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(600);
    // The header and the cells keep 10 mm of blank paper round them.
    printer.setPageMargins(QMarginsF(10.0, 10.0, 10.0, 10.0), QPageLayout::Millimeter);
    printer.setOutputFileName(fileName);
    const int u = printer.width() / 32;
    const int v = printer.height() / 70;
    QPainter painter;
    const bool painting = painter.begin(&printer);

    // Plaster on every object while rendering.
    const auto colours = SetObjectsColor(*model, Math::Color(0.9254f, 0.7490f, 0.5254f, 1.0f));
    ViewRenderFlags& flags = ViewRenderFlags::Instance();
    flags.transparentBackground = true;
    // Only the model covers the page: no ruler across the header or the cells.
    const bool ruler = flags.offscreenRuler;
    flags.offscreenRuler = false;

    const QFileInfo info(fileName);
    const QDir folder(info.dir().filePath(info.completeBaseName()));
    QDir().mkpath(folder.path());
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF paperMillimetres = printer.paperRect(QPrinter::Millimeter);
    const float printerPixelsPerMillimetre = float(paper.width()) / float(paperMillimetres.width());

    for (const SixViewRender& render : kRenders) {
        std::unique_ptr<Components::GLFramebufferObject> fbo(NewPrintFramebuffer(render.viewType));
        if (fbo == nullptr)
            continue;
        flags.whiteBackground = true;
        flags.orthographicOffscreen = true;
        flags.forceOpaqueScreenshot = false;
        OpenGL::TileRendering::Begin(1, 1, 1, 1);
        fbo->SetStudy(m_study);
        fbo->RenderView(render.viewType);
        float pixelsPerMillimetre = 0.0f;
        std::unique_ptr<QImage> image(fbo->ScreenShot(unsigned(fbo->width()), unsigned(fbo->height()),
                                                      pixelsPerMillimetre));
        flags.orthographicOffscreen = false;
        flags.whiteBackground = false;
        flags.forceOpaqueScreenshot = false;
        fbo.reset();
        if (image == nullptr)
            continue;
        if (render.file != nullptr) {
            // The transparent background becomes white in the picture.
            QImage picture(image->size(), QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter onWhite(&picture);
            onWhite.drawImage(0, 0, *image);
            onWhite.end();
            picture.save(folder.filePath(QString::fromLatin1(render.file)), "JPEG");
        }
        if (render.cell == Cell::kNone || !painting || !(pixelsPerMillimetre > 0.0f))
            continue;
        const float factor = (1.0f / pixelsPerMillimetre) * printerPixelsPerMillimetre;
        double w = double(int(float(image->width()) * factor) + 1);
        double h = double(int(float(image->height()) * factor) + 1);
        double cx = 0.0, cy = 0.0;
        switch (render.cell) {
        case Cell::kTopLeft:
            cx = 8.0 * u;
            cy = 20.5 * v;
            break;
        case Cell::kTopRight:
            cx = 24.0 * u;
            cy = 20.5 * v;
            break;
        case Cell::kBottomLeft:
            cx = 8.0 * u;
            cy = 59.0 * v;
            break;
        case Cell::kBottomRight:
            cx = 24.0 * u;
            cy = 59.0 * v;
            break;
        case Cell::kMiddleLeft:
        case Cell::kMiddleRight: {
            cx = render.cell == Cell::kMiddleLeft ? 8.0 * u : 24.0 * u;
            cy = 38.5 * v;
            // Scaled down only when the model would leave its 16u x 19v cell.
            const QRect box = OpaqueBox(*image);
            if (!box.isEmpty()) {
                const double scale = w / double(image->width());
                const double halfWidth = std::max(std::abs(box.left() - image->width() / 2.0),
                                                  std::abs(box.right() + 1 - image->width() / 2.0)) * scale;
                const double halfHeight = std::max(std::abs(box.top() - image->height() / 2.0),
                                                   std::abs(box.bottom() + 1 - image->height() / 2.0)) * scale;
                const double fit = std::min({1.0, 8.0 * u / std::max(halfWidth, 1e-9),
                                             9.5 * v / std::max(halfHeight, 1e-9)});
                w *= fit;
                h *= fit;
            }
            break;
        }
        case Cell::kNone:
            break;
        }
        const int x = int(cx - w * 0.5);
        const int y = int(cy - h * 0.5);
        painter.drawImage(QRect(x, y, int(w), int(h)), *image);
    }
    flags.transparentBackground = false;
    flags.offscreenRuler = ruler;
    RestoreObjectsColor(colours);

    if (!painting)
        return;
    const char* patientLabels[] = {"ID:", "SSN:", "Name:", "Address:", "City:", "Country:", "Clinic ID:"};
    const char* caseLabels[] = {"ID:", "Operator:", "Comment:", "Date:", "Scan date:"};
    for (int i = 0; i < 7; ++i) {
        painter.drawText(QPoint(u, (5 + i) * v), QString::fromLatin1(patientLabels[i]));
        painter.drawText(QPoint(int(3.5 * u), (5 + i) * v), patient.value(i));
    }
    for (int i = 0; i < 5; ++i) {
        painter.drawText(QPoint(16 * u, (5 + i) * v), QString::fromLatin1(caseLabels[i]));
        painter.drawText(QPoint(19 * u, (5 + i) * v), caseTexts.value(i));
    }
    QPen pen(QColor(112, 144, 169, 255));
    pen.setWidth(3);
    painter.setPen(pen);
    painter.drawText(QPoint(u, 4 * v), QStringLiteral("PATIENT"));
    painter.drawText(QPoint(16 * u, 4 * v), QStringLiteral("CASE"));
    painter.drawLine(QPoint(u, 4 * v + 10), QPoint(15 * u, 4 * v + 10));
    painter.drawLine(QPoint(16 * u, 4 * v + 10), QPoint(31 * u, 4 * v + 10));
    painter.drawRect(QRect(0, 12 * v, 32 * u, 58 * v));
    painter.drawRect(QRect(0, 12 * v, 16 * u, 58 * v));
    painter.drawRect(QRect(0, 12 * v, 32 * u, 17 * v));
    painter.drawRect(QRect(0, 12 * v, 32 * u, 36 * v));
    painter.end();
}

} // namespace App
} // namespace Vreo
