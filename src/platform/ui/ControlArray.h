#pragma once

#include "platform/basic/RuntimeError.h"

#include <QString>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace ui
{

// A control array: controls of one kind addressed by a number, with gaps (the return window's
// box array has some 200 boxes among about 900 possible numbers). The array does not own the
// controls (their parent widget does). A missing element raises error 340.
//
// Events with the index: arr.on(&TextBox::Change, [](int index) { ... }) sets the handler of
// every element, present and added later, passing the element's index first.
template <class T> class ControlArray
{
public:
    explicit ControlArray(QString name = QString())
        : m_name(std::move(name))
    {
    }

    // A control without a name of its own takes the array's, "name(index)".
    void add(int index, T* control)
    {
        control->setIndex(index);
        if (control->objectName().isEmpty() && !m_name.isEmpty())
            control->setObjectName(QStringLiteral("%1(%2)").arg(m_name).arg(index));
        m_items[index] = control;
        for (auto& bind : m_binders)
            bind(control, index);
    }
    void remove(int index) { m_items.erase(index); }

    T& operator()(int index) const
    {
        auto it = m_items.find(index);
        if (it == m_items.end())
            throw basic::RuntimeError(
                340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return *it->second;
    }
    T* find(int index) const
    {
        auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second;
    }
    bool exists(int index) const { return m_items.count(index) != 0; }

    int Count() const { return int(m_items.size()); }
    int LBound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int UBound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }
    std::vector<int> indexes() const
    {
        std::vector<int> out;
        for (const auto& [i, c] : m_items)
            out.push_back(i);
        return out;
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    template <class C, class... A>
    void on(std::function<void(A...)> C::*event, std::type_identity_t<std::function<void(int, A...)>> handler)
    {
        static_assert(std::is_base_of_v<C, T>, "the event must belong to the array's control type");
        auto bind = [event, handler](T* control, int index) {
            control->*event = [handler, index](A... args) { handler(index, std::forward<A>(args)...); };
        };
        for (auto& [i, c] : m_items)
            bind(c, i);
        m_binders.push_back(bind);
    }

private:
    QString m_name;
    std::map<int, T*> m_items;
    std::vector<std::function<void(T*, int)>> m_binders;
};

} // namespace ui
