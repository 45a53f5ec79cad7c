/*
 * Edits the tooth anomalies of one jaw in a 6 by 16 grid whose item model is the working copy.
 * LoadFromCard turns the card's codes into cell texts and colours, a menu choice changes the
 * current cell through ActionTriggered, and StoreToCard turns the texts back into codes; until
 * that call the card is unchanged. Rows 0 to 2 know a single plus mark, while rows 3 to 5 take
 * their marks from one shared table that drives the menus as well as both conversions.
 */
#include "components/card/russiantable.h"

#include "rusiancard/rusiancarddata.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTimer>

namespace Vreo {
namespace Components {

namespace {

// A code has a meaning only together with its row: code 1 is a different mark in rows 3, 4 and 5.
// The colour is for display and is not read back when storing.
struct Mark
{
    int row;
    int code;
    const char16_t* entry;
    QColor colour;
};

// The marks of rows 3 to 5; the text of a cell is the entry before " - ".
const std::vector<Mark>& Marks()
{
    // The position in this list ties a mark to its menu action, because anomalyActions is filled
    // in the same order and used with the same index. Within a row the short texts have to differ,
    // since StoreToCard finds the code by text.
    static const std::vector<Mark> marks = {
        {3, 1, u"В - вестибулярное", QColor(244, 12, 66)},
        {3, 2, u"О - оральное", QColor(244, 12, 144)},
        {3, 3, u"Д - дистальное", QColor(171, 12, 244)},
        {3, 4, u"М - мезиальное", QColor(78, 12, 244)},
        {3, 5, u"С - супраположение", QColor(12, 205, 244)},
        {3, 6, u"И - инфраположение", QColor(12, 244, 86)},
        {3, 7, u"Т - тортоаномалия", QColor(198, 244, 12)},
        {3, 8, u"Тр - транспозиция", QColor(246, 184, 12)},
        {3, 9, u"Пр - протрузия", QColor(246, 12, 12)},
        {3, 10, u"Рт - ретрузия", QColor(246, 12, 246)},
        {4, 1, u"Р - ретенция", QColor(QStringLiteral("red"))},
        {4, 2, u"П - персистентный", QColor(QStringLiteral("blue"))},
        {4, 3, u"РУ - раннее удаление", QColor(QStringLiteral("green"))},
        {5, 1, u"АП - адентия первичная", QColor(QStringLiteral("cyan"))},
        {5, 2, u"АВ - адентия вторичная", QColor(QStringLiteral("yellow"))},
        {5, 3, u"СК - сверхкомплектный", QColor(QStringLiteral("gray"))},
    };
    return marks;
}

// Code 8 of row 3 shows the two letters before the dash, which keeps it distinct from code 7,
// whose text is the first of those letters alone.
QString CellText(const Mark& mark) { return QString::fromUtf16(mark.entry).section(QStringLiteral(" - "), 0, 0); }

const QColor kWhite(255, 255, 255, 255);

} // namespace

RusianTable::RusianTable(bool upperIn, QWidget* parent) : QTableView(parent), upper(upperIn)
{
    setObjectName(QStringLiteral("RussianTabble"));
    setMinimumHeight(200);
    plusAction = new QAction(QStringLiteral("+"), this);
    removeAction = new QAction(QStringLiteral(u"удалять"), this);
    for (const Mark& mark : Marks()) {
        QPixmap swatch(100, 100);
        swatch.fill(mark.colour);
        anomalyActions.push_back(new QAction(QIcon(swatch), QString::fromUtf16(mark.entry), this));
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideMiddle);
    setStyleSheet(QStringLiteral("text-align: center;"));
    model = new QStandardItemModel(6, 16, this);
    setModel(model);
    const char16_t* const rows[6] = {u"цвета", u"структуры", u"формы", u"положения", u"сроков прорез", u"количества"};
    for (int r = 0; r < 6; ++r)
        model->setVerticalHeaderItem(r, new QStandardItem(QString::fromUtf16(rows[r])));
    static const int kUpperTeeth[16] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28};
    static const int kLowerTeeth[16] = {38, 37, 36, 35, 34, 33, 32, 31, 41, 42, 43, 44, 45, 46, 47, 48};
    for (int c = 0; c < 16; ++c)
        model->setHorizontalHeaderItem(c, new QStandardItem(QString::number(upper ? kUpperTeeth[c] : kLowerTeeth[c])));
    resizeColumnsToContents();
    // This gives the cells a background but no text, so their display value stays invalid.
    // StoreToCard relies on that to tell an unfilled cell from a cleared one.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 16; ++c)
            model->setData(model->index(r, c), kWhite, Qt::BackgroundRole);
    // The transparent selection colour keeps a mark's own colour visible while its cell is
    // selected.
    setStyleSheet(QStringLiteral("selection-background-color: rgba(255, 255, 255, 0); text-align:center;"));
}

RusianTable::~RusianTable() = default;

void RusianTable::currentChanged(const QModelIndex& current, const QModelIndex&)
{
    QList<QAction*> actions;
    const int row = current.isValid() ? current.row() : -1;
    if (row >= 0 && row <= 2) {
        actions << plusAction;
    } else if (row >= 3 && row <= 5) {
        for (size_t i = 0; i < Marks().size(); ++i)
            if (Marks()[i].row == row)
                actions << anomalyActions[i];
    } else {
        // An invalid index opens no menu and leaves currentCell as it was.
        return;
    }
    actions << removeAction;
    // The actions belong to the table and not to the menu, so they survive this delete and can be
    // put into the next menu.
    delete menu;
    menu = new QMenu(this);
    menu->addActions(actions);
    connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(ActionTriggered(QAction*)));
    // The cell must be remembered before exec, which blocks while ActionTriggered writes the
    // chosen mark into currentCell.
    currentCell = current;
    menu->exec(mapToGlobal(visualRect(current).bottomRight()));
}

void RusianTable::ActionTriggered(QAction* action)
{
    if (action == plusAction) {
        model->setData(currentCell, QStringLiteral("+"), Qt::DisplayRole);
        model->setData(currentCell, QColor(QStringLiteral("yellow")), Qt::BackgroundRole);
    } else if (action == removeAction) {
        model->setData(currentCell, kWhite, Qt::BackgroundRole);
        // The text is set to an empty string, not to an invalid value, so that StoreToCard writes
        // code 0 instead of keeping the old code.
        model->setData(currentCell, QString(), Qt::DisplayRole);
    } else {
        for (size_t i = 0; i < anomalyActions.size(); ++i)
            if (anomalyActions[i] == action) {
                model->setData(currentCell, Marks()[i].colour, Qt::BackgroundRole);
                model->setData(currentCell, CellText(Marks()[i]), Qt::DisplayRole);
            }
    }
    // The clearing waits 250 ms, so this slot first returns to the menu that called it.
    QTimer::singleShot(250, this, &RusianTable::updateSelection);
}

void RusianTable::updateSelection()
{
    clearSelection();
    selectionModel()->clearSelection();
    update();
    repaint();
}

void RusianTable::SetMark(int row, int column, int code)
{
    const QModelIndex cell = model->index(row, column);
    // Code 0 leaves an empty but valid text, so a blank cell that was loaded is stored back as 0.
    if (code == 0) {
        model->setData(cell, kWhite, Qt::BackgroundRole);
        model->setData(cell, QString(), Qt::DisplayRole);
    } else if (row <= 2 && code == 1) {
        model->setData(cell, QStringLiteral("+"), Qt::DisplayRole);
        model->setData(cell, QColor(QStringLiteral("yellow")), Qt::BackgroundRole);
    } else {
        // A code outside the row's marks leaves the cell as it is.
        for (const Mark& mark : Marks())
            if (mark.row == row && mark.code == code) {
                model->setData(cell, mark.colour, Qt::BackgroundRole);
                model->setData(cell, CellText(mark), Qt::DisplayRole);
            }
    }
}

void RusianTable::LoadFromCard(const RusianCard::RusianCardData* card)
{
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 6; ++r)
            SetMark(r, c, card->ToothAnomalies[CardRow(r)][c]);
}

void RusianTable::StoreToCard(RusianCard::RusianCardData* card) const
{
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 16; ++c) {
            const QVariant shown = model->data(model->index(r, c), Qt::DisplayRole);
            if (!shown.isValid())
                continue; // never given a text: the stored code stays
            const QString text = shown.toString();
            int32_t& code = card->ToothAnomalies[CardRow(r)][c];
            if (text.isEmpty()) {
                code = 0;
            } else if (r <= 2 && text == QStringLiteral("+")) {
                code = 1;
            } else {
                // The row has to match as well as the text. In the lower table the third mark of
                // row 5 is written to card row 11 as code 3. A text that fits no mark leaves the
                // stored code alone.
                for (const Mark& mark : Marks())
                    if (mark.row == r && CellText(mark) == text)
                        code = mark.code;
            }
        }
}

} // namespace Components
} // namespace Vreo
