#pragma once

#include <QThread>

namespace Vreo {
namespace Geometry {

class Geometry;
struct OcclusionTrial;

// A worker of the best-occlusion search: scores one trial a start.
class SingleStepFindBestOcclusionThread : public QThread
{
    Q_OBJECT

public:
    SingleStepFindBestOcclusionThread();
    ~SingleStepFindBestOcclusionThread() override;

    // Only while the thread is not running; neither is owned.
    void SetParameters(Geometry* geometry, OcclusionTrial* trial);

protected:
    // Scores the trial when a model is set; else does nothing.
    void run() override;

private:
    OcclusionTrial* trial = nullptr;
    Geometry* geometry = nullptr;
};

} // namespace Geometry
} // namespace Vreo
