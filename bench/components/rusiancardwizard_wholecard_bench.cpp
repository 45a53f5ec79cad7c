// The card wizard's whole-card page with every item: building it against a plain
// loop building the same widget kinds and counts in nested group boxes, storing
// it, and the walk over the tree's entries (median and slowest switch).

#include "components/rusiancardwizard.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

using namespace Vreo;
using Components::RusianCardWizard;

namespace {

// Times the wizard's whole-card page, its storing, and a walk through every tree entry. The
// whole-card benchmark first counts the widgets of the open page with Count, then has BuildPlain
// make a generic page from those numbers, so both builds are sampled in the same iteration and
// under the same conditions. Ms takes the single samples and Median condenses them into counters,
// since the time the library reports covers whole iterations. The sample card fills fields from
// several sections and leaves the others at their defaults.
RusianCard::RusianCardData FilledCard()
{
    RusianCard::RusianCardData card;
    card.Surname = L"Иванова";
    card.PaymentType = 2;
    card.ReferralMainDiagnosis = L"Дистальная окклюзия";
    card.PastDiseases = true;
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

// Reads the clock when called, so it has to be the first thing after the measured step; the
// push_back that stores the result falls outside the sample.
double Ms(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// Sorts its own copy. For the five samples of one run it returns the third smallest, so a single
// slow first build does not shift the result.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The widget counts of a page, by kind.
struct Census
{
    int groups = 0, checks = 0, labels = 0, lines = 0, texts = 0, spins = 0, doubles = 0, combos = 0, dates = 0,
        times = 0, tables = 0, plain = 0;
};

// Walks all descendants of the page but does not count the page itself. BuildPlain counts its own
// page in the same way, which keeps the two totals comparable.
Census Count(QWidget* page)
{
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
    // The total over all kinds, not a remainder: a group box counts here as well as in groups.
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
        // Gives a tree in which a box holds up to four others: box 5 goes into box 1 and box 20
        // into box 5. Since i / 4 is below i for every i from 1 on, the owner has always been
        // pushed already.
        QWidget* owner = boxes.empty() ? page : boxes[static_cast<size_t>(i / 4)];
        auto* box = new QGroupBox(QStringLiteral("21.3.3. Контакт соседних зубов:"), owner);
        new QVBoxLayout(box);
        if (owner == page)
            top->addWidget(box);
        else
            owner->layout()->addWidget(box);
        boxes.push_back(box);
    }
    // One counter runs through all the loops below, so each kind carries on at the box where the
    // previous one stopped and the widgets spread evenly. There must be at least one box, as its
    // count is the divisor.
    size_t next = 0;
    auto place = [&](QWidget* w) { boxes[next++ % boxes.size()]->layout()->addWidget(w); };
    // Gives the box that the next place call will use, so a widget is created with its final
    // parent and need not be reparented.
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
        // Every combo box gets 22 entries, whatever the counted ones held.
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
        // The table is the model's parent, because setModel does not take ownership.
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
        // Storing the image as a property keeps it alive as long as the widget and makes the loop
        // pay for decoding it.
        picture->setProperty("image", QImage(QString::fromLatin1(name)));
        place(picture);
    }
    // The remaining plain widgets (fillers, rows).
    const int made = page->findChildren<QWidget*>().size();
    // Fills the gap up to the counted total with empty widgets; the loop does not run when the
    // parts above already reach it.
    for (int i = made; i < c.plain; ++i)
        place(new QWidget(in()));
    return page;
}

// Building the whole card (after a small page) and the plain loop, each 5 times in
// the same run; storing it.
void CardWizard_WholeCardPage(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledCard();
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    const Census census = Count(wizard.pageArea->widget());
    std::vector<double> build, plain, store;
    for (auto _ : state) {
        // A switch to a different entry has to come first, or selecting the whole card again would
        // be no change and build nothing. Only the second switch is sampled.
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(RusianCardWizard::Item1));
        auto start = std::chrono::steady_clock::now();
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(RusianCardWizard::WholeCard));
        build.push_back(Ms(start));
        start = std::chrono::steady_clock::now();
        wizard.SaveWholeCard();
        store.push_back(Ms(start));
        QScrollArea area;
        // Declared inside the loop so that each plain page starts from an empty area. The page is
        // freed with the area after its sample has been stored.
        area.setWidgetResizable(true);
        start = std::chrono::steady_clock::now();
        area.setWidget(BuildPlain(census, &area));
        plain.push_back(Ms(start));
    }
    state.counters["widgets"] = census.plain;
    state.counters["groupboxes"] = census.groups;
    state.counters["median_build_ms"] = Median(build);
    state.counters["median_plain_ms"] = Median(plain);
    // Above 1 the wizard's page is slower than the plain loop; the 1e-6 floor avoids a division by
    // zero.
    state.counters["ratio"] = Median(build) / std::max(Median(plain), 1e-6);
    state.counters["median_store_ms"] = Median(store);
}
BENCHMARK(CardWizard_WholeCardPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// One walk over every entry per iteration: the median and the slowest switch.
void CardWizard_WalkEveryPage(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledCard();
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    std::vector<double> switches;
    for (auto _ : state) {
        // Each walk starts again from entry 0, and this reset is not sampled. The steps go through
        // the same slot as the wizard's next button, so they depend on the position the previous
        // step left.
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(0));
        for (int node = 1; node < RusianCardWizard::NodeCount; ++node) {
            const auto start = std::chrono::steady_clock::now();
            wizard.NextItemClickedSlot();
            switches.push_back(Ms(start));
        }
    }
    state.counters["median_switch_ms"] = Median(switches);
    // The slowest switch stands beside the median because one heavy page hardly moves the median.
    // It needs a non-empty list, which the five fixed iterations ensure.
    state.counters["max_switch_ms"] = *std::max_element(switches.begin(), switches.end());
}
BENCHMARK(CardWizard_WalkEveryPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
