#pragma once

#include "twips.h"

#include <QColor>
#include <QWidget>

// A shape control: rectangle, circle or oval with a border and an optional fill.
// A circle is the largest circle that fits the box, centred in it.
// Shapes take no mouse events: what lies beneath them gets them.
class Vorm : public QWidget {
    Q_OBJECT
public:
    enum class Soort { Rechthoek, Cirkel, Ovaal };

    Vorm(QWidget* ouder, const QString& naam, Soort soort, const Twips& plek);

    void zetRand(const QColor& kleur, int breedte = 1, Qt::PenStyle stijl = Qt::SolidLine);
    void zetVulling(const QColor& kleur);  // an invalid colour: not filled
    bool gevuld() const { return m_vulling.isValid(); }
    Soort soort() const { return m_soort; }
    const Twips& twips() const { return m_twips; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Soort m_soort;
    Twips m_twips;
    QColor m_rand = Qt::black;
    int m_randBreedte = 1;
    Qt::PenStyle m_randStijl = Qt::SolidLine;
    QColor m_vulling;
};

// A solid straight line between two points given in twips, drawn in a widget that just
// covers it. Lines take no mouse events.
class Lijn : public QWidget, public TwipsOmrekening::Zelfplaatsend {
    Q_OBJECT
public:
    Lijn(QWidget* ouder, const QString& naam, int x1, int y1, int x2, int y2, const QColor& kleur, int breedte = 3);

    // Places the line again at the present scale of its page.
    void legUit() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint m_twipsBegin;
    QPoint m_twipsEind;
    QPoint m_begin;  // in the line's own widget, pixels
    QPoint m_eind;
    QColor m_kleur;
    int m_breedte;
};
