#pragma once

// The card wizard tests' input: clicks on boxes and frames, typed text.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace CardWizardInput {

inline QString U(const char16_t* text) { return QString::fromUtf16(text); }

inline void Click(QAbstractButton* button)
{
    ASSERT_NE(nullptr, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Clicks the check box of a checkable group box.
inline void ClickTitle(QGroupBox* box)
{
    ASSERT_TRUE(box->isCheckable());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
}

inline void Type(QLineEdit* edit, const QString& text)
{
    // Key events carrying the text: QTest has no key codes for Cyrillic letters.
    edit->clear();
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

} // namespace CardWizardInput
