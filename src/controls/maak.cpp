/*
 * Builds the screens' controls, each a child of the given parent, which deletes it. The functions
 * follow one pattern: create, name, set font and colours, then place through TwipsOmrekening.
 * Colours go through the palette, so each control gets the roles its own kind paints with.
 */
#include "maak.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

// Read from the application at each call, so it follows a changed system palette; colours already
// set on controls do not.
QColor Kleur::knopvlak() { return QApplication::palette().color(QPalette::Button); }

namespace Maak {

void zetKleuren(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> kleuren)
{
    QPalette pal = w->palette();
    // When a role is listed twice, the last colour wins.
    for (const auto& [rol, kleur] : kleuren)
        pal.setColor(rol, kleur);
    w->setPalette(pal);
}

QFont lettertype(double punten, bool vet, bool onderstreept)
{
    QFont f(QStringLiteral("Arial"));
    // Qt refuses a size of zero or less and leaves the font's size as it was.
    f.setPointSizeF(punten);
    f.setBold(vet);
    f.setUnderline(onderstreept);
    return f;
}

Label* label(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst, const LabelStijl& stijl)
{
    auto* l = new Label(ouder);
    l->setObjectName(naam);
    l->setTextFormat(Qt::PlainText);
    TwipsOmrekening::zetLettertype(l, stijl.lettertype);
    zetKleuren(l, {{QPalette::WindowText, stijl.kleur}});
    // An invalid colour skips both steps, and the parent's background shows through.
    if (stijl.achtergrond.isValid()) {
        zetKleuren(l, {{QPalette::Window, stijl.achtergrond}});
        l->setAutoFillBackground(true);
    }
    l->setAlignment(stijl.uitlijning);
    l->setWordWrap(stijl.omloop);
    l->setText(tekst);
    TwipsOmrekening::plaats(l, plek);
    // Comes last, when the text and font that decide the size are known.
    if (stijl.passend)
        TwipsOmrekening::zetPassend(l);
    return l;
}

Knop* knop(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst, const QFont& lettertype,
                  const QColor& vlak)
{
    auto* k = new Knop(tekst, ouder);
    k->setObjectName(naam);
    TwipsOmrekening::zetLettertype(k, lettertype);
    if (vlak.isValid()) {
        // A button with its own face gets black letters, whatever text colour the system theme
        // uses.
        zetKleuren(k, {{QPalette::Button, vlak}, {QPalette::ButtonText, Kleur::zwart}});
    }
    k->setAutoDefault(false);
    TwipsOmrekening::plaats(k, plek);
    return k;
}

QRadioButton* optie(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst,
                    const QFont& lettertype, const QColor& kleur, const QColor& achtergrond)
{
    // Radio buttons with the same parent exclude each other in Qt, so the parent also decides
    // which options form a group.
    auto* o = new QRadioButton(tekst, ouder);
    o->setObjectName(naam);
    TwipsOmrekening::zetLettertype(o, lettertype);
    zetKleuren(o, {{QPalette::WindowText, kleur}, {QPalette::Window, achtergrond}, {QPalette::Button, achtergrond}});
    o->setAutoFillBackground(true);
    TwipsOmrekening::plaats(o, plek);
    return o;
}

QLineEdit* tekstvak(QWidget* ouder, const QString& naam, const Twips& plek, const QFont& lettertype,
                    const QColor& kleur, const QColor& achtergrond, Qt::Alignment uitlijning)
{
    auto* t = new QLineEdit(ouder);
    t->setObjectName(naam);
    TwipsOmrekening::zetLettertype(t, lettertype);
    // A line edit fills its field with Base and writes in Text, not with the Window roles a label
    // uses.
    zetKleuren(t, {{QPalette::Text, kleur}, {QPalette::Base, achtergrond}});
    t->setAlignment(uitlijning);
    TwipsOmrekening::plaats(t, plek);
    return t;
}

QPlainTextEdit* tekstblad(QWidget* ouder, const QString& naam, const Twips& plek, const QFont& lettertype,
                          const QColor& kleur)
{
    auto* t = new QPlainTextEdit(ouder);
    t->setObjectName(naam);
    // Stops only the user's editing; the program can still set the text.
    t->setReadOnly(true);
    TwipsOmrekening::zetLettertype(t, lettertype);
    zetKleuren(t, {{QPalette::Base, Kleur::lichtgeel}, {QPalette::Text, kleur}});
    TwipsOmrekening::plaats(t, plek);
    return t;
}

QLineEdit* verborgenVeld(QWidget* ouder, const QString& naam, const QString& tekst)
{
    auto* t = new QLineEdit(tekst, ouder);
    t->setObjectName(naam);
    t->setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, so showing the parent does not bring it up.
    t->hide();
    return t;
}
}
