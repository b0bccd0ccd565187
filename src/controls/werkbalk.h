#pragma once

#include <QString>

class Afbeelding;
class QWidget;
class Vorm;

// The pictures stored with the screens: toolbar icons, the maker's logo, the hand cursor.
namespace Iconen {

struct Icoon {
    QString bron;     // SVG resource
    QString tooltip;  // belongs to the icon kind, not to where it leads
};

inline const Icoon muziek{QStringLiteral(":/iconen/muziek.svg"), QStringLiteral("MUZIEK : aan / uit")};
inline const Icoon muziekKeuze{QStringLiteral(":/iconen/muziekkeuze.svg"),
                               QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze")};
inline const Icoon geluid{QStringLiteral(":/iconen/geluid.svg"), QStringLiteral("GELUID : aan / uit")};
inline const Icoon geluidUit{QStringLiteral(":/iconen/geluid_uit.svg"), QStringLiteral("GELUID : aan / uit")};
inline const Icoon sluiten{QStringLiteral(":/iconen/sluiten.svg"), QStringLiteral("AFSLUITEN")};
inline const Icoon info{QStringLiteral(":/iconen/info.svg"), QStringLiteral("INFO DELVORA")};
inline const Icoon infoGeel{QStringLiteral(":/iconen/info_geel.svg"), QStringLiteral("BELANGRIJKE INFORMATIE")};
inline const Icoon infoRood{QStringLiteral(":/iconen/info_rood.svg"), QStringLiteral("BELANGRIJKE INFORMATIE")};
inline const Icoon woordenlijst{QStringLiteral(":/iconen/woordenlijst.svg"),
                                QStringLiteral("WOORDENLIJST : zoek een woord op")};
inline const Icoon verder{QStringLiteral(":/iconen/verder.svg"), QStringLiteral("VERDER : naar het VOLGENDE SCHERM")};
inline const Icoon terug{QStringLiteral(":/iconen/terug.svg"), QStringLiteral("TERUG : naar het HOOFDMENU")};
inline const Icoon help{QStringLiteral(":/iconen/help.svg"), QStringLiteral("HELP : Uitleg")};

inline const QString logo = QStringLiteral(":/iconen/logo.svg");
inline const QString hand = QStringLiteral(":/iconen/hand.svg");
}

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
