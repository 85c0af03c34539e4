/*
 * Lets assistive tools read the drawn views. Qt passes a class name to Factory, which wraps the
 * matching view in a DrawnAccessible; that object makes an ItemAccessible when an item is first
 * asked for and keeps its id. Nothing spoken is stored: an item is just a view and an index, and
 * its text, rectangle and role come from a new Now() at each call, so it may outlive the entry it
 * points to.
 */
#include "drawn/drawn_accessible.h"

#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"

#include <QPointer>
#include <QWindow>

namespace drawn {

namespace {

// One item of a drawn view: no object of its own, its text read from the view when asked.
class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(QWidget* view, int index) : view_(view), index_(index) {}

    bool isValid() const override {
        // The view is tested first because Parent() needs it. With three items, index 2 is valid
        // and 3 is not; an item turns valid again once the list has grown back.
        return view_ && index_ < static_cast<int>(Parent()->Now().items.size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return view_ && view_->window() ? view_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const SpokenItem item = Item();
        if (t == QAccessible::Name)
            return item.name;
        if (t == QAccessible::Description)
            return item.description;
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_)
            return QRect();
        // An item without a rectangle of its own takes the whole view's.
        const QRect local = Item().rect.isEmpty() ? view_->rect() : Item().rect;
        return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return Item().role; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !view_ || !view_->isVisible();
        return s;
    }
    int Index() const { return index_; }

private:
    // Callers check view_ first. The cast relies on Factory having made the view's interface,
    // which is a DrawnAccessible for all three classes.
    const DrawnAccessible* Parent() const {
        return static_cast<const DrawnAccessible*>(QAccessible::queryAccessibleInterface(view_));
    }
    SpokenItem Item() const {
        if (!view_)
            return {};
        // One snapshot serves both the range check and the lookup, so the two cannot disagree; an
        // index past its end gives an empty item.
        const Spoken now = Parent()->Now();
        return index_ < static_cast<int>(now.items.size()) ? now.items[index_] : SpokenItem{};
    }

    QPointer<QWidget> view_;
    int index_;
};

// Qt asks with the object's class name and then those of its base classes, so a key match makes
// the cast valid. A null answer leaves the object to other factories.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String("CCBList"))
        return new CCBListAccessible(static_cast<CCBList*>(object));
    if (key == QLatin1String("CCBSkim"))
        return new CCBSkimAccessible(static_cast<CCBSkim*>(object));
    if (key == QLatin1String("CCBTest"))
        return new CCBTestAccessible(static_cast<CCBTest*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    // The initialiser of a local static runs once, so each view's constructor may call this.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

DrawnAccessible::DrawnAccessible(QWidget* view, QAccessible::Role role)
    : QAccessibleWidget(view, role) {}

DrawnAccessible::~DrawnAccessible() {
    // The items were registered by child(), so they are released here; an id of 0 marks an item
    // never asked for.
    for (QAccessible::Id id : children_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

QString DrawnAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString set = widget()->accessibleName();
        return set.isEmpty() ? Now().name : set;
    }
    if (t == QAccessible::Description)
        return Now().summary;
    return QAccessibleWidget::text(t);
}

int DrawnAccessible::childCount() const {
    return static_cast<int>(Now().items.size());
}

QAccessibleInterface* DrawnAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Asking for index 4 first makes five entries, four of them still 0. Entries stay when the
    // list shrinks, so a later item at that index uses the same interface and id.
    if (children_.size() <= static_cast<size_t>(index))
        children_.resize(static_cast<size_t>(index) + 1, 0);
    QAccessible::Id& id = children_[static_cast<size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new ItemAccessible(widget(), index));
    return QAccessible::accessibleInterface(id);
}

int DrawnAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A null or foreign interface fails the cast, and an item of another view fails the parent
    // test; both give -1.
    const auto* item = dynamic_cast<const ItemAccessible*>(child);
    return item && item->parent() == this ? item->Index() : -1;
}

QAccessibleInterface* DrawnAccessible::childAt(int x, int y) const {
    // The point comes in screen coordinates, while item rectangles are in the view's own. Where
    // rectangles overlap, the first item wins.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const Spoken now = Now();
    for (size_t i = 0; i < now.items.size(); ++i)
        if (!now.items[i].rect.isEmpty() && now.items[i].rect.contains(local))
            return child(static_cast<int>(i));
    return nullptr;
}

CCBListAccessible::CCBListAccessible(CCBList* view) : DrawnAccessible(view, QAccessible::List) {}
Spoken CCBListAccessible::Now() const {
    return SpokenOf(*static_cast<const CCBList*>(widget()));
}

CCBSkimAccessible::CCBSkimAccessible(CCBSkim* view)
    : DrawnAccessible(view, QAccessible::Grouping) {}
Spoken CCBSkimAccessible::Now() const {
    return SpokenOf(*static_cast<const CCBSkim*>(widget()));
}

CCBTestAccessible::CCBTestAccessible(CCBTest* view)
    : DrawnAccessible(view, QAccessible::Grouping) {}
Spoken CCBTestAccessible::Now() const {
    return SpokenOf(*static_cast<const CCBTest*>(widget()));
}

} // namespace drawn
