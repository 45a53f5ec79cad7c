#pragma once

#include <QObject>

#include <array>

class QProgressDialog;

namespace Vreo {
namespace App {

// What a worker thread asks of the window that starts it.
class WorkerHost
{
public:
    // The worker's parent object.
    virtual QObject* WorkerParent() = 0;
    // The shared progress dialog, made on the first call.
    virtual QProgressDialog* GetProgressDialog() = 0;
    // The window's progress (value, range) connected to the dialog for one run.
    virtual std::array<QMetaObject::Connection, 2> ConnectProgress(QProgressDialog* dialog,
                                                                   Qt::ConnectionType type) = 0;

protected:
    ~WorkerHost() = default;
};

} // namespace App
} // namespace Vreo
