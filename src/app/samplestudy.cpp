/*
 * Builds a small demonstration study in memory and saves it to a given path. The model is attached
 * to the study first, then filled with the two arches and two drawn pictures, and the pictures are
 * numbered once they are all in. The save file has to be set before Save, whose result is
 * returned.
 */
#include "app/samplestudy.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "images/internalimage.h"
#include "studies/study.h"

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
        // The painter must let go of the image before it is moved into the picture.
        painter.end();
        auto* picture = new Images::InternalImage(-1);
        if (!picture->LoadFromImage(std::move(image), p.name, L"", false, false)) {
            delete picture;
            continue;
        }
        // From here the model's list holds the raw pointer; a picture that failed to load was
        // deleted above and never gets this far.
        picture->AddObserver(&model);
        model.pictures.push_back(picture);
    }
}

} // namespace

bool WriteSampleStudy(const std::wstring& path, uint32_t trianglesPerArch)
{
    Studies::Study study(false);
    auto model = std::make_shared<Geometry::Geometry>(&study);
    model->SetGeometryName(L"Sample");
    study.ObserveGeometry(model);
    study.AddGeometry(model);
    AddSampleArches(*model, trianglesPerArch);
    AddSamplePictures(*model);
    study.NumberPictures();
    study.SetSaveFile(path, nullptr, true);
    return study.Save();
}

} // namespace App
} // namespace Vreo
