#pragma once

#include "twips.h"
#include "voorlezen.h"

#include <QList>
#include <QRectF>
#include <QWidget>

// A block of lesson text: no background, the text starting at the top left, left-aligned,
// wrapped at word boundaries within the width, lines spaced by the font's own line spacing,
// and cut off at the bottom edge.
class Tekstblok : public QWidget, public Voorlezen::Markeerbaar {
    Q_OBJECT
    // Read by the accessible interface: a screen reader reads the block as static text.
    Q_PROPERTY(QString tekst READ tekst WRITE zetTekst)
public:
    Tekstblok(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst, const QFont& lettertype,
              const QColor& kleur);

    QString tekst() const { return m_tekst; }
    // A block whose text changes while it is on screen (a question of the quiz); a screen reader
    // is told its new name.
    void zetTekst(const QString& tekst);
    void zetKleur(const QColor& kleur);
    // The lines the text takes in a given width, and whether they all fit in the height.
    static int regels(const QString& tekst, const QFont& lettertype, int breedte);
    static bool past(const QString& tekst, const QFont& lettertype, const QSize& vak);

    // One letter as the block paints it: the character and the box of its ink, in the block's
    // own pixels.
    struct Letterplek {
        QChar teken;
        QRectF inkt;
    };
    // The ink of every visible letter of a text laid out in a given width, line by line as
    // the block paints it (blanks have no ink and are left out).
    static QList<Letterplek> letters(const QString& tekst, const QFont& lettertype, qreal breedte);

    // The word being read aloud, [begin, begin + lengte) of the text: a background of the
    // given colour behind it, one rectangle per line it takes, as high as the line and a little
    // wider than the word (Voorlezen::randVan); the letters stay where they are. Lengte 0 takes the mark away.
    void markeer(int begin, int lengte, const QColor& kleur) override;
    QString voorleestekst() const override { return m_tekst; }
    // Those rectangles in the block's own pixels (empty without a word).
    QList<QRectF> woordvlakken(int begin, int lengte) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_tekst;
    QColor m_kleur;
    int m_markBegin = 0;
    int m_markLengte = 0;
    QColor m_markKleur;
};
