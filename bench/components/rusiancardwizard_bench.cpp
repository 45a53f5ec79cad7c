// The card wizard: opening it on a filled card (the whole-card page) and
// switching pages along the tree, each against building the same widgets in the
// same layouts directly (a structural copy of the wizard's pages).

#include "components/rusiancardwizard.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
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

QWidget* Clone(QWidget* source, QWidget* parent);

QLayout* CloneLayout(QLayout* source, QWidget* owner)
{
    QLayout* copy = nullptr;
    auto* grid = qobject_cast<QGridLayout*>(source);
    if (grid != nullptr)
        copy = new QGridLayout();
    else if (auto* box = qobject_cast<QBoxLayout*>(source))
        copy = new QBoxLayout(box->direction());
    else
        copy = new QVBoxLayout();
    for (int i = 0; i < source->count(); ++i) {
        QLayoutItem* item = source->itemAt(i);
        if (grid != nullptr) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (item->widget() != nullptr)
                static_cast<QGridLayout*>(copy)->addWidget(Clone(item->widget(), owner), row, column, rows, columns);
            continue;
        }
        auto* box = static_cast<QBoxLayout*>(copy);
        if (item->widget() != nullptr)
            box->addWidget(Clone(item->widget(), owner), static_cast<QBoxLayout*>(source)->stretch(i));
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
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            items->addTopLevelItem(tree->topLevelItem(i)->clone());
        items->expandAll();
        copy = items;
    } else if (auto* area = qobject_cast<QScrollArea*>(source)) {
        auto* scroll = new QScrollArea(parent);
        scroll->setWidgetResizable(true);
        if (area->widget() != nullptr)
            scroll->setWidget(Clone(area->widget(), scroll));
        return scroll;
    } else {
        copy = new QWidget(parent);
    }
    if (source->layout() != nullptr && qobject_cast<QComboBox*>(source) == nullptr &&
        qobject_cast<QSpinBox*>(source) == nullptr && qobject_cast<QDateEdit*>(source) == nullptr)
        copy->setLayout(CloneLayout(source->layout(), copy));
    return copy;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double Ms(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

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
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    QWidget* page = wizard.pageArea->widget();
    state.counters["groupboxes"] = page->findChildren<QGroupBox*>().size();
    state.counters["checkboxes"] = page->findChildren<QCheckBox*>().size();
    // The dialog's whole widget tree: the item tree, the buttons and the page.
    for (auto _ : state) {
        QDialog dialog;
        dialog.setLayout(CloneLayout(wizard.layout(), &dialog));
        benchmark::DoNotOptimize(dialog.layout());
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
    for (int node = 0; node < RusianCardWizard::NodeCount; ++node) {
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(node));
        shapes.emplace_back(Clone(wizard.pageArea->widget(), nullptr));
    }
    std::vector<double> switches, bare;
    for (auto _ : state) {
        wizard.itemTree->setCurrentItem(wizard.GetNodeItem(0));
        for (int node = 1; node < RusianCardWizard::NodeCount; ++node) {
            const auto start = std::chrono::steady_clock::now();
            wizard.NextItemClickedSlot();
            switches.push_back(Ms(start));
        }
        QScrollArea area;
        area.setWidgetResizable(true);
        area.setWidget(Clone(shapes[0].get(), &area));
        for (int node = 1; node < RusianCardWizard::NodeCount; ++node) {
            const auto start = std::chrono::steady_clock::now();
            delete area.takeWidget();
            area.setWidget(Clone(shapes[node].get(), &area));
            bare.push_back(Ms(start));
        }
    }
    state.counters["median_switch_ms"] = Median(switches);
    state.counters["median_bare_ms"] = Median(bare);
    state.counters["ratio"] = Median(switches) / std::max(Median(bare), 1e-6);
}
BENCHMARK(CardWizard_WalkNextItem)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

namespace {
void CardWizard_UpdateTreeColors(benchmark::State& state)
{
    Studies::Study study(false);
    RusianCard::RusianCardData card = FilledCard();
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    for (auto _ : state)
        wizard.UpdateTreeColors();
}
BENCHMARK(CardWizard_UpdateTreeColors)->Unit(benchmark::kMicrosecond);
} // namespace
