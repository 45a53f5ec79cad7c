// Every page of the window in every skin, at the window's default size and at
// 1280 x 800: each text shown stands out of what is behind it in the grab by
// a contrast of at least 4.5:1 (3:1 disabled), measured on the glyphs' own
// pixels: labels, buttons, check boxes, group titles, tabs, tool buttons,
// fields, choosers, tree entries, tool box headers, the painted tooth charts
// and labels, the toolbar arrows and what the views write over their
// pictures; it is not smaller than its size hint, is not cut by a parent and
// does not overlap another text; each table header's words fit their section
// and no dock runs past the window's edge. The pages are the side tabs, each
// page of the Analysis tab, the patient card's pages and the dialogs of the
// menus, opened through the window, and the windows of their own the tabs
// open over it (the IPA tab's bracket position window).

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/analysis/analisystabwidget.h"
#include "components/articulator/virtualarticulatortabwidget.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russiantooth.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/labelwidget.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/toothedit.h"
#include "sampleopenedwindowtest.h"
#include "studies/study.h"
#include "support/waits.h"
#include "textcontrast.h"
#include "toothformat.h"
#include "views/glwidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <vector>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Components::RusianCardWizard;

namespace {

// One text a page shows and where its glyphs are drawn (in the top level's
// coordinates).
struct Text
{
    QWidget* widget = nullptr;
    QString text;
    QRect rect;
    // The height of the whole text, of which the rectangle may show a part.
    int height = 0;
    // Only its contrast is checked: the words of tabs, tool buttons and
    // fields, which size themselves to them or show the user's own data.
    bool contrastOnly = false;
};

QString Name(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), text, w->objectName());
}

// Whether the widget and all its parents up to the top level are shown.
bool Shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isVisible(); }

// The rectangle inside w's own rectangle where a text of that size is drawn.
QRect Aligned(const QWidget* w, const QRect& room, QSize size, Qt::Alignment alignment)
{
    size = size.boundedTo(room.size());
    return QStyle::alignedRect(w->layoutDirection(), alignment, size, room);
}

// The part of w's rectangle r that every parent's rectangle leaves shown, in
// the top level's coordinates. A scroll area's viewport cuts only across: a
// page may scroll down, never sideways.
QRect VisiblePart(const QWidget* w, const QRect& r, bool across)
{
    QRect visible(w->mapTo(w->window(), r.topLeft()), r.size());
    bool scrolls = false;
    for (const QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
        QRect room(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        scrolls = scrolls || (!across && area != nullptr && area->viewport() == p);
        if (scrolls)
            room = QRect(room.left(), visible.top(), room.width(), visible.height());
        visible &= room;
    }
    const QRect window = w->window()->rect();
    return visible & (scrolls ? QRect(window.left(), visible.top(), window.width(), visible.height()) : window);
}

QString PlainText(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The texts of the top level's shown widgets, each with its problems: too little
// room for its size hint, cut by a parent.
std::vector<Text> Texts(QWidget* top, QStringList& cut)
{
    std::vector<Text> texts;
    const auto add = [&](QWidget* w, const QString& text, const QRect& local) {
        const QRect inTop(w->mapTo(top, local.topLeft()), local.size());
        const QRect visible = VisiblePart(w, local, false);
        if (visible != inTop)
            cut << Name(w, text) + QStringLiteral(" drawn at %1,%2 %3x%4, shown %5x%6")
                                        .arg(inTop.x())
                                        .arg(inTop.y())
                                        .arg(inTop.width())
                                        .arg(inTop.height())
                                        .arg(visible.width())
                                        .arg(visible.height());
        const QRect shown = VisiblePart(w, local, true);
        if (!shown.isEmpty())
            texts.push_back({w, text, shown, local.height()});
    };
    const auto measured = [&](QWidget* w, const QString& text, const QRect& local) {
        const QRect shown = VisiblePart(w, local, true);
        if (!shown.isEmpty())
            texts.push_back({w, text, shown, local.height(), true});
    };
    const auto tooSmall = [&](QWidget* w, const QString& text, QSize hint) {
        if (w->width() < hint.width() || w->height() < hint.height())
            cut << Name(w, text) + QStringLiteral(" is %1x%2, needs %3x%4")
                                        .arg(w->width())
                                        .arg(w->height())
                                        .arg(hint.width())
                                        .arg(hint.height());
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->window() != top || !Shown(w) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = PlainText(label).trimmed();
            if (text.isEmpty())
                continue;
            QSize need = label->sizeHint();
            if (label->wordWrap())
                need = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
            tooSmall(label, text, need);
            const QRect room = label->contentsRect();
            QSize size = label->fontMetrics().size(0, text);
            if (label->wordWrap())
                size = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, text).size();
            add(label, text, Aligned(label, room, size, label->alignment()));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // Each entry shown.
            QWidget* viewport = tree->viewport();
            for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
                QTreeWidgetItem* item = *it;
                const QRect row = tree->visualItemRect(item);
                if (item->isHidden() || row.isEmpty() || !row.intersects(viewport->rect()))
                    continue;
                const QString text = item->text(0);
                const QRect local = Aligned(viewport, row, item->treeWidget()->fontMetrics().size(0, text),
                                            Qt::AlignLeft | Qt::AlignVCenter);
                const QRect shown = VisiblePart(viewport, local, true);
                if (!shown.isEmpty())
                    texts.push_back({tree, text, shown, local.height()});
            }
        } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            const QString text = bar->text();
            if (text.isEmpty() || !bar->isTextVisible())
                continue;
            add(bar, text, Aligned(bar, bar->rect(), bar->fontMetrics().size(0, text), Qt::AlignCenter));
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            if (box->isFlat())
                option.features |= QStyleOptionFrame::Flat;
            QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // A card frame wraps its title where the frame is narrower.
            if (auto* card = qobject_cast<Vreo::Components::RussianGroupBox*>(box))
                title = card->TitleRect();
            add(box, box->title(), title);
            if (box->width() < box->minimumSizeHint().width())
                tooSmall(box, box->title(), QSize(box->minimumSizeHint().width(), 0));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
            const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
            if (!check && !radio && qobject_cast<QPushButton*>(w) == nullptr)
                continue;
            const QString text = button->text().remove(QLatin1Char('&')).trimmed();
            if (text.isEmpty())
                continue;
            tooSmall(button, text, button->sizeHint());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            QRect contents = button->rect().adjusted(4, 4, -4, -4);
            if (check || radio) {
                contents = button->style()->subElementRect(
                    check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
                contents = Aligned(button, contents, button->fontMetrics().size(Qt::TextShowMnemonic, button->text()),
                                   Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                contents = Aligned(button, contents, button->fontMetrics().size(Qt::TextShowMnemonic, button->text()),
                                   Qt::AlignCenter);
            }
            add(button, text, contents);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // Each tab's words, where the style writes them beside its icon.
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = tabs->tabText(i).remove(QLatin1Char('&')).trimmed();
                if (text.isEmpty() || !tabs->tabRect(i).intersects(tabs->rect()))
                    continue;
                QStyleOptionTab option;
                option.initFrom(tabs);
                option.rect = tabs->tabRect(i);
                option.text = tabs->tabText(i);
                option.icon = tabs->tabIcon(i);
                option.iconSize = tabs->iconSize();
                option.shape = tabs->shape();
                if (!tabs->isTabEnabled(i))
                    option.state &= ~QStyle::State_Enabled;
                const QRect room = tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &option, tabs);
                measured(tabs, text,
                         Aligned(tabs, room, tabs->fontMetrics().size(Qt::TextShowMnemonic, option.text), Qt::AlignCenter));
            }
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            // The words of a tool button that shows them, under or beside its icon.
            const QString text = tool->text().remove(QLatin1Char('&')).trimmed();
            const bool words = tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull();
            if (text.isEmpty() || !words || tool->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QSize size = tool->fontMetrics().size(Qt::TextShowMnemonic, tool->text());
            QRect room = tool->rect().adjusted(3, 3, -3, -3);
            Qt::Alignment alignment = Qt::AlignCenter;
            if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                alignment = Qt::AlignHCenter | Qt::AlignBottom;
            else if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                room.setLeft(room.left() + tool->iconSize().width());
            measured(tool, text, Aligned(tool, room, size, alignment));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The chosen entry's words in the closed box; an editable box's are its line edit's.
            const QString text = combo->currentText().trimmed();
            if (text.isEmpty() || combo->isEditable())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.currentText = combo->currentText();
            option.editable = false;
            option.frame = combo->hasFrame();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            measured(combo, text, Aligned(combo, field, combo->fontMetrics().size(0, combo->currentText()),
                                     Qt::AlignLeft | Qt::AlignVCenter));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A field's words from the left of its contents, 2 pixels in.
            const QString text = edit->displayText();
            if (text.trimmed().isEmpty())
                continue;
            const QMargins margins = edit->textMargins();
            const QRect room = edit->contentsRect().marginsRemoved(margins).adjusted(2, 0, -2, 0);
            measured(edit, text.trimmed(), Aligned(edit, room, edit->fontMetrics().size(0, text), edit->alignment()));
        }
    }
    return texts;
}

// What the style or the program paints itself, measured on the grab's pixels
// rather than on a palette: the section headers of tool boxes, the tooth
// charts and the arrows of toolbars that hide buttons, each in the part of
// the top level where it shows.
struct Painted
{
    QWidget* widget;
    QString name;
    QRect rect;
};

std::vector<Painted> PaintedGlyphs(QWidget* top)
{
    std::vector<Painted> painted;
    const auto add = [&](QWidget* w, const QString& name, const QRect& local) {
        if (!Shown(w) || w->window() != top)
            return;
        const QRect visible = VisiblePart(w, local, true);
        if (visible.width() > 2 && visible.height() > 2)
            painted.push_back({w, name, visible});
    };
    for (QToolBox* box : top->findChildren<QToolBox*>()) {
        for (auto* header : box->findChildren<QAbstractButton*>(QStringLiteral("qt_toolbox_toolboxbutton"))) {
            // The words at the header's left, clear of the frame lines drawn round it.
            const QFontMetrics metrics(header->font());
            const int height = metrics.height();
            add(header, QStringLiteral("tool box header \"%1\"").arg(header->text()),
                QRect(0, (header->height() - height) / 2, metrics.horizontalAdvance(header->text()) + 8, height));
        }
    }
    for (auto* tooth : top->findChildren<Vreo::Components::ToothEdit*>())
        add(tooth, QStringLiteral("tooth chart %1").arg(tooth->GetNumber()), tooth->rect());
    for (auto* label : top->findChildren<Vreo::Components::LabelWidget*>())
        add(label, QStringLiteral("painted label \"%1\"").arg(label->GetText()), label->TextPlace());
    for (auto* tooth : top->findChildren<Vreo::Components::RusianTooth*>())
        add(tooth, QStringLiteral("card tooth %1").arg(tooth->objectName()), tooth->rect());
    for (QToolBar* bar : top->findChildren<QToolBar*>())
        for (auto* arrow : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            add(arrow, QStringLiteral("hidden buttons arrow of the toolbar \"%1\"").arg(bar->objectName()), arrow->rect());
    return painted;
}

// The texts of the views measured so far.
QSet<QString>& ViewTextsMeasured()
{
    static QSet<QString> texts;
    return texts;
}

// What is wrong with the top level's texts as shown now.
QStringList Faults(QWidget* top, bool layout)
{
    QStringList faults;
    QStringList cut;
    const std::vector<Text> texts = Texts(top, cut);
    const QImage grab = top->grab().toImage();
    for (const Painted& p : PaintedGlyphs(top)) {
        const TextContrast::Glyphs glyphs = TextContrast::MeasureGlyphs(grab, p.rect);
        const double needed = p.widget->isEnabled() ? 4.5 : 3.0;
        if (glyphs.contrast < needed)
            faults << p.name + QStringLiteral(" %1 on %2: %3:1")
                                   .arg(glyphs.glyph.name(), glyphs.behind.name())
                                   .arg(glyphs.contrast, 0, 'f', 2);
    }
    for (const Text& t : texts) {
        // The words as drawn, enabled or not: a style's disabled colour is no
        // palette the window's skin sets. A text scrolled out of sight but for
        // a strip shows no glyph to read.
        if (t.rect.height() * 5 < t.height * 3)
            continue;
        const TextContrast::Glyphs glyphs = TextContrast::MeasureGlyphs(grab, t.rect);
        const double needed = t.widget->isEnabled() ? 4.5 : 3.0;
        if (glyphs.contrast < needed)
            faults << Name(t.widget, t.text) + QStringLiteral(" drawn %1 on %2: %3:1%4")
                                                   .arg(glyphs.glyph.name(), glyphs.behind.name())
                                                   .arg(glyphs.contrast, 0, 'f', 2)
                                                   .arg(t.widget->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    // What the views write over their pictures (axis names, the ruler's
    // numbers, hints, the view buttons' letters), each measured on the view's
    // own frame where the view wrote it.
    for (auto* view : top->findChildren<Vreo::Components::GLWidget*>()) {
        if (!Shown(view) || view->window() != top || VisiblePart(view, view->rect(), true).isEmpty())
            continue;
        view->updateGL();
        view->makeCurrent();
        const QImage frame = view->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
        for (const auto& text : view->GetOverlayTexts()) {
            if (text.rect.intersected(frame.rect()).isEmpty())
                continue;
            ViewTextsMeasured() << text.text;
            const TextContrast::Glyphs glyphs = TextContrast::MeasureGlyphs(frame, text.rect);
            if (glyphs.contrast < 4.5)
                faults << QStringLiteral("%1 at %2,%3: \"%4\" drawn %5 on %6: %7:1")
                              .arg(QString::fromLatin1(view->metaObject()->className()))
                              .arg(view->mapTo(top, QPoint(0, 0)).x())
                              .arg(view->mapTo(top, QPoint(0, 0)).y())
                              .arg(text.text, glyphs.glyph.name(), glyphs.behind.name())
                              .arg(glyphs.contrast, 0, 'f', 2);
        }
    }
    if (!layout)
        return faults;
    faults << cut;
    for (QScrollArea* area : top->findChildren<QScrollArea*>()) {
        if (Shown(area) && area->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("the scroll area %1 of %2 wide scrolls sideways over %3")
                          .arg(area->objectName())
                          .arg(area->width())
                          .arg(area->horizontalScrollBar()->maximum());
    }
    // The docks and the views lie inside the window, none past its edge.
    const auto* main = qobject_cast<QMainWindow*>(top);
    for (QWidget* part : top->findChildren<QWidget*>()) {
        const bool dock = qobject_cast<QDockWidget*>(part) != nullptr && !part->isWindow();
        if ((dock || (main != nullptr && part == main->centralWidget())) && Shown(part) &&
            !top->rect().contains(QRect(part->mapTo(top, QPoint(0, 0)), part->size())))
            faults << QStringLiteral("the %1 (%2) at %3,%4 %5x%6 runs past the window's edge")
                          .arg(QString::fromLatin1(part->metaObject()->className()), part->objectName())
                          .arg(part->mapTo(top, QPoint(0, 0)).x())
                          .arg(part->mapTo(top, QPoint(0, 0)).y())
                          .arg(part->width())
                          .arg(part->height());
    }
    // Each header section of a table or a tree is as wide as its words need.
    for (QHeaderView* header : top->findChildren<QHeaderView*>()) {
        if (!Shown(header) || header->window() != top || header->orientation() != Qt::Horizontal ||
            header->model() == nullptr)
            continue;
        for (int i = 0; i < header->count(); ++i) {
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            if (header->isSectionHidden(i) || text.trimmed().isEmpty())
                continue;
            if (header->sectionSize(i) < header->sectionSizeHint(i))
                faults << QStringLiteral("the header section \"%1\" of the %2 (%3) is %4 wide, needs %5")
                              .arg(text, QString::fromLatin1(header->parentWidget()->metaObject()->className()),
                                   header->parentWidget()->objectName())
                              .arg(header->sectionSize(i))
                              .arg(header->sectionSizeHint(i));
        }
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (!texts[i].contrastOnly && !texts[j].contrastOnly && texts[i].rect.intersects(texts[j].rect))
                faults << Name(texts[i].widget, texts[i].text) + QStringLiteral(" overlaps ") +
                              Name(texts[j].widget, texts[j].text);
    return faults;
}

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// The box that chooses the page a tab shows, where it has one.
QComboBox* AnalysisPages(MainWindow& window)
{
    auto* tab = window.findChild<Vreo::Components::AnalisysTabWidget*>();
    return tab != nullptr ? tab->GetAnalysisCombo() : nullptr;
}

struct Tab
{
    const char* name;
    QAction* MainWindow::*action;
    QComboBox* (*pages)(MainWindow&) = nullptr;
};

const Tab kTabs[] = {
    {"objects3d", &MainWindow::ShowTabObject3DAction},
    {"analysis", &MainWindow::ShowTabAnalysisAction, &AnalysisPages},
    {"notes", &MainWindow::ShowTabNotesAction},
    {"measurement", &MainWindow::ShowTabMeasurementAction},
    {"arches", &MainWindow::ShowTabArchesAction},
    {"articulator", &MainWindow::ShowTabArticulatorAction},
    {"pictures", &MainWindow::ShowTabPicturesAction},
    {"setup", &MainWindow::ShowTabSetupAction},
    {"aligners", &MainWindow::ShowTabAlignersAction},
    {"cephalometry", &MainWindow::ShowTabCefalometryAction},
    {"ipa", &MainWindow::ShowTabIPAAction},
    {"motion", &MainWindow::ShowTabMotionAction},
    {"card", &MainWindow::ShowTabRusAction},
};

// The words of the top level's shown texts that are left in English: a run of
// three Latin letters or more that is not a name, an abbreviation kept in
// Russian texts or a unit.
QStringList EnglishWords(QWidget* top)
{
    static const QSet<QString> kept = {
        QStringLiteral("IPA"),    QStringLiteral("PAR"),   QStringLiteral("STL"),    QStringLiteral("OBJ"),
        QStringLiteral("PLY"),    QStringLiteral("VRML"),  QStringLiteral("XML"),    QStringLiteral("PDF"),
        QStringLiteral("TXT"),    QStringLiteral("DICOM"), QStringLiteral("FTP"),    QStringLiteral("Motion"),
        QStringLiteral("Halvik"), QStringLiteral("Nance"), QStringLiteral("Pont"),   QStringLiteral("Mirova"),
        QStringLiteral("SWIP"),   QStringLiteral("Sample"), QStringLiteral("Pembra"), QStringLiteral("Roth"),
        QStringLiteral("PESEL"),  QStringLiteral("Alt"),   QStringLiteral("Ctrl"),   QStringLiteral("Shift"),
    };
    // A web address or a file's digest is no text to translate.
    static const QRegularExpression data(QStringLiteral("^([0-9A-F]{16,}|[a-z0-9.-]+\\.[a-z]{2,})$"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QStringList found;
    QStringList cut;
    for (const Text& t : Texts(top, cut)) {
        if (t.contrastOnly)
            continue;
        QRegularExpressionMatchIterator it = word.globalMatch(t.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString w = match.captured(0);
            const int start = t.text.lastIndexOf(QRegularExpression(QStringLiteral("\\s")), match.capturedStart()) + 1;
            const int end = t.text.indexOf(QRegularExpression(QStringLiteral("\\s")), match.capturedEnd());
            const QString token = t.text.mid(start, end < 0 ? -1 : end - start);
            if (!kept.contains(w) && !data.match(token).hasMatch()) {
                found << Name(t.widget, t.text);
                break;
            }
        }
    }
    return found;
}

class MainWindowPagesTest : public SampleOpenedWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        SampleOpenedWindowTest::SetUpTestSuite();
        s_defaultSize = s_window->size();
    }

    static MainWindow& w() { return *s_window; }

    // MIROVA_PAGE_SHOTS names a folder for pictures of the pages and of the
    // frames of their views.
    static void Shot(QWidget* top, const QString& name)
    {
        const QString shots = qEnvironmentVariable("MIROVA_PAGE_SHOTS");
        if (shots.isEmpty())
            return;
        top->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        int i = 0;
        for (auto* view : top->findChildren<Vreo::Components::GLWidget*>())
            if (Shown(view) && view->window() == top)
                view->grabFrameBuffer().save(shots + QLatin1Char('/') + name + QStringLiteral("-view%1.png").arg(++i));
    }

    // Records the faults of the top level under the page's name.
    void Check(QWidget* top, const QString& page, bool layout)
    {
        Settle();
        Shot(top, page);
        for (const QString& fault : Faults(top, layout))
            m_faults << page + QStringLiteral(": ") + fault;
    }

    // Unfolds every folded group box of the window as the user does: the
    // pointer enters it and clicks its title, and the page is checked while
    // the pointer is still there (unless check is false). Returns whether one was.
    bool Unfold(const QString& page, bool layout, bool check = true)
    {
        bool any = false;
        for (auto* box : w().findChildren<Vreo::Components::GroupBox*>()) {
            if (!Shown(box) || box->IsExpanded() || !box->isEnabled())
                continue;
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(box, &enter);
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
            if (check && box->IsExpanded())
                Check(&w(), page + QStringLiteral("-") + box->title(), layout);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(box, &leave);
            any = any || box->IsExpanded();
        }
        Settle();
        return any;
    }

    // Every folded group box unfolded, nothing checked.
    bool Unfold() { return Unfold(QString(), false, false); }

    // Each tab of every tab widget of the dock, clicked on its bar, with its
    // folded group boxes unfolded.
    void CheckTabs(const QString& page, bool layout)
    {
        Check(&w(), page, layout);
        for (int round = 0; round < 3 && Unfold(page + QStringLiteral("-unfolding%1").arg(round), layout); ++round)
            Check(&w(), page + QStringLiteral("-unfolded%1").arg(round), layout);
        for (QTabWidget* tabs : w().findChildren<QTabWidget*>()) {
            if (!Shown(tabs) || qobject_cast<QDockWidget*>(tabs->parentWidget()) != nullptr)
                continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || i == tabs->currentIndex())
                    continue;
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(i).center());
                Check(&w(), page + QStringLiteral("-") + tabs->tabText(i), layout);
            }
        }
    }

    // Clicks the card tab's open button and checks every page of the tree.
    void CheckCard(const QString& skin, bool layout)
    {
        w().ShowTabRusAction->trigger();
        Settle();
        auto* tab = w().findChild<Vreo::Components::RusianPluginTabWidget*>();
        ASSERT_NE(tab, nullptr);
        int wizards = 0;
        OnDialogs([tab]() { QTest::mouseClick(tab->openCardButton, Qt::LeftButton); },
                  [&](QDialog& dialog) {
                      auto* wizard = qobject_cast<RusianCardWizard*>(&dialog);
                      if (wizard == nullptr)
                          return;
                      ++wizards;
                      QTreeWidget* tree = wizard->itemTree;
                      // The tree's header shows its title whole.
                      EXPECT_LE(tree->header()->sectionSizeHint(0), tree->viewport()->width())
                          << tree->headerItem()->text(0).toStdString();
                      tree->expandAll();
                      std::vector<QTreeWidgetItem*> items;
                      for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
                          items.push_back(*it);
                      for (QTreeWidgetItem* item : items) {
                          tree->scrollToItem(item);
                          QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                                            tree->visualItemRect(item).center());
                          Check(wizard, skin + QStringLiteral("-card-") + item->text(0).left(24), layout);
                      }
                  });
        EXPECT_EQ(wizards, 1);
    }

    // Runs the step; answer runs on every modal dialog it opens, which is
    // closed then. Returns how many there were.
    static int OnDialogs(const std::function<void()>& step, const std::function<void(QDialog&)>& answer)
    {
        int shown = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            ++shown;
            timer.stop();
            answer(*dialog);
            dialog->reject();
            timer.start();
        });
        timer.start();
        step();
        timer.stop();
        Settle();
        return shown;
    }

    // Runs the step; every modal dialog it opens is checked as a page of its
    // own and closed. Returns how many were.
    int WithDialogs(const std::function<void()>& step, const QString& page, bool layout)
    {
        int shown = 0;
        return OnDialogs(step, [&](QDialog& dialog) {
            Check(&dialog, page + QStringLiteral("-dialog%1").arg(++shown), layout);
        });
    }

    // Triggers the entry and checks the modal dialog it opens.
    void CheckDialog(QAction* action, const QString& page, bool layout)
    {
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        EXPECT_GT(WithDialogs([action]() { action->trigger(); }, page, layout), 0) << page.toStdString();
    }

    // Clicks the first tooth field the tab shows, which names the tooth it
    // picks, and checks the page again.
    void CheckToothPick(const QString& page, bool layout)
    {
        for (auto* field : w().findChildren<Vreo::Components::MeasurementEdit*>()) {
            if (!Shown(field) || !field->isEnabled() || field->GetNumber() == Vreo::Components::MeasurementEdit::kNoTooth)
                continue;
            // Scrolled to, as the user scrolls the tab down to the tooth chart.
            for (QWidget* p = field->parentWidget(); p != nullptr; p = p->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(p)) {
                    area->ensureWidgetVisible(field->parentWidget());
                    area->ensureWidgetVisible(field);
                    break;
                }
            Settle();
            if (VisiblePart(field, field->rect(), true).isEmpty())
                continue;
            WithDialogs([field]() { QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center()); },
                        page + QStringLiteral("-tooth"), layout);
            Check(&w(), page + QStringLiteral("-tooth"), layout);
            return;
        }
    }

    // Every window of its own the tab shows over the main window (a tool
    // palette, a table, a tip), checked for how its texts read.
    void CheckFloating(const QString& page)
    {
        Settle();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == &w() || !top->isVisible() || qobject_cast<QMenu*>(top) != nullptr ||
                qobject_cast<Vreo::Components::GLWidget*>(top) != nullptr || top->windowTitle().isEmpty())
                continue;
            ++s_floatingChecked[top->windowTitle()];
            Check(top, page + QStringLiteral("-floating-") + top->windowTitle(), false);
        }
    }

    // Clicks the first tooth of the tab's tooth chart, which may open a window
    // of its own, and checks the windows shown.
    void CheckToothChart(const QString& page)
    {
        for (auto* tooth : w().findChildren<Vreo::Components::ToothEdit*>()) {
            if (!Shown(tooth) || !tooth->isEnabled() || VisiblePart(tooth, tooth->rect(), true).isEmpty())
                continue;
            WithDialogs([tooth]() { QTest::mouseClick(tooth, Qt::LeftButton, Qt::NoModifier, tooth->rect().center()); },
                        page + QStringLiteral("-chart"), false);
            break;
        }
        CheckFloating(page);
    }

    // Each other page the tab's chooser shows, chosen with the keys, with
    // its folded group boxes unfolded and each of its tabs clicked.
    void CheckChosenPages(QComboBox* pages, const QString& page, bool layout)
    {
        ASSERT_NE(pages, nullptr);
        for (int i = 0; i < pages->count(); ++i) {
            if (i == pages->currentIndex())
                continue;
            ChooseByKeys(pages, i);
            Settle();
            CheckTabs(page + QLatin1Char('-') + pages->itemText(i), layout);
        }
    }

    // Chooses the language of the row in the language dialog, opened from the menu.
    static void ChooseLanguage(int row)
    {
        QTimer::singleShot(50, [row] {
            auto* dialog = qobject_cast<Vreo::App::LanguageDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->GetList()->setCurrentRow(row);
            dialog->GetApplyButton()->click();
        });
        w().LanguageChangingAction->trigger();
        Settle();
    }

    void Walk(const QString& skin, bool layout, bool card = true)
    {
        for (const Tab& tab : kTabs) {
            const QString page = skin + QLatin1Char('-') + QLatin1String(tab.name);
            WithDialogs([&]() { (w().*tab.action)->trigger(); }, page, layout);
            CheckTabs(page, layout);
            CheckToothPick(page, layout);
            if (!layout)
                CheckFloating(page);
            if (tab.pages != nullptr)
                CheckChosenPages(tab.pages(w()), page, layout);
        }
        // The IPA tab's chart of tooth pictures (the PALMER format): a tooth
        // opens the bracket position window.
        if (!layout) {
            ChooseToothFormat(w(), 1);
            w().ShowTabIPAAction->trigger();
            Settle();
            CheckToothChart(skin + QStringLiteral("-ipa-palmer"));
            w().ShowTabObject3DAction->trigger();
            ChooseToothFormat(w(), 0);
        }
        if (card)
            CheckCard(skin, layout);
        // The occlusion's distance scale and legend in the views, shown from the menu.
        if (!layout) {
            w().ShowOclussionAction->trigger();
            Settle();
            Check(&w(), skin + QStringLiteral("-occlusion"), layout);
            w().ShowOclussionAction->trigger();
            Settle();
        }
        w().ShowTabArticulatorAction->trigger();
        Settle();
        auto* articulator = w().findChild<Vreo::Components::VirtualArticulatorTabWidget*>();
        ASSERT_NE(articulator, nullptr);
        EXPECT_EQ(WithDialogs([articulator]() { QTest::mouseClick(articulator->GetAnimationButton(), Qt::LeftButton); },
                              skin + QStringLiteral("-animation"), layout),
                  1);
        const struct
        {
            const char* name;
            QAction* MainWindow::*action;
        } dialogs[] = {
            {"modelproperties", &MainWindow::ModelPropertiesAction},
            {"personal", &MainWindow::OpenPersonalDialogAction},
            {"settings", &MainWindow::ApplicationSettingsAction},
            {"shortcuts", &MainWindow::ShortcutsSettingsAction},
            {"language", &MainWindow::LanguageChangingAction},
            {"about", &MainWindow::AboutAction},
            {"semiautomaticsetup", &MainWindow::SemiautomaticSetupAction},
        };
        for (const auto& dialog : dialogs)
            CheckDialog(w().*dialog.action, skin + QLatin1Char('-') + QLatin1String(dialog.name), layout);
    }

    QStringList m_faults;
    // The floating windows checked, by title, and how often.
    static inline std::map<QString, int> s_floatingChecked;
    static QSize s_defaultSize;
};

QSize MainWindowPagesTest::s_defaultSize;

TEST_F(MainWindowPagesTest, EveryTextStandsOutOfItsBackgroundInEverySkin)
{
    w().resize(s_defaultSize);
    for (const Skin& skin : kSkins) {
        (w().*skin.action)->trigger();
        Walk(QLatin1String(skin.name), false);
    }
    w().SkinDarkAction->trigger();
    // The IPA tab's tooth chart opened its bracket window in each skin.
    EXPECT_EQ(s_floatingChecked[QStringLiteral("Bracket position")], 5);
    // The views' own texts were among those measured: the ruler's numbers,
    // the axis names, the model's name, a prompt and the point names.
    for (const char* text : {"0 [mm]", "Axial", "Sagittal", "Coronal", "Sample",
                             "Right mouse click to pick measurement point", "A", "0.2 - 0.4"})
        EXPECT_TRUE(ViewTextsMeasured().contains(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n"
                                    << m_faults.join(QLatin1Char('\n')).toStdString();
}

// The views' texts still too faint where a model lies behind them, as pages
// of the room walk (such as the ruler's numbers over the model's shaded edge
// at 1280 x 800). Each must still fault, so that a mended one leaves the
// list. None is left: each text is written on a plate of the view's background.
const std::vector<const char*> kFaintViewTexts = {};

TEST_F(MainWindowPagesTest, EveryTextHasRoomAndNoneOverlapsAnother)
{
    w().SkinDarkAction->trigger();
    // The window's least size too, to which a small screen brings it (the
    // window bounds a smaller size to it); each walk is named by the size got.
    const QSize sizes[] = {s_defaultSize, QSize(1280, 800), QSize(1, 1)};
    for (const QSize size : sizes) {
        w().resize(size);
        Settle();
        Walk(QStringLiteral("%1x%2").arg(w().width()).arg(w().height()), true, false);
    }
    // The Analysis tab's pages again in Russian, whose texts are longer.
    ChooseLanguage(1);
    for (const QSize size : sizes) {
        w().resize(size);
        Settle();
        const QString page = QStringLiteral("rus-%1x%2-analysis").arg(w().width()).arg(w().height());
        w().ShowTabAnalysisAction->trigger();
        CheckTabs(page, true);
        CheckChosenPages(AnalysisPages(w()), page, true);
    }
    ChooseLanguage(0);
    w().resize(s_defaultSize);
    QStringList mended;
    for (const char* known : kFaintViewTexts) {
        const QString prefix = QString::fromUtf8(known);
        const int before = m_faults.size();
        m_faults.erase(std::remove_if(m_faults.begin(), m_faults.end(),
                                      [&](const QString& fault) { return fault.startsWith(prefix); }),
                       m_faults.end());
        if (m_faults.size() == before)
            mended << prefix;
    }
    EXPECT_TRUE(mended.isEmpty()) << "these texts read now; take them off the list:\n"
                                  << mended.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n"
                                    << m_faults.join(QLatin1Char('\n')).toStdString();
}

// The card wizard's pages still too wide for its page area (the first 24
// letters of their entries in the item tree). Each of them must still fault,
// so that a page made to fit leaves this list. None is left.
const std::vector<const char16_t*> kCardPagesTooWide = {};

// The card wizard's pages, at the wizard's own size, each opened through the
// card tab's button and the wizard's item tree: none scrolls sideways, none is
// cut, no two texts overlap.
TEST_F(MainWindowPagesTest, EveryCardPageFitsTheWizardsPageArea)
{
    w().SkinDarkAction->trigger();
    w().resize(s_defaultSize);
    Settle();
    CheckCard(QStringLiteral("card"), true);
    const QString prefix = QStringLiteral("card-card-");
    std::map<QString, QStringList> faults;
    for (const QString& fault : m_faults)
        faults[fault.section(QStringLiteral(": "), 0, 0).mid(prefix.size())] << fault;
    QStringList fits;
    for (const char16_t* page : kCardPagesTooWide) {
        const QString name = QString::fromUtf16(page);
        const auto known = faults.find(name);
        if (known == faults.end()) {
            fits << name;
            continue;
        }
        // What is still wrong with the page, printed for whoever mends it.
        if (qEnvironmentVariableIsSet("MIROVA_PAGE_FAULTS"))
            std::cerr << known->second.join(QLatin1Char('\n')).toStdString() << '\n';
        faults.erase(known);
    }
    EXPECT_TRUE(fits.isEmpty()) << "these pages fit now; take them off the list:\n"
                                << fits.join(QLatin1Char('\n')).toStdString();
    QStringList rest;
    for (const auto& page : faults)
        rest << page.second;
    EXPECT_TRUE(rest.isEmpty()) << rest.size() << " faults:\n" << rest.join(QLatin1Char('\n')).toStdString();
}

// In Russian every side tab, unfolded, the boxes they open and the main
// dialogs read in Russian: no text is left in English but names, kept abbreviations and units.
TEST_F(MainWindowPagesTest, InRussianNoTextIsLeftInEnglish)
{
    w().resize(s_defaultSize);
    w().SkinDarkAction->trigger();
    ChooseLanguage(1);
    ASSERT_EQ(w().ShowTabNotesAction->text(), QString::fromUtf8("\xd0\x97\xd0\xb0\xd0\xbc\xd0\xb5\xd1\x82\xd0\xba\xd0\xb8"));
    for (const Tab& tab : kTabs) {
        const QString page = QLatin1String(tab.name);
        OnDialogs([&]() { (w().*tab.action)->trigger(); },
                  [&](QDialog& dialog) {
                      for (const QString& text : EnglishWords(&dialog))
                          m_faults << page + QStringLiteral("-dialog: ") + text;
                  });
        for (int round = 0; round < 4; ++round) {
            for (const QString& text : EnglishWords(&w()))
                m_faults << page + QStringLiteral(": ") + text;
            if (!Unfold())
                break;
        }
    }
    const std::pair<const char*, QAction* MainWindow::*> dialogs[] = {
        {"modelproperties", &MainWindow::ModelPropertiesAction}, {"personal", &MainWindow::OpenPersonalDialogAction},
        {"settings", &MainWindow::ApplicationSettingsAction},    {"shortcuts", &MainWindow::ShortcutsSettingsAction},
        {"about", &MainWindow::AboutAction},
    };
    for (const auto& dialog : dialogs) {
        const QString page = QLatin1String(dialog.first);
        EXPECT_GT(OnDialogs([&]() { (w().*dialog.second)->trigger(); },
                            [&](QDialog& shown) {
                                for (const QString& text : EnglishWords(&shown))
                                    m_faults << page + QStringLiteral(": ") + text;
                            }),
                  0)
            << page.toStdString();
    }
    ChooseLanguage(0);
    m_faults.removeDuplicates();
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " texts in English:\n"
                                    << m_faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
