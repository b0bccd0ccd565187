/*
 * Sorts the controls into reading order and watches them through one event filter. Up and Down are
 * handled here and go no further, while focus changes are only reported to the callback and still
 * reach the control. The members are held weakly, so controls may be destroyed before the group.
 */
#include "pijlgroep.h"

#include "leesvolgorde.h"
#include "toetsbediening.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

Pijlgroep::Pijlgroep(const QList<QWidget*>& leden, std::function<void(QWidget*, bool)> bijFocus)
    : m_bijFocus(std::move(bijFocus))
{
    auto gesorteerd = leden;
    std::stable_sort(gesorteerd.begin(), gesorteerd.end(), Leesvolgorde::eerder);
    for (QWidget* w : gesorteerd) {
        m_leden.append(w);
        w->installEventFilter(this);
    }
}

Pijlgroep::~Pijlgroep()
{
    for (const QPointer<QWidget>& w : m_leden)
        if (w)
            w->removeEventFilter(this);
}

bool Pijlgroep::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int stap = k->key() == Qt::Key_Down ? 1 : k->key() == Qt::Key_Up ? -1 : 0;
        if (stap == 0 || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        const int n = static_cast<int>(m_leden.size());
        const int hier = static_cast<int>(m_leden.indexOf(w));
        for (int i = 1; i < n; ++i) {
            // The second modulo keeps the index positive: with 4 members, Up from 0 gives -1, then
            // 3.
            QWidget* doel = m_leden.at(((hier + stap * i) % n + n) % n);
            if (doel && doel->isVisible() && doel->isEnabled()) {
                doel->setFocus(stap > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        }
        // The arrow is consumed even when no other member can take the focus.
        return true;
    }
    case QEvent::FocusIn:
        if (m_bijFocus && Toegang::isToetsReden(static_cast<QFocusEvent*>(e)->reason()) && Toegang::toetsenbordLaatst())
            m_bijFocus(w, true);
        break;
    case QEvent::FocusOut:
        // Losing the focus is reported whatever the reason, so false can arrive without an earlier
        // true.
        if (m_bijFocus)
            m_bijFocus(w, false);
        break;
    default:
        break;
    }
    return false;
}
