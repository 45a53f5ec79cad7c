// The card wizard: opening it on a filled card (the whole-card page) and
// switching pages along the tree, each against building the same widgets in the
// same layouts directly (a structural copy of the wizard's pages); the whole card
// with every item against a plain loop of the same widget kinds and counts, and
// its store.

#include "components/card/rusiancardwizard.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace Vreo;
using Components::RusianCardWizard;

namespace {

// Times the card wizard when it opens, switches pages, builds and stores the whole card, and
// refreshes its item colours. The yardsticks come in two forms: Clone and CloneLayout copy a live
// page widget by widget, while Count and BuildPlain reduce a page to numbers and build a generic
// page from them. Benchmarks that time several things in one iteration collect samples with Ms and
// report medians as counters, because the benchmark's own time covers the whole iteration. The
// sample cards set only some fields and leave the others at their defaults.
RusianCard::RusianCardData FilledCard()
{
    RusianCard::RusianCardData card;
    card.InsurancePolicySeries = L"АБ";
    card.Snils = L"112-233-445 95";
    card.PaymentType = 2;
    card.ReferralDiagnosisGiven = true;
    card.ReferralMainDiagnosis = L"Дистальная окклюзия";
    card.ComplaintsFunctional = true;
    card.FunctionalBruxism = true;
    card.MotherHealthTrimester = 2;
    card.FeedingType = 2;
    card.ArtificialFeedingFromMonth = 3;
    card.PastDiseases = true;
    card.PastDiseaseAllergy = true;
    card.PastDiseasesText = L"пыльца";
    card.PreviousTreatment = true;
    card.FaceWidth = 130;
    card.ChinShift = 3;
    card.ProfileType = 1;
    return card;
}

// Declared ahead because the two functions call each other: a layout clones its widgets, and a
// widget clones its layout.
QWidget* Clone(QWidget* source, QWidget* parent);

// Returns a layout that is not yet installed; the caller passes it to setLayout or addLayout,
// which takes ownership. Widgets at every nesting depth get the same owner as parent, since a
// nested layout is not a widget and cannot be one.
QLayout* CloneLayout(QLayout* source, QWidget* owner)
{
    QLayout* copy = nullptr;
    auto* grid = qobject_cast<QGridLayout*>(source);
    auto* sourceBox = qobject_cast<QBoxLayout*>(source);
    if (grid != nullptr)
        copy = new QGridLayout();
    else if (sourceBox != nullptr)
        copy = new QBoxLayout(sourceBox->direction());
    else
        copy = new QVBoxLayout(); // other layouts (a stack, a flow) laid out as a column
    for (int i = 0; i < source->count(); ++i) {
        QLayoutItem* item = source->itemAt(i);
        if (grid != nullptr) {
            int row = 0, column = 0, rows = 0, columns = 0;
            // Position and span are read by item index, so a cell that covers two columns still
            // does so in the copy. Only cells that hold a widget are carried over.
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (item->widget() != nullptr)
                static_cast<QGridLayout*>(copy)->addWidget(Clone(item->widget(), owner), row, column, rows, columns);
            continue;
        }
        // The cast holds for both remaining cases, as QVBoxLayout is a QBoxLayout too. Stretch
        // factors exist only when the source was a box; items of other layouts get 0. Whatever is
        // neither widget nor layout, such as a spacer, becomes a stretch of 1.
        auto* box = static_cast<QBoxLayout*>(copy);
        if (item->widget() != nullptr)
            box->addWidget(Clone(item->widget(), owner), sourceBox != nullptr ? sourceBox->stretch(i) : 0);
        else if (item->layout() != nullptr)
            box->addLayout(CloneLayout(item->layout(), owner));
        else
            box->addStretch(1);
    }
    return copy;
}

// The same kind of widget with the same texts, and its layout copied.
QWidget* Clone(QWidget* source, QWidget* parent)
{
    // The first matching cast decides the kind. A subclass of a listed widget matches its Qt base
    // and is copied as that plain base, and anything unlisted becomes a bare QWidget that can
    // still carry a copied layout. Entered values, such as the text of a line edit or the number
    // in a spin box, are not copied.
    QWidget* copy = nullptr;
    if (auto* group = qobject_cast<QGroupBox*>(source)) {
        auto* box = new QGroupBox(group->title(), parent);
        box->setCheckable(group->isCheckable());
        copy = box;
    } else if (auto* check = qobject_cast<QCheckBox*>(source)) {
        copy = new QCheckBox(check->text(), parent);
    } else if (qobject_cast<QLineEdit*>(source) != nullptr) {
        copy = new QLineEdit(parent);
    } else if (qobject_cast<QTextEdit*>(source) != nullptr) {
        copy = new QTextEdit(parent);
    } else if (auto* spin = qobject_cast<QSpinBox*>(source)) {
        auto* box = new QSpinBox(parent);
        box->setMaximum(spin->maximum());
        copy = box;
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(source)) {
        auto* box = new QDoubleSpinBox(parent);
        box->setMaximum(real->maximum());
        copy = box;
    } else if (qobject_cast<QTimeEdit*>(source) != nullptr) {
        copy = new QTimeEdit(parent);
    } else if (auto* table = qobject_cast<QTableView*>(source)) {
        auto* view = new QTableView(parent);
        const QAbstractItemModel* from = table->model();
        // A view does not own its model, so the model is made a child of the view and dies with
        // it. Only the cell backgrounds are copied, not the texts. The source table must already
        // have a model.
        auto* model = new QStandardItemModel(from->rowCount(), from->columnCount(), view);
        for (int r = 0; r < from->rowCount(); ++r)
            for (int c = 0; c < from->columnCount(); ++c)
                model->setData(model->index(r, c), from->data(from->index(r, c), Qt::BackgroundRole),
                               Qt::BackgroundRole);
        // Returns at once, as the scroll area branch does, so the layout step at the end is
        // skipped.
        view->setModel(model);
        return view;
    } else if (auto* combo = qobject_cast<QComboBox*>(source)) {
        auto* box = new QComboBox(parent);
        for (int i = 0; i < combo->count(); ++i)
            box->addItem(combo->itemText(i));
        copy = box;
    } else if (qobject_cast<QDateEdit*>(source) != nullptr) {
        copy = new QDateEdit(parent);
    } else if (auto* label = qobject_cast<QLabel*>(source)) {
        copy = new QLabel(label->text(), parent);
    } else if (auto* button = qobject_cast<QPushButton*>(source)) {
        copy = new QPushButton(button->icon(), button->text(), parent);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(source)) {
        auto* items = new QTreeWidget(parent);
        items->setHeaderLabel(tree->headerItem()->text(0));
        // QTreeWidgetItem::clone copies an item with its whole subtree, so walking the top level
        // is enough.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            items->addTopLevelItem(tree->topLevelItem(i)->clone());
        items->expandAll();
        copy = items;
    } else if (auto* area = qobject_cast<QScrollArea*>(source)) {
        auto* scroll = new QScrollArea(parent);
        // With this set the area resizes its content to fit, so the content's layout has real work
        // to do, as in the wizard.
        scroll->setWidgetResizable(true);
        if (area->widget() != nullptr)
            scroll->setWidget(Clone(area->widget(), scroll));
        return scroll;
    } else {
        copy = new QWidget(parent);
    }
    // Combo and spin boxes, date and time edits included, build their inner parts in their
    // constructors, so no layout is copied onto them. For every other kind the children come into
    // being here, through the layout; a child outside any layout is not copied.
    if (source->layout() != nullptr && qobject_cast<QComboBox*>(source) == nullptr &&
        qobject_cast<QAbstractSpinBox*>(source) == nullptr)
        copy->setLayout(CloneLayout(source->layout(), copy));
    return copy;
}

// Takes the samples by value, so sorting leaves the caller's order alone. With an even count it
// returns the upper of the two middle values: 1, 2, 3, 4 gives values[2] = 3. No samples give 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Milliseconds since the given moment, with fractions kept. The steady clock never runs backwards,
// so a change of the system time cannot produce a negative sample.
double Ms(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// The pictures of the whole-card page: the two face drawings, the arch measures,
// the tooth chart, the arch forms and the diary.
const char* const kPagePictures[] = {":/resources/rusianfacemeasure.png", ":/resources/rusianfacemeasure2.png",
                                     ":/resources/rusianmeasure.png",     ":/resources/rusiantooth.png",
                                     ":/resources/rusianmeasurearc.png",  ":/resources/russianjurnal.PNG"};

// The wizard is a local of the loop body, so each iteration pays for its construction and its
// destruction.
void CardWizard_Open(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledCard();
    for (auto _ : state) {
        RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
        benchmark::DoNotOptimize(wizard.shownPage);
    }
}
BENCHMARK(CardWizard_Open)->Unit(benchmark::kMillisecond);

void CardWizard_OpenYardstick(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledCard();
    // This wizard stays open for the whole benchmark and serves as the template that each
    // iteration copies; its own construction is not timed.
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    QWidget* page = wizard.pageArea->widget();
    state.counters["groupboxes"] = page->findChildren<QGroupBox*>().size();
    state.counters["checkboxes"] = page->findChildren<QCheckBox*>().size();
    int decoded = 0;
    // QImage is null when a picture cannot be loaded, so a counter below 6 means the yardstick
    // decoded less than the full list.
    for (const char* name : kPagePictures)
        decoded += QImage(QString::fromLatin1(name)).isNull() ? 0 : 1;
    state.counters["pictures"] = decoded;
    // The dialog's whole widget tree: the item tree, the buttons and the page, with
    // the pictures the page shows decoded as the wizard does.
    for (auto _ : state) {
        // The copied widgets are children of this dialog and go with it at the end of the
        // iteration, so destruction counts here just as it does in CardWizard_Open.
        QDialog dialog;
        dialog.setLayout(CloneLayout(wizard.layout(), &dialog));
        std::vector<QImage> pictures;
        for (const char* name : kPagePictures)
            pictures.emplace_back(QString::fromLatin1(name));
        benchmark::DoNotOptimize(dialog.layout());
        benchmark::DoNotOptimize(pictures.data());
    }
}
BENCHMARK(CardWizard_OpenYardstick)->Unit(benchmark::kMillisecond);

// One walk over the 103 entries per iteration; the counters are the median
// switch and the median rebuild of a bare copy of the same page.
void CardWizard_WalkNextItem(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledCard();
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    // The shapes of the pages, taken once.
    std::vector<std::unique_ptr<QWidget>> shapes;
    // Visits every node once and keeps a parentless copy of the page it shows, so shapes[node]
    // matches the node number. The copies are owned by the unique pointers and outlive the
    // wizard's own pages, which change with each switch.
    for (int node = 0; node < RusianCardWizard::NodeCount; ++node) {
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(node));
        shapes.emplace_back(Clone(wizard.pageArea->widget(), nullptr));
    }
    std::vector<double> switches, bare;
    for (auto _ : state) {
        // Back to the first entry before each walk, outside the sampled times; the walk then takes
        // NodeCount - 1 steps forward.
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(0));
        for (int node = 1; node < RusianCardWizard::NodeCount; ++node) {
            const auto start = std::chrono::steady_clock::now();
            wizard.NextItemClickedSlot();
            switches.push_back(Ms(start));
        }
        QScrollArea area;
        area.setWidgetResizable(true);
        // Puts the first page in place untimed, so every sample below covers one removal and one
        // build.
        area.setWidget(Clone(shapes[0].get(), &area));
        for (int node = 1; node < RusianCardWizard::NodeCount; ++node) {
            const auto start = std::chrono::steady_clock::now();
            // takeWidget hands ownership to the caller, so the old page has to be deleted here.
            // This happens after the clock starts, which makes the sample cover the teardown of
            // one page as well as the building of the next.
            delete area.takeWidget();
            area.setWidget(Clone(shapes[node].get(), &area));
            bare.push_back(Ms(start));
        }
    }
    state.counters["median_switch_ms"] = Median(switches);
    // Dereferencing the result needs at least one sample, which the fixed iteration count
    // provides.
    state.counters["max_switch_ms"] = *std::max_element(switches.begin(), switches.end());
    state.counters["median_bare_ms"] = Median(bare);
    // The lower bound of 1e-6 ms keeps the division defined if the bare median comes out as 0.
    state.counters["ratio"] = Median(switches) / std::max(Median(bare), 1e-6);
}
// A fixed count keeps the long walk short and the sample size known: five walks of NodeCount - 1
// switches each.
BENCHMARK(CardWizard_WalkNextItem)->Unit(benchmark::kMillisecond)->Iterations(5);

// The card above with findings on the examination pages too.
RusianCard::RusianCardData FilledExaminationCard()
{
    // Starts from the basic card, so its fields stay filled and the examination findings come on
    // top.
    RusianCard::RusianCardData card = FilledCard();
    card.UpperLipFrenulumShort = true;
    card.Tongue = 2;
    card.ToothAnomalies[3][4] = 8;
    card.ToothAnomalies[10][2] = 1;
    card.ArchSizes[0] = 35.5f;
    card.ArchFormUpper = 2;
    card.DiastemaUpper = true;
    card.DiastemaUpperMm = 2.0f;
    card.CentreShift = true;
    card.CentreShiftUpperRight = true;
    card.CentreShiftUpperMm = 2;
    card.OpgDate = QDate(2021, 3, 4);
    card.BirthDate = QDate(2010, 1, 1);
    card.EschlerBittnerProfile = 1;
    card.TreatmentPlan = L"брекет-система";
    card.DiaryDocumentation[4] = true;
    return card;
}

// The widget counts of a page, by kind.
struct Census
{
    int groups = 0, checks = 0, labels = 0, lines = 0, texts = 0, spins = 0, doubles = 0, combos = 0, dates = 0,
        times = 0, tables = 0, plain = 0;
};

Census Count(QWidget* page)
{
    // findChildren searches the whole subtree and matches subclasses, so nested and derived
    // widgets are counted too.
    Census c;
    c.groups = page->findChildren<QGroupBox*>().size();
    c.checks = page->findChildren<QCheckBox*>().size();
    c.labels = page->findChildren<QLabel*>().size();
    c.texts = page->findChildren<QTextEdit*>().size();
    c.doubles = page->findChildren<QDoubleSpinBox*>().size();
    c.spins = page->findChildren<QSpinBox*>().size();
    c.combos = page->findChildren<QComboBox*>().size();
    c.times = page->findChildren<QTimeEdit*>().size();
    c.dates = page->findChildren<QDateEdit*>().size() - c.times;
    c.tables = page->findChildren<QTableView*>().size();
    // Line edits of their own, not those inside spin and combo boxes.
    for (QLineEdit* line : page->findChildren<QLineEdit*>())
        if (qobject_cast<QAbstractSpinBox*>(line->parent()) == nullptr &&
            qobject_cast<QComboBox*>(line->parent()) == nullptr)
            ++c.lines;
    // Counts every descendant widget, those tallied by kind above and Qt's internal ones included.
    // BuildPlain uses it as the total to reach.
    c.plain = page->findChildren<QWidget*>().size();
    return c;
}

// The same kinds and counts, spread over nested group boxes with vertical layouts,
// three pictures loaded and two 6 x 16 tables filled.
QWidget* BuildPlain(const Census& c, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* top = new QVBoxLayout(page);
    std::vector<QGroupBox*> boxes;
    for (int i = 0; i < c.groups; ++i) {
        // Box 0 goes on the page; every later box i goes into box i / 4, which is smaller than i
        // and so already exists. Boxes 1 to 3 land in box 0, 4 to 7 in box 1, 8 to 11 in box 2.
        QWidget* owner = boxes.empty() ? page : boxes[static_cast<size_t>(i / 4)];
        auto* box = new QGroupBox(QStringLiteral("21.3.3. Контакт соседних зубов:"), owner);
        new QVBoxLayout(box);
        if (owner == page)
            top->addWidget(box);
        else
            owner->layout()->addWidget(box);
        boxes.push_back(box);
    }
    size_t next = 0;
    // Deals widgets out to the boxes in turn and moves on by one each time. With 10 boxes the
    // twelfth widget, next = 11, goes into box 1. The remainder needs at least one box, so the
    // census must hold a group.
    auto place = [&](QWidget* w) { boxes[next++ % boxes.size()]->layout()->addWidget(w); };
    // Reads the current box without moving on. The argument of place is evaluated before its body
    // runs, so a widget's parent and the layout it joins belong to the same box.
    auto in = [&] { return boxes[next % boxes.size()]; };
    for (int i = 0; i < c.checks; ++i)
        place(new QCheckBox(QStringLiteral("в норме"), in()));
    for (int i = 0; i < c.labels; ++i)
        place(new QLabel(QStringLiteral("Лонгитудинальная длина (Nance)"), in()));
    for (int i = 0; i < c.lines; ++i)
        place(new QLineEdit(in()));
    for (int i = 0; i < c.texts; ++i)
        place(new QTextEdit(in()));
    for (int i = 0; i < c.spins; ++i)
        place(new QSpinBox(in()));
    for (int i = 0; i < c.doubles; ++i)
        place(new QDoubleSpinBox(in()));
    for (int i = 0; i < c.combos; ++i) {
        auto* combo = new QComboBox(in());
        for (int k = 0; k < 22; ++k)
            combo->addItem(QStringLiteral("K07.2 Аномалии соотношений зубных дуг"));
        place(combo);
    }
    for (int i = 0; i < c.dates; ++i)
        place(new QDateEdit(in()));
    for (int i = 0; i < c.times; ++i)
        place(new QTimeEdit(in()));
    for (int i = 0; i < c.tables; ++i) {
        auto* table = new QTableView(in());
        // One 6 x 16 model per counted table, parented to the table so that both are freed
        // together.
        auto* model = new QStandardItemModel(6, 16, table);
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 16; ++k)
                model->setData(model->index(r, k), QColor(255, 255, 255), Qt::BackgroundRole);
        table->setModel(model);
        place(table);
    }
    for (const char* name : {":/resources/rusiantooth.png", ":/resources/rusianmeasurearc.png",
                             ":/resources/russianjurnal.PNG"}) {
        auto* picture = new QWidget(in());
        // The decoded image is kept as a dynamic property of a plain widget: the loading is paid
        // for, but nothing here draws it.
        picture->setProperty("image", QImage(QString::fromLatin1(name)));
        place(picture);
    }
    // The remaining plain widgets (fillers, rows).
    const int made = page->findChildren<QWidget*>().size();
    for (int i = made; i < c.plain; ++i)
        place(new QWidget(in()));
    return page;
}

// Building the whole card (after a small page) and the plain loop, each 5 times in
// the same run; storing it.
void CardWizard_WholeCardPage(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledExaminationCard();
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    // Taken from the page the wizard opens on, before any switch, so that page has to be the whole
    // card for the comparison to hold.
    const Census census = Count(wizard.pageArea->widget());
    std::vector<double> build, plain, store;
    for (auto _ : state) {
        // Moves away first, since setting the item that is already current reports no change and
        // there would be no switch to time. This step is left out of the samples.
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(RusianCardWizard::Item1));
        auto start = std::chrono::steady_clock::now();
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(RusianCardWizard::WholeCard));
        build.push_back(Ms(start));
        start = std::chrono::steady_clock::now();
        // Runs while the whole card is the current page, so it must come after the switch above.
        wizard.SaveWholeCard();
        store.push_back(Ms(start));
        // A new area for each iteration; it is destroyed after the last sample is taken, so the
        // plain figure covers building only.
        QScrollArea area;
        area.setWidgetResizable(true);
        start = std::chrono::steady_clock::now();
        area.setWidget(BuildPlain(census, &area));
        plain.push_back(Ms(start));
    }
    state.counters["widgets"] = census.plain;
    state.counters["groupboxes"] = census.groups;
    state.counters["median_build_ms"] = Median(build);
    state.counters["median_plain_ms"] = Median(plain);
    state.counters["ratio"] = Median(build) / std::max(Median(plain), 1e-6);
    state.counters["median_store_ms"] = Median(store);
}
BENCHMARK(CardWizard_WholeCardPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

namespace {
// Repeats the call on one open wizard whose card is not changed in between, so opening cost stays
// out. Reported in microseconds, unlike the other wizard benchmarks.
void CardWizard_RefreshItemColors(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledCard();
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    for (auto _ : state)
        wizard.RefreshItemColors();
}
BENCHMARK(CardWizard_RefreshItemColors)->Unit(benchmark::kMicrosecond);
} // namespace
