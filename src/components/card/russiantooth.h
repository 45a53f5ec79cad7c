#pragma once

#include <QPolygon>
#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QMenu;

namespace Vreo {
namespace Components {

class RusianCardWizard;

// The tooth cell of the dental formula: one tooth as a square of 4, 5 or 6
// surfaces, each with one status letter, chosen with the mouse, the arrow keys,
// a letter key or the status menu.
class RusianTooth : public QWidget
{
    Q_OBJECT

public:
    // kind 1, 2 or 3; any other kind shows no tooth.
    RusianTooth(int kind, QWidget* focusTarget, QWidget* parent);
    ~RusianTooth() override;

    // The kind of a tooth number, or 0 for a number that is no tooth.
    static int KindOfTooth(int tooth);
    static int SurfaceCount(int kind) { return kind >= 1 && kind <= 3 ? kind + 3 : 0; }

    void SetWizard(RusianCardWizard* newWizard) { wizard = newWizard; }
    void SetTooth(int tooth);
    void SetSurfaceLetters(const std::array<std::wstring, 6>& letters);
    void SetSelectedSurfaceLetter(const std::wstring& letter);
    void SetSelectedSurface(int surface) { selectedSurface = surface; }

    int GetKind() const { return kind; }
    int GetCurrentTooth() const { return currentTooth; }
    int GetPreviousTooth() const { return previousTooth; }
    int GetSelectedSurface() const { return selectedSurface; }
    const std::array<std::wstring, 6>& GetSurfaceLetters() const { return surfaceLetters; }
    QMenu* GetStatusMenu() const { return statusMenu; }
    // The region of a surface (1 to 6) of the kind; empty for no surface.
    QPolygon SurfaceRegion(int surface) const;
    QPoint LetterAnchor(int surface) const;

public slots:
    void ActionTriggered(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* focusTarget;
    int kind;
    QMenu* statusMenu;
    int selectedSurface = 0;
    int currentTooth = 0;
    int previousTooth = 0;
    std::array<std::wstring, 6> surfaceLetters;
    RusianCardWizard* wizard = nullptr;
};

} // namespace Components
} // namespace Vreo
