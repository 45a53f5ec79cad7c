#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QDateEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace Vreo {
namespace Components {

class ColorPickWidget;

// The editor of one note: its date, header, text and colour (six fixed
// swatches and one custom). The caller fills it, runs it and reads it back.
class NoteInfoDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kColorCount = 7;

    explicit NoteInfoDialog(QWidget* parent = nullptr);

    void SetTexts(const QString& header, const QString& text);
    void SetDate(int year, int month, int day);
    // Swatch 7 takes the colour (clamped to 0..255); choice 7 stays as it is.
    void SetCustomColor(int red, int green, int blue);

    QString GetHeader() const;
    QString GetText() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    // The swatch colour of the first checked choice (alpha 255); invalid
    // when none is checked.
    QColor GetColor() const;

    // Choice and swatch 1..7.
    QRadioButton* GetChoice(int number) const { return m_choices[number - 1]; }
    ColorPickWidget* GetSwatch(int number) const { return m_swatches[number - 1]; }
    QDateEdit* GetDateEdit() const { return m_date; }
    QPlainTextEdit* GetHeaderEdit() const { return m_header; }
    QPlainTextEdit* GetTextEdit() const { return m_text; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void OkClickSlot();
    void CancelClickSlot();
    void Color1();
    void Color2();
    void Color3();
    void Color4();
    void Color5();
    void Color6();
    void Color7();

private:
    void Check(int number);

    QDateEdit* m_date = nullptr;
    QPlainTextEdit* m_header = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QRadioButton* m_choices[kColorCount] = {};
    ColorPickWidget* m_swatches[kColorCount] = {};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Components
} // namespace Vreo
