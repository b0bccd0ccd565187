#pragma once

#include "klik.h"
#include "plaatjes.h"
#include "twips.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// A picture control: shows its picture stretched to its own box (without keeping the aspect
// ratio), optionally with a thin frame, and reports clicks and mouse movement (see Klikbaar). A
// disabled picture ignores clicks. Once a handler takes its clicks, the keyboard reaches it too.
// Its place is kept in twips as designed, so it can be read back exactly.
class Afbeelding : public Klikbaar<Afbeelding, QWidget> {
    Q_OBJECT
public:
    explicit Afbeelding(QWidget* ouder, const QString& naam = {}, const Twips& plek = {});
    ~Afbeelding() override;

    // A picture loaded from a file; an empty pixmap leaves the control empty. With the copy
    // prepared for the box, that copy is drawn as long as the box has its size.
    void zetPlaatje(const QPixmap& plaatje);
    void zetPlaatje(const Plaatjes::Plaatje& plaatje);
    QPixmap plaatje() const { return m_plaatje; }
    bool heeftPlaatje() const;

    // A picture stored with the screen, drawn from an SVG resource at the control's size. Each
    // resource is read once per run, and drawn once per size (kept in QPixmapCache).
    void zetSvg(const QString& bron);

    // A frame of one design pixel, grey, inside the box.
    void zetKader(bool kader);

    // Designed place in twips; the widget's geometry follows it.
    void zetTwips(const Twips& plek);
    const Twips& twips() const { return m_twips; }
    void zetLinks(int links);
    void zetBoven(int boven);

    // A free text, as the "tag" of a control.
    QString tag;

signals:
    void clicked();
    void muisBeweegt();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_plaatje;
    // The picture already scaled to the box in device pixels, when one was prepared.
    QPixmap m_opMaat;
    std::shared_ptr<QSvgRenderer> m_svg;
    QString m_svgBron;
    Twips m_twips;
    bool m_kader = false;
};
