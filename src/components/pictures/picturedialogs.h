#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QUrl;
class QWidget;

namespace Vreo {
namespace Components {

// The message boxes, file and folder questions and modal dialogs of the
// picture widgets and the picture tab, behind one interface so that tests
// can answer them. The default shows Qt's standard dialogs.
class PictureDialogs
{
public:
    virtual ~PictureDialogs() = default;

    // A critical message with one OK button.
    virtual void Critical(QWidget* parent, const QString& title, const QString& text);
    virtual void Information(QWidget* parent, const QString& title, const QString& text);
    // Yes and No, No by default; true for Yes.
    virtual bool Question(QWidget* parent, const QString& title, const QString& text);
    // Empty when cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& path, const QString& filter);
    virtual QString ExistingDirectory(QWidget* parent, const QString& title, const QString& start);
    virtual QStringList OpenFileNames(QWidget* parent, const QString& title, const QString& start,
                                      const QString& filter);
    // Runs a built dialog modally; its result code.
    virtual int Exec(QDialog* dialog);
    // Opens the address with the desktop's default handler.
    virtual bool OpenUrl(const QUrl& url);

    // The one in use; never null.
    static PictureDialogs& Get();
    // Null restores the standard dialogs; not owned.
    static void Set(PictureDialogs* dialogs);
};

} // namespace Components
} // namespace Vreo
