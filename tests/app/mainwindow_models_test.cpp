// The main window's model commands driven through their dialogs: one
// object's mesh read from a file, an attachment put on a tooth, the jaw
// merges, the superimposition and the model manager, and the re-contouring
// batch with a stand-in for the contour step.

#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "components/dialogs/menagemodelwidget.h"
#include "components/dialogs/modelinfodialog.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/dialogs/yesnodialog.h"
#include "components/pictures/personalinformationdialog.h"
#include "components/segmentation/teethsegmentationbatchdialog.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/modelfile/modelfilefixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjecttypes.h"
#include "meshkernels/meshfixtures.h"
#include "rusiancard/personalinformation.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/logcapture.h"
#include "views/choosemodelforsuperimpositiondialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <fstream>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Vreo::Studies::Study;

namespace {

// Answers what comes up modally: file dialogs with the path (reject when
// empty), item choices with the item (reject when empty), message boxes with
// OK (their title and text are recorded).
class Answerer
{
public:
    // Starts polling at once, so construct it before the command under test. A modal dialog blocks
    // the test in its own event loop, and that loop is what fires the timer and lets Poll answer.
    // The timer is a member, so polling ends when the object leaves its scope.
    Answerer(QString path, QString item) : m_path(std::move(path)), m_item(std::move(item))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Poll(); });
        m_timer.start(10);
    }

    // One "title|text" entry for each message box, in the order the boxes were seen.
    QStringList messages;
    QStringList offered; // the items of the last choice

private:
    // Looks at the visible top-level widgets and answers each dialog it knows one time. The answer
    // is queued with a zero timer rather than given here, so the loop over the widgets ends before
    // a dialog closes. The dialog is the timer's context object, which drops the answer if the
    // dialog is destroyed first.
    void Poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A dialog can stay visible over several 10 ms polls; without the handled list its
            // text would be recorded again at each one.
            if (!widget->isVisible() || m_handled.contains(widget))
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                m_handled << widget;
                messages << box->windowTitle() + QStringLiteral("|") + box->text();
                QTimer::singleShot(0, box, [box]() {
                    // defaultButton() is null when the box has not set one; the first button is
                    // pressed then.
                    QAbstractButton* button = box->defaultButton();
                    (button != nullptr ? button : box->buttons().value(0))->click();
                });
            } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                m_handled << widget;
                // The path is copied into the lambda, so the queued answer does not depend on this
                // object.
                const QString path = m_path;
                QTimer::singleShot(0, dialog, [dialog, path]() {
                    if (path.isEmpty()) {
                        dialog->reject();
                        return;
                    }
                    const QFileInfo info(path);
                    dialog->setDirectory(info.absolutePath());
                    // Qt's own file dialog names its line edit fileNameEdit; a native system
                    // dialog has no such child. The folder is set first because just the bare file
                    // name is typed here.
                    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        edit->setText(info.fileName());
                    // QFileDialog::accept() is protected while QDialog::accept() is public.
                    // Calling through the base reaches the same virtual override.
                    static_cast<QDialog*>(dialog)->accept();
                });
            } else if (auto* input = qobject_cast<QInputDialog*>(widget)) {
                m_handled << widget;
                // Replaced at each choice, so a test that reads it sees the items of the last one.
                offered = input->comboBoxItems();
                const QString item = m_item;
                QTimer::singleShot(0, input, [input, item]() {
                    if (item.isEmpty()) {
                        input->reject();
                    } else {
                        input->setTextValue(item);
                        input->accept();
                    }
                });
            }
        }
    }

    QString m_path;
    QString m_item;
    QTimer m_timer;
    // QPointer turns null when its widget is deleted, so a later dialog created at the same
    // address is not taken for one already answered.
    QList<QPointer<QWidget>> m_handled;
};

// Storage is created before the copy, since the vertex and face arrays are written through raw
// pointers, and the normals come last because they follow from the copied mesh. The function
// returns void because the ASSERT macros need that; a failed one leaves this helper, not the
// calling test.
void SetMesh(GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    ASSERT_TRUE(object.CreateVertices(mesh.VertexCount()));
    ASSERT_TRUE(object.CreateFaces(mesh.FaceCount()));
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
    object.CalculateNormals();
}

// A binary STL file of the mesh.
void WriteStl(const QString& path, const MeshFixtures::Mesh& mesh)
{
    // The layout is an 80-byte header, a 4-byte face count and 50 bytes for each face: 12 for the
    // normal, 36 for three corners and 2 for the attribute. A cube of 12 faces gives 84 + 600 =
    // 684 bytes. The zero header also keeps the file from beginning with "solid", the mark of a
    // text STL.
    QByteArray bytes(80, '\0');
    const uint32_t count = mesh.FaceCount();
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const auto& face : mesh.faces) {
        // The normal is left at zero; the orientation of a face is still given by the order of its
        // corners.
        const float normal[3] = {0, 0, 0};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (int k = 0; k < 3; ++k) {
            const Point& p = mesh.vertices[face.vertices[k]].position;
            const float xyz[3] = {p.x, p.y, p.z};
            bytes.append(reinterpret_cast<const char*>(xyz), 12);
        }
        bytes.append(2, '\0');
    }
    // The file object closes at the end of the function, which flushes the bytes, so the file is
    // complete when the caller opens it by name.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The history is a single instance, so its steps would carry over from one test to the next. Study
// and history are therefore reset on both sides of each test, which lets the tests compare undo
// counts with plain numbers.
class MainWindowModelsTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    void TearDown() override
    {
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    // A study whose model gets the objects.
    Vreo::Geometry::Geometry& OpenStudy()
    {
        // Each call puts another study into the window. Tests that loop over cases call it for
        // each case and work with the new reference, not with one from an earlier call.
        window().SetStudy(new Study(true));
        return *window().GetStudy()->GetCurrentGeometry();
    }

    // Builds the object and pushes it straight into the model, past the commands and with the
    // setter that writes no history. The undo count therefore stays 0 during preparation, and a
    // later count of 1 belongs to the command under test. The returned pointer is for comparing;
    // the model's list holds the object.
    static GeometryObject* Add(Vreo::Geometry::Geometry& model, int32_t code, const std::wstring& name,
                               const MeshFixtures::Mesh& mesh)
    {
        auto* object = new GeometryObject(&model, false);
        object->SetTypeCode(code);
        object->SetNameNoHistory(name);
        SetMesh(*object, mesh);
        object->AddObserver(&model);
        model.objects.push_back(object);
        return object;
    }

    // A 10 x 10 x 2 tooth and, as the next tooth, the same box turned by five millionths
    // of a radian about its edge along x: no union joins the two (it gives no closed result).
    static void AddToothAndNearCopy(Vreo::Geometry::Geometry& model, int32_t code)
    {
        MeshFixtures::Mesh slab = MeshFixtures::Cube(10);
        // Flattens the cube of 10 to a height of 2, which gives the volume of 10 x 10 x 2 = 200
        // that the merge test expects.
        for (auto& v : slab.vertices)
            v.position.z *= 0.2f;
        MeshFixtures::Mesh near = slab;
        // At the far edge, y = 10, the turn lifts a point by 10 x 0.000005 = 0.00005. That is
        // still well above the float spacing at these coordinates, so the two boxes differ, if
        // barely. The sums are done in double and rounded once at the end, because the cosine of
        // this angle is exactly 1 in float.
        const double angle = 5e-6;
        for (auto& v : near.vertices) {
            const double y = v.position.y;
            const double z = v.position.z;
            v.position = Point(v.position.x, static_cast<float>(std::cos(angle) * y - std::sin(angle) * z),
                               static_cast<float>(std::sin(angle) * y + std::cos(angle) * z));
        }
        Add(model, code, L"tooth", slab);
        Add(model, code + 1, L"near tooth", near);
    }

    static GeometryObject* Named(const Vreo::Geometry::Geometry& model, const std::wstring& name)
    {
        for (GeometryObject* object : model.objects)
            if (object->GetName() == name)
                return object;
        return nullptr;
    }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    // The test framework makes a new fixture for each test, so each gets its own folder, removed
    // with its contents afterwards. Tests can use the same file names without meeting each other's
    // files.
    QTemporaryDir folder;
};

// The tooth number sits above the low byte: 11 * 256 is 0xB00, and adding 0x100 gives the code
// used for tooth 12. Lower jaw codes are larger by 0x10000, so tooth 31 is 0x11F00 and the lower
// gingiva 0x10700 beside the upper 0x700.
constexpr int32_t kUpperTooth = 11 * 256;
constexpr int32_t kLowerTooth = (256 + 31) * 256;

// ---- One object's mesh from a file ----

TEST_F(MainWindowModelsTest, ReplacedObjectGetsTheFileMeshAsOneUndoStep)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // Two objects share the name: only the first is replaced.
    GeometryObject* first = Add(model, kUpperTooth, L"Tooth", MeshFixtures::Tetrahedron());
    GeometryObject* second = Add(model, kUpperTooth + 1, L"Tooth", MeshFixtures::Tetrahedron());
    WriteStl(PathOf("cube.stl"), MeshFixtures::Cube(2.0f));
    {
        // The file dialog gets the path and the object choice gets the name. The inner scope stops
        // the polling before the history is exercised.
        Answerer answerer(PathOf("cube.stl"), QStringLiteral("Tooth"));
        window().ReplaceGeometryObjectActionTriggered();
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(';').toStdString();
        EXPECT_EQ(answerer.offered, (QStringList{"Tooth", "Tooth"}));
    }
    ASSERT_EQ(model.objects.size(), 2u);
    // The same object must still be in the list: its mesh is replaced in place, so pointers to it,
    // its type code and its name stay valid.
    EXPECT_EQ(model.objects[0], first);
    EXPECT_EQ(first->faceCount, 12u);
    // A cube with edge 2 has a volume of 8. The tetrahedron that Undo brings back has 1/6, so the
    // volume tells the two meshes apart along with the face count.
    EXPECT_NEAR(first->GetVolume(), 8.0f, 1e-4f);
    EXPECT_EQ(first->GetTypeCode(), kUpperTooth);
    EXPECT_EQ(first->GetName(), L"Tooth");
    EXPECT_EQ(second->faceCount, 4u);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(first->faceCount, 4u);
    EXPECT_NEAR(first->GetVolume(), 1.0f / 6.0f, 1e-4f);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(first->faceCount, 12u);
}

TEST_F(MainWindowModelsTest, ObjectReplaceCancelledOrUnreadableChangesNothing)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryObject* tooth = Add(model, kUpperTooth, L"Tooth", MeshFixtures::Tetrahedron());
    WriteStl(PathOf("cube.stl"), MeshFixtures::Cube());
    QFile bad(PathOf("bad.stl"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A well-formed text STL without a single face: the file opens, but there is no object in it.
    bad.write("solid nothing\nendsolid nothing\n");
    bad.close();
    struct Case
    {
        const char* what;
        QString file;
        QString item;
        QStringList messages;
    };
    // The first three cases end without a message, since the user either cancelled or named
    // nothing that exists. The last one has to tell the user why nothing happened.
    const Case cases[] = {
        {"no file chosen", QString(), QStringLiteral("Tooth"), {}},
        {"choice cancelled", PathOf("cube.stl"), QString(), {}},
        {"a name no object has", PathOf("cube.stl"), QStringLiteral("Other"), {}},
        {"a file without a mesh", PathOf("bad.stl"), QStringLiteral("Tooth"), {"Error|No objects found"}},
    };
    // One study serves all the cases, because none of them may change it. A change left by an
    // earlier case would also fail the later ones.
    for (const Case& c : cases) {
        Answerer answerer(c.file, c.item);
        window().ReplaceGeometryObjectActionTriggered();
        EXPECT_EQ(answerer.messages, c.messages) << c.what;
        EXPECT_EQ(tooth->faceCount, 4u) << c.what;
        EXPECT_EQ(tooth->vertexCount, 4u) << c.what;
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u) << c.what;
    }
    // Without a study nothing is asked.
    window().SetStudy(nullptr);
    Answerer answerer(PathOf("cube.stl"), QStringLiteral("Tooth"));
    window().ReplaceGeometryObjectActionTriggered();
    window().LoadAttachmentActionTriggered();
    // The commands should return without opening a dialog, so no event loop has run yet. The wait
    // gives the 10 ms timer several polls in which an unexpected choice would show up in offered.
    QTest::qWait(50);
    EXPECT_TRUE(answerer.offered.isEmpty());
}

// ---- Attachment for a tooth ----

TEST_F(MainWindowModelsTest, AttachmentJoinsTheChosenToothAndReopensLinked)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    Add(model, 0x700, L"Gingiva", MeshFixtures::Cube());
    // Tooth 12 is added before tooth 11 on purpose: the expected list follows the order of the
    // model's objects, not the tooth numbers, and leaves the gingiva out.
    GeometryObject* tooth = Add(model, kUpperTooth + 0x100, L"Tooth 12", MeshFixtures::Cube());
    Add(model, kUpperTooth, L"Tooth 11", MeshFixtures::Cube());
    WriteStl(PathOf("button.stl"), MeshFixtures::Cube(0.5f));
    // The gingiva is selected, not a tooth: the parent is asked for among the teeth.
    model.parameters.objectSelectionMode = true;
    model.parameters.selectedObjectId = 0x700;
    {
        Answerer answerer(PathOf("button.stl"), QStringLiteral("Tooth 12"));
        window().LoadAttachmentActionTriggered();
        EXPECT_EQ(answerer.offered, (QStringList{"Tooth 12", "Tooth 11"}));
        EXPECT_TRUE(answerer.messages.isEmpty());
    }
    ASSERT_EQ(model.objects.size(), 4u);
    GeometryObject* attachment = nullptr;
    for (GeometryObject* object : model.objects)
        if (object->IsReferenceCopy())
            attachment = object;
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->GetReferenceObject(), tooth);
    // An attachment's code is negative and ten times its tooth's code, with the last decimal digit
    // free to tell attachments of one tooth apart. Tooth 12 has 3072, so codes from -30720 to
    // -30729 all give 3072 here, because integer division cuts towards zero.
    EXPECT_EQ(attachment->GetTypeCode() / -10, tooth->GetTypeCode());
    EXPECT_TRUE(Vreo::Geometry::GeometryObjectTypes::IsMaxilla(attachment->GetTypeCode()));
    EXPECT_EQ(tooth->GetLinkedObjects(), std::vector<GeometryObject*>{attachment});
    // The folder of the chosen file is remembered in the settings. The name "x" need not exist; it
    // serves to get the folder's path in the same form.
    EXPECT_EQ(Settings::GetInstance()->GetAttachementPath(), QFileInfo(PathOf("x")).absolutePath());

    // A second one on the selected tooth takes the next free code.
    model.parameters.selectedObjectId = tooth->GetTypeCode();
    {
        // With an empty item the answerer would reject a parent choice and nothing would be added.
        // The fifth object below therefore shows that the selected tooth was used without asking.
        Answerer answerer(PathOf("button.stl"), QString());
        window().LoadAttachmentActionTriggered();
        EXPECT_TRUE(answerer.offered.isEmpty());
    }
    ASSERT_EQ(model.objects.size(), 5u);
    ASSERT_EQ(tooth->GetLinkedObjects().size(), 2u);
    EXPECT_NE(tooth->GetLinkedObjects()[0]->GetTypeCode(), tooth->GetLinkedObjects()[1]->GetTypeCode());
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);

    // Each loading is its own step. The two undos must take away the links on the tooth as well as
    // the objects, or the tooth would keep pointers to attachments that have left the model. Redo
    // brings back one object together with its link.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model.objects.size(), 3u);
    EXPECT_TRUE(tooth->GetLinkedObjects().empty());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(model.objects.size(), 4u);
    EXPECT_EQ(tooth->GetLinkedObjects().size(), 1u);
}

TEST_F(MainWindowModelsTest, AttachmentParentCancelledAddsNothing)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    Add(model, kUpperTooth, L"Tooth 11", MeshFixtures::Cube());
    WriteStl(PathOf("button.stl"), MeshFixtures::Cube(0.5f));
    // A file of zero bytes, unlike the face-less text file of the replace test; the user gets the
    // same message for both.
    QFile empty(PathOf("empty.stl"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    {
        Answerer answerer(PathOf("button.stl"), QString());
        window().LoadAttachmentActionTriggered();
        EXPECT_EQ(answerer.offered, (QStringList{"Tooth 11"}));
    }
    {
        Answerer answerer(PathOf("empty.stl"), QStringLiteral("Tooth 11"));
        window().LoadAttachmentActionTriggered();
        EXPECT_EQ(answerer.messages, (QStringList{"Error|No objects found"}));
    }
    EXPECT_EQ(model.objects.size(), 1u);
    EXPECT_TRUE(model.objects[0]->GetLinkedObjects().empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

// ---- Jaw merges in this thread ----

TEST_F(MainWindowModelsTest, ViewMergeJoinsTeethAttachmentsAndTheLaterGingiva)
{
    // Each case builds a jaw of simple boxes and recognises the merge by its volume alone, so the
    // parts are placed where their overlaps are easy to work out.
    struct Case
    {
        const char* what;
        bool lower;
        int attachmentKind; // 0: no attachment
        bool withTooth;
        float volume;
    };
    // Tooth: cube of 2 at the origin; attachment: unit cube half inside it;
    // gingiva: unit cube apart, an earlier gingiva of 27 is left out.
    const Case cases[] = {
        {"upper, attachment added", false, 1, true, 8.0f + 0.5f + 1.0f},
        {"upper, recessed attachment cut", false, 2, true, 8.0f - 0.5f + 1.0f},
        {"lower, attachment of kind 3 added", true, 3, true, 8.0f + 0.5f + 1.0f},
        {"gingiva alone", false, 0, false, 1.0f},
    };
    for (const Case& c : cases) {
        Vreo::Geometry::Geometry& model = OpenStudy();
        const int32_t toothCode = c.lower ? kLowerTooth : kUpperTooth;
        const int32_t gingivaCode = c.lower ? 0x10700 : 0x700;
        // Objects of the other jaw stay out.
        Add(model, c.lower ? kUpperTooth : kLowerTooth, L"other jaw", MeshFixtures::Cube(1, Point(40, 0, 0)));
        Add(model, gingivaCode, L"early gingiva", MeshFixtures::Cube(3, Point(20, 0, 0)));
        if (c.withTooth) {
            GeometryObject* tooth = Add(model, toothCode, L"tooth", MeshFixtures::Cube(2));
            if (c.attachmentKind != 0) {
                // The attachment spans 1.5 to 2.5 in x and lies within the tooth in y and z, so
                // half of its volume is inside the tooth. Adding it gives 8 + 0.5; cutting it away
                // gives 8 - 0.5. The gingiva standing apart adds 1, for totals of 9.5 and 8.5.
                GeometryObject* attachment =
                    Add(model, 0, L"attachment", MeshFixtures::Cube(1, Point(1.5f, 0.5f, 0.5f)));
                // The attachment was added with code 0 and gets its real one here, together with
                // the link to its tooth. The code is negative and ten times the tooth's, as for an
                // attachment loaded from a file.
                attachment->SetReferenceObject(-(toothCode * 10), tooth);
                attachment->GetState().attachmentKind = c.attachmentKind;
                attachment->GetState().attachmentRecord.independent = true;
            }
        }
        // The code is one above that of the early gingiva, and the object also comes later in the
        // list. A merge that took the early one instead would be off by 26 in volume.
        Add(model, gingivaCode + 1, L"gingiva", MeshFixtures::Cube(1, Point(10, 0, 0)));
        const std::size_t before = model.objects.size();
        if (c.lower)
            window().MergeLowerAttachmentsActionTriggered();
        else
            window().MergeUpperAttachmentsActionTriggered();
        ASSERT_EQ(model.objects.size(), before + 1) << c.what;
        // The result is appended, so it is the last object; the sources stay in the model, as the
        // count of one more shows.
        GeometryObject* merged = model.objects.back();
        EXPECT_EQ(merged->GetName(), c.lower ? L"Lower atachement" : L"Upper atachement") << c.what;
        EXPECT_NEAR(merged->GetVolume(), c.volume, 1e-3f) << c.what;
        // This merge leaves no undo step.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u) << c.what;
        for (const GeometryObject* object : model.objects) {
            if (object != merged) {
                // The merged object needs a code of its own, since selection in the model goes by
                // type code.
                EXPECT_NE(object->GetTypeCode(), merged->GetTypeCode()) << c.what;
            }
        }
    }
}

// ---- Jaw merge on the merger's thread ----

TEST_F(MainWindowModelsTest, MergerResultsArriveWithViewsHeldAndTheDialogClosed)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // The expected name of the result begins with the name stored for step 1, "Step 1", and not
    // with that of the start entry.
    model.setup.alignerStepNames[0] = {{0, L"start"}, {1, L"Step 1"}};
    Add(model, kUpperTooth, L"tooth", MeshFixtures::Cube(2));
    Add(model, 0x700, L"gingiva", MeshFixtures::Cube(1, Point(10, 0, 0)));
    const std::size_t before = model.objects.size();
    // The results are checked right after the call with no wait between, so it must not return
    // before the merger's thread has delivered them and the progress dialog is hidden.
    window().MergeTeethForSetup(true);
    EXPECT_FALSE(window().GetProgressDialog()->isVisible());
    ASSERT_EQ(model.objects.size(), before + 1);
    EXPECT_EQ(model.objects.back()->GetName(), L"Step 1 upper - merged");
    // The tooth of 8 and the gingiva of 1 do not touch, so their volumes simply add up to 9.
    EXPECT_NEAR(model.objects.back()->GetVolume(), 9.0f, 1e-3f);
}

// A join that fails leaves its object out of the merge, and the user is told which: the
// merge from the view in this thread, and the merger on its thread, whose step still arrives.
TEST_F(MainWindowModelsTest, MergesTellWhichObjectsTheyCouldNotJoin)
{
    struct Case
    {
        const char* what;
        // A pointer to a data member: each case names one of the window's actions, and triggering
        // it goes through the same connection as the menu does.
        QAction* MainWindow::*action;
        const wchar_t* name;
    };
    const Case cases[] = {
        {"from the view", &MainWindow::MergeUpperAttachmentsAction, L"Upper atachement"},
        {"on the merger's thread", &MainWindow::MergeUpperObjectsAction, L"Step 1 upper - merged"},
    };
    for (const Case& c : cases) {
        Vreo::Geometry::Geometry& model = OpenStudy();
        model.setup.alignerStepNames[0] = {{0, L"start"}, {1, L"Step 1"}};
        AddToothAndNearCopy(model, kUpperTooth);
        const std::size_t before = model.objects.size();
        {
            Answerer answerer{QString(), QString()};
            (window().*c.action)->trigger();
            // Lets the event loop run so that a message box still open after the command is
            // polled, recorded and closed.
            QTest::qWait(50);
            EXPECT_EQ(answerer.messages,
                      (QStringList{"Error|These objects could not be joined, the merged object was made without them: "
                                   "near tooth"}))
                << c.what;
        }
        EXPECT_FALSE(window().GetProgressDialog()->isVisible()) << c.what;
        ASSERT_EQ(model.objects.size(), before + 1) << c.what;
        EXPECT_EQ(model.objects.back()->GetName(), c.name) << c.what;
        // The slab alone is 10 x 10 x 2 = 200. The near copy would add just about 0.0025 if it
        // were joined, which is less than the tolerance, so this check rules out doubled or lost
        // volume. That the copy was left out is shown by the message.
        EXPECT_NEAR(model.objects.back()->GetVolume(), 200.0f, 1e-2f) << c.what;
    }
}

TEST_F(MainWindowModelsTest, MergerRefusalShowsTheErrorAndReturns)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // The model has no objects, so the merger has nothing to join. Both answers are empty because
    // a message box is all that should come up.
    Answerer answerer{QString(), QString()};
    window().MergeTeethForSetup(false);
    QTest::qWait(50);
    // The size is asserted before the first entry is read. Of the message just the title is
    // compared, which leaves its wording free.
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(answerer.messages[0].startsWith(QStringLiteral("Error|")));
    EXPECT_TRUE(model.objects.empty());
    EXPECT_FALSE(window().GetProgressDialog()->isVisible());
}

// ---- Superimposition and the model manager ----

TEST_F(MainWindowModelsTest, SuperimpositionShowsTwoModelsAndCancelBringsTheStudyBack)
{
    Vreo::Geometry::Geometry& first = OpenStudy();
    Study* study = window().GetStudy();
    Add(first, kUpperTooth, L"a", MeshFixtures::Cube());
    auto second = std::make_shared<Vreo::Geometry::Geometry>(study);
    second->SetGeometryName(L"second");
    study->AddGeometry(second);
    Add(*second, kLowerTooth, L"b", MeshFixtures::Cube());
    // The command returns with the chooser still open, so the test drives the dialog directly and
    // needs no answerer.
    window().SuperImposeModelsActionTriggered();
    auto* chooser = window().findChild<Vreo::Components::ChooseModelForSuperimpositionDialog*>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->GetFirstList()->count(), 2);
    chooser->SelectOnClickFirst(0);
    ASSERT_GE(chooser->GetSecondList()->count(), 1);
    chooser->SelectOnClickSecond(0);
    chooser->CompareClickedSlot();
    QTest::qWait(20);
    Study* shown = window().GetStudy();
    ASSERT_NE(shown, nullptr);
    // The comparison is shown as a separate study with a single geometry. The original one has to
    // stay alive meanwhile, because cancelling puts the same pointer back into the window with
    // both of its models.
    ASSERT_NE(shown, study);
    EXPECT_TRUE(shown->IsSuperimposed());
    ASSERT_NE(shown->GetCurrentGeometry(), nullptr);
    EXPECT_EQ(shown->GetGeometryCount(), 1u);
    window().CancelSuperImposeModelsActionTriggered();
    EXPECT_EQ(window().GetStudy(), study);
    EXPECT_EQ(study->GetGeometryCount(), 2u);
}

TEST_F(MainWindowModelsTest, ModelManagerRenamesMovesAndEitherButtonRefreshesTheMenu)
{
    Vreo::Geometry::Geometry& first = OpenStudy();
    first.SetGeometryName(L"first");
    Study* study = window().GetStudy();
    // These take the indexes 1 and 2 after the study's own model at 0. The list shows the index as
    // a letter, so index 2 reads "Model C".
    for (const wchar_t* name : {L"second", L"third"}) {
        auto model = std::make_shared<Vreo::Geometry::Geometry>(study);
        model->SetGeometryName(name);
        study->AddGeometry(model);
    }
    window().MenageModelsActionTriggered();
    auto* manager = window().findChild<Vreo::Components::MenageModelWidget*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->isVisible());
    QListWidget* list = manager->GetList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Model C - third"));
    // The first model stays first.
    list->setCurrentRow(0);
    EXPECT_TRUE(manager->GetRenameButton()->isEnabled());
    EXPECT_FALSE(manager->GetUpButton()->isEnabled());
    EXPECT_FALSE(manager->GetDownButton()->isEnabled());
    EXPECT_FALSE(manager->GetRemoveButton()->isEnabled());
    // The second model may go down but not up, since moving up would take the first place.
    list->setCurrentRow(1);
    EXPECT_FALSE(manager->GetUpButton()->isEnabled());
    EXPECT_TRUE(manager->GetDownButton()->isEnabled());
    // Moving swaps the second and third models, and the selection goes along with the moved one.
    // The rename that follows therefore acts on index 2.
    manager->GetDownButton()->click();
    EXPECT_EQ(study->GetGeometry(2)->GetGeometryName(), L"second");
    EXPECT_EQ(list->currentRow(), 2);
    manager->GetNameEdit()->setText(QStringLiteral("moved"));
    manager->GetRenameButton()->click();
    EXPECT_EQ(study->GetGeometry(2)->GetGeometryName(), L"moved");
    // Closing with reject must still refresh the menu, because the move and the rename were
    // already applied to the study while the dialog was open.
    manager->reject();
    QTest::qWait(20);
    QStringList entries;
    for (QAction* action : window().ManageModelsMenu->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("C - moved"))) << entries.join(';').toStdString();

    // Removing asks first; the answer removes the selected model.
    window().MenageModelsActionTriggered();
    // The list pointer from the first opening is used again, so the second command has to bring
    // back the same widget and not build another.
    list->setCurrentRow(2);
    manager->GetRemoveButton()->click();
    // The click returns while the question is still open. Nothing is removed until the
    // confirmation is accepted, here by the test itself.
    ASSERT_NE(manager->GetConfirmation(), nullptr);
    manager->GetConfirmation()->accept();
    QTest::qWait(20);
    EXPECT_EQ(study->GetGeometryCount(), 2u);
    EXPECT_EQ(list->count(), 2);
    manager->accept();
}

// ---- Re-contouring batch ----

TEST(SemiProFileNameTest, OnlyAFinalModelExtensionMakesAStudyName)
{
    // The extension counts whatever its case, but only at the very end of the path. In
    // "a.q7m.b.q7M" the last one is cut and the inner one stays. Any other ending, or a folder
    // with that extension, gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/case1.q7m", "/data/case1_semi_pro.qzt"},
        {"/data/CASE1.Q7M", "/data/CASE1_semi_pro.qzt"},
        {"/data/a.q7m.b.q7M", "/data/a.q7m.b_semi_pro.qzt"},
        {"/data/case1.qzt", ""},
        {"/data/v1.q7m/case", ""},
        {"/data/case.q7mx", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainWindow::SemiProFileName(QString::fromLatin1(c.first)), QString::fromLatin1(c.second)) << c.first;
}

// Adds the scripted files in the batch dialog and presses OK; keeps the warnings.
struct BatchDialogs : Vreo::Components::SegmentationDialogs
{
    QStringList files;
    QStringList warnings;
    bool accept = true;
    // Records the text and answers at once, so no box is shown and the batch does not stop to
    // wait.
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons) override
    {
        warnings << text;
        return QMessageBox::Ok;
    }
    QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return files; }
    // Stands in for the modal run of the dialog. The click on Add comes back to OpenFileNames
    // above for the scripted files, then OK or Cancel sets the result that is returned. No event
    // loop is entered. Any other dialog counts as rejected.
    int Exec(QDialog* dialog) override
    {
        auto* batch = qobject_cast<Vreo::Components::TeethSegmentationBatchDialog*>(dialog);
        if (batch == nullptr)
            return QDialog::Rejected;
        batch->GetAddButton()->click();
        (accept ? batch->GetOkButton() : batch->GetCancelButton())->click();
        return batch->result();
    }
};

// A lower jaw without teeth: a 20 x 20 mm gum of 0.5 mm cells with one
// smooth crown of radius 5 (3 high) at the centre, wound inward as a scan.
constexpr double kBatchCrownRadius = 5.0;

// A raised cosine: 3 at the centre, 1.5 at r = 2.5 and 0 at r = 5. The slope is zero at the foot
// too, so the crown runs into the flat gum without an edge. The brackets and the final check use
// the same function, which keeps their points on this surface.
double BatchCrownHeight(double x, double y)
{
    const double r = std::hypot(x, y);
    return r < kBatchCrownRadius ? 1.5 * (1.0 + std::cos(3.141592653589793 * r / kBatchCrownRadius)) : 0.0;
}

ModelFileTest::FixtureMesh BatchJaw()
{
    constexpr int n = 40;
    // Centres the grid on the origin: 40 cells of 0.5 run from -10 to 10, with 41 x 41 = 1681
    // vertices and 3200 triangles.
    constexpr double cell = 0.5, origin = -0.5 * n * cell;
    ModelFileTest::FixtureMesh m;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const double x = origin + i * cell, y = origin + j * cell;
            m.vertices.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(BatchCrownHeight(x, y))});
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Corners of one cell in a grid stored row by row with 41 vertices in a row. The first
            // cell has a = 0, b = 1, c = 41 and d = 42.
            const auto a = static_cast<uint32_t>(j * (n + 1) + i), b = a + 1, c = a + static_cast<uint32_t>(n + 1),
                       d = c + 1;
            // Seen from above the corners run clockwise, (0, 42, 1) and then (0, 41, 42), so the
            // normals point down into the jaw. Exchanging two corners would turn a face outward.
            m.faces.push_back({a, d, b, 0x81, 0});
            m.faces.push_back({a, c, d, 0x81, 0});
        }
    }
    return m;
}

// The 32 bracket records with the four reference points of tooth 35 on the
// crown (0 and 1 across it, 2 and 3 near its foot) and none for the others.
ModelFileTest::ByteBuilder BatchBrackets()
{
    ModelFileTest::ByteBuilder b;
    const double places[4][2] = {{-3.0, 0.0}, {3.0, 0.0}, {0.0, -4.3}, {0.0, 4.3}};
    // A record carries no number of its own; its place in the sequence is its index, so the unused
    // ones are written too. The coordinates are the same in each, and the flag k == 20 alone marks
    // the points of tooth 35 as present.
    for (int k = 0; k < 32; ++k) {
        for (const auto& p : places) {
            ModelFileTest::Entry(b, static_cast<float>(p[0]), static_cast<float>(p[1]),
                                 static_cast<float>(BatchCrownHeight(p[0], p[1])), k == 20, 1, 0);
        }
        // The rest of the record is zero but has to be written in full and in this order, or the
        // records after it would be read from shifted positions.
        b.F32(0).F32(0).F32(0).F32(0).U8(0).U8(0).U8(0).U8(0).F32(0).Point(0, 0, 0);
        for (int i = 0; i < 10; ++i)
            b.Point(0, 0, 0);
        b.U32(0).U8(0);
        for (int i = 0; i < 9; ++i)
            b.U32(0);
        b.Raw(std::string(64, '\0')).U32(0);
    }
    return b;
}

TEST_F(MainWindowModelsTest, BatchSavesBesideEachInputAndLeavesNoStudyOpen)
{
    // A jaw without teeth, one tooth contour (automatic segmentation can
    // start) and the reference points of another tooth.
    ModelFileTest::ModelFileBuilder builder(3);
    builder.Chunk(256, ModelFileTest::MeshPayload(BatchJaw(), false));
    builder.Chunk(6054, ModelFileTest::ByteBuilder().U32(8).U32(2).Point(1, 0, 0).U32(3).Point(0, 1, 0).U32(6));
    builder.Chunk(6020, BatchBrackets());
    const std::string contoured = builder.Build().bytes;
    // Tooth objects: a segmented model.
    const std::string segmented = ModelFileTest::StandardFile().bytes;
    // Two inputs share the same contents and differ in the case of their names. The table holds
    // pointers to the strings above, which stay in scope and are compared with the files again at
    // the end.
    const std::pair<const char*, const std::string*> inputs[] = {
        {"case1.q7m", &contoured}, {"CASE2.Q7M", &contoured}, {"done.q7m", &segmented}};
    // The stream is a temporary, so each file is closed at the end of its statement. Binary mode
    // keeps the bytes as they are.
    for (const auto& input : inputs)
        std::ofstream(QFile::encodeName(PathOf(input.first)).constData(), std::ios::binary) << *input.second;
    // A study made earlier from CASE2.Q7M is not overwritten.
    QFile earlier(PathOf("CASE2_semi_pro.qzt"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // Plain text, not a real study: reading it back unchanged at the end shows that the batch did
    // not write to this file.
    earlier.write("earlier study");
    earlier.close();

    BatchDialogs dialogs;
    // The refused file stands in the middle, so the test also shows that a refusal does not keep
    // the files after it out of the batch.
    dialogs.files = QStringList() << PathOf("case1.q7m") << PathOf("done.q7m") << PathOf("CASE2.Q7M");
    // A pointer to a local object is installed, so it has to be taken back with Set(nullptr)
    // before the object goes out of scope.
    Vreo::Components::SegmentationDialogs::Set(&dialogs);
    // Has to exist before the batch runs, since the skipped file is reported in the log and not in
    // a dialog.
    TestSupport::LogCapture log;
    // Nothing to save: the save question does not come.
    OpenStudy();
    window().GetStudy()->IsTemporaryFile() = true;
    window().TeethSegmentationBatchActionTriggered();
    EXPECT_EQ(window().GetStudy(), nullptr);
    // The segmented model is refused when it is added.
    ASSERT_EQ(dialogs.warnings.size(), 1u) << dialogs.warnings.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.warnings[0],
              QStringLiteral("done.q7m: teeth segmentation is finished!"));
    EXPECT_FALSE(QFile::exists(PathOf("done_semi_pro.qzt")));
    // The accepted model is re-contoured and saved as a study beside it.
    ASSERT_TRUE(QFile::exists(PathOf("case1_semi_pro.qzt")));
    // The result is read back from disk into a study of its own, so the checks cover what was
    // saved and not what the window held in memory.
    Study reopened(false);
    reopened.SetStudyFile(PathOf("case1_semi_pro.qzt").toStdWString(), nullptr);
    ASSERT_TRUE(reopened.Load(nullptr, false, false));
    // The contour of tooth 35 was created from its reference points: a
    // closed path on the surface round the crown's foot.
    const Vreo::Contours::ToothContour* contour = nullptr;
    for (const Study::GeometryPtr& model : reopened.GetModels()) {
        // Contours are keyed by the bracket index, so 20 is the entry for the record that had its
        // points set.
        if (model && model->toothContours.count(20) != 0)
            contour = model->toothContours.at(20);
    }
    ASSERT_NE(contour, nullptr);
    EXPECT_TRUE(contour->created);
    ASSERT_GE(contour->points.size(), 8u);
    double turned = 0.0;
    for (size_t i = 0; i < contour->points.size(); ++i) {
        const Point& p = contour->points[i].point;
        // The modulo joins the last point to the first, so the closing segment is counted too.
        const Point& q = contour->points[(i + 1) % contour->points.size()].point;
        // File coordinates are a quarter turn about z from the model's; the crown is round.
        EXPECT_NEAR(p.z, BatchCrownHeight(p.x, p.y), 0.05) << i;
        const double r = std::hypot(p.x, p.y);
        EXPECT_GT(r, 2.0) << i;
        EXPECT_LT(r, kBatchCrownRadius + 1.0) << i;
        // The angle from atan2 jumps by a full turn at the negative x axis. Taking off the nearest
        // multiple of two pi removes the jump: a step from 3.1 to -3.1 is -6.2 and becomes about
        // 0.083.
        double step = std::atan2(q.y, q.x) - std::atan2(p.y, p.x);
        step -= 2.0 * 3.141592653589793 * std::round(step / (2.0 * 3.141592653589793));
        turned += step;
    }
    // The steps add up to one full turn if the path goes round the centre once, and to zero if it
    // leaves the centre outside. The sign depends on the direction of the path, so the absolute
    // value is compared.
    EXPECT_NEAR(std::fabs(turned), 2.0 * 3.141592653589793, 1e-6); // once round the crown
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier study"));
    earlier.close();
    EXPECT_TRUE(log.Messages().join('\n').contains(QStringLiteral("CASE2_semi_pro.qzt exists, skipped")))
        << log.Messages().join('\n').toStdString();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_FALSE(window().GetProgressDialog()->isVisible());
    // The inputs are left as they were.
    QFile input(PathOf("case1.q7m"));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    EXPECT_EQ(input.readAll().toStdString(), contoured);

    // Cancelling the dialog after the study was closed leaves none open.
    dialogs.accept = false;
    OpenStudy();
    window().GetStudy()->IsTemporaryFile() = true;
    window().TeethSegmentationBatchActionTriggered();
    EXPECT_EQ(window().GetStudy(), nullptr);
    Vreo::Components::SegmentationDialogs::Set(nullptr);
}

} // namespace

namespace {

// ---- Measurement tools and display toggles ----

TEST_F(MainWindowModelsTest, PickButtonsBringTheMeasurementsTabAndToggleTheirMode)
{
    using Slot = void (MainWindow::*)();
    // Each slot with the interaction mode it must set. The numbers are compared as they stand, so
    // renumbering the modes means changing this table too.
    const std::pair<Slot, int32_t> cases[] = {
        {&MainWindow::PointToPointMeasurementButtonClickedSlot, 7},
        {&MainWindow::SegmentMeasurementButtonButtonClickedSlot, 8},
        {&MainWindow::PointToPlaneMeasurementButtonClickedSlot, 11},
        {&MainWindow::AngleMeasurementButtonButtonClickedSlot, 10},
        {&MainWindow::SagittalPlaneButtonClickedSlot, 12},
        {&MainWindow::FrontalPlaneButtonClickedSlot, 13},
        {&MainWindow::HorizontalPlaneButtonClickedSlot, 14},
        {&MainWindow::OverbiteMeasurementButtonClickedSlot, 17},
        {&MainWindow::OverjetMeasurementButtonClickedSlot, 18},
        {&MainWindow::ReferencePointMeasurementButtonButtonClickedSlot, 25},
    };
    QStackedWidget* tabs = window().GetTabStack();
    ASSERT_NE(tabs, nullptr);
    // Without a model nothing happens, the tab included.
    QWidget* before = tabs->currentWidget();
    // The fixture has just taken the study away, so these calls run with no model in the window.
    for (const auto& c : cases)
        (window().*c.first)();
    EXPECT_EQ(tabs->currentWidget(), before);

    Vreo::Geometry::Geometry& model = OpenStudy();
    window().ShowTabNotesAction->trigger();
    QWidget* notes = tabs->currentWidget();
    for (const auto& c : cases) {
        // Goes back to the notes before each button, so that the change of tab below comes from
        // this slot and not from the one before.
        window().ShowTabNotesAction->trigger();
        (window().*c.first)();
        EXPECT_EQ(model.parameters.interactionMode, c.second) << c.second;
        EXPECT_NE(tabs->currentWidget(), notes) << c.second;
        (window().*c.first)();
        // A second press of the same button leaves the mode again, back to 0.
        EXPECT_EQ(model.parameters.interactionMode, 0) << c.second;
    }
}

TEST_F(MainWindowModelsTest, OnlyContactRaisesTheOcclusionAndGridFlips)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    Add(model, kUpperTooth, L"upper", MeshFixtures::Cube(1));
    Add(model, kLowerTooth, L"lower", MeshFixtures::Cube(1, Point(0, 0, -1.2f)));
    // Occlusion is switched off first, so finding it on afterwards shows that the contact command
    // raised it.
    window().ShowOclussionAction->setChecked(false);
    // setChecked() emits toggled but not triggered, so the slot is called by hand once the action
    // has its new state.
    window().ShowOclussionOnlyContactAction->setChecked(true);
    window().ShowOclussionOnlyContactActionTriggered();
    EXPECT_TRUE(model.parameters.occlusionContactsOnly);
    EXPECT_TRUE(window().ShowOclussionAction->isChecked());
    EXPECT_TRUE(model.parameters.occlusionDisplay);
    EXPECT_EQ(model.parameters.occlusionMode, 1);

    // The grid is compared with its starting state, not with a fixed value, and the second call
    // puts that state back.
    const bool grid = model.IsGridShown();
    window().ShowGridActionTriggered();
    EXPECT_EQ(model.IsGridShown(), !grid);
    window().ShowGridActionTriggered();
    EXPECT_EQ(model.IsGridShown(), grid);
}

TEST_F(MainWindowModelsTest, SectionButtonsCutSwapAndResetTheCurrentModel)
{
    // Without a model nothing happens.
    window().SetStudy(nullptr);
    window().SectionByPlaneClickedSlot();
    window().InverseSectionClickedSlot();
    window().ResetSectionClickedSlot();

    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryObject* cube = Add(model, kUpperTooth, L"cube", MeshFixtures::Cube(2));
    // A horizontal plane through the middle of the cube, on the cube.
    DocumentTest::AddThreePointPlane(model, Point(0, 0, 1), Point(0, 1, 1), Point(1, 0, 1), kUpperTooth);
    // Selects the plane just added, which is index 0 in this model. It lies at z = 1, halfway up
    // the cube of 2.
    model.parameters.selectedCustomPlane = 0;

    QStackedWidget* tabs = window().GetTabStack();
    window().ShowTabNotesAction->trigger();
    QWidget* notes = tabs->currentWidget();
    window().SectionByPlaneClickedSlot();
    EXPECT_NE(tabs->currentWidget(), notes);
    // The cube leaves the list and one part takes its place. The other part is not listed but is
    // reached through the first, and the cube remains reachable as the cut source.
    ASSERT_EQ(model.objects.size(), 1u);
    GeometryObject* part = model.objects[0];
    ASSERT_NE(part, cube);
    EXPECT_EQ(part->GetCutSource(), cube);
    GeometryObject* other = part->GetOtherSectionPart();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    window().InverseSectionClickedSlot();
    EXPECT_EQ(model.objects[0], other);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);

    window().ResetSectionClickedSlot();
    ASSERT_EQ(model.objects.size(), 1u);
    // Reset brings back the original object itself and not a rebuilt copy, so the cube must be
    // kept while its parts are shown. Cut, swap and reset each add one undo step.
    EXPECT_EQ(model.objects[0], cube);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3u);

    // One undo brings the swapped part back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model.objects[0], other);
}

} // namespace

// ---- Model information and personal data ----

TEST_F(MainWindowModelsTest, ModelInformationListsTheStudyModelsAndRunsWithoutAStudy)
{
    // Without a study the dialog still opens, with an empty chooser and a counter of 0. With one
    // it shows the model's name and the counter set below.
    for (bool withStudy : {false, true}) {
        if (withStudy) {
            Vreo::Geometry::Geometry& model = OpenStudy();
            model.SetGeometryName(L"Initial");
            model.studyFields.modificationCounter = 4;
        }
        QString chosen;
        QString counter;
        int shown = 0;
        // Scheduled before the command because that call blocks until the dialog closes; the timer
        // then fires inside the dialog's own event loop. For the same reason the captured
        // references to the local variables are still valid.
        QTimer::singleShot(50, [&]() {
            auto* dialog = qobject_cast<Vreo::Components::ModelInfoDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++shown;
            EXPECT_EQ(dialog->parentWidget(), &window());
            chosen = dialog->GetModelChooser()->currentText();
            counter = dialog->GetCounterLabel()->text();
            dialog->OkClickSlot();
        });
        window().ModelPropertiesActionTriggered();
        // Shows that the scripted part really ran to the dialog. The ASSERT inside the lambda
        // leaves just the lambda, so without this count a missing dialog would be noticed less
        // directly.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(chosen, withStudy ? QStringLiteral("Initial") : QString());
        EXPECT_EQ(counter, withStudy ? QStringLiteral("4") : QStringLiteral("0"));
    }
}

TEST_F(MainWindowModelsTest, PersonalDataFormSavesIntoTheStudyAndMarksIt)
{
    // Without a study nothing opens (a dialog would wait here).
    int shown = 0;
    window().OpenPersonalDialog();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    OpenStudy();
    Study* study = window().GetStudy();
    // The mark has to be clear at the start, or finding it set at the end would say nothing about
    // the save.
    ASSERT_FALSE(study->IsPersonalDataChanged());
    QTimer::singleShot(50, [&]() {
        auto* dialog =
            qobject_cast<Vreo::Components::PersonalInformationDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ++shown;
        dialog->GetNameEdit()->setText(QStringLiteral("Ewa"));
        dialog->GetSurnameEdit()->setText(QStringLiteral("Lis"));
        // Saving writes the data to the study, and the separate quit button is what ends the
        // dialog and lets the blocked command return.
        dialog->GetSaveButton()->click();
        dialog->GetQuitButton()->click();
    });
    window().OpenPersonalDialog();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(study->GetPersonalInformation()->name, std::wstring(L"Ewa"));
    EXPECT_TRUE(study->IsPersonalDataChanged());
}
