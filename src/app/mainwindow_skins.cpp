// The skins: style sheets with matching icon folders.

#include "app/mainwindow.h"
#include "views/objects3dtabwidget.h"

#include "applicationsettings/settings.h"
#include "components/widgets/groupbox.h"
#include "components/measurements/measurementstabwidget.h"
#include "components/widgets/tabvisibility.h"

#include <QAction>
#include <QFile>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

QString MainWindow::StyleSheetFromBytes(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

QString MainWindow::ReadStyleSheet(const QString& path)
{
    QFile sheet(path);
    return sheet.open(QIODevice::ReadOnly) ? StyleSheetFromBytes(sheet.readAll()) : QString();
}

QString MainWindow::GroupBoxHoverStyle(const QString& styleSheet)
{
    const int selector = styleSheet.indexOf(QStringLiteral("QGroupBox#COLLAPSE_EXPAND"));
    if (selector < 0)
        return QString();
    const int open = styleSheet.indexOf(QLatin1Char('{'), selector);
    const int close = styleSheet.indexOf(QLatin1Char('}'), selector);
    if (open < 0 || close < 0 || close < open)
        return QString();
    return QStringLiteral("QGroupBox") + styleSheet.mid(open, close - open + 1);
}

void MainWindow::LayoutChanged()
{
    const struct
    {
        QAction* action;
        const char* icon;
    } pictures[] = {
        {FourViewAction, "toolbar/fourview.png"},
        {DoubleViewAction, "toolbar/two_views.png"},
        {LowerJawAction, "toolbar/lowerjaw.png"},
        {BothJawAction, "toolbar/bothjaw.png"},
        {UpperJawAction, "toolbar/upperjaw.png"},
        {RedoAction, "toolbar/redo.png"},
        {UndoAction, "toolbar/undo.png"},
        {SixViewAction, "toolbar/sixview.png"},
        {CustomViewAction, "toolbar/customview.png"},
        {OneViewAction, "toolbar/oneview.png"},
        {OcclusionViewAction, "toolbar/occlusionview.png"},
        {ShowOclussionAction, "toolbar/occlusion.png"},
        {ResetViewAction, "toolbar/resetview.png"},
        {ShowGridAction, "toolbar/showgrid.png"},
        {HideBasesAction, "toolbar/hidebases.png"},
        {HideLeftAction, "toolbar/leftside.png"},
        {HideRightAction, "toolbar/rightside.png"},
        {PerspectiveOrIsometricViewAction, "toolbar/perspective.png"},
        {StereoViewAction, "toolbar/stereo.png"},
    };
    const Settings* settings = Settings::GetInstance();
    for (const auto& entry : pictures) {
        if (entry.action != nullptr) {
            entry.action->setIcon(Components::CreateIcon(
                QString::fromStdWString(settings->GetLayoutResourceFolder(QString::fromLatin1(entry.icon).toStdWString()))));
        }
    }
    QFile sheet(StyleSheetForSkin(settings->Layout));
    const QString text = sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
    const QString hover = GroupBoxHoverStyle(text);
    if (!hover.isEmpty())
        Components::GroupBox::SetHoverStyleSheet(hover);
    // The tabs' own skin pictures.
    if (m_objects3DTab != nullptr)
        m_objects3DTab->UpdateLockIcons();
    if (m_measurementsTab != nullptr)
        m_measurementsTab->LoadIcons();
}

} // namespace App
} // namespace Vreo
