/*
 * Shows a block of wrapped text and can mark a stretch of it with colour. Painting, counting
 * lines, testing the fit and finding letters or words all go through legUit, so with the same font
 * and width they agree on where each line falls. Positions given to markeer count characters in
 * the whole text, line breaks included, while a layout counts from the start of its paragraph.
 */
#include "tekstblok.h"

#include "toetsbediening.h"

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
    // Breaks between words where possible, and inside a word that is wider than the block.
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int regels = 0;
    // An empty paragraph still gets one line, so "a\n\nb" counts 3 and an empty text 1.
    for (const QString& alinea : tekst.split(QLatin1Char('\n'))) {
        QTextLayout layout(alinea, lettertype);
        layout.setTextOption(optie);
        layout.beginLayout();
        for (QTextLine lijn = layout.createLine(); lijn.isValid(); lijn = layout.createLine()) {
            // The width decides where this line ends, and so where the next createLine starts.
            lijn.setLineWidth(breedte);
            // The line number runs on across paragraphs, which places each one below the last.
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
    // The text's colour is the block's foreground, as for a label (the mark behind a word is
    // chosen against it).
    QPalette kleuren = palette();
    kleuren.setColor(QPalette::WindowText, kleur);
    setPalette(kleuren);
    TwipsOmrekening::plaats(this, plek);
    TwipsOmrekening::zetLettertype(this, lettertype);
    Voorlezen::maakLeesbaar(this);
}

void Tekstblok::zetTekst(const QString& tekst)
{
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    // The old mark counted characters in the old text, so it goes.
    markeer(0, 0, {});
    Voorlezen::tekstVeranderd(this);
    // Needed besides markeer, which returns without repainting when there was no mark.
    update();
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void Tekstblok::zetKleur(const QColor& kleur)
{
    // The pen in paintEvent uses m_kleur, others read the palette; the two must change together.
    m_kleur = kleur;
    QPalette kleuren = palette();
    kleuren.setColor(QPalette::WindowText, kleur);
    setPalette(kleuren);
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
            // Blank lines have no ink, so blank lines at the end do not make a text too tall.
            if (stuk.isEmpty())
                continue;
            const qreal basislijn = lijn.y() + lijn.ascent();
            // The ink box is measured from the baseline, downwards positive: a baseline at 30 with
            // ink 4 below it needs a height of 34.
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
                // Moves the box from the baseline's origin to the letter's place in the block.
                uit.append({teken, inkt.translated(lijn.x() + lijn.cursorToX(c), basislijn)});
            }
        }
    });
    return uit;
}

QList<QRectF> Tekstblok::woordvlakken(int begin, int lengte) const
{
    QList<QRectF> vlakken;
    if (lengte <= 0)
        return vlakken;
    const int einde = begin + lengte;
    const qreal rand = Voorlezen::randVan(font());
    int alineaBegin = 0;  // where the paragraph being laid out starts in the whole text
    legUit(m_tekst, font(), width(), [&](QTextLayout& layout) {
        const int alineaEinde = alineaBegin + int(layout.text().size());
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine lijn = layout.lineAt(i);
            // Keeps the part of the stretch on this line, so a wrapped word gives one box per
            // line. In "een\ntwee drie", begin 4 and length 4: the first line gives 4 to 3 and is
            // skipped; the second paragraph starts at 4 and gives 4 to 8, "twee".
            const int van = std::max(begin, alineaBegin + lijn.textStart());
            const int tot = std::min(einde, alineaBegin + lijn.textStart() + lijn.textLength());
            if (van >= tot)
                continue;
            const qreal links = lijn.cursorToX(van - alineaBegin) - rand;
            const qreal rechts = lijn.cursorToX(tot - alineaBegin) + rand;
            vlakken.append(QRectF(lijn.x() + links, lijn.y(), rechts - links, lijn.height()));
        }
        alineaBegin = alineaEinde + 1;  // past the line break
    });
    return vlakken;
}

void Tekstblok::markeer(int begin, int lengte, const QColor& kleur)
{
    // A repeated call with the same mark costs no repaint. A length of 0 shows no mark.
    if (begin == m_markBegin && lengte == m_markLengte && kleur == m_markKleur)
        return;
    m_markBegin = begin;
    m_markLengte = lengte;
    m_markKleur = kleur;
    update();
}

void Tekstblok::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setClipRect(rect());
    // Filled before the text is drawn, so the letters stay visible on the colour.
    for (const QRectF& vlak : woordvlakken(m_markBegin, m_markLengte))
        p.fillRect(vlak, m_markKleur);
    p.setPen(m_kleur);
    legUit(m_tekst, font(), width(), [&p](QTextLayout& layout) { layout.draw(&p, QPointF(0, 0)); });
    // Drawn last, over both text and mark, and only when there is a focus mark for this block.
    if (const Toetsbediening* t = Toetsbediening::merkVan(this))
        t->tekenMerk(p);
}
