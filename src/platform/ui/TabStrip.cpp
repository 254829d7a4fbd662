/*
 * Builds a tab set as a vertical layout: a grid of checkable header buttons above a stacked widget
 * with one page per tab. m_tabs holds each tab's button, page and flags by index. setTabs grows or
 * shrinks it, relayoutHeader places the visible buttons, and showCurrent matches checks, enabled
 * states and the shown page to m_current.
 */
#include "platform/ui/TabStrip.h"

#include "platform/basic/RuntimeError.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace ui
{

TabStrip::TabStrip(QWidget* parent, int tabs, int tabsPerRow)
    : Control<QWidget>(parent)
    , m_tabsPerRow(tabsPerRow)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new QWidget(this);
    m_headerLayout = new QGridLayout(m_header);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    m_headerLayout->setSpacing(0);
    m_pages = new QStackedWidget(this);
    m_pages->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_header);
    layout->addWidget(m_pages, 1);
    setTabs(tabs);
}

void TabStrip::check(int index) const
{
    // Every index accessor passes through here: an index outside 0 to Tabs()-1 raises error 380.
    if (index < 0 || index >= Tabs())
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
}

void TabStrip::setTabs(int n)
{
    if (n < 1)
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
    // New tabs are appended at the end, each captioned by its index: growing from 2 tabs to 4 adds
    // "Tab 2" and "Tab 3".
    while (Tabs() < n) {
        const int index = Tabs();
        TabInfo t;
        auto* b = new QToolButton(m_header);
        b->setCheckable(true);
        b->setAutoExclusive(false);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setText(QStringLiteral("Tab %1").arg(index));
        // A click on a header chooses the tab and, once its Click has run, gives the tab set the
        // focus; not when the Click refused the tab (a failed check
        // brings another tab back and puts the focus on the field in question).
        QObject::connect(b, &QToolButton::clicked, b, [this, index, b] {
            // A click toggles the checkable button, so its check is first put back to match the
            // current tab. Clicking the current tab, where setTab returns early, therefore leaves
            // it checked.
            b->setChecked(index == m_current);
            setTab(index);
            if (m_current == index && !hasFocus() && isVisible() && isActiveWindow())
                setFocus(Qt::MouseFocusReason);
        });
        t.button = b;
        t.page = new QWidget;
        m_pages->addWidget(t.page);
        m_tabs.push_back(t);
    }
    while (Tabs() > n) {
        delete m_tabs.back().button;
        delete m_tabs.back().page;
        m_tabs.pop_back();
    }
    // Removing the current tab falls back to tab 0 without running Click.
    if (m_current >= n)
        m_current = 0;
    relayoutHeader();
    showCurrent();
}

void TabStrip::setTabsPerRow(int n)
{
    m_tabsPerRow = n;
    relayoutHeader();
}

void TabStrip::relayoutHeader()
{
    for (const TabInfo& t : m_tabs)
        m_headerLayout->removeWidget(t.button);
    // Hidden tabs leave no gap: the visible ones close up.
    const int perRow = m_tabsPerRow > 0 ? m_tabsPerRow : Tabs();
    int slot = 0;
    for (const TabInfo& t : m_tabs) {
        if (!t.visible) {
            t.button->hide();
            continue;
        }
        // Slots count visible tabs only: with 3 per row, the fifth visible tab goes to row 1,
        // column 1.
        m_headerLayout->addWidget(t.button, slot / perRow, slot % perRow);
        t.button->show();
        ++slot;
    }
    // A hidden strip is laid out when first shown; laying it out now would resize every page.
    if (isVisible())
        m_headerLayout->activate();
}

void TabStrip::showCurrent()
{
    for (int i = 0; i < Tabs(); ++i) {
        m_tabs[i].button->setChecked(i == m_current);
        m_tabs[i].button->setEnabled(m_tabs[i].enabled);
    }
    // setTabs keeps m_current below Tabs(), so the index is valid here; a hidden or disabled
    // current tab still shows its page.
    m_pages->setCurrentWidget(m_tabs[m_current].page);
}

void TabStrip::setTab(int index)
{
    check(index);
    if (index == m_current)
        return;
    // m_current changes before Click runs, so the handler reads the new Tab() and receives the old
    // one. A handler that calls setTab(previous) goes back through this same path.
    const int previous = m_current;
    m_current = index;
    showCurrent();
    if (Click)
        Click(previous);
}

QString TabStrip::TabCaption(int index) const
{
    check(index);
    return m_tabs[index].button->text();
}

void TabStrip::setTabCaption(int index, const QString& caption)
{
    check(index);
    m_tabs[index].button->setText(caption);
}

bool TabStrip::TabVisible(int index) const
{
    check(index);
    return m_tabs[index].visible;
}

void TabStrip::setTabVisible(int index, bool on)
{
    check(index);
    m_tabs[index].visible = on;
    relayoutHeader();
}

bool TabStrip::TabEnabled(int index) const
{
    check(index);
    return m_tabs[index].enabled;
}

void TabStrip::setTabEnabled(int index, bool on)
{
    check(index);
    m_tabs[index].enabled = on;
    m_tabs[index].button->setEnabled(on);
}

QWidget* TabStrip::page(int index) const
{
    check(index);
    return m_tabs[index].page;
}

QAbstractButton* TabStrip::tabButton(int index) const
{
    check(index);
    return m_tabs[index].button;
}

void TraerAlFrente(QWidget& w)
{
    // Walking outward from w, each enclosing tab set and its page index are inserted at the front,
    // so the list ends outermost first.
    std::vector<std::pair<TabStrip*, int>> pestanas;
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (auto* t = dynamic_cast<TabStrip*>(p))
            for (int i = 0; i < t->Tabs(); ++i)
                if (t->page(i) && t->page(i)->isAncestorOf(&w))
                    pestanas.insert(pestanas.begin(), { t, i });
    for (auto [t, i] : pestanas)
        t->setTab(i);
}

void TabStrip::focusInEvent(QFocusEvent* e)
{
    // Coming back to an active window calls QWidget's handler directly, skipping Control's
    // handling.
    if (e->reason() == Qt::ActiveWindowFocusReason) {
        QWidget::focusInEvent(e);
        return;
    }
    Control<QWidget>::focusInEvent(e);
}

} // namespace ui
