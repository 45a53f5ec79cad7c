// The segmentation tab's questions answered as a user would, through the
// tab's dialog hook: the method question with the manual button (or its
// cancel or automatic one); messages are kept.
#pragma once

#include "components/dialogs/segmentationdialogs.h"
#include "components/segmentation/analysesemiprodialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>

struct SegmentationAnswers : Vreo::Components::SegmentationDialogs
{
    QStringList messages;
    int questions = 0;
    bool cancel = false;
    bool automatic = false;
    int Exec(QDialog* dialog) override
    {
        if (auto* question = qobject_cast<Vreo::Components::AnalyseSemiProDialog*>(dialog)) {
            ++questions;
            QAbstractButton* button = cancel      ? question->GetCancelButton()
                                      : automatic ? question->GetAutomaticButton()
                                                  : question->GetManualButton();
            button->click();
        } else
            dialog->accept();
        return dialog->result();
    }
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons) override
    {
        messages << title + QStringLiteral(": ") + text;
        return QMessageBox::Ok;
    }
};
