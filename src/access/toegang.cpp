#include "toegang.h"

#include "twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

bool toetsenbordIsLaatst = false;

QString zonderEzelsbrug(QString tekst)
{
    // "&Sluiten" reads "Sluiten"; "&&" is one ampersand.
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tekst.remove(QLatin1Char('&'));
    tekst.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return tekst;
}

// Remembers which of keyboard and mouse was used last; a mouse press takes the focus mark away.
class InvoerWacht : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            toetsenbordIsLaatst = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            toetsenbordIsLaatst = false;
            if (const QWidget* f = QApplication::focusWidget())
                if (Toetsbediening* t = Toetsbediening::van(f))
                    t->wisMerk();
            break;
        default:
            break;
        }
        return false;
    }
};

// A screen: a window named by its caption.
class SchermToegang : public QAccessibleWidget {
public:
    explicit SchermToegang(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString naam = widget()->accessibleName();
            return naam.isEmpty() ? widget()->windowTitle().trimmed() : naam;
        }
        return QAccessibleWidget::text(t);
    }
};

// A picture, label or text block: a button when it takes clicks, otherwise a picture or static
// text. Named by the name given where it was made, else by its caption or text, else by its
// tooltip.
class ControlToegang : public QAccessibleWidget {
public:
    ControlToegang(QWidget* w, QAccessible::Role rustRol) : QAccessibleWidget(w, rustRol), m_rustRol(rustRol) {}

    QAccessible::Role role() const override
    {
        return Toetsbediening::van(widget()) ? QAccessible::Button : m_rustRol;
    }

    QString text(QAccessible::Text t) const override
    {
        const QWidget* w = widget();
        switch (t) {
        case QAccessible::Name:
            return naam();
        case QAccessible::Description:
            if (!w->accessibleDescription().isEmpty())
                return w->accessibleDescription();
            return w->toolTip() != naam() ? w->toolTip() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A label that names a control beside it (its buddy) says so.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation soort) const override
    {
        auto lijst = QAccessibleWidget::relations(soort);
        if (soort & QAccessible::Labelled)
            if (const auto* l = qobject_cast<const QLabel*>(widget()); l && l->buddy())
                if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(l->buddy()))
                    lijst.append({control, QAccessible::Labelled});
        return lijst;
    }

    QStringList actionNames() const override
    {
        QStringList namen = QAccessibleWidget::actionNames();
        if (Toetsbediening::van(widget()))
            namen.prepend(pressAction());
        return namen;
    }

    void doAction(const QString& actie) override
    {
        Toetsbediening* t = Toetsbediening::van(widget());
        if (actie == pressAction() && t) {
            if (widget()->isEnabled())
                t->klik();
            return;
        }
        QAccessibleWidget::doAction(actie);
    }

    QStringList keyBindingsForAction(const QString& actie) const override
    {
        if (actie == pressAction() && Toetsbediening::van(widget()))
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actie);
    }

private:
    QString naam() const
    {
        const QWidget* w = widget();
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
            return zonderEzelsbrug(l->text());
        // A text block keeps its text in the property "tekst".
        if (const QVariant tekst = w->property("tekst"); tekst.isValid())
            return tekst.toString();
        return w->toolTip();
    }

    QAccessible::Role m_rustRol;
};

QAccessibleInterface* fabriek(const QString& soort, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (soort == QLatin1String("Scherm"))
        return new SchermToegang(w);
    if (soort == QLatin1String("Afbeelding"))
        return new ControlToegang(w, QAccessible::Graphic);
    if (soort == QLatin1String("Label") || soort == QLatin1String("Tekstblok"))
        return new ControlToegang(w, QAccessible::StaticText);
    return nullptr;
}

Twips plekVan(const QWidget* w) { return TwipsOmrekening::van(w); }

void verzamel(QWidget* ouder, QList<QWidget*>& volgorde)
{
    QList<QWidget*> kinderen;
    for (QObject* o : ouder->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            kinderen.append(w);
    // Controls at the same place keep the order in which they were made.
    std::stable_sort(kinderen.begin(), kinderen.end(), [](const QWidget* a, const QWidget* b) {
        const Twips ta = plekVan(a);
        const Twips tb = plekVan(b);
        return std::pair(ta.boven, ta.links) < std::pair(tb.boven, tb.links);
    });
    for (QWidget* w : kinderen) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            volgorde.append(w);  // its own inner parts stay as the control has them
        else
            verzamel(w, volgorde);
    }
}

bool isToetsReden(Qt::FocusReason reden)
{
    return reden != Qt::MouseFocusReason && reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason &&
           reden != Qt::MenuBarFocusReason && reden != Qt::NoFocusReason;
}

class PijlGroep : public QObject {
public:
    PijlGroep(const QList<QWidget*>& leden, std::function<void(QWidget*, bool)> bijFocus, QObject* ouder)
        : QObject(ouder), m_bijFocus(std::move(bijFocus))
    {
        setObjectName(QStringLiteral("spPijlGroep"));
        auto gesorteerd = leden;
        std::stable_sort(gesorteerd.begin(), gesorteerd.end(), [](const QWidget* a, const QWidget* b) {
            const Twips ta = plekVan(a);
            const Twips tb = plekVan(b);
            return std::pair(ta.boven, ta.links) < std::pair(tb.boven, tb.links);
        });
        for (QWidget* w : gesorteerd) {
            m_leden.append(w);
            w->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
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
                QWidget* doel = m_leden.at(((hier + stap * i) % n + n) % n);
                if (doel && doel->isVisible() && doel->isEnabled()) {
                    doel->setFocus(stap > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                    break;
                }
            }
            return true;
        }
        case QEvent::FocusIn:
            if (m_bijFocus && isToetsReden(static_cast<QFocusEvent*>(e)->reason()) && Toegang::toetsenbordLaatst())
                m_bijFocus(w, true);
            break;
        case QEvent::FocusOut:
            if (m_bijFocus)
                m_bijFocus(w, false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_leden;
    std::function<void(QWidget*, bool)> m_bijFocus;
};
}

namespace Toegang {

void installeer()
{
    static bool gedaan = false;
    if (gedaan || !qApp)
        return;
    gedaan = true;
    QAccessible::installFactory(fabriek);
    qApp->installEventFilter(new InvoerWacht(qApp));
}

bool toetsenbordLaatst() { return toetsenbordIsLaatst; }

QList<QWidget*> leesvolgorde(QWidget* venster)
{
    QList<QWidget*> volgorde;
    verzamel(venster, volgorde);
    return volgorde;
}

void zetLeesvolgorde(QWidget* venster)
{
    const QList<QWidget*> volgorde = leesvolgorde(venster);
    for (qsizetype i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde.at(i - 1), volgorde.at(i));
}

void pijlGroep(const QList<QWidget*>& leden, std::function<void(QWidget*, bool)> bijFocus)
{
    if (!leden.isEmpty())
        new PijlGroep(leden, std::move(bijFocus), leden.first()->window());
}

void laatLos(QWidget* venster)
{
    const auto groepen = venster->findChildren<QObject*>(QStringLiteral("spPijlGroep"), Qt::FindDirectChildrenOnly);
    qDeleteAll(groepen);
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
        else if (isToetsReden(reden))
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
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    auto band = [&p](const QRectF& r, double dikte, const QColor& kleur) {
        if (dikte <= 0)
            return;
        p.fillRect(QRectF(r.left(), r.top(), r.width(), dikte), kleur);
        p.fillRect(QRectF(r.left(), r.bottom() - dikte, r.width(), dikte), kleur);
        p.fillRect(QRectF(r.left(), r.top() + dikte, dikte, r.height() - 2 * dikte), kleur);
        p.fillRect(QRectF(r.right() - dikte, r.top() + dikte, dikte, r.height() - 2 * dikte), kleur);
    };
    const QColor donker(0x20, 0x20, 0x20);
    const QColor geelKleur(0xFF, 0xE0, 0x00);
    band(vlak, rand, donker);
    band(vlak.adjusted(rand, rand, -rand, -rand), geel, geelKleur);
    band(vlak.adjusted(rand + geel, rand + geel, -rand - geel, -rand - geel), binnen, donker);
    p.restore();
}
