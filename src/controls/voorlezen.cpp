#include "voorlezen.h"

#include "bericht.h"
#include "iconen.h"
#include "leesvolgorde.h"
#include "scherm.h"
#include "toetsbediening.h"
#include "twips.h"
#include "voorlezer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

Voorlezer* voorlezer() { return Voorlezer::vanHetProgramma(); }

// What a readable control has for reading aloud: the mouse's click and pointer, the mark of
// the word being heard, and the stop when it is hidden or goes.
class Leesbaar : public QObject {
public:
    static constexpr const char* naam = "spLeesbaar";

    Leesbaar(QWidget* control, bool tabStop) : QObject(control), m_control(control)
    {
        setObjectName(QLatin1String(naam));
        m_blad = qobject_cast<QPlainTextEdit*>(control);
        control->installEventFilter(this);
        if (m_blad)
            m_blad->viewport()->installEventFilter(this);
        if (Voorlezer* v = voorlezer()) {
            connect(v, &Voorlezer::woord, this, [this](QObject* wie, int begin, int lengte) {
                if (wie == m_control)
                    markeer(begin, lengte);
            });
            connect(v, &Voorlezer::gestopt, this, [this](QObject* wie) {
                if (wie == m_control)
                    markeer(0, 0);
            });
        }
        m_tabStop = tabStop;
        m_getoond = tekst();
        zetTabStop();
    }

    // The keyboard visits texts only when they can be read; a label or block made empty
    // (a frame drawn by a label) is no stop. The meaning box is filled later.
    void zetTabStop()
    {
        if (!m_tabStop || !Voorlezen::kan())
            return;
        if (m_blad) {
            if (m_blad->focusPolicy() == Qt::NoFocus)
                m_blad->setFocusPolicy(Qt::TabFocus);
            return;
        }
        const bool leeg = tekst().trimmed().isEmpty();
        if (!Toetsbediening::merkVan(m_control)) {
            if (leeg)
                return;
            Toetsbediening::alleenMerk(m_control);
            m_eigenMerk = true;
            // A stop that came later takes its place in reading order.
            Leesvolgorde::zet(m_control->window());
        } else if (m_eigenMerk) {
            // A text emptied on the screen (a quiz's verdict before the answer) is passed by.
            m_control->setFocusPolicy(leeg ? Qt::NoFocus : Qt::TabFocus);
        }
    }

    // The text shown was changed in place: what was read of it stops.
    void tekstGewijzigd()
    {
        m_getoond = tekst();
        if (Voorlezer* v = voorlezer(); v && v->leest() == m_control)
            v->stop();
        zetTabStop();
    }

    ~Leesbaar() override
    {
        if (Voorlezer* v = voorlezer()) {
            disconnect(v, nullptr, this, nullptr);
            if (v->leest() == m_control)
                v->stop();
        }
    }

    static Leesbaar* van(const QWidget* control)
    {
        return control ? control->findChild<Leesbaar*>(QLatin1String(naam), Qt::FindDirectChildrenOnly) : nullptr;
    }

    QString tekst() const
    {
        if (const auto* eigen = dynamic_cast<const Voorlezen::Markeerbaar*>(m_control))
            return eigen->voorleestekst();
        if (const auto* label = qobject_cast<const QLabel*>(m_control))
            return label->text();
        if (m_blad)
            return m_blad->toPlainText();
        return {};
    }

    // A click reads it: the voice is there, the text is not empty, and a click does nothing else.
    bool klikLeest() const { return !m_bediening && Voorlezen::kan() && !tekst().trimmed().isEmpty(); }

    void zetBediening()
    {
        m_bediening = true;
        zetHand(false);
    }

    Voorlezen::Markering markering() const { return {m_begin, m_lengte}; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Enter:
            zetHand(klikLeest());
            break;
        case QEvent::ToolTip:
            if (!klikLeest())
                break;
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), Voorlezen::tip, static_cast<QWidget*>(o));
            return true;
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            m_ingedrukt = m->button() == Qt::LeftButton && klikLeest();
            m_drukPlek = m->position().toPoint();
            break;
        }
        case QEvent::MouseButtonDblClick:
            m_ingedrukt = false;
            break;
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint plek = m->position().toPoint();
            // A drag selects (in the agreement) and reads nothing.
            const bool klik = m_ingedrukt && m->button() == Qt::LeftButton &&
                              static_cast<QWidget*>(o)->rect().contains(plek) &&
                              (plek - m_drukPlek).manhattanLength() < QApplication::startDragDistance();
            m_ingedrukt = false;
            if (klik && klikLeest())
                Voorlezen::leesOfStop(m_control);
            break;
        }
        case QEvent::Paint:
            // A label says nothing when its text is set; it is painted after each change.
            if (o == m_control && !m_blad && !dynamic_cast<Voorlezen::Markeerbaar*>(m_control) && tekst() != m_getoond)
                tekstGewijzigd();
            if (o == m_control && m_lengte > 0)
                if (auto* label = qobject_cast<QLabel*>(m_control)) {
                    QPainter p(label);
                    const QColor kleur = Voorlezen::markeerkleur(label->palette().color(label->foregroundRole()));
                    for (const QRectF& vlak : Voorlezen::labelvlakken(label, m_begin, m_lengte))
                        p.fillRect(vlak, kleur);
                }
            break;
        case QEvent::Hide:
            if (o == m_control)
                if (Voorlezer* v = voorlezer(); v && v->leest() == m_control)
                    v->stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* wijzer() const { return m_blad ? m_blad->viewport() : m_control; }

    void zetHand(bool aan)
    {
        QWidget* w = wijzer();
        if (aan && !m_hand) {
            m_hadCursor = w->testAttribute(Qt::WA_SetCursor);
            m_oudeCursor = w->cursor();
            w->setCursor(Iconen::handCursor(TwipsOmrekening::paginaVan(m_control).schaal));
            m_hand = true;
        } else if (!aan && m_hand) {
            if (m_hadCursor)
                w->setCursor(m_oudeCursor);
            else
                w->unsetCursor();
            m_hand = false;
        }
    }

    void markeer(int begin, int lengte)
    {
        m_begin = begin;
        m_lengte = std::max(lengte, 0);
        if (auto* eigen = dynamic_cast<Voorlezen::Markeerbaar*>(m_control)) {
            eigen->markeer(m_begin, m_lengte, Voorlezen::markeerkleur(m_control->palette().color(QPalette::WindowText)));
            return;
        }
        if (m_blad) {
            markeerInBlad();
            return;
        }
        m_control->update();
    }

    // The sheet marks the word itself, behind its letters, and brings it into view.
    void markeerInBlad()
    {
        QList<QTextEdit::ExtraSelection> keuzes;
        if (m_lengte > 0) {
            const int laatste = m_blad->document()->characterCount() - 1;
            QTextCursor woord(m_blad->document());
            woord.setPosition(std::clamp(m_begin, 0, laatste));
            woord.setPosition(std::clamp(m_begin + m_lengte, 0, laatste), QTextCursor::KeepAnchor);
            QTextEdit::ExtraSelection keuze;
            keuze.cursor = woord;
            keuze.format.setBackground(Voorlezen::markeerkleur(m_blad->palette().color(QPalette::Text)));
            keuzes.append(keuze);
            toonInBlad(woord);
        }
        m_blad->setExtraSelections(keuzes);
    }

    void toonInBlad(const QTextCursor& woord)
    {
        QTextCursor begin = woord;
        begin.setPosition(woord.selectionStart());
        QTextCursor einde = woord;
        einde.setPosition(woord.selectionEnd());
        QScrollBar* balk = m_blad->verticalScrollBar();
        const int hoogte = m_blad->viewport()->height();
        // The bar counts lines: one step at a time until the word's lines are in view.
        for (int stap = 0; stap < 10000; ++stap) {
            const QRect boven = m_blad->cursorRect(begin);
            const QRect onder = m_blad->cursorRect(einde);
            if (boven.top() < 0 && balk->value() > balk->minimum())
                balk->setValue(balk->value() - 1);
            else if (onder.bottom() >= hoogte && boven.top() > 0 && balk->value() < balk->maximum())
                balk->setValue(balk->value() + 1);
            else
                break;
        }
    }

    QWidget* m_control;
    QPlainTextEdit* m_blad = nullptr;
    bool m_tabStop = false;
    bool m_eigenMerk = false;
    QString m_getoond;
    bool m_bediening = false;
    bool m_ingedrukt = false;
    QPoint m_drukPlek;
    bool m_hand = false;
    bool m_hadCursor = false;
    QCursor m_oudeCursor;
    int m_begin = 0;
    int m_lengte = 0;
};

// A caption as the reading key says it: without the "&" that marks its access key.
QString zonderToegangsteken(QString tekst)
{
    QString uit;
    for (int i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == QLatin1Char('&') && i + 1 < tekst.size())
            ++i;
        uit += tekst[i];
    }
    return uit;
}
}

namespace Voorlezen {

bool kan()
{
    const Voorlezer* v = voorlezer();
    return v && v->kanLezen();
}

void maakLeesbaar(QWidget* control, bool tabStop)
{
    if (control && !Leesbaar::van(control))
        new Leesbaar(control, tabStop);
}

void nietLeesbaar(QWidget* control)
{
    delete Leesbaar::van(control);
    delete Toetsbediening::merkVan(control);
    control->setFocusPolicy(Qt::NoFocus);
}

void tekstVeranderd(QWidget* control)
{
    if (Leesbaar* l = Leesbaar::van(control))
        l->tekstGewijzigd();
}

void isBediening(QWidget* control)
{
    if (Leesbaar* l = Leesbaar::van(control))
        l->zetBediening();
}

void leesOfStop(QWidget* control)
{
    Voorlezer* v = voorlezer();
    if (!v || !control)
        return;
    if (v->leest() == control) {
        v->stop();
        return;
    }
    const Doel doel = doelVoorToets(control);
    if (!doel.tekst.trimmed().isEmpty())
        v->lees(doel.gelezen, doel.tekst);
}

Doel doelVoorToets(QWidget* focus)
{
    if (!focus)
        return {};
    // In a message the text is what there is to read, whichever button has the focus.
    if (auto* box = qobject_cast<QMessageBox*>(focus->window()))
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && Leesbaar::van(label))
            return {label, label->text(), label};
    if (const Leesbaar* l = Leesbaar::van(focus))
        return {focus, l->tekst(), focus};
    QString tekst;
    if (const auto* knop = qobject_cast<const QAbstractButton*>(focus)) {
        tekst = zonderToegangsteken(knop->text());
    } else if (const auto* veld = qobject_cast<const QLineEdit*>(focus)) {
        const QString naam = veld->accessibleName().trimmed();
        tekst = naam.isEmpty() || veld->text().isEmpty() ? naam + veld->text() : naam + QStringLiteral(": ") + veld->text();
    } else if (const auto* lijst = qobject_cast<const QAbstractItemView*>(focus)) {
        tekst = lijst->currentIndex().data().toString();
    } else if (const auto* label = qobject_cast<const QLabel*>(focus)) {
        tekst = label->text();
    }
    // A caption of signs alone (an arrow) says nothing: its name says what it does.
    static const QRegularExpression woordteken(QStringLiteral("[\\p{L}\\p{N}]"));
    if (!tekst.contains(woordteken))
        tekst = focus->accessibleName();
    if (tekst.trimmed().isEmpty())
        tekst = focus->toolTip();
    return {nullptr, tekst, focus};
}

qreal randVan(const QFont& lettertype)
{
    // A quarter of a blank: enough for the letters that reach past their place (a w, an f), and
    // well short of the word beside it.
    return QFontMetricsF(lettertype).horizontalAdvance(QLatin1Char(' ')) / 4;
}

QColor markeerkleur(const QColor& tekst)
{
    // Light text (yellow, light grey) on the dark pages; dark text (red, blue, black) on the
    // light boxes and backgrounds. What counts is how bright the eye finds the colour: pure red is
    // dark text, for all its lightness.
    const double helderheid = 0.2126 * tekst.redF() + 0.7152 * tekst.greenF() + 0.0722 * tekst.blueF();
    return helderheid > 0.5 ? QColor(0x00, 0x00, 0x90) : QColor(0xB0, 0xF0, 0xFF);
}

Markering markering(const QWidget* control)
{
    const Leesbaar* l = Leesbaar::van(control);
    return l ? l->markering() : Markering{};
}

QList<QRectF> labelvlakken(const QLabel* label, int begin, int lengte)
{
    // As a label without a frame paints plain text: within its contents less its margin, lines
    // of the font's height on whole pixels with its leading between them, aligned as set.
    QList<QRectF> vlakken;
    if (lengte <= 0)
        return vlakken;
    QRectF vak = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->indent() > 0) {
        if (label->alignment() & Qt::AlignLeft)
            vak.setLeft(vak.left() + label->indent());
        else if (label->alignment() & Qt::AlignRight)
            vak.setRight(vak.right() - label->indent());
    }
    QString tekst = label->text();
    tekst.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const Qt::Alignment uitlijning = label->alignment();
    QTextOption optie;
    optie.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    QTextLayout layout(tekst, label->font());
    layout.setTextOption(optie);
    const qreal tussen = QFontMetricsF(label->font()).leading();
    qreal hoogte = -tussen;
    layout.beginLayout();
    for (QTextLine lijn = layout.createLine(); lijn.isValid(); lijn = layout.createLine()) {
        lijn.setLineWidth(std::max<qreal>(0, vak.width()));
        hoogte = std::ceil(hoogte + tussen);
        lijn.setPosition(QPointF(0, hoogte));
        hoogte += lijn.height();
    }
    layout.endLayout();
    qreal boven = vak.top();
    if (uitlijning & Qt::AlignBottom)
        boven += vak.height() - hoogte;
    else if (uitlijning & Qt::AlignVCenter)
        boven += (vak.height() - hoogte) / 2;
    const int einde = begin + lengte;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine lijn = layout.lineAt(i);
        const int van = std::max(begin, lijn.textStart());
        const int tot = std::min(einde, lijn.textStart() + lijn.textLength());
        if (van >= tot)
            continue;
        qreal links = vak.left();
        if (uitlijning & Qt::AlignRight)
            links += vak.width() - lijn.horizontalAdvance();
        else if (uitlijning & Qt::AlignHCenter)
            links += (vak.width() - lijn.horizontalAdvance()) / 2;
        const qreal x1 = lijn.cursorToX(van);
        const qreal x2 = lijn.cursorToX(tot);
        const qreal rand = randVan(label->font());
        vlakken.append(QRectF(links + x1 - rand, boven + lijn.y(), x2 - x1 + 2 * rand, lijn.height()));
    }
    return vlakken;
}
}

Voorleesbediening::Voorleesbediening()
{
    qApp->installEventFilter(this);
    // A message in Dutch can be read as well: its text, from its button.
    Bericht::zetAanvulling([](QMessageBox& box) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            Voorlezen::maakLeesbaar(label, false);
    });
}

Voorleesbediening::~Voorleesbediening()
{
    Bericht::zetAanvulling({});
    qApp->removeEventFilter(this);
}

bool Voorleesbediening::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        if (!o->isWidgetType())
            break;
        // The first widget the key reaches: a key that is taken here goes no further.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(o);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & ~Qt::KeypadModifier)
            break;
        Voorlezer* v = voorlezer();
        if (!v || !v->kanLezen())
            break;
        if (k->key() == Voorlezen::leestoets) {
            if (!k->isAutoRepeat()) {
                const Voorlezen::Doel doel = Voorlezen::doelVoorToets(focus);
                if (doel.gelezen && v->leest() == doel.gelezen)
                    v->stop();
                else if (!doel.tekst.trimmed().isEmpty())
                    v->lees(doel.gelezen, doel.tekst);
            }
            return true;
        }
        if (k->key() == Qt::Key_Escape && v->leest()) {
            v->stop();
            return true;
        }
        break;
    }
    case QEvent::Show:
        // Another screen: what was read belongs to the page before.
        if (!e->spontaneous() && qobject_cast<Scherm*>(o))
            if (Voorlezer* v = voorlezer(); v && v->leest())
                v->stop();
        break;
    default:
        break;
    }
    return false;
}
