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

    // A picture; an empty pixmap leaves the control empty. A picture loaded from a file as its
    // copy for the box (see laad) is drawn as long as the box has that size; when the box changes
    // size, the copy for the new size is loaded from the file.
    void zetPlaatje(const QPixmap& plaatje);
    void zetPlaatje(const Plaatjes::Plaatje& plaatje);
    // The picture of a file under the program folder (Plaatjes::LaadPlaatje) at the size the box
    // will have on screen (see verwachteMaat): only that copy is kept. A missing or broken file
    // leaves the control empty.
    void laad(const QString& map, const QString& bestand);
    // The whole picture; a control that keeps only its copy decodes its file again for it.
    QPixmap plaatje() const;
    bool heeftPlaatje() const;
    // The size in device pixels the box will have when its page is on screen: at its page's
    // present scale once the page shows, before that at the scale full-screen pages get.
    QSize verwachteMaat() const;
    // The size in device pixels of a box of these twips on a full-screen page that has not shown
    // yet (as verwachteMaat gives it): what its picture is prepared for.
    static QSize maatOpVolScherm(const Twips& plek);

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
    // The picture scaled to the box in device pixels, and the file it came from.
    QPixmap m_opMaat;
    QString m_pad;
    std::shared_ptr<QSvgRenderer> m_svg;
    QString m_svgBron;
    Twips m_twips;
    bool m_kader = false;
};
