#pragma once

#include "iconen.h"

#include <QString>

class Afbeelding;
class QWidget;
class Vorm;

// The toolbar strip at the bottom left of a screen: a light yellow backing rectangle with n
// square picture buttons of 630 x 630 twips on it, anchored at a left edge L (twips):
// rectangle at L, 7440, (720 n + 135) x 855; icon k at L + 120 + 720 k, 7560.
class Werkbalk {
public:
    Werkbalk(QWidget* scherm, int links, int aantal, const QString& naam = QStringLiteral("Shape1"));

    // Creates icon k; icons made later lie in front of those made earlier.
    Afbeelding* icoon(int k, const QString& naam, const Iconen::Icoon& icoon);
    Vorm* achtergrond() const { return m_achtergrond; }

    static int icoonLinks(int links, int k) { return links + 120 + 720 * k; }

private:
    QWidget* m_scherm;
    int m_links;
    Vorm* m_achtergrond;
};
