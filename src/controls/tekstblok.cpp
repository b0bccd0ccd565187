#include "tekstblok.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <functional>

namespace {
// Lays the text out paragraph by paragraph, line under line at the font's line spacing, and
// hands each finished paragraph to the caller; returns the number of lines.
int legUit(const QString& tekst, const QFont& lettertype, qreal breedte,
           const std::function<void(QTextLayout&)>& klaar = {})
{
    const qreal afstand = QFontMetricsF(lettertype).lineSpacing();
    QTextOption optie(Qt::AlignLeft);
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int regels = 0;
    for (const QString& alinea : tekst.split(QLatin1Char('\n'))) {
        QTextLayout layout(alinea, lettertype);
        layout.setTextOption(optie);
        layout.beginLayout();
        for (QTextLine lijn = layout.createLine(); lijn.isValid(); lijn = layout.createLine()) {
            lijn.setLineWidth(breedte);
            lijn.setPosition(QPointF(0, regels * afstand));
            ++regels;
        }
        layout.endLayout();
        if (klaar)
            klaar(layout);
    }
    return regels;
}
}

Tekstblok::Tekstblok(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst,
                     const QFont& lettertype, const QColor& kleur)
    : QWidget(ouder), m_tekst(tekst), m_kleur(kleur)
{
    setObjectName(naam);
    TwipsOmrekening::plaats(this, plek);
    TwipsOmrekening::zetLettertype(this, lettertype);
}

void Tekstblok::zetTekst(const QString& tekst)
{
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    update();
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void Tekstblok::zetKleur(const QColor& kleur)
{
    m_kleur = kleur;
    update();
}

int Tekstblok::regels(const QString& tekst, const QFont& lettertype, int breedte)
{
    return legUit(tekst, lettertype, breedte);
}

bool Tekstblok::past(const QString& tekst, const QFont& lettertype, const QSize& vak)
{
    // What counts is the ink: the last line may lose the empty space below its letters, not
    // the letters themselves.
    const QFontMetricsF maat(lettertype);
    qreal onderkant = 0;
    legUit(tekst, lettertype, vak.width(), [&](QTextLayout& layout) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine lijn = layout.lineAt(i);
            const QString stuk = layout.text().mid(lijn.textStart(), lijn.textLength()).trimmed();
            if (stuk.isEmpty())
                continue;
            const qreal basislijn = lijn.y() + lijn.ascent();
            onderkant = std::max(onderkant, basislijn + maat.tightBoundingRect(stuk).bottom());
        }
    });
    return onderkant <= vak.height();
}

QList<Tekstblok::Letterplek> Tekstblok::letters(const QString& tekst, const QFont& lettertype, qreal breedte)
{
    QList<Letterplek> uit;
    const QFontMetricsF maat(lettertype);
    legUit(tekst, lettertype, breedte, [&](QTextLayout& layout) {
        const QString& alinea = layout.text();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine lijn = layout.lineAt(i);
            const qreal basislijn = lijn.y() + lijn.ascent();
            for (int c = lijn.textStart(); c < lijn.textStart() + lijn.textLength(); ++c) {
                const QChar teken = alinea.at(c);
                if (teken.isSpace())
                    continue;
                // The letter's own ink box, set at its place on the line.
                const QRectF inkt = maat.boundingRect(teken);
                if (inkt.isEmpty())
                    continue;
                uit.append({teken, inkt.translated(lijn.x() + lijn.cursorToX(c), basislijn)});
            }
        }
    });
    return uit;
}

void Tekstblok::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(m_kleur);
    p.setClipRect(rect());
    legUit(m_tekst, font(), width(), [&p](QTextLayout& layout) { layout.draw(&p, QPointF(0, 0)); });
}
