// The messages of the dialog hook kept and answered with Ok while the hook
// lives; a box that does not go through the hook is closed, so that the test
// fails instead of hanging.
#pragma once

#include "components/segmentationdialogs.h"

#include <QApplication>
#include <QLatin1Char>
#include <QStringList>
#include <QTimer>
#include <QWidget>

struct KeptMessages : Vreo::Components::SegmentationDialogs
{
    QStringList messages; // "title|text"
    QTimer guard;

    KeptMessages()
    {
        Set(this);
        QObject::connect(&guard, &QTimer::timeout, []() {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        guard.start(200);
    }
    ~KeptMessages() override { Set(nullptr); }
    KeptMessages(const KeptMessages&) = delete;
    KeptMessages& operator=(const KeptMessages&) = delete;

    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons) override
    {
        messages << title + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    }
};
