/*
 * Answers questions about the running window over a socket, so that a test can read widgets and
 * learn where to click. StartTestProbe attaches a TestProbe to the socket named in the
 * environment; Read cuts the input into lines, Handle chooses the answer by the request's op, and
 * Reply writes it as one line of JSON. The helpers before the class turn widgets into JSON, with
 * rectangles placed in global coordinates. A script's result is sent from a callback; the other
 * answers are written before Handle returns.
 */
#include "probe/test_probe.h"

#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "pageview/page_view.h"
#include "pageview/page_view_web_page.h"
#include "platform/paths.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/skin/skin_name.h"
#include "practice/slot_text.h"
#include "shell/main_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only the corner is mapped, the size is taken as it is: local (10, 5) in a widget at global (100,
// 200) gives x 110, y 205.
QJsonObject RectJson(const QWidget* widget, QRect local) {
    const QPoint at = widget->mapToGlobal(local.topLeft());
    return {{QStringLiteral("x"), at.x()},
            {QStringLiteral("y"), at.y()},
            {QStringLiteral("w"), local.width()},
            {QStringLiteral("h"), local.height()}};
}

QJsonObject RectJson(const QWidget* widget) {
    return RectJson(widget, widget->rect());
}

// The caller supplies `geometry` because a tool bar and a menu find an action's place in different
// ways. It must return a rectangle in the coordinates of `owner`, which RectJson then maps to the
// screen.
QJsonArray ActionsJson(const QWidget* owner, const QList<QAction*>& actions,
                       const std::function<QRect(QAction*)>& geometry) {
    QJsonArray items;
    for (QAction* action : actions) {
        // Skipped actions leave no gap, so a position in the array is not an index into the
        // owner's actions.
        if (!action->isVisible() || action->isSeparator())
            continue;
        items.append(QJsonObject{{QStringLiteral("text"), action->text()},
                                 {QStringLiteral("checked"), action->isChecked()},
                                 {QStringLiteral("enabled"), action->isEnabled()},
                                 {QStringLiteral("rect"), RectJson(owner, geometry(action))}});
    }
    return items;
}

// No tab is skipped, so "current" can be used as an index into "tabs"; it is -1 when there are no
// tabs.
QJsonObject TabsJson(const QTabWidget* tabs) {
    QJsonArray items;
    for (int i = 0; i < tabs->count(); ++i)
        items.append(QJsonObject{
            {QStringLiteral("text"), tabs->tabText(i)},
            {QStringLiteral("rect"), RectJson(tabs->tabBar(), tabs->tabBar()->tabRect(i))}});
    // The arrows that scroll the tabs when they do not all fit.
    QJsonObject arrows;
    // The object name is the key, so a test can tell one arrow from the other without relying on
    // their order.
    for (const QToolButton* arrow : tabs->tabBar()->findChildren<QToolButton*>())
        arrows[arrow->objectName()] = QJsonObject{{QStringLiteral("visible"), arrow->isVisible()},
                                                  {QStringLiteral("rect"), RectJson(arrow)}};
    return {{QStringLiteral("current"), tabs->currentIndex()},
            {QStringLiteral("tabs"), items},
            {QStringLiteral("bar"), RectJson(tabs->tabBar())},
            {QStringLiteral("arrows"), arrows}};
}

// A modal dialog: its buttons and line edits, where a test types and clicks.
QJsonObject DialogJson(QWidget* dialog) {
    // The search goes through all nested children of the dialog, and hidden buttons are left out
    // because they cannot be clicked.
    QJsonArray buttons;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible())
            buttons.append(QJsonObject{{QStringLiteral("text"), button->text()},
                                       {QStringLiteral("rect"), RectJson(button)}});
    QJsonArray edits;
    // "focus" shows which of several edits would receive typed keys.
    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (edit->isVisible())
            edits.append(QJsonObject{{QStringLiteral("name"), edit->objectName()},
                                     {QStringLiteral("text"), edit->text()},
                                     {QStringLiteral("focus"), edit->hasFocus()},
                                     {QStringLiteral("rect"), RectJson(edit)}});
    return {{QStringLiteral("class"), QString::fromLatin1(dialog->metaObject()->className())},
            {QStringLiteral("title"), dialog->windowTitle()},
            {QStringLiteral("buttons"), buttons},
            {QStringLiteral("edits"), edits}};
}

// Alpha is dropped: a half-transparent red also reads "#ff0000".
QString ColourName(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

QJsonArray ColoursJson(const CGDIDraw& view) {
    QJsonArray colours;
    for (int i = 0; i < CGDIData::kColors; ++i)
        colours.append(ColourName(view.Props().Color(i)));
    return colours;
}

// Gives what is needed to work out where a cell lies inside the view: with originX 10, left 1 and
// cellWidth 20, column 3 starts at x = (3 + 1) * 20 + 10 = 90. The view's own "rect" must be added
// to get a screen position.
QJsonObject GridJson(const CellGrid& grid) {
    return {{QStringLiteral("originX"), grid.originX},
            {QStringLiteral("originY"), grid.originY},
            {QStringLiteral("cellWidth"), grid.cellWidth},
            {QStringLiteral("cellHeight"), grid.cellHeight},
            {QStringLiteral("left"), grid.left},
            {QStringLiteral("top"), grid.top},
            {QStringLiteral("columns"), grid.columns},
            {QStringLiteral("rows"), grid.rows}};
}

QJsonObject PracticeJson(const CPracticeTable& table) {
    return {{QStringLiteral("seen"), table.seenCount},
            {QStringLiteral("hidden"), table.hiddenCount}};
}

// The background picture as the view holds it: its decoded size, and whether one is on its way.
QJsonObject PictureJson(const CGDIDraw& view) {
    return {{QStringLiteral("loading"), view.PictureLoading()},
            {QStringLiteral("width"), view.Props().Background().width()},
            {QStringLiteral("height"), view.Props().Background().height()}};
}

// Builds the answer in layers: the rectangle for any widget, the picture for any drawn view, and
// the grid, colours and contents by the kind of view. A widget of another class is answered with
// its rectangle alone.
QJsonObject DrawnJson(QWidget* widget) {
    QJsonObject answer{{QStringLiteral("rect"), RectJson(widget)}};
    if (const auto* view = qobject_cast<const CGDIDraw*>(widget))
        answer[QStringLiteral("picture")] = PictureJson(*view);
    if (auto* list = qobject_cast<CCBList*>(widget)) {
        answer[QStringLiteral("grid")] = GridJson(list->grid);
        answer[QStringLiteral("colours")] = ColoursJson(*list);
        answer[QStringLiteral("firstIndex")] = list->FirstIndex();
        if (const CPracticeTable* table = list->Table()) {
            QJsonArray marks;
            // The raw mark bytes in entry order, so the seen and hidden bits can both be read from
            // them.
            for (int k = 0; k < table->Count(); ++k)
                marks.append(table->marks.At(k));
            answer[QStringLiteral("marks")] = marks;
        }
    } else if (auto* skim = qobject_cast<CCBSkim*>(widget)) {
        CSkimPractice& practice = skim->Practice();
        answer[QStringLiteral("grid")] = GridJson(skim->grid);
        answer[QStringLiteral("colours")] = ColoursJson(*skim);
        answer[QStringLiteral("practice")] = PracticeJson(practice);
        QJsonArray slots;
        // Includes the pending slot, so position 3 gives four texts. Later slots are left out
        // because they may be remains of an earlier row.
        for (int p = 0; p <= practice.position; ++p)
            slots.append(platform::FromGbk(practice.SlotText(p).View()));
        answer[QStringLiteral("slots")] = slots;
    } else if (auto* test = qobject_cast<CCBTest*>(widget)) {
        const CTestPractice& practice = test->Practice();
        answer[QStringLiteral("grid")] = GridJson(test->grid);
        answer[QStringLiteral("colours")] = ColoursJson(*test);
        answer[QStringLiteral("practice")] = PracticeJson(practice);
        answer[QStringLiteral("zoneEnd")] = practice.ZoneEnd();
        QJsonArray rows;
        // Rows go from the top down, so an index up to "zoneEnd" lies in the answer zone.
        for (int j = 0; j < practice.rowLimit && j < CPracticeTable::kSlots; ++j) {
            // `letters` holds the answer letter in its high byte and the head's own letter in the
            // low one: 'd' * 256 + 't' is reported as "d". An empty slot gets entry -1 so that it
            // is not taken for entry 0. "shown" does not mean answered, since Tick also fills in
            // the link of a word that leaves the zone.
            const PracticeSlot& slot = practice.slots[j];
            rows.append(QJsonObject{
                {QStringLiteral("text"), platform::FromGbk(SlotText(slot).View())},
                {QStringLiteral("entry"), slot.key ? slot.entry : -1},
                {QStringLiteral("answer"), QString(QChar((slot.letters >> 8) & 0xFF))},
                {QStringLiteral("shown"), slot.link != 0},
                {QStringLiteral("hidden"),
                 slot.key != 0 && (practice.marks.At(slot.entry) & CPracticeTable::kHidden) != 0}});
        }
        answer[QStringLiteral("rows")] = rows;
    }
    return answer;
}

// Lists the tree depth first with parents before their children, so the depths alone restore its
// shape: A with child B, followed by C, gives [0, A], [1, B], [0, C].
QJsonArray TreeJson(const QTreeWidget& tree) {
    QJsonArray items;
    // A std::function rather than `auto`, because the lambda calls itself by name.
    const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        items.append(QJsonArray{depth, item->text(0)});
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return items;
}

// One letter a character: 'b' blue, 'g' green, '-' the default colour, '?' any other.
QString ColourLetters(const QPlainTextEdit& edit) {
    // Blocks are joined by newlines, so position k here belongs to position k of the edit's plain
    // text.
    QString letters;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QChar letter = QLatin1Char('-');
            // Without this test unstyled text would be read through the default brush, whose
            // colour is black, and come out as '?' instead of '-'.
            if (fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor colour = fragment.charFormat().foreground().color();
                letter = colour == QColor(0, 0, 255)   ? QLatin1Char('b')
                         : colour == QColor(0, 200, 0) ? QLatin1Char('g')
                                                       : QLatin1Char('?');
            }
            // A fragment is a run of characters in one format, so its letter is repeated for the
            // length of the run.
            letters += QString(fragment.length(), letter);
        }
        if (block.next().isValid())
            letters += QLatin1Char('\n');
    }
    return letters;
}

// Serves one socket from the event loop of the window's thread, which lets it read widgets
// directly. It is a child of the frame and the notifier is a child of it, so both go when the
// frame does and frame_ stays valid for its whole life.
class TestProbe : public QObject {
public:
    TestProbe(CMainFrame& frame, int descriptor)
        : QObject(&frame), frame_(frame), descriptor_(descriptor),
          notifier_(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)) {
        connect(notifier_, &QSocketNotifier::activated, this, &TestProbe::Read);
    }

private:
    // Reads once per activation. The notifier fires again while data is left, so a request may be
    // longer than the 4096 bytes of one chunk.
    void Read() {
        char chunk[4096];
        const ssize_t got = ::read(descriptor_, chunk, sizeof chunk);
        if (got <= 0) {
            // A socket closed at the other end stays readable, so a notifier left on would fire
            // without end. An interrupted read is no failure and is simply tried at the next
            // activation.
            if (got == 0 || errno != EINTR)
                notifier_->setEnabled(false); // the test has gone
            return;
        }
        pending_.append(chunk, got);
        // One chunk may hold several requests or only part of one; whatever follows the last
        // newline waits in pending_ for the next read.
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
            const QByteArray line = pending_.left(end);
            // Taken out before Handle runs, so pending_ then holds only what is still to be
            // handled.
            pending_.remove(0, end + 1);
            // A line that is not a JSON object becomes an empty one and gets the "no widget"
            // error, so the test is not left waiting for an answer.
            Handle(QJsonDocument::fromJson(line).object());
        }
    }

    // Compact JSON escapes line breaks inside strings, so the newline added here is the only one
    // and marks the end of the answer.
    void Reply(const QJsonObject& answer) {
        QByteArray line = QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n';
        // A write may accept only part of a long answer; `done` counts the bytes already sent, and
        // the next write goes on from there.
        for (qsizetype done = 0; done < line.size();) {
            const ssize_t put = ::write(descriptor_, line.constData() + done,
                                        static_cast<size_t>(line.size() - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return;
            done += put;
        }
    }

    void Handle(const QJsonObject& request) {
        const QString op = request.value(QStringLiteral("op")).toString();
        const QString name = request.value(QStringLiteral("name")).toString();
        QWidget* widget = name.isEmpty() ? nullptr : frame_.findChild<QWidget*>(name);
        // Answered before the widget is checked, because this request needs no name.
        if (op == QLatin1String("state"))
            return Reply(State());
        if (!widget)
            return Reply({{QStringLiteral("error"), QStringLiteral("no widget ") + name}});
        // An op that does not suit the widget's class falls out of these branches to the error at
        // the end, so each branch returns once it has answered.
        if (op == QLatin1String("tree")) {
            if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
                // Null when the tree has no current item; the answer then carries an empty text.
                const QTreeWidgetItem* current = tree->currentItem();
                return Reply({{QStringLiteral("items"), TreeJson(*tree)},
                              {QStringLiteral("current"), current ? current->text(0) : QString()}});
            }
        } else if (op == QLatin1String("colours") || op == QLatin1String("charRect")) {
            if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
                if (op == QLatin1String("colours")) {
                    // selectedText separates paragraphs with U+2029 instead of a newline, which a
                    // comparison with the edit's plain text has to allow for.
                    const QTextCursor selection = edit->textCursor();
                    return Reply({{QStringLiteral("colours"), ColourLetters(*edit)},
                                  {QStringLiteral("selection"), selection.selectedText()},
                                  {QStringLiteral("selectionStart"), selection.selectionStart()}});
                }
                // A cursor of its own on the same document, so measuring a character leaves the
                // user's caret and selection alone.
                QTextCursor at(edit->document());
                at.setPosition(request.value(QStringLiteral("index")).toInt());
                // The caret's rectangles before and after the character bound it on the left and
                // on the right.
                const QRect before = edit->cursorRect(at);
                at.movePosition(QTextCursor::NextCharacter);
                const QRect after = edit->cursorRect(at);
                QRect cell(before.topLeft(), QPoint(after.left(), before.bottom()));
                // The next caret then stands at the start of another line and says nothing about
                // the width, so the line height is used instead: left 300 and height 18 give a
                // right edge of 318.
                if (after.top() != before.top()) // the character ends its screen line
                    cell.setRight(before.left() + before.height());
                // cursorRect counts from the viewport, not from the edit with its frame, so the
                // viewport does the mapping.
                return Reply({{QStringLiteral("rect"), RectJson(edit->viewport(), cell)}});
            }
        } else if (op == QLatin1String("drawn")) {
            return Reply(DrawnJson(widget));
        } else if (op == QLatin1String("js")) {
            if (auto* page = qobject_cast<CCBPageViewBase*>(widget))
                return RunScript(*page, request.value(QStringLiteral("script")).toString());
        }
        Reply({{QStringLiteral("error"), op + QStringLiteral(" does not apply to ") + name}});
    }

    // Answers at once when the page has no browser, otherwise from the script's callback. Only the
    // second answer has the "renderer" field.
    void RunScript(CCBPageViewBase& page, const QString& script) {
        QWidget* browser = page.Browser();
        // A page whose tab has not come forward yet shows nothing: no result, as before a load.
        if (!browser) {
            Reply({{QStringLiteral("result"), QJsonValue()},
                   {QStringLiteral("browser"), RectJson(&page)}});
            return;
        }
        // Measured now, since the browser may have moved or gone by the time the callback runs.
        const QJsonObject origin = RectJson(browser);
        // The callback may outlive the probe. A QPointer turns null when its object is deleted, so
        // a late result is dropped instead of being sent through a dead object.
        QPointer<TestProbe> self(this);
        // The cast is unchecked and relies on the browser having been given a CPageWebPage.
        auto* webPage = static_cast<CPageWebPage*>(page.Browser()->page());
        // Guarded in the same way: if the page is gone when the result arrives, the process number
        // is reported as 0.
        QPointer<CPageWebPage> shown(webPage);
        webPage->RunIsolated(script, [self, origin, shown](const QVariant& result) {
            if (self)
                self->Reply({{QStringLiteral("result"), QJsonValue::fromVariant(result)},
                             {QStringLiteral("browser"), origin},
                             // Which process renders the page: the pages share one.
                             {QStringLiteral("renderer"),
                              shown ? static_cast<double>(shown->renderProcessPid()) : 0.0}});
        });
    }

    // Takes a snapshot of the whole window: the named widgets under their object names, then the
    // menu bar, status text and skin, and last whatever is open or focused at the moment.
    QJsonObject State() const {
        QJsonObject widgets;
        // The search covers all descendants, hidden ones included, which is why each item says
        // whether it is visible.
        for (QWidget* widget : frame_.findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // Names that begin with "qt_" are those Qt gives its own inner widgets. Of several
            // widgets with one name the first found is kept.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || widgets.contains(name))
                continue;
            // These three fields are given for any widget; the casts below add contents for the
            // classes whose text or items a test reads.
            QJsonObject item{
                {QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className())},
                {QStringLiteral("visible"), widget->isVisible()},
                {QStringLiteral("rect"), RectJson(widget)}};
            if (auto* tabs = qobject_cast<QTabWidget*>(widget))
                item[QStringLiteral("tabs")] = TabsJson(tabs);
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                QJsonArray history;
                for (int i = 0; i < combo->count(); ++i)
                    history.append(combo->itemText(i));
                item[QStringLiteral("items")] = history;
                item[QStringLiteral("text")] = combo->currentText();
            }
            if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
                item[QStringLiteral("text")] = edit->toPlainText();
            if (auto* label = qobject_cast<QLabel*>(widget))
                item[QStringLiteral("text")] = label->text();
            if (auto* bar = qobject_cast<QToolBar*>(widget))
                item[QStringLiteral("actions")] =
                    ActionsJson(bar, bar->actions(), [bar](QAction* action) {
                        // The button is a child of the bar, so its geometry is already in the
                        // bar's coordinates, as ActionsJson needs. An action without a widget gets
                        // an empty rectangle.
                        const QWidget* button = bar->widgetForAction(action);
                        return button ? button->geometry() : QRect();
                    });
            widgets[name] = item;
        }
        QMenuBar* menuBar = frame_.menuBar();
        QJsonObject answer{{QStringLiteral("title"), frame_.windowTitle()},
                           {QStringLiteral("window"), static_cast<qint64>(frame_.winId())},
                           {QStringLiteral("rect"), RectJson(&frame_)},
                           {QStringLiteral("widgets"), widgets},
                           {QStringLiteral("menuBar"),
                            QJsonObject{{QStringLiteral("visible"), menuBar->isVisible()},
                                        {QStringLiteral("actions"),
                                         ActionsJson(menuBar, menuBar->actions(),
                                                     [menuBar](QAction* action) {
                                                         return menuBar->actionGeometry(action);
                                                     })}}},
                           {QStringLiteral("status"), frame_.statusBar()->currentMessage()},
                           {QStringLiteral("skinName"), skin::ReadSkinName()},
                           {QStringLiteral("skinPath"), skin::CurrentSkinPath()}};
        answer[QStringLiteral("dataRoot")] = QString::fromStdString(platform::DataRoot());
        // "popup", "dialog" and "focus" are added only when there is such a widget, so a missing
        // key means none. An active popup that is not a menu, such as a combo box's list, adds no
        // "popup".
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            answer[QStringLiteral("popup")] =
                ActionsJson(menu, menu->actions(),
                            [menu](QAction* action) { return menu->actionGeometry(action); });
        if (QWidget* modal = QApplication::activeModalWidget())
            answer[QStringLiteral("dialog")] = DialogJson(modal);
        // The name is empty when the focused widget has none, which differs from the key being
        // absent.
        if (const QWidget* focus = QApplication::focusWidget())
            answer[QStringLiteral("focus")] = focus->objectName();
        return answer;
    }

    CMainFrame& frame_;
    int descriptor_;
    QSocketNotifier* notifier_;
    // Bytes received but not yet ended by a newline.
    QByteArray pending_;
};

} // namespace

// Does nothing unless the variable holds the number of an open socket, so a normal start runs
// without a probe.
void StartTestProbe(CMainFrame& frame) {
    bool ok = false;
    const int descriptor = qEnvironmentVariableIntValue("QUORIN_TEST_PROBE", &ok);
    // Only a socket the test handed down: never standard input or output, nor a file.
    struct stat status {};
    // `ok` is false when the variable is unset or not a number, and fstat fails for a number that
    // is not an open descriptor.
    if (!ok || descriptor < 3 || ::fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode))
        return;
    // The browser's helper processes have no business with it.
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    // The frame becomes the parent and deletes the probe, so no pointer is kept here.
    new TestProbe(frame, descriptor);
}
