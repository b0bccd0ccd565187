/*
 * Supplies Qt's accessibility layer with names, roles and actions for the program's own widgets.
 * While a Schermlezer exists, its factory is registered and picks an interface by class name. The
 * interfaces store little themselves: they ask the widget, and its Toetsbediening if it has one,
 * at each call, so the answers follow the current state.
 */
#include "schermlezer.h"

#include "toetsbediening.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

QString zonderEzelsbrug(QString tekst)
{
    // "&Sluiten" reads "Sluiten"; "&&" is one ampersand.
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The double ampersands must be parked before this line, or they would vanish too: "Zon &&
    // &Maan" ends as "Zon & Maan".
    tekst.remove(QLatin1Char('&'));
    tekst.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return tekst;
}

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
// text.
class ControlToegang : public QAccessibleWidget {
public:
    ControlToegang(QWidget* w, QAccessible::Role rustRol) : QAccessibleWidget(w, rustRol), m_rustRol(rustRol) {}

    QAccessible::Role role() const override
    {
        // Decided at each call, so a control that gains or loses its Toetsbediening changes role
        // without a new interface.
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
            // When the tooltip already serves as the name, the description stays empty, so that it
            // is not read twice.
            return w->toolTip() != naam() ? w->toolTip() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A label that names a control beside it (its buddy) says so.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation soort) const override
    {
        auto lijst = QAccessibleWidget::relations(soort);
        // The argument is a mask of wanted relations, hence the bit test.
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
            // On a disabled control the press is dropped here and not passed on to the base class.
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
    // The first source that applies wins: accessible name, label text, the text property, tooltip.
    // An empty label falls through to the next, but a text property that is set and empty gives an
    // empty name.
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

// The program's controls by their class names, so that this part needs none of them.
QAccessibleInterface* fabriek(const QString& soort, QObject* object)
{
    // Qt tries the class name first and then those of the base classes, so a subclass of Scherm is
    // matched as well. A null result leaves the widget to Qt's other factories; an interface that
    // is returned belongs to Qt.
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
}

Schermlezer::Schermlezer() { QAccessible::installFactory(fabriek); }

Schermlezer::~Schermlezer() { QAccessible::removeFactory(fabriek); }
