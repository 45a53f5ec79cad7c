// The FTP management window against a pyftpdlib FTPS peer, driven as the laboratory's
// user does: expanding folders, typing filters, the context menu, the save dialog and
// the question boxes.
#include "components/laboratory/ftp_management_dialog.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "ftp/ftp_handler.h"
#include "support/labpeers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::ApplicationSettings::Settings;
using Vreo::Components::FTPManagementDialog;
using Vreo::FTP::FtpHandler;

// Answers what opens modally: boxes with Yes (or OK), save dialogs with savePath, text
// inputs with the next of texts (cancelled when none is left), and context menus with
// the entry named menuEntry (closed when there is none); keeps what it saw.
class Answerer
{
public:
    // The timer also fires inside the event loops of menus and dialogs, so a blocked call in a
    // test is answered from within its own loop.
    Answerer()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this]() { Answer(); });
        timer.start();
    }

    void Answer()
    {
        // Menus come first and are looked for among the top-level widgets, because a popup menu is
        // not what activeModalWidget returns. One menu is handled per tick, and then the method
        // returns.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu != nullptr && menu->isVisible()) {
                QStringList entries;
                QAction* chosen = nullptr;
                for (QAction* action : menu->actions()) {
                    if (!action->isSeparator()) {
                        entries << action->text();
                        chosen = action->text() == menuEntry ? action : chosen;
                    }
                }
                // Recorded at every tick that finds the menu visible, so one menu may be kept more
                // than once. Tests therefore look at the last record or at all of them alike, not
                // at the count.
                menus << entries;
                if (chosen != nullptr) {
                    // Queued: the command's own dialogs must find this timer free.
                    QMetaObject::invokeMethod(
                        menu,
                        [menu, chosen]() {
                            // The entry is made current and confirmed with Return, as a user at
                            // the keyboard would do, so the menu's own call returns the action.
                            // The menu is the context of the queued call, which is dropped if the
                            // menu is gone by then.
                            menu->setActiveAction(chosen);
                            QTest::keyClick(menu, Qt::Key_Return);
                        },
                        Qt::QueuedConnection);
                } else {
                    menu->close();
                }
                return;
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The click below is queued, so the same box may still be modal at the next tick;
            // without this check it would be recorded and clicked twice. The QPointer turns null
            // when a box is destroyed, so a later box at the same address counts as new.
            if (answered.contains(box)) {
                return;
            }
            answered << box;
            boxes << box->windowTitle() + " | " + box->text();
            // Clicked: the static boxes answer with the button clicked.
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QMetaObject::invokeMethod(yes != nullptr ? yes : box->button(QMessageBox::Ok), "click",
                                      Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            saveDialogs << dialog->windowTitle();
            // An empty savePath stands for a user who cancels. The title is recorded before that,
            // so tests can count cancelled dialogs too.
            if (savePath.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(savePath);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            inputs << input->windowTitle() + " | " + input->labelText();
            if (texts.isEmpty()) {
                input->reject();
                return;
            }
            // Each input dialog uses up one text, so the list {"", "0099"} answers two dialogs in
            // turn and a third would be cancelled.
            input->setTextValue(texts.takeFirst());
            input->accept();
        }
    }

    QStringList boxes;
    QStringList saveDialogs;
    QStringList inputs;
    QList<QStringList> menus;
    QString savePath;
    QStringList texts;
    // Stays in force until a test changes it, unlike texts. It has to be set before the right
    // click, since the menu is answered while that call is still running.
    QString menuEntry;

private:
    QList<QPointer<QMessageBox>> answered;
    QTimer timer;
};

// Every test gets a fresh server folder, certificate and peer. The tests see the server from two
// sides: through the dialog's tree and directly through the files under root.
class ManagementWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "ftp"));
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        root = folder.path() + "/root";
        // 18 and Lab7 stay empty, so they need creating here; 17 comes into being with the first
        // Touch below it.
        ASSERT_TRUE(QDir().mkpath(root + "/18"));
        ASSERT_TRUE(QDir().mkpath(root + "/Lab7"));
        // 200010 bytes: ten of text, then the filler. The size and the distinct start let a cut or
        // shifted download show.
        model = QByteArray("QZT order ") + QByteArray(200000, 'm');
        // The last argument is the age in minutes. Among the model files of order 0042 the one
        // aged 30 is the newest, and it is neither first nor last in the name order, so position
        // alone cannot earn it the mark.
        Touch("17/0042/0042_aligner_locked.qzt", model, 60);
        Touch("17/0042/0042_aligner_test.qzt", "test", 30);
        Touch("17/0042/0042_aligner_vreo_ok.qzt", "both", 90);
        Touch("17/0042/0042_booking.qzt", "word", 120);
        Touch("17/0042/0042.xml", "<patient/>", 120);
        Touch("17/0043/0043_aligner_locked.qzt", "other", 10);
        Touch("top_aligner_ok.qzt", "top", 5);
        ASSERT_TRUE(StartPeer("normal"));
        // Set for the class and not for one object, so it also reaches the handlers the dialog
        // makes for itself. The stall test depends on these limits to see a download given up
        // within its 15 seconds.
        FtpHandler::SetTimeouts(3000, 2000, 2000);
    }

    void TearDown() override { peer.Stop(); }

    // Can be called during a test to change the server's behaviour: the old peer is stopped, and
    // the new port goes into the services. The files under root stay as they are.
    bool StartPeer(const QString& mode)
    {
        peer.Stop();
        if (!peer.Start("lab_ftps.py", {"--cert", certificates.certificate, "--key", certificates.key, "--root", root,
                                        "--user", "lab", "--password", "pw", "--mode", mode})) {
            return false;
        }
        auto& services = GetLaboratoryServices();
        services.LabFtpHost = "localhost";
        services.LabFtpPort = peer.Port();
        services.LabFtpUser = "lab";
        services.LabFtpPassword = "pw";
        return true;
    }

    void Touch(const QString& relative, const QByteArray& content, int minutesAgo)
    {
        const QString path = root + "/" + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(TestSupport::WriteWholeFile(path, content));
        // The time is set after the content is written, since a write would renew it. ReadWrite
        // opens the file without emptying it, which WriteOnly alone would do; an age of 60 becomes
        // -3600 seconds.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
    }

    // Accepts a null parent and returns null for it, so lookups can be chained without a check
    // between them.
    static QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& name)
    {
        for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
            if (parent->child(i)->text(0) == name) {
                return parent->child(i);
            }
        }
        return nullptr;
    }

    static QTreeWidgetItem* Top(QTreeWidget* tree, const QString& name)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(0) == name) {
                return tree->topLevelItem(i);
            }
        }
        return nullptr;
    }

    // The item at the path ("17/0042/x.qzt") once the listings brought it.
    static QTreeWidgetItem* WaitForItem(QTreeWidget* tree, const QString& path)
    {
        QTreeWidgetItem* found = nullptr;
        // Each poll walks the path again from the top, because a listing that arrives meanwhile
        // may have replaced the items. For "17/0042/x.qzt" that is one top-level lookup and two
        // child lookups. The result is null on timeout and holds only until the next rebuild of
        // its branch.
        TestSupport::WaitFor([&] {
            const QStringList parts = path.split('/');
            found = Top(tree, parts[0]);
            for (int i = 1; i < parts.size() && found != nullptr; ++i) {
                found = Child(found, parts[i]);
            }
            return found != nullptr;
        });
        return found;
    }

    static QTreeWidget* TreeOf(FTPManagementDialog& dialog)
    {
        return dialog.findChild<QTreeWidget*>("FTPManagementTreeWidget");
    }

    // The user's right click on the item (a context menu event at its centre).
    static void RightClick(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        // Scrolling first brings the item into the viewport; the rectangle of an item out of sight
        // would give a point where no click can land.
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        // The event goes to the viewport, in whose coordinates the point is given. sendEvent
        // returns only after the handler has finished, menu included, so tests may check the
        // recorded menus right afterwards.
        QApplication::sendEvent(tree->viewport(), &event);
    }

    // Expands the folders of the path one by one, as clicks on their indicators do.
    static QTreeWidgetItem* Open(QTreeWidget* tree, const QString& path)
    {
        const QStringList parts = path.split('/');
        QString prefix;
        QTreeWidgetItem* item = nullptr;
        // The order matters: a folder's children are listed once it is expanded, so each level is
        // awaited, expanded and only then searched for the next. "17/0042" waits for "17", then
        // for "17/0042", and leaves both expanded.
        for (const QString& part : parts) {
            prefix = prefix.isEmpty() ? part : prefix + "/" + part;
            item = WaitForItem(tree, prefix);
            if (item == nullptr) {
                ADD_FAILURE() << "no item " << prefix.toStdString();
                return nullptr;
            }
            item->setExpanded(true);
        }
        return item;
    }

    // The role before this one tells whether the item is a folder. The tests expect kind 1 for a
    // client folder, 2 for an order folder, 4 for a model file and 5 for another file in an order.
    // An item without the value reads as 0, as top-level files do.
    static int Kind(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole + 1).toInt(); }

    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QString root;
    QByteArray model;
};

TEST_F(ManagementWindow, TheTreeShowsKindsStatesAndTheNewestModel)
{
    FTPManagementDialog dialog(nullptr);
    dialog.show();
    QTreeWidget* tree = TreeOf(dialog);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "FTP Management");
    EXPECT_EQ(tree->columnCount(), 3);
    EXPECT_EQ(tree->headerItem()->text(2), "Description");
    ASSERT_NE(WaitForItem(tree, "top_aligner_ok.qzt"), nullptr);
    QStringList tops;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tops << tree->topLevelItem(i)->text(0);
    }
    tops.sort();
    // The sort goes by character code: digits, then capitals, then small letters.
    EXPECT_EQ(tops, QStringList({"17", "18", "Lab7", "top_aligner_ok.qzt"}));
    // A top-level file has a state text, no kind and no colour.
    QTreeWidgetItem* top = Top(tree, "top_aligner_ok.qzt");
    EXPECT_EQ(Kind(top), 0);
    EXPECT_EQ(top->text(2), "Accepted by client");
    EXPECT_EQ(top->background(0).style(), Qt::NoBrush);
    EXPECT_EQ(Kind(Top(tree, "17")), 1);
    EXPECT_TRUE(Top(tree, "17")->data(0, Qt::UserRole).toBool());

    QTreeWidgetItem* order = Open(tree, "17/0042");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(Kind(order), 2);
    EXPECT_EQ(FTPManagementDialog::GetItemPath(order), "17/0042");
    ASSERT_NE(WaitForItem(tree, "17/0042/0042.xml"), nullptr);
    // The state follows from the file name. The name with both vreo and ok must read as blocked,
    // so the block outranks the acceptance. The booking file has none of the marks and counts as
    // accepted, while the xml file is no model and has no state.
    const struct
    {
        const char* name;
        int kind;
        const char* state;
        QColor colour; // invalid: none
    } files[] = {
        {"0042_aligner_locked.qzt", 4, "Sent by client", QColor(0, 0, 100, 255)},
        {"0042_aligner_test.qzt", 4, "Sent to client for checking", QColor(100, 100, 0, 255)},
        {"0042_aligner_vreo_ok.qzt", 4, "BLOCKED for client", QColor(100, 0, 0, 255)},
        {"0042_booking.qzt", 4, "Accepted by client", QColor(0, 100, 0, 255)},
        {"0042.xml", 5, "", QColor()},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        QTreeWidgetItem* item = Child(order, f.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Kind(item), f.kind);
        EXPECT_FALSE(item->data(0, Qt::UserRole).toBool());
        EXPECT_EQ(item->text(2), f.state);
        // An item without a background still returns a brush with a colour, so the absence of
        // colour is checked on the brush style.
        if (f.colour.isValid()) {
            EXPECT_EQ(item->background(0).color(), f.colour);
        } else {
            EXPECT_EQ(item->background(0).style(), Qt::NoBrush);
        }
        // The newest model file (30 minutes old) is marked on its time.
        const bool newest = QString(f.name) == "0042_aligner_test.qzt";
        // Compared as two truth values, so the check also fails when any other file carries the
        // mark.
        EXPECT_EQ(item->background(1).style() != Qt::NoBrush, newest);
        if (newest) {
            EXPECT_EQ(item->background(1).color(), QColor(0, 150, 150, 255));
        }
    }
}

TEST_F(ManagementWindow, ListingRulesOnRepeatedNamesEqualTimesAndItemsGoneFromTheTree)
{
    FTPManagementDialog dialog(nullptr);
    dialog.show();
    QTreeWidget* tree = TreeOf(dialog);
    ASSERT_NE(WaitForItem(tree, "Lab7"), nullptr);
    // Lets the listings still on their way from the real server arrive first. One that came later
    // would replace the items made by hand below.
    TestSupport::WaitFor([] { return false; }, 300);
    const QDateTime minute(QDate(2026, 5, 4), QTime(10, 20, 30));
    const auto entry = [&](const QString& name, bool dir, const QDateTime& modified) {
        Vreo::Platform::QUrlInfo info;
        info.setName(name);
        info.setDir(dir);
        info.setFile(!dir);
        info.setLastModified(modified);
        return info;
    };
    // The same name twice at the root gives one item.
    dialog.OnRefreshMainTreeWidgetItem(nullptr, {entry("20", true, minute), entry("20", true, minute)});
    // The root listing replaced the server's four entries rather than adding to them, and its
    // repeated name was taken once.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* client = tree->topLevelItem(0);
    dialog.OnRefreshMainTreeWidgetItem(client, {entry("0001", true, minute)});
    QTreeWidgetItem* order = Child(client, "0001");
    ASSERT_NE(order, nullptr);
    // Two model files of the same minute: the first keeps the newest mark.
    dialog.OnRefreshMainTreeWidgetItem(order, {entry("a_locked.qzt", false, minute),
                                               entry("b_locked.qzt", false, minute.addSecs(20)),
                                               entry("a_locked.qzt", false, minute)});
    // Three entries give two items, since the second a_locked.qzt is dropped. The times 10:20:30
    // and 10:20:50 both count as 10:20, so the later seconds of b_locked.qzt do not win it the
    // mark.
    ASSERT_EQ(order->childCount(), 2);
    EXPECT_NE(Child(order, "a_locked.qzt")->background(1).style(), Qt::NoBrush);
    EXPECT_EQ(Child(order, "b_locked.qzt")->background(1).style(), Qt::NoBrush);
    // A root listing takes the folder out of the tree; a late listing for it is dropped.
    dialog.OnRefreshMainTreeWidgetItem(nullptr, {entry("21", true, minute)});
    // After the new root listing, order points to an item that is no longer in the tree. The call
    // passes it on purpose, as a slow answer from the server would; neither a child nor another
    // top-level item may come of it.
    dialog.OnRefreshMainTreeWidgetItem(order, {entry("late.qzt", false, minute)});
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "21");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
}

TEST_F(ManagementWindow, FiltersFindClientsAndOrdersWhateverTheCase)
{
    FTPManagementDialog dialog(nullptr);
    dialog.show();
    QTreeWidget* tree = TreeOf(dialog);
    ASSERT_NE(WaitForItem(tree, "Lab7"), nullptr);
    // The fields are known only by their order among the dialog's children: client first, barcode
    // second. A new line edit in the dialog would break the count checked next.
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 2);
    QLineEdit* client = fields[0];
    QLineEdit* barcode = fields[1];

    // Typed in another case, the client folder is found and expanded.
    QTest::keyClicks(client, "lAB7");
    QTest::keyClick(client, Qt::Key_Return);
    QTreeWidgetItem* lab = Top(tree, "Lab7");
    // No wait is needed here: the client folders are already in the tree, so the filter marks them
    // while Return is being handled.
    EXPECT_EQ(lab->background(0).color(), QColor(0, 100, 0, 150));
    EXPECT_TRUE(lab->isExpanded());
    EXPECT_EQ(Top(tree, "17")->background(0).style(), Qt::NoBrush);

    // Client and barcode: the client's listing highlights and expands the order.
    client->clear();
    QTest::keyClicks(client, "17");
    QTest::keyClicks(barcode, "0043");
    QTest::keyClick(barcode, Qt::Key_Return);
    QTreeWidgetItem* order = WaitForItem(tree, "17/0043");
    ASSERT_NE(order, nullptr);
    // Two listings have to arrive, one for folder 17 and one for order 0043, whose single file
    // makes the child count 1.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return order->isExpanded() && order->childCount() == 1; }));
    EXPECT_EQ(order->background(0).color(), QColor(0, 100, 0, 150));
    EXPECT_EQ(Child(Top(tree, "17"), "0042")->background(0).style(), Qt::NoBrush);
    // Lab7 was coloured by the first filter, so a bare brush shows that a new filter clears the
    // earlier marks.
    EXPECT_EQ(Top(tree, "Lab7")->background(0).style(), Qt::NoBrush);
    // Return again: the filter's colour for orders.
    QTest::keyClick(barcode, Qt::Key_Return);
    // The shade tells which path coloured the order: green 100 when it was marked as the client's
    // listing came in, green 150 when the filter found it already in the tree.
    EXPECT_EQ(order->background(0).color(), QColor(0, 150, 0, 150));

    // A client that matches nothing reloads the root: new items stand in the tree.
    QTreeWidgetItem* before = Top(tree, "18");
    client->clear();
    QTest::keyClicks(client, "99");
    QTest::keyClick(client, Qt::Key_Return);
    // The text "18" is the same before and after, so only a different item proves the reload.
    // before is compared as an address and not read, since the reload may have deleted that item.
    ASSERT_TRUE(TestSupport::WaitFor([&] {
        QTreeWidgetItem* now = Top(tree, "18");
        return now != nullptr && now != before;
    }));
}

TEST_F(ManagementWindow, TheMenuBlocksUnblocksDeletesAndCreates)
{
    Answerer answers;
    FTPManagementDialog dialog(nullptr);
    dialog.show();
    QTreeWidget* tree = TreeOf(dialog);
    QTreeWidgetItem* order = Open(tree, "17/0042");
    ASSERT_NE(WaitForItem(tree, "17/0042/0042.xml"), nullptr);
    const QString folder0042 = root + "/17/0042";
    // Reads the server's folder from the disk, independent of what the dialog shows. In name order
    // a dot comes before an underscore, so 0042_aligner_vreo.qzt precedes
    // 0042_aligner_vreo_ok.qzt, as in the lists below.
    const auto filesThere = [&]() { return QDir(folder0042).entryList(QDir::Files, QDir::Name); };

    // A side file opens no menu; a top-level file opens one without entries.
    RightClick(tree, Child(order, "0042.xml"));
    EXPECT_TRUE(answers.menus.isEmpty());
    RightClick(tree, Top(tree, "top_aligner_ok.qzt"));
    // A menu without entries may never be seen as visible by the timer, so the result of the wait
    // is ignored. If a menu was recorded, it has to be empty.
    TestSupport::WaitFor([&] { return !answers.menus.isEmpty(); }, 500);
    for (const QStringList& entries : answers.menus) {
        EXPECT_TRUE(entries.isEmpty()) << entries.join(", ").toStdString();
    }
    answers.menus.clear();

    // The steps build on each other and cannot be reordered. Blocking turns the locked name into
    // 0042_aligner_vreo.qzt, which the second step needs in order to turn it back, and the last
    // removes the booking file. Each list is the whole folder after its step, so side effects on
    // other files show as well.
    const struct
    {
        const char* file;
        const char* entry;
        QStringList after;
    } steps[] = {
        {"0042_aligner_locked.qzt", "Block model file",
         {"0042.xml", "0042_aligner_test.qzt", "0042_aligner_vreo.qzt", "0042_aligner_vreo_ok.qzt", "0042_booking.qzt"}},
        {"0042_aligner_vreo.qzt", "Unblock selected model file",
         {"0042.xml", "0042_aligner_locked.qzt", "0042_aligner_test.qzt", "0042_aligner_vreo_ok.qzt",
          "0042_booking.qzt"}},
        {"0042_booking.qzt", "Delete this file",
         {"0042.xml", "0042_aligner_locked.qzt", "0042_aligner_test.qzt", "0042_aligner_vreo_ok.qzt"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.entry);
        // Looked up afresh for each step, because the step before rebuilt the branch and its old
        // items may be gone.
        order = WaitForItem(tree, QString("17/0042/") + step.file);
        ASSERT_NE(order, nullptr);
        answers.menuEntry = step.entry;
        RightClick(tree, order);
        ASSERT_FALSE(answers.menus.isEmpty());
        // The same five entries are offered whatever the file's state, so the menu does not tell
        // which of them apply.
        EXPECT_EQ(answers.menus.last(),
                  QStringList({"Download", "Block model file", "Block and download model file",
                               "Unblock selected model file", "Delete this file"}));
        EXPECT_TRUE(TestSupport::WaitFor([&] { return filesThere() == step.after; }, 10000))
            << filesThere().join(", ").toStdString();
        // The branch is rebuilt from the handler's listing.
        QStringList shown;
        // The disk may change before the new listing is in the tree, so the tree gets its own
        // wait. The parent is fetched and the names are collected anew in each poll, as both may
        // be replaced meanwhile.
        EXPECT_TRUE(TestSupport::WaitFor([&] {
            shown.clear();
            QTreeWidgetItem* parent = WaitForItem(tree, "17/0042");
            for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
                shown << parent->child(i)->text(0);
            }
            shown.sort();
            return shown == step.after;
        })) << shown.join(", ").toStdString();
    }

    // Create directory: an empty name asks again, then the folder is made and listed.
    answers.menuEntry = "Create directory";
    answers.texts = QStringList({"", "0099"});
    RightClick(tree, WaitForItem(tree, "17"));
    EXPECT_TRUE(TestSupport::WaitFor([&] { return QFileInfo(root + "/17/0099").isDir(); }, 10000));
    // Two equal records show that the empty name was turned down and the question asked once more,
    // not that it was taken as a name.
    EXPECT_EQ(answers.inputs, QStringList({"Directory creation | Directory name: ", "Directory creation | Directory name: "}));
    EXPECT_NE(WaitForItem(tree, "17/0099"), nullptr);
    // Cancelled: nothing is made.
    answers.texts.clear();
    // With texts empty the answerer cancels the input dialog. The pause that follows gives a
    // wrongly sent command time to show on the server's disk.
    RightClick(tree, WaitForItem(tree, "18"));
    TestSupport::WaitFor([] { return false; }, 500);
    EXPECT_TRUE(QDir(root + "/18").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ManagementWindow, ADownloadIsWholeAndOffersToOpenTheModel)
{
    Answerer answers;
    FTPManagementDialog dialog(nullptr);
    dialog.show();
    QSignalSpy opened(&dialog, &FTPManagementDialog::OpenModel);
    QTreeWidget* tree = TreeOf(dialog);
    Open(tree, "17/0042");
    QTreeWidgetItem* file = WaitForItem(tree, "17/0042/0042_aligner_locked.qzt");
    ASSERT_NE(file, nullptr);
    // A folder of its own, so that the check of WorkingDirectory below, with its closing slash,
    // can only be met by the path chosen in the save dialog.
    const QString target = folder.path() + "/downloaded/order.qzt";
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/downloaded"));
    answers.savePath = target;
    answers.menuEntry = "Download";
    RightClick(tree, file);
    // OpenModel comes only after the question box was answered with Yes, so by then the download
    // is complete and the recorded boxes can be compared.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return opened.count() == 1; }))
        << answers.boxes.join("; ").toStdString() << " / " << answers.saveDialogs.join("; ").toStdString();
    EXPECT_EQ(opened.at(0).at(0).toString(), target);
    EXPECT_EQ(TestSupport::ReadWholeFile(target), model);
    EXPECT_EQ(answers.boxes, QStringList{"Open model | Do you want to open downloaded model?"});
    EXPECT_EQ(answers.saveDialogs, QStringList{"Save file as"});
    EXPECT_EQ(Settings::GetInstance()->WorkingDirectory, folder.path() + "/downloaded/");
    // The progress dialog may be deleted a little after the signal, hence a wait and not a plain
    // check.
    EXPECT_TRUE(TestSupport::WaitFor([&] { return dialog.findChildren<QProgressDialog*>().isEmpty(); }));

    // Block and download: the server's copy is blocked, the download is the same bytes.
    answers.boxes.clear();
    // Without this the bytes left by the first download would satisfy the comparison below even if
    // nothing new arrived.
    QFile::remove(target);
    answers.menuEntry = "Block and download model file";
    RightClick(tree, WaitForItem(tree, "17/0042/0042_aligner_locked.qzt"));
    ASSERT_TRUE(TestSupport::WaitFor([&] { return opened.count() == 2; }));
    EXPECT_EQ(TestSupport::ReadWholeFile(target), model);
    EXPECT_TRUE(QFileInfo::exists(root + "/17/0042/0042_aligner_vreo.qzt"));
    EXPECT_NE(WaitForItem(tree, "17/0042/0042_aligner_vreo.qzt"), nullptr);

    // A cancelled save dialog sends nothing.
    answers.savePath.clear();
    answers.menuEntry = "Download";
    const int dialogs = answers.saveDialogs.size();
    RightClick(tree, WaitForItem(tree, "17/0042/0042_aligner_test.qzt"));
    // Checked without a wait: the menu, its command and the save dialog all run before RightClick
    // returns.
    EXPECT_EQ(answers.saveDialogs.size(), dialogs + 1);
    TestSupport::WaitFor([] { return false; }, 500);
    EXPECT_EQ(opened.count(), 2);
}

TEST_F(ManagementWindow, AFailedDownloadClosesItsProgressAndKeepsTheTarget)
{
    Answerer answers;
    FTPManagementDialog dialog(nullptr);
    dialog.show();
    QSignalSpy opened(&dialog, &FTPManagementDialog::OpenModel);
    QTreeWidget* tree = TreeOf(dialog);
    // The tree has to be filled while the server still answers; the peer that replaces it below
    // would send no listing, and there would be no item to click.
    Open(tree, "17/0042");
    QTreeWidgetItem* file = WaitForItem(tree, "17/0042/0042_aligner_locked.qzt");
    ASSERT_NE(file, nullptr);
    // From now on the server lists and sends nothing.
    ASSERT_TRUE(StartPeer("stall"));
    const QString target = folder.path() + "/kept.qzt";
    ASSERT_TRUE(TestSupport::WriteWholeFile(target, "kept"));
    answers.savePath = target;
    answers.menuEntry = "Download";
    RightClick(tree, file);
    // First the progress has to appear, or the check after it would pass at once on a dialog that
    // never opened one.
    ASSERT_TRUE(TestSupport::WaitFor([&] { return dialog.findChildren<QProgressDialog*>().size() == 1; }, 3000));
    EXPECT_TRUE(TestSupport::WaitFor([&] { return dialog.findChildren<QProgressDialog*>().isEmpty(); }, 15000))
        << "the progress of a failed download stays open";
    EXPECT_EQ(opened.count(), 0);
    // The target existed before the download. Unchanged content shows that it is not emptied or
    // removed before the transfer has succeeded.
    EXPECT_EQ(TestSupport::ReadWholeFile(target), "kept");
}

TEST_F(ManagementWindow, TheMainWindowsCloseEndsTheDialog)
{
    QWidget window;
    // Two thirds give 600 by 400. The window's rectangle runs from 0 to 899 and from 0 to 599, so
    // its centre rounds down to (449, 299). The dialog then spans (149, 99) to (749, 499); both
    // corners belong to a QRect, so it measures 601 by 401.
    window.resize(900, 600);
    // Made with new because the dialog is expected to delete itself after the close; a local
    // object would then be destroyed twice.
    auto* dialog = new FTPManagementDialog(&window);
    // Two thirds of the window wide and high.
    // Centre (449, 299): the middle of the window's own rectangle.
    EXPECT_EQ(dialog->geometry(), QRect(QPoint(449 - 300, 299 - 200), QPoint(449 + 300, 299 + 200)));
    QPointer<FTPManagementDialog> watched(dialog);
    dialog->show();
    dialog->OnMainWindowClosed();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(TestSupport::WaitFor(
        [&] {
            // A deletion asked for with deleteLater outside a running event loop is not carried
            // out by merely processing events, so those events are delivered by hand. The QPointer
            // turns null once the dialog is destroyed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return watched.isNull();
        },
        3000));
}

} // namespace
