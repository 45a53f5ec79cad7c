#pragma once

// The window tests and benchmarks answer the tabs' warnings and offers at once, so that
// no dialog waits for a user inside a test or a timed path.
#include "components/dialogs/segmentationdialogs.h"

#include <QDialog>
#include <QMessageBox>

namespace TestSupport {

class QuietDialogs : public Vreo::Components::SegmentationDialogs
{
public:
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons) override
    {
        return QMessageBox::Ok;
    }
    int Exec(QDialog*) override { return QDialog::Rejected; }
};

} // namespace TestSupport
