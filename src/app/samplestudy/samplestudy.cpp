/*
 * Generates sample data in two forms: a complete study saved to one file, and two bare jaw scans
 * saved as STL. The study's model receives the arches with brackets, then the drawn pictures, then
 * an analysis placed on the second picture, so that order has to be kept. The scan uses a model
 * without a study and writes its first two objects. Both report failure to write through their
 * result.
 */
#include "app/samplestudy/samplestudy.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <memory>

namespace Vreo {
namespace App {

namespace {

// Two drawn pictures for the picture tab: a photo and a lateral X-ray.
void AddSamplePictures(Geometry::Geometry& model)
{
    const struct {
        const wchar_t* name;
        QColor background;
        QColor shape;
    } pictures[] = {{L"Smile", QColor(230, 200, 170), QColor(200, 60, 60)},
                    {L"Lateral X-ray", QColor(20, 20, 20), QColor(200, 200, 200)}};
    for (const auto& p : pictures) {
        auto image = std::make_unique<QImage>(640, 480, QImage::Format_RGB32);
        image->fill(p.background);
        QPainter painter(image.get());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(p.shape);
        painter.drawEllipse(QPoint(320, 240), 180, 120);
        // Ended before the image is moved away, since a painter must not outlive its hold on the
        // image.
        painter.end();
        auto* picture = new Images::InternalImage(-1);
        if (!picture->LoadFromImage(std::move(image), p.name, L"", false, false)) {
            delete picture;
            continue;
        }
        // A date of its own: the sample reads the same on any day.
        picture->SetDate(QDate(2024, 3, 14), true);
        picture->AddObserver(&model);
        model.pictures.push_back(picture);
    }
}

// The lateral X-ray as the model's calibrated cephalogram with a finished
// analysis, for the cephalometry tab.
void AddSampleCephalometry(Geometry::Geometry& model)
{
    // A picture that fails to load is not added, so index 1 is the X-ray only when both are there.
    // With fewer the analysis is left out.
    if (model.pictures.size() < 2)
        return;
    Images::InternalImage* xray = model.pictures[1];
    xray->SetCalibrated(true);
    model.parameters.sideXRayIndex = 1;
    auto analysis = std::make_unique<Cephalometry::Cephalometry>(&model);
    analysis->name = L"Sample analysis";
    const struct {
        const wchar_t* name;
        const wchar_t* sign;
        float y, z;
    } points[] = {{L"Sella", L"S", -30.0f, 20.0f},
                  {L"Nasion", L"N", 35.0f, 25.0f},
                  {L"A point", L"A", 32.0f, -12.0f},
                  {L"B point", L"B", 28.0f, -35.0f}};
    // The ids run from 0 to 3 in list order, and the line and the functions below refer to the
    // points by these numbers. Reordering the points would change what is measured.
    int32_t id = 0;
    for (const auto& p : points) {
        Cephalometry::CephalometryPoint point(id++, p.name, p.sign, L"", 0, -1, -1, 0.0f, 0, 255, 0, true);
        point.position = Math::Point(0.0f, p.y, p.z);
        point.placed = true;
        analysis->AppendPoint(point);
    }
    analysis->AppendLine(Cephalometry::CephalometryLine(0, L"S-N", L"SN", 0, 1, 0, 0, 255, 0, true, true, true));
    const struct {
        const wchar_t* name;
        const wchar_t* sign;
        int32_t task, arg1, arg2, arg3;
        float expected, deviation;
    } functions[] = {{L"Skeletal", L"", 7, 0, 0, 0, 0.0f, 0.0f},
                     {L"SNA angle", L"SNA", 4, 0, 1, 2, 82.0f, 3.5f},
                     {L"SNB angle", L"SNB", 4, 0, 1, 3, 80.0f, 3.5f},
                     {L"S-N length", L"S-N", 1, 0, 1, 0, 70.0f, 3.0f}};
    // The SNA row names points 0, 1 and 2. At the positions above, the angle at N between S and A
    // is about 81 degrees, close to the expected 82.
    for (const auto& f : functions) {
        Cephalometry::CephalometryFunction function;
        function.id = static_cast<int32_t>(analysis->functions.size());
        function.name = f.name;
        function.sign = f.sign;
        function.task = f.task;
        function.arg1 = f.arg1;
        function.arg2 = f.arg2;
        function.arg3 = f.arg3;
        function.angle = f.task == 4; // the inner angle
        function.expected = f.expected;
        function.deviation = f.deviation;
        analysis->AppendFunction(function);
    }
    // One past the last point, 4 here, so no point is left to be placed.
    analysis->currentPointIndex = static_cast<int32_t>(analysis->points.size());
    // The picture takes ownership, so this must stay the last use of the analysis.
    xray->cephalometry = std::move(analysis);
}

} // namespace

bool WriteSampleStudy(const std::wstring& path, uint32_t trianglesPerArch)
{
    Studies::Study study(false);
    auto model = std::make_shared<Geometry::Geometry>(&study);
    model->SetGeometryName(L"Sample");
    study.ObserveGeometry(model);
    study.AddGeometry(model);
    AddSampleArchesWithBrackets(*model, trianglesPerArch);
    AddSamplePictures(*model);
    AddSampleCephalometry(*model);
    study.NumberPictures();
    study.SetSaveFile(path, nullptr, true);
    return study.Save();
}

// Stops at the first file that cannot be written; an upper jaw already saved then stays on disk.
// The folder is not created here.
bool WriteSampleScan(const std::wstring& folder, uint32_t trianglesPerArch)
{
    Geometry::Geometry model(nullptr);
    AddSampleArches(model, trianglesPerArch, 1, true);
    const QDir dir(QString::fromStdWString(folder));
    // The index pairs object and file name, so the upper jaw must be object 0 to land in the
    // maxilla file.
    for (size_t jaw = 0; jaw < 2; ++jaw) {
        const QString file = dir.filePath(QString::fromWCharArray(kSampleScanFiles[jaw]));
        if (!model.objects[jaw]->SaveAsSTL(file.toStdWString()))
            return false;
    }
    return true;
}

} // namespace App
} // namespace Vreo
