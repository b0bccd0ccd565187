/*
 * Gives labels clicks and keyboard access, gives push buttons a wrapping caption, and builds
 * controls with one set look. A Label passes its mouse presses to m_klik and emits clicked() when
 * a release completes a click; a Toetsbediening, made at the first connection to clicked(), emits
 * the same signal. The functions in Maak return controls owned by the parent passed in, already
 * named, coloured and placed.
 */
#include "besturing.h"

#include "toegang.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

void Label::mousePressEvent(QMouseEvent* e) { m_klik.druk(e); }

void Label::mouseDoubleClickEvent(QMouseEvent* e) { m_klik.dubbel(e); }

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_klik.los(e, this))
        emit clicked();
}

// Unless mouse tracking is on, Qt sends move events only while a button is held.
void Label::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    emit muisBeweegt();
}

void Label::paintEvent(QPaintEvent* e)
{
    // QLabel paints first, so the mark lies on top; its painter must also be finished before
    // another opens on this widget.
    QLabel::paintEvent(e);
    if (m_toets && m_toets->merkZichtbaar()) {
        QPainter p(this);
        m_toets->tekenMerk(p);
    }
}

void Label::connectNotify(const QMetaMethod& signaal)
{
    // Connecting to another signal makes nothing, and a second connection to clicked() finds
    // m_toets already set.
    if (!m_toets && !m_bijschrift && signaal == QMetaMethod::fromSignal(&Label::clicked))
        m_toets = new Toetsbediening(this, [this] { emit clicked(); });
}

void Label::benoem(QWidget* control)
{
    // Set before anything else, so that a later connection to clicked() cannot bring the keyboard
    // back.
    m_bijschrift = true;
    delete m_toets;
    // paintEvent and connectNotify both test this pointer, so it may not keep the deleted address.
    m_toets = nullptr;
    setFocusPolicy(Qt::NoFocus);
    setBuddy(control);
    QString naam = text().trimmed();
    // One closing colon goes, with the space before it: "Naam :" becomes "Naam". The name is read
    // once; a later setText does not change it.
    if (naam.endsWith(QLatin1Char(':')))
        naam = naam.chopped(1).trimmed();
    control->setAccessibleName(naam);
}

void Knop::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);
    const QString tekst = optie.text;
    // With the text taken out, the style draws the button without a caption, which is then drawn
    // below with word wrap.
    optie.text.clear();
    p.drawControl(QStyle::CE_PushButton, optie);
    QRect vak = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this);
    // The caption moves along with the pressed face by the style's own shift.
    if (isDown())
        vak.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &optie, this),
                      style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &optie, this));
    p.drawItemText(vak, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(), tekst,
                   QPalette::ButtonText);
}

QColor Kleur::knopvlak() { return QApplication::palette().color(QPalette::Button); }

namespace Maak {

void zetKleuren(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> kleuren)
{
    // Starts from the present palette, so roles not listed keep their colour. Each listed role is
    // set for the active, inactive and disabled states alike.
    QPalette pal = w->palette();
    for (const auto& [rol, kleur] : kleuren)
        pal.setColor(rol, kleur);
    w->setPalette(pal);
}

QFont lettertype(double punten, bool vet, bool onderstreept)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    f.setBold(vet);
    f.setUnderline(onderstreept);
    return f;
}

Label* label(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst, const LabelStijl& stijl)
{
    auto* l = new Label(ouder);
    l->setObjectName(naam);
    // Text with tags in it is shown literally instead of being taken for rich text.
    l->setTextFormat(Qt::PlainText);
    TwipsOmrekening::zetLettertype(l, stijl.lettertype);
    zetKleuren(l, {{QPalette::WindowText, stijl.kleur}});
    if (stijl.achtergrond.isValid()) {
        zetKleuren(l, {{QPalette::Window, stijl.achtergrond}});
        // Without this the Window colour set above would not be painted.
        l->setAutoFillBackground(true);
    }
    l->setAlignment(stijl.uitlijning);
    l->setWordWrap(stijl.omloop);
    l->setText(tekst);
    TwipsOmrekening::plaats(l, plek);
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
        zetKleuren(k, {{QPalette::Button, vlak}, {QPalette::ButtonText, Kleur::zwart}});
    }
    // In a dialog, Enter would otherwise press this button when it has the focus.
    k->setAutoDefault(false);
    TwipsOmrekening::plaats(k, plek);
    return k;
}

QRadioButton* optie(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst,
                    const QFont& lettertype, const QColor& kleur, const QColor& achtergrond)
{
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
    // An explicit hide lasts when the parent is shown.
    t->hide();
    return t;
}
}
