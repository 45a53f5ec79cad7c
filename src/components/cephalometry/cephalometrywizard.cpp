// The definition wizard's frame: pages, navigation, the name page, loading
// and saving a definition, and the numbering of points and lines.
#include "components/cephalometry/cephalometrywizard.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/cephalometry/cephalometryhelppicture.h"
#include "components/pictures/picturedialogs.h"
#include "utils/fileutils.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QWizardPage>

#include <map>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

namespace {

struct PageRule
{
    const char* title;
};
// Indexed by PageId, so the order here has to follow that enum. The texts are only marked for
// translation; UpdatePageState() translates them when it sets the title.
const PageRule kPages[5] = {{QT_TR_NOOP("Edit analyse name")},
                            {QT_TR_NOOP("Edit points")},
                            {QT_TR_NOOP("Edit lines")},
                            {QT_TR_NOOP("Edit functions")},
                            {QT_TR_NOOP("Edit help pictures")}};

} // namespace

CephalometryWizard::CephalometryWizard(const QString& title, QWidget* parent)
    : QWizard(parent), definition(std::make_unique<Cephalometry::Cephalometry>(nullptr))
{
    setWindowTitle(title);
    // Without tracking, Qt reports pointer moves only while a button is held. The wizard and its
    // pages turn it on because mouseMoveEvent() refreshes the buttons.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(600, 600);
    setMinimumSize(600, 600);
    setWindowModality(Qt::ApplicationModal);
    setWizardStyle(QWizard::ClassicStyle);

    // addPage() numbers pages from 0 in the order they are added, so the array index, the page ID
    // and PageId agree. Each page gets its grid layout before its builder runs; BuildNamePage()
    // casts page->layout() without a check.
    QWizardPage* built[5];
    for (QWizardPage*& page : built) {
        page = new QWizardPage(this);
        page->setMouseTracking(true);
        new QGridLayout(page);
    }
    BuildNamePage(built[kNamePage]);
    BuildPointsPage(built[kPointsPage]);
    BuildLinesPage(built[kLinesPage]);
    BuildFunctionsPage(built[kFunctionsPage]);
    BuildPicturesPage(built[kPicturesPage]);
    for (QWizardPage* page : built)
        addPage(page);

    nextPointId = 0;
    helpPagePoint = 0;
    // pressed comes before clicked, and QWizard changes page on clicked. OnNext() therefore still
    // sees the page being left and can fill the following one before it appears; OnFinish()
    // likewise runs before the wizard closes.
    connect(button(QWizard::NextButton), &QAbstractButton::pressed, this, &CephalometryWizard::OnNext);
    connect(button(QWizard::FinishButton), &QAbstractButton::pressed, this, &CephalometryWizard::OnFinish);
    // Back steps itself, once, in OnBack.
    disconnect(button(QWizard::BackButton), SIGNAL(clicked()), this, SLOT(back()));
    connect(button(QWizard::BackButton), &QAbstractButton::pressed, this, &CephalometryWizard::OnBack);
    // The rules also hold once a page is shown (after the wizard's own button
    // update); the name page waits for the first refresh by the pointer.
    connect(
        this, &QWizard::currentIdChanged, this,
        [this](int id) {
            // Once refreshed is set, a return to the name page takes the ordinary branch, which
            // enables Next.
            if (id == kNamePage && !refreshed)
                button(QWizard::NextButton)->setEnabled(false);
            else
                UpdatePageState();
        },
        Qt::QueuedConnection);
}

// Defined here, where Cephalometry is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CephalometryWizard::~CephalometryWizard() = default;

void CephalometryWizard::BuildNamePage(QWizardPage* page)
{
    auto* grid = static_cast<QGridLayout*>(page->layout());
    grid->addWidget(new QLabel(tr("Name:"), page), 3, 1);
    nameEdit = new QLineEdit(page);
    grid->addWidget(nameEdit, 3, 2);
    setTabOrder(nameEdit, button(QWizard::NextButton));
    // Next stays off until UpdatePageState() runs for the first time.
    button(QWizard::NextButton)->setEnabled(false);
}

// Called from pointer events, navigation and the queued page change, so it has to stay cheap and
// give the same result when repeated.
void CephalometryWizard::UpdatePageState()
{
    const int id = currentId();
    // QWizard reports -1 while no page is current; that must not index kPages.
    if (id < 0 || id > kPicturesPage)
        return;
    refreshed = true;
    setWindowTitle(tr(kPages[id].title));
    bool disabled = false;
    // This counts list rows while OnNext() counts the definition's points, so the two have to be
    // kept in step. Two points keep Next disabled, three enable it.
    if (id == kPointsPage)
        disabled = points.list->count() < 3;
    else if (id == kFunctionsPage)
        disabled = definition->functions.empty();
    button(QWizard::NextButton)->setEnabled(!disabled);
    // The step buttons are set only for a box entry after the first. They stop at the ends of the
    // list: with five rows, row 0 disables the step back and row 4 the step forward.
    if (id == kPicturesPage && pictures.pictures->currentIndex() > 0) {
        const int row = pictures.list->currentRow();
        pictures.prev->setEnabled(row != 0);
        pictures.next->setEnabled(row != pictures.list->count() - 1);
        // The picture shown already is the box's: the marker stays where it is.
        pictures.picture->setEnabled(true);
    }
}

void CephalometryWizard::mouseMoveEvent(QMouseEvent* event)
{
    // The ignored event goes on to the parent widget; here it serves only as an occasion to
    // refresh the buttons.
    event->ignore();
    UpdatePageState();
}

void CephalometryWizard::enterEvent(QEvent* event)
{
    event->ignore();
    UpdatePageState();
}

// ---- Navigation ----

void CephalometryWizard::OnNext()
{
    const int id = currentId();
    // Repeats the limits of UpdatePageState() against the definition itself, so a following page
    // is not prepared from too little data.
    if ((id == kPointsPage && definition->points.size() < 3) ||
        (id == kFunctionsPage && definition->functions.empty()))
        return;
    // Fills the page about to be shown from what was just edited. The flag tells
    // PrepareFunctionsPage() that it is entered from the lines page; OnBack() passes false.
    if (id == kPointsPage)
        FillLinePointBoxes();
    else if (id == kLinesPage)
        PrepareFunctionsPage(true);
    else if (id == kFunctionsPage)
        PreparePicturesPage();
    // The page has not changed yet at this point, so this refreshes the one being left. The queued
    // handler from the constructor takes care of the new one.
    UpdatePageState();
}

void CephalometryWizard::OnBack()
{
    // Covers the first page and the -1 of a wizard without a current page.
    if (currentId() <= kNamePage)
        return;
    // Unlike in OnNext(), the step comes first, so the ID read afterwards is that of the page
    // returned to, and that page is refilled.
    back();
    const int id = currentId();
    if (id == kLinesPage) {
        FillLinePointBoxes();
        FillPointsLineBox();
    } else if (id == kFunctionsPage) {
        PrepareFunctionsPage(false);
    }
    UpdatePageState();
}

// Dropping the selection makes the list report a row change, if a row was current, while the
// wizard is still open.
void CephalometryWizard::OnFinish() { pictures.list->setCurrentRow(-1); }

// ---- Loading and saving ----

void CephalometryWizard::OpenDefinition(const std::wstring& path)
{
    definition->LoadDefinition(path);
    // IDs become list positions; every reference follows its element.
    std::map<int, int> pointOf;
    // emplace() keeps the first entry of a repeated ID: point IDs 5, 9, 5 map 5 to 0 and 9 to 1.
    // References to 5 then mean the first point, and the third still gets its own ID 2.
    std::map<int, int> lineOf;
    for (size_t i = 0; i < definition->points.size(); ++i)
        pointOf.emplace(definition->points[i].id, static_cast<int>(i));
    for (size_t i = 0; i < definition->lines.size(); ++i)
        lineOf.emplace(definition->lines[i].id, static_cast<int>(i));
    // Both maps share one size, taken from the larger of the highest IDs; std::map is sorted, so
    // its ends give the extremes.
    const int largest = std::max(pointOf.empty() ? 0 : pointOf.rbegin()->first,
                                 lineOf.empty() ? 0 : lineOf.rbegin()->first);
    const int smallest = std::min(pointOf.empty() ? 0 : pointOf.begin()->first,
                                  lineOf.empty() ? 0 : lineOf.begin()->first);
    // Negative IDs can not index a vector, and the upper limit bounds the memory for the maps.
    // Point IDs 10, 20, 30 with no higher line ID give 31 entries, all -1 except 0, 1 and 2 at
    // those places, so a line end of 20 becomes 1.
    if (smallest >= 0 && largest < 1000000) {
        std::vector<int> pointMap(static_cast<size_t>(largest) + 1, -1);
        std::vector<int> lineMap(static_cast<size_t>(largest) + 1, -1);
        for (const auto& entry : pointOf)
            pointMap[static_cast<size_t>(entry.first)] = entry.second;
        for (const auto& entry : lineOf)
            lineMap[static_cast<size_t>(entry.first)] = entry.second;
        // The two calls change disjoint sets of references, so none is mapped twice and their
        // order does not matter.
        RenumberPoints(pointMap);
        RenumberLines(lineMap);
    } else {
        // IDs out of any sensible range name nothing.
        RenumberPoints({});
        // An empty map turns all references of its kind into -1, while the elements still get
        // their positions as IDs.
        RenumberLines({});
    }

    std::wstring name = Utils::FileUtils::GetFileName(path);
    // Cuts four characters, the length of ".xml": "ricketts.xml" gives "ricketts". A file name of
    // four characters or fewer leaves the name empty.
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::wstring();
    nameEdit->setText(QString::fromStdWString(name));

    // The lists are filled after the renumbering, so a row number equals the ID of its element and
    // FindPoint() searches by the new IDs. A line end that finds no point is shown as "?".
    points.list->clear();
    for (const Cephalometry::CephalometryPoint& p : definition->points)
        points.list->addItem(QString::fromStdWString(p.name + L" [ " + p.sign + L" ]"));
    lines.list->clear();
    for (const Cephalometry::CephalometryLine& l : definition->lines) {
        const Cephalometry::CephalometryPoint* first = definition->FindPoint(l.p1);
        const Cephalometry::CephalometryPoint* second = definition->FindPoint(l.p2);
        lines.list->addItem(QString::fromStdWString(l.name + L" [ " + l.sign + L" ]\tP1:" +
                                                    (first ? first->name : std::wstring(L"?")) + L"\tP2:" +
                                                    (second ? second->name : std::wstring(L"?"))));
    }
    functions.list->clear();
    for (const Cephalometry::CephalometryFunction& f : definition->functions)
        functions.list->addItem(QString::fromStdWString(f.name + L" [ " + f.sign + L" ]"));
    // IDs now run from 0 to count - 1, so the count is the first free one.
    nextPointId = static_cast<int>(definition->points.size());
}

bool CephalometryWizard::SaveDefinition()
{
    const QString name = nameEdit->text();
    // The tab lists the folder's "*.xml" files: the definition keeps that suffix.
    const QString suffix = QStringLiteral(".xml");
    const QString proposed =
        QString::fromStdWString(Settings::GetCephalometryFolder()) + QStringLiteral("/") + name + suffix;
    // Leaves only by a successful write or a confirmed discard; a declined discard or a failed
    // write opens the file dialog again with the same proposal.
    for (;;) {
        QString file =
            PictureDialogs::Get().SaveFileName(this, tr("Save cephalometry XML as"), proposed, tr("XML files (*.xml)"));
        // The comparison ignores case: "a.XML" is kept, "a" becomes "a.xml" and "a.txt" becomes
        // "a.txt.xml". An empty result gets no suffix, because it has to stay recognisable as a
        // cancel.
        if (!file.isEmpty() && !file.endsWith(suffix, Qt::CaseInsensitive))
            file += suffix;
        if (file.isEmpty()) {
            if (PictureDialogs::Get().Question(this, tr("Save cephalometry"),
                                               tr("The cephalometry definition is not saved. Discard it?")))
                return false;
            continue;
        }
        // The definition is written under the name from the name page, even when the chosen file
        // is called something else.
        if (Cephalometry::WriteDefinition(*definition, name.toStdWString(), file))
            return true;
        PictureDialogs::Get().Critical(this, tr("Save cephalometry"), tr("Can not write the file %1").arg(file));
    }
}

// ---- Numbering ----

namespace {

int Mapped(const std::vector<int>& map, int32_t id)
{
    // Anything outside the map becomes -1, and -1 stays -1. With the map {1, -1, 0}, ID 0 becomes
    // 1, 1 becomes -1, 2 becomes 0 and 3 becomes -1.
    return id >= 0 && static_cast<size_t>(id) < map.size() ? map[static_cast<size_t>(id)] : -1;
}

// Which arguments of a function kind name points (1) and lines (2).
void ArgumentKinds(int task, int kinds[4])
{
    // The row is the function's task and the column its argument; 0 marks an argument the
    // renumbering leaves alone. Task 6 reads {1, 1, 2, 0}: two points, then a line, the fourth
    // untouched. A new task needs its row here, or its references stop following their elements.
    static const int table[13][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 0}, {1, 1, 1, 0},
                                     {2, 2, 0, 0}, {1, 1, 2, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {2, 1, 1, 1},
                                     {1, 1, 1, 0}, {1, 2, 0, 0}, {1, 1, 1, 1}};
    for (int i = 0; i < 4; ++i)
        kinds[i] = task >= 0 && task <= 12 ? table[task][i] : 0;
}

int32_t* FunctionArg(Cephalometry::CephalometryFunction& f, int i)
{
    // Returns a pointer into f, so callers write straight into the function. The index has to be 0
    // to 3.
    int32_t* args[4] = {&f.arg1, &f.arg2, &f.arg3, &f.arg4};
    return args[i];
}

} // namespace

// newOfOld is indexed by the old ID. The vector itself is not reordered here: it has to be in its
// new order already, because IDs are set from positions at the end. After erasing point 1 of
// three, the map is {0, -1, 1}.
void CephalometryWizard::RenumberPoints(const std::vector<int>& newOfOld)
{
    for (Cephalometry::CephalometryPoint& p : definition->points) {
        // Derived points refer to others according to their function: kind 1 has a line in arg1
        // and a point in arg2, kinds 2 and 4 have two points, kind 3 two lines. The line arguments
        // are left to RenumberLines().
        if (p.function == 1) {
            p.arg2 = Mapped(newOfOld, p.arg2);
        } else if (p.function == 2 || p.function == 4) {
            p.arg1 = Mapped(newOfOld, p.arg1);
            p.arg2 = Mapped(newOfOld, p.arg2);
        }
    }
    for (Cephalometry::CephalometryLine& l : definition->lines) {
        l.p1 = Mapped(newOfOld, l.p1);
        l.p2 = Mapped(newOfOld, l.p2);
    }
    for (Cephalometry::CephalometryFunction& f : definition->functions) {
        int kinds[4];
        ArgumentKinds(f.task, kinds);
        for (int i = 0; i < 4; ++i)
            if (kinds[i] == 1)
                *FunctionArg(f, i) = Mapped(newOfOld, *FunctionArg(f, i));
    }
    for (size_t i = 0; i < definition->points.size(); ++i)
        definition->points[i].id = static_cast<int32_t>(i);
}

// The counterpart for line IDs, with the same demands on the map and the order of the vector. It
// touches only the arguments that RenumberPoints() skips as lines.
void CephalometryWizard::RenumberLines(const std::vector<int>& newOfOld)
{
    for (Cephalometry::CephalometryPoint& p : definition->points) {
        if (p.function == 1) {
            p.arg1 = Mapped(newOfOld, p.arg1);
        } else if (p.function == 3) {
            p.arg1 = Mapped(newOfOld, p.arg1);
            p.arg2 = Mapped(newOfOld, p.arg2);
        }
    }
    // For task 2, {1, 2, 0, 0}, this changes arg2 only; arg1 names a point.
    for (Cephalometry::CephalometryFunction& f : definition->functions) {
        int kinds[4];
        ArgumentKinds(f.task, kinds);
        for (int i = 0; i < 4; ++i)
            if (kinds[i] == 2)
                *FunctionArg(f, i) = Mapped(newOfOld, *FunctionArg(f, i));
    }
    for (size_t i = 0; i < definition->lines.size(); ++i)
        definition->lines[i].id = static_cast<int32_t>(i);
}

} // namespace Components
} // namespace Vreo
