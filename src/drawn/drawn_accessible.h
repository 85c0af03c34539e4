#pragma once

// Screen-reader access to the three drawn views: an interface per view (CCBListAccessible,
// CCBSkimAccessible, CCBTestAccessible) over what the view says (spoken.h), whose items are
// its children, and the factory that hands them to QAccessible.

#include "drawn/spoken.h"

#include <QAccessibleWidget>

#include <vector>

class CCBList;
class CCBSkim;
class CCBTest;

namespace drawn {

// Installs the factory; later calls do nothing.
void InstallAccessibleFactory();

// A drawn view for a screen reader: its name, its summary as description, its items as
// children that read the view afresh whenever they are asked.
class DrawnAccessible : public QAccessibleWidget {
public:
    DrawnAccessible(QWidget* view, QAccessible::Role role);
    ~DrawnAccessible() override;

    virtual Spoken Now() const = 0;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    mutable std::vector<QAccessible::Id> children_;
};

class CCBListAccessible : public DrawnAccessible {
public:
    explicit CCBListAccessible(CCBList* view);
    Spoken Now() const override;
};

class CCBSkimAccessible : public DrawnAccessible {
public:
    explicit CCBSkimAccessible(CCBSkim* view);
    Spoken Now() const override;
};

class CCBTestAccessible : public DrawnAccessible {
public:
    explicit CCBTestAccessible(CCBTest* view);
    Spoken Now() const override;
};

} // namespace drawn
