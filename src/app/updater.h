#pragma once

#include <QObject>

namespace Vreo {
namespace App {

// The version check of the laboratory service. The program keeps one for its
// whole run; start-up starts no check with it.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace App
} // namespace Vreo
