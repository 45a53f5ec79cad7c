#pragma once

#include "geometry/setup/toothcontacts.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}

namespace Components {

// Measures, in every named matrix set of a model but the first ("Initial
// position", id 1), how deeply each pair of colliding teeth of a jaw
// penetrate each other, and replaces the model's setup distances with the
// result. Runs in the GUI thread with the program's OpenGL context current
// (the depths are rendered); made for one measurement.
class AlignersToothDistancesObject : public QObject
{
    Q_OBJECT

public:
    explicit AlignersToothDistancesObject(Geometry::Geometry* model);

    const std::vector<Geometry::StepToothDistances>& GetSetupResults() const { return m_setupResults; }

signals:
    void finished();
    void returnError(QString message);
    void setProgress(qlonglong value);
    void setWindowTitle(QString title);

public slots:
    void calculateSetupDistances();
    void reportTitleChange(std::wstring title);

private:
    Geometry::Geometry* m_model;
    std::vector<Geometry::StepToothDistances> m_setupResults;
};

} // namespace Components
} // namespace Vreo
