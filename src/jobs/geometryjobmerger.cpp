/*
 * Merges one jaw's teeth, attachments and gingiva into a new mesh for each aligner step. Both
 * merge slots lead to Merge, which checks the model, switches it to each step in turn and passes
 * the pieces to MergeObject. The finished meshes gather in a local list and enter the model
 * together at the end. Progress, titles and errors leave as signals; the early error returns come
 * before the model's setup is touched and end without finished.
 */
#include "jobs/geometryjobmerger.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/geometryjobboolean.h"
#include "math/geometryobjecttypes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <algorithm>

namespace Vreo {
namespace Geometry {

GeometryJobMerger::GeometryJobMerger(Geometry* model) : QObject(nullptr), m_model(model) {}

void GeometryJobMerger::mergeUpperObjects()
{
    Merge(false);
}

void GeometryJobMerger::mergeLowerObjects()
{
    Merge(true);
}

void GeometryJobMerger::reportProgress(qint64 value)
{
    emit setProgress(value);
}

void GeometryJobMerger::reportTitleChange(std::wstring title)
{
    emit setWindowTitle(QString::fromStdWString(title));
}

void GeometryJobMerger::MergeObject(GeometryObject*& merged, GeometryObject* object, int operation)
{
    // A failed join only notes the object's name, so the merge goes on with the rest.
    if (!GeometryJobBoolean::JoinInto(m_model, merged, object, operation)) {
        m_failedJoins << QString::fromStdWString(object->GetName());
    }
}

void GeometryJobMerger::Merge(bool lower)
{
    if (m_model == nullptr) {
        emit returnError(tr("No geometry loaded"));
        return;
    }
    Geometry& model = *m_model;
    m_failedJoins.clear();
    if (model.GetMatrixSetCount() == 1) {
        emit returnError(tr("No named matrices"));
        return;
    }
    const int jaw = lower ? 1 : 0;
    const auto isGingiva = [lower](int32_t code) {
        return lower ? GeometryObjectTypes::IsMandibleGingiva(code) : GeometryObjectTypes::IsMaxillaGingiva(code);
    };
    const auto isJaw = [lower](int32_t code) {
        return lower ? GeometryObjectTypes::IsMandible(code) : GeometryObjectTypes::IsMaxilla(code);
    };
    // Counts the pieces that set the progress share; gingiva alone is enough to pass the check
    // below.
    int c = 0;
    for (const GeometryObject* object : model.objects) {
        if (object != nullptr && (isGingiva(object->GetTypeCode()) ||
                                  (GeometryObjectTypes::IsTooth(object->GetTypeCode()) && isJaw(object->GetTypeCode())))) {
            ++c;
        }
    }
    if (c == 0) {
        emit returnError(tr("No teeth"));
        return;
    }
    const std::map<int32_t, std::wstring>& steps = model.setup.alignerStepNames[jaw];
    const int n = static_cast<int>(steps.size());
    // With one step (or none) the whole share goes to that step.
    const float perStep = n > 1 ? 99.0f / static_cast<float>(n - 1) : 99.0f;
    // Example: four steps including step 0 give 99 / 3 = 33 per step; with c = 9 each piece adds
    // 33 / 11 = 3.
    const double s = static_cast<double>(perStep) / (c + 2);
    double p = 0.0;
    // Attachments whose type is not a tooth are missing from c yet add to p, so p can pass 100 and
    // is capped.
    const auto report = [this, &p]() { emit setProgress(static_cast<qint64>(std::min(p, 100.0))); };

    // Both display settings are borrowed for the merge and put back after the loop; a return added
    // in between would have to restore them too.
    const bool displayFlag = model.setup.alignerMode;
    const int32_t slider = model.setup.currentAlignerStep;
    model.setup.alignerMode = true;
    model.setup.currentAlignerStep = -1;

    const int32_t base = lower ? 0x13100 : 0x1D00;
    std::vector<GeometryObject*> results;
    int k = 0;
    for (const auto& step : steps) {
        if (step.first == 0) {
            continue;
        }
        model.setup.currentStepPerJaw[jaw] = step.first;
        reportTitleChange(tr("Merging").toStdWString() + L" " + step.second);
        GeometryObject* merged = new GeometryObject(&model, false);
        GeometryObject* gingiva = nullptr;
        const std::vector<GeometryObject*> list = model.objects;
        for (GeometryObject* object : list) {
            const int32_t code = object != nullptr ? object->GetTypeCode() : -1;
            if (object != nullptr && isGingiva(code)) {
                p += s;
                gingiva = object;
            } else if (object != nullptr && GeometryObjectTypes::IsTooth(code) && isJaw(code) &&
                       !object->IsReferenceCopy()) {
                MergeObject(merged, object, 0);
                p += s;
            }
            report();
        }
        // Attachments need a second pass: a cut removes only what merged already holds, so the
        // teeth have to be in first.
        for (GeometryObject* object : list) {
            if (object != nullptr && object->IsReferenceCopy() && isJaw(object->GetTypeCode())) {
                MergeObject(merged, object, object->GetState().attachmentKind == 2 ? 1 : 0);
                p += s;
            }
        }
        report();
        // Joined after the cuts, so that recessed attachments do not cut into the gingiva.
        if (gingiva != nullptr) {
            MergeObject(merged, gingiva, 0);
        }
        p += s;
        report();
        // k counts the merged steps, not their keys: upper steps 0, 2 and 5 give 0x1D00 for step 2
        // and 0x1D01 for step 5.
        merged->SetTypeCode(base + k);
        ++k;
        // A join may have replaced merged with another object, so observer and model are set here,
        // after the last join.
        merged->ClearObservers();
        merged->AddObserver(&model);
        merged->SetGeometry(&model);
        merged->CalculateNormals();
        std::wstring name;
        if (lower) {
            name = step.second + L" lower - merged";
            qDebug().noquote() << QString::fromStdWString(step.second) + tr(" lower - merged DONE");
        } else {
            name = step.second + tr(" upper - merged").toStdWString();
            qDebug().noquote() << QString::fromStdWString(step.second + L" upper - merged DONE");
        }
        merged->SetNameNoHistory(name);
        results.push_back(merged);
    }
    model.setup.alignerMode = displayFlag;
    model.setup.currentAlignerStep = slider;
    // The results join the model on the GUI thread, which may be painting it.
    const auto append = [&model, &results]() {
        model.objects.insert(model.objects.end(), results.begin(), results.end());
    };
    QCoreApplication* application = QCoreApplication::instance();
    // A blocking queued call from the application's own thread would deadlock, so there append
    // runs directly. Blocking also keeps the captured locals alive until append has run.
    if (application != nullptr && QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(application, append, Qt::BlockingQueuedConnection);
    } else {
        append();
    }
    emit setProgress(100);
    if (!m_failedJoins.isEmpty()) {
        m_failedJoins.removeDuplicates();
        emit returnError(GeometryJobBoolean::FailedJoinsMessage(m_failedJoins));
    }
    emit finished();
}

} // namespace Geometry
} // namespace Vreo
