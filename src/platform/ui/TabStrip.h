#pragma once

#include "platform/ui/Control.h"

#include <QWidget>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QStackedWidget;

namespace ui
{

// A tabbed container: a header of tabs in one or more rows (TabsPerRow tabs a row) above the
// page of the current tab. Each tab can be hidden or disabled on its own; controls go on
// page(i). Tab is settable by code; Click(previousTab) runs whenever Tab changes, by the user
// or by code (not when the same tab is set again). Tab sets can be nested in pages.
// Controls go on page(i) at positions relative to the page (below the rows of tabs).
class TabStrip : public Control<QWidget>
{
public:
    explicit TabStrip(QWidget* parent = nullptr, int tabs = 1, int tabsPerRow = 0);

    std::function<void(int previousTab)> Click;

    int Tabs() const { return int(m_tabs.size()); }
    void setTabs(int n);
    int TabsPerRow() const { return m_tabsPerRow; }
    void setTabsPerRow(int n);

    int Tab() const { return m_current; }
    void setTab(int index);

    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    bool TabVisible(int index) const;
    void setTabVisible(int index, bool on);
    bool TabEnabled(int index) const;
    void setTabEnabled(int index, bool on);

    QWidget* page(int index) const;
    // The tab's header button (for tests that click it like a user).
    QAbstractButton* tabButton(int index) const;

protected:
    // Coming back to the window (a message box or a dialog closed) is no new arrival at the tab
    // set: its GotFocus runs when the focus comes to it from another control, not then, so a
    // message shown on arrival does not show again each time it is closed.
    void focusInEvent(QFocusEvent* e) override;

private:
    struct TabInfo {
        QAbstractButton* button = nullptr;
        QWidget* page = nullptr;
        bool visible = true;
        bool enabled = true;
    };
    void check(int index) const;
    void relayoutHeader();
    void showCurrent();

    std::vector<TabInfo> m_tabs;
    int m_tabsPerRow = 0;
    int m_current = 0;
    QWidget* m_header = nullptr;
    QGridLayout* m_headerLayout = nullptr;
    QStackedWidget* m_pages = nullptr;
};

// Brings to the front, outermost first, every tab page that holds `w` (by code: each change
// raises that tab set's Click).
void TraerAlFrente(QWidget& w);

} // namespace ui
