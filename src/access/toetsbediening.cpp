#include "toetsbediening.h"

#include "rand.h"
#include "twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

Invoerwacht::Invoerwacht() { qApp->installEventFilter(this); }

Invoerwacht::~Invoerwacht() { qApp->removeEventFilter(this); }

bool Invoerwacht::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        m_toetsenbordLaatst = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_toetsenbordLaatst = false;
        if (const QWidget* f = QApplication::focusWidget())
            if (Toetsbediening* t = Toetsbediening::van(f))
                t->wisMerk();
        break;
    default:
        break;
    }
    return false;
}

namespace Toegang {

bool toetsenbordLaatst()
{
    const Invoerwacht* wacht = Invoerwacht::vanHetProgramma();
    return wacht && wacht->toetsenbordLaatst();
}

bool isToetsReden(Qt::FocusReason reden)
{
    return reden != Qt::MouseFocusReason && reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason &&
           reden != Qt::MenuBarFocusReason && reden != Qt::NoFocusReason;
}

void wissel(QWidget* uit, QWidget* aan)
{
    aan->show();
    if (uit->window()->focusWidget() == uit) {
        const Toetsbediening* vorige = Toetsbediening::van(uit);
        const bool merk = vorige && vorige->merkZichtbaar();
        aan->setFocus(Qt::OtherFocusReason);
        if (Toetsbediening* volgende = Toetsbediening::van(aan); volgende && !merk)
            volgende->wisMerk();
    }
    uit->hide();
}
}

Toetsbediening::Toetsbediening(QWidget* control, std::function<void()> klik)
    : QObject(control), m_control(control), m_klik(std::move(klik))
{
    setObjectName(QStringLiteral("spToetsbediening"));
    control->setFocusPolicy(Qt::TabFocus);
    control->installEventFilter(this);
}

Toetsbediening* Toetsbediening::van(const QWidget* control)
{
    return control ? control->findChild<Toetsbediening*>(QStringLiteral("spToetsbediening"), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

void Toetsbediening::klik()
{
    if (m_klik)
        m_klik();
}

bool Toetsbediening::merkZichtbaar() const { return m_merk && m_control->hasFocus(); }

void Toetsbediening::wisMerk()
{
    if (!m_merk)
        return;
    m_merk = false;
    m_control->update();
}

bool Toetsbediening::eventFilter(QObject* o, QEvent* e)
{
    if (o != m_control)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reden = static_cast<QFocusEvent*>(e)->reason();
        if (reden == Qt::MouseFocusReason)
            m_merk = false;
        else if (Toegang::isToetsReden(reden))
            m_merk = Toegang::toetsenbordLaatst();
        // Coming back to its window, the control keeps the mark it had.
        m_control->update();
        break;
    }
    case QEvent::FocusOut:
        m_control->update();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool klikToets = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
        if (!klikToets || (k->modifiers() & ~Qt::KeypadModifier) || !merkZichtbaar())
            break;
        // Enter here is this control's, not the screen's default button's.
        e->accept();
        if (e->type() == QEvent::KeyPress && !k->isAutoRepeat() && m_control->isEnabled())
            klik();
        return true;
    }
    default:
        break;
    }
    return false;
}

void Toetsbediening::tekenMerk(QPainter& p) const
{
    if (merkZichtbaar())
        tekenMerk(p, QRectF(m_control->rect()), TwipsOmrekening::paginaVan(m_control).schaal);
}

void Toetsbediening::tekenMerk(QPainter& p, const QRectF& vlak, double schaal)
{
    // 3 design pixels in all; a dark edge of half a design pixel on each side of the yellow, the
    // inner one left out where the yellow would get thinner than 2 pixels.
    const double geheel = std::max(3.0, std::round(3 * schaal));
    const double rand = std::max(1.0, std::round(0.4 * schaal));
    double geel = geheel - 2 * rand;
    double binnen = rand;
    if (geel < 2) {
        geel = geheel - rand;
        binnen = 0;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor donker(0x20, 0x20, 0x20);
    const QColor geelKleur(0xFF, 0xE0, 0x00);
    Rand::teken(p, vlak, rand, donker);
    Rand::teken(p, vlak.adjusted(rand, rand, -rand, -rand), geel, geelKleur);
    Rand::teken(p, vlak.adjusted(rand + geel, rand + geel, -rand - geel, -rand - geel), binnen, donker);
    p.restore();
}
