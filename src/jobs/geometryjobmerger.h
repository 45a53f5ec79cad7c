#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

namespace Vreo {
namespace Geometry {

class Geometry;
class GeometryObject;

// Builds, for every aligner step of one jaw, the union of the jaw's teeth in
// their step position with the attachments added (recessed ones cut away)
// and the gingiva joined last; each becomes a new object of the model. Runs
// on a thread of its own; nothing else may touch the model meanwhile. Joins that
// fail leave their objects out and are reported by returnError before finished.
class GeometryJobMerger : public QObject
{
    Q_OBJECT

public:
    explicit GeometryJobMerger(Geometry* model);

signals:
    void finished();
    void returnError(QString message);
    void setProgressRange(qint64 minimum, qint64 maximum);
    void setProgress(qint64 value);
    void setWindowTitle(QString title);

public slots:
    void mergeUpperObjects();
    void mergeLowerObjects();
    void reportProgress(qint64 value);
    void reportTitleChange(std::wstring title);

private:
    void Merge(bool lower);
    // merged op object; merged is replaced by the result when there is one.
    void MergeObject(GeometryObject*& merged, GeometryObject* object, int operation);

    Geometry* m_model; // not owned
    QStringList m_failedJoins; // the objects whose joins failed in this merge
};

} // namespace Geometry
} // namespace Vreo
