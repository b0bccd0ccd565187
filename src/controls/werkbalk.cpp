/*
 * Builds a toolbar strip whose backing and icons are children of the screen, so the Werkbalk
 * itself may be a short-lived local.
 */
#include "werkbalk.h"

#include "afbeelding.h"
#include "maak.h"
#include "vorm.h"

#include <QApplication>

Werkbalk::Werkbalk(QWidget* scherm, int links, int aantal, const QString& naam) : m_scherm(scherm), m_links(links)
{
    // For three icons the width is 2295; the last ends at 120 + 1440 + 630 = 2190, leaving 105.
    m_achtergrond = new Vorm(scherm, naam, Vorm::Soort::Rechthoek, Twips{links, 7440, 720 * aantal + 135, 855});
    m_achtergrond->zetVulling(Kleur::lichtgeel);
    m_achtergrond->zetRand(QApplication::palette().color(QPalette::WindowText), 1);
}

Afbeelding* Werkbalk::icoon(int k, const QString& naam, const Iconen::Icoon& icoon)
{
    auto* a = new Afbeelding(m_scherm, naam, Twips{icoonLinks(m_links, k), 7560, 630, 630});
    a->zetSvg(icoon.bron);
    a->setToolTip(icoon.tooltip);
    return a;
}
