#include "lescatalogus.h"

#include "maak.h"
#include "leerling.h"

// The catalogue reads like the page tables: one entry per page, its elements in painting order
// from back to front (places and sizes in twips), its navigation icon and its push button.

QString titelVan(Onderwerp onderwerp)
{
    switch (onderwerp) {
    case Onderwerp::Zonnestelsel:
        return QStringLiteral("    STERRENPAD  -  ALGEMEEN");
    case Onderwerp::Heelal:
        return QStringLiteral("    STERRENPAD -  HET HEELAL EN DE STERRENSTELSELS");
    case Onderwerp::Kijken:
        break;
    }
    return QStringLiteral("    HEMELTUUR  -  KIJKEN  NAAR  DE  (STERREN) HEMEL");
}

QString sleutelVan(Onderwerp onderwerp)
{
    switch (onderwerp) {
    case Onderwerp::Zonnestelsel:
        return QStringLiteral("zonnestelsel");
    case Onderwerp::Heelal:
        return QStringLiteral("heelal");
    case Onderwerp::Kijken:
        break;
    }
    return QStringLiteral("kijken");
}

QString Doel::bepaal() const
{
    switch (soort) {
    case Soort::Menu:
        return LesCatalogus::menu;
    case Soort::Niveau:
        return Leerling::schoolniveau() == Leerling::secundairOnderwijs ? scherm : anderScherm;
    case Soort::Scherm:
        break;
    }
    return scherm;
}

namespace {

enum class Standaard { Nee, Ja };

Element plaatje(const char* naam, Twips plek, const char* map, const char* bestand, Kader kader)
{
    Element e{.soort = Element::Soort::Plaatje, .naam = QString::fromLatin1(naam), .plek = plek};
    e.map = QString::fromLatin1(map);
    e.bestand = QString::fromLatin1(bestand);
    e.kader = kader;
    return e;
}

// An unframed picture at 0, 0 that fills the picture area.
Element achtergrond(const char* naam, Twips plek, const char* map, const char* bestand)
{
    return plaatje(naam, plek, map, bestand, Kader::Nee);
}

// A block of lesson text, Arial regular, yellow unless given otherwise.
Element tekst(const char* naam, Twips plek, int lengte, QColor kleur = Kleur::geel, double punten = 15.75)
{
    Element e{.soort = Element::Soort::Tekst, .naam = QString::fromLatin1(naam), .plek = plek};
    e.lengte = lengte;
    e.kleur = kleur;
    e.letter = {punten};
    return e;
}

Element bijschrift(const char* naam, const char* tekst, Twips plek, Letter letter, QColor kleur,
                   Achtergrond achtergrond, Passend passend)
{
    Element e{.soort = Element::Soort::Bijschrift, .naam = QString::fromLatin1(naam), .plek = plek};
    e.tekst = QString::fromUtf8(tekst);
    e.letter = letter;
    e.kleur = kleur;
    e.achtergrond = achtergrond;
    e.passend = passend;
    return e;
}

// A red line 3 pixels wide.
Element lijn(const char* naam, int x1, int y1, int x2, int y2)
{
    Element e{.soort = Element::Soort::Lijn, .naam = QString::fromLatin1(naam), .plek = {x1, y1, x2, y2}};
    e.kleur = Kleur::rood;
    return e;
}

// A red ring 3 pixels wide: the largest circle that fits the rectangle.
Element ring(const char* naam, Twips plek)
{
    Element e{.soort = Element::Soort::Ring, .naam = QString::fromLatin1(naam), .plek = plek};
    e.kleur = Kleur::rood;
    return e;
}

// An entry of the chapter index: Arial 20.25 bold, yellow, lit blue under the mouse.
Element hoofdstuk(const char* naam, const char* tekst, Twips plek, const char* doel)
{
    Element e{.soort = Element::Soort::Hoofdstuk, .naam = QString::fromLatin1(naam), .plek = plek};
    e.tekst = QString::fromUtf8(tekst);
    e.letter = {20.25, true};
    e.kleur = Kleur::geel;
    e.passend = Passend::Ja;
    e.doel = QString::fromLatin1(doel);
    return e;
}

Navigatie verder(const char* scherm) { return {Navigatie::Icoon::Verder, {Doel::Soort::Scherm, QString::fromLatin1(scherm), {}}}; }
Navigatie terug(const char* scherm) { return {Navigatie::Icoon::Terug, {Doel::Soort::Scherm, QString::fromLatin1(scherm), {}}}; }
Navigatie terugNaarMenu() { return {Navigatie::Icoon::Terug, {Doel::Soort::Menu, {}, {}}}; }
// Next, to the first screen at level 2 and to the second at any other level.
Navigatie verderNaarNiveau(const char* niveau2, const char* anders)
{
    return {Navigatie::Icoon::Verder, {Doel::Soort::Niveau, QString::fromLatin1(niveau2), QString::fromLatin1(anders)}};
}

// A push button with a yellow face and black Arial text.
Drukknop knop(const char* naam, const char* tekst, Twips plek, Letter letter, Standaard standaard, Overgang overgang,
              const char* doel)
{
    return {QString::fromLatin1(naam), QString::fromUtf8(tekst), plek, letter, standaard == Standaard::Ja, overgang,
            QString::fromLatin1(doel)};
}

LesDefinitie les(const char* naam, Onderwerp onderwerp, Navigatie navigatie, QList<Element> elementen,
                 std::optional<Drukknop> drukknop = std::nullopt)
{
    return {QString::fromLatin1(naam), onderwerp, std::move(elementen), true, std::move(navigatie), std::nullopt,
            std::move(drukknop), std::nullopt};
}

// The one page without the glossary icon.
LesDefinitie lesZonderWoordenlijst(const char* naam, Onderwerp onderwerp, Navigatie navigatie, QList<Element> elementen)
{
    LesDefinitie d = les(naam, onderwerp, std::move(navigatie), std::move(elementen));
    d.woordenlijst = false;
    return d;
}

// The page whose navigation icon is chosen by the school level when it loads.
LesDefinitie lesPerNiveau(const char* naam, Onderwerp onderwerp, Navigatie niveau2, Navigatie niveau1,
                          QList<Element> elementen)
{
    LesDefinitie d = les(naam, onderwerp, std::move(niveau2), std::move(elementen));
    d.navigatieNiveau1 = std::move(niveau1);
    return d;
}

// The page with the "Test jezelf" button, at these school levels (all, when none are given).
LesDefinitie metTest(LesDefinitie d, Twips plek, QList<int> niveaus = {})
{
    d.test = Testknop{plek, std::move(niveaus)};
    return d;
}

QList<LesDefinitie> maakCatalogus()
{
    return {
    // The solar system.
    les("frmBaanrijk1", Onderwerp::Zonnestelsel, verder("frmBaanrijk2"),
        {
            plaatje("imgPlaneet", {240, 1080, 11655, 7185}, "Beeld5", "heelal10.jpg", Kader::Ja),
            tekst("lbl01", {240, 120, 11295, 960}, 88, Kleur::geel, 18),
        },
        knop("cmdTonen", "Toon het eens", {480, 5520, 1815, 975}, {18}, Standaard::Ja, Overgang::Zijreis, "frmBaanrijk1c")),
    les("frmBaanrijk2", Onderwerp::Zonnestelsel, verder("frmBaanrijk2a"),
        {
            tekst("lbl01", {360, 240, 11535, 1200}, 169),
            plaatje("imgPlaneet", {0, 2280, 12135, 6015}, "Beeld5", "baanrijk01.jpg", Kader::Nee),
            tekst("Label1", {360, 1560, 11415, 1800}, 325),
        },
        knop("cmdOmloop", "banen ?", {9720, 7440, 1815, 735}, {18}, Standaard::Nee, Overgang::Verlaten, "frmRoteren2")),
    lesZonderWoordenlijst("frmBaanrijk2a", Onderwerp::Zonnestelsel, verder("frmBaanrijk3"),
        {
            plaatje("imgPlaneet", {0, 0, 12015, 4215}, "Beeld5", "baanrijk06.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {0, 4200, 12015, 4215}, "Beeld5", "baanrijk07.jpg", Kader::Ja),
            bijschrift("Label1", "Jupiter", {840, 960, 750, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label2", "Mars", {9120, 1680, 615, 255}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Nee),
            bijschrift("Label3", "Mercurius", {9840, 2640, 1080, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label4", "aarde", {7440, 2400, 600, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label5", "Venus", {8760, 2160, 660, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label6", "Saturnus", {4920, 5400, 960, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label7", "Jupiter", {4440, 5760, 750, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label8", "Uranus", {8520, 6360, 765, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label9", "Neptunus", {9600, 7320, 1035, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
            bijschrift("Label10", "Pluto", {4800, 7560, 555, 270}, {11.25, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Ja),
        }),
    metTest(lesPerNiveau("frmBaanrijk3", Onderwerp::Zonnestelsel, verder("frmBaanrijk4"), terugNaarMenu(),
        {
            tekst("lbl01", {360, 240, 11415, 1200}, 218),
            plaatje("imgPlaneet", {5280, 2040, 6615, 6135}, "Beeld5", "baanrijk02.jpg", Kader::Ja),
            tekst("Label1", {360, 1560, 11415, 840}, 104),
            tekst("Label2", {360, 2280, 4695, 480}, 25),
            plaatje("imgPlaneet2", {0, 2880, 3735, 4575}, "Beeld", "professor.jpg", Kader::Nee),
        }),
        {2640, 7500, 2055, 735}, {Leerling::basisonderwijs}),
    les("frmBaanrijk4", Onderwerp::Zonnestelsel, verder("frmBaanrijk5"),
        {
            tekst("lbl01", {360, 240, 11415, 1200}, 174),
            plaatje("imgPlaneet", {2640, 1080, 9255, 7095}, "Beeld5", "baanrijk03.jpg", Kader::Ja),
            tekst("Label1", {360, 1560, 11415, 2280}, 463),
            tekst("Label2", {360, 3960, 4575, 1800}, 111),
        }),
    metTest(les("frmBaanrijk5", Onderwerp::Zonnestelsel, terugNaarMenu(),
        {
            tekst("lbl01", {360, 240, 11415, 1200}, 234),
            plaatje("imgPlaneet", {6240, 4200, 5655, 3975}, "Beeld5", "baanrijk04.jpg", Kader::Ja),
            tekst("Label1", {360, 1560, 11415, 3000}, 576),
            plaatje("imgPlaneet2", {1560, 4800, 3375, 2295}, "Beeld5", "baanrijk05.jpg", Kader::Ja),
        }),
        {2640, 7500, 2055, 735}, {Leerling::secundairOnderwijs}),
    // The universe: the introduction.
    les("frmHeelal1", Onderwerp::Heelal, verder("frmHeelal2"),
        {
            tekst("lbl01", {360, 240, 11535, 840}, 144),
            plaatje("imgPlaneet", {4920, 2400, 6975, 5775}, "Beeld5", "heelal01.jpg", Kader::Ja),
            tekst("Label1", {360, 1200, 11535, 1200}, 204),
            tekst("Label3", {360, 3000, 4575, 3720}, 292),
        }),
    les("frmHeelal2", Onderwerp::Heelal, verder("frmHeelal3"),
        {
            tekst("lbl01", {360, 240, 11535, 1560}, 318),
            plaatje("imgPlaneet", {4920, 2760, 6975, 5415}, "Beeld5", "heelal02.jpg", Kader::Ja),
            tekst("Label1", {360, 1920, 11535, 840}, 139),
            tekst("Label3", {360, 3360, 4575, 3360}, 258),
        }),
    les("frmHeelal3", Onderwerp::Heelal, verder("frmHeelal4"),
        {
            tekst("lbl01", {360, 240, 11535, 840}, 144),
            plaatje("imgPlaneet", {5640, 3120, 6255, 5055}, "Beeld5", "heelal03.jpg", Kader::Ja),
            tekst("Label1", {360, 1200, 11535, 1920}, 390),
            plaatje("imgPlaneet2", {240, 3120, 5295, 4215}, "Beeld5", "heelal04.jpg", Kader::Ja),
        }),
    les("frmHeelal4", Onderwerp::Heelal, verder("frmHeelal5"),
        {
            plaatje("imgPlaneet", {5280, 1800, 6615, 6375}, "Beeld5", "heelal05.jpg", Kader::Ja),
            tekst("Label1", {360, 240, 11535, 1560}, 307),
            plaatje("imgPlaneet2", {240, 1800, 4935, 4935}, "Beeld5", "heelal06.jpg", Kader::Ja),
        }),
    les("frmHeelal5", Onderwerp::Heelal, verder("frmHeelal6"),
        {
            plaatje("imgPlaneet", {5280, 1800, 6615, 6375}, "Beeld5", "heelal07.jpg", Kader::Ja),
            tekst("Label1", {360, 240, 11535, 1560}, 284),
            tekst("Label2", {360, 1800, 4815, 5520}, 460),
        }),
    les("frmHeelal6", Onderwerp::Heelal, verder("frmHeelal7"),
        {
            tekst("lbl01", {360, 240, 11535, 1200}, 207),
            plaatje("imgPlaneet", {6120, 3480, 5775, 4815}, "Beeld5", "heelal09.jpg", Kader::Ja),
            tekst("Label1", {360, 1560, 11535, 1920}, 344),
            plaatje("imgPlaneet2", {240, 3480, 5775, 4815}, "Beeld5", "heelal08.jpg", Kader::Ja),
            bijschrift("Label2", "Het sterrenbeeld 'Kleine Beer'", {6840, 7800, 4335, 360}, {15.75, false, false}, Kleur::rood, Achtergrond::Geen, Passend::Nee),
            bijschrift("Label3", "de Poolster", {1920, 4440, 1695, 360}, {15.75, false, false}, Kleur::rood, Achtergrond::Geen, Passend::Nee),
            lijn("Line1", 2520, 4800, 1320, 5415),
            lijn("Line2", 1440, 5160, 1320, 5415),
            lijn("Line3", 1320, 5400, 1560, 5520),
        }),
    // The chapter index.
    metTest(les("frmHeelal7", Onderwerp::Heelal, terugNaarMenu(),
        {
            achtergrond("imgPlaneet", {0, 0, 12135, 8415}, "Beeld5", "heelal15.jpg"),
            hoofdstuk("lbl01", "1. Het ontstaan van sterren.", {360, 1080, 5415, 480}, "frmHeelal8"),
            hoofdstuk("lbl04", "4. Meteoroïden en kometen.", {360, 3600, 5445, 480}, "frmHeelal17"),
            hoofdstuk("lbl03", "3. Planetoïden of asteroïden.", {360, 2760, 5640, 480}, "frmHeelal12"),
            hoofdstuk("lbl02", "2. Het ontstaan van planeten.", {360, 1920, 5715, 480}, "frmHeelal10"),
            bijschrift("Label6", "Klik op het onderdeel waarover je informatie wenst.", {360, 240, 10815, 615}, {20.25, true, true}, Kleur::rood, Achtergrond::Geen, Passend::Nee),
        }),
        {2640, 7500, 2055, 735}),
    // Chapter 1: the birth of stars.
    les("frmHeelal8", Onderwerp::Heelal, verder("frmHeelal9"),
        {
            tekst("lbl01", {360, 240, 11535, 1905}, 334),
            plaatje("imgPlaneet", {8640, 5040, 3255, 3135}, "Beeld5", "heelal11.jpg", Kader::Ja),
            tekst("Label1", {360, 2400, 7335, 2280}, 291),
            plaatje("imgPlaneet2", {8640, 1920, 3255, 2895}, "Beeld5", "heelal12.jpg", Kader::Ja),
            tekst("Label2", {360, 5040, 6975, 2280}, 292),
        }),
    les("frmHeelal9", Onderwerp::Heelal, terug("frmHeelal7"),
        {
            tekst("lbl01", {360, 240, 11535, 2625}, 545),
            plaatje("imgPlaneet", {2760, 2880, 9135, 5295}, "Beeld5", "heelal13.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {360, 5160, 2295, 2175}, "Beeld5", "heelal14.jpg", Kader::Ja),
            plaatje("imgPlaneet3", {360, 2880, 2295, 2175}, "Beeld5", "heelal11.jpg", Kader::Ja),
        },
        knop("cmdTonen", "Toon het eens", {9960, 7200, 1815, 975}, {18}, Standaard::Ja, Overgang::Zijreis, "frmBaanrijk1a")),
    // Chapter 2: the birth of planets.
    les("frmHeelal10", Onderwerp::Heelal, verder("frmHeelal11"),
        {
            tekst("lbl01", {360, 240, 11535, 1185}, 235),
            plaatje("imgPlaneet", {3840, 3360, 8055, 4815}, "Beeld5", "heelal16.jpg", Kader::Ja),
            tekst("Label1", {360, 1440, 11535, 2280}, 422),
            plaatje("imgPlaneet2", {240, 3720, 3495, 3615}, "Beeld5", "heelal17.jpg", Kader::Ja),
        },
        knop("cmdTonen", "Toon het eens", {2880, 3720, 1815, 975}, {18}, Standaard::Ja, Overgang::Zijreis, "frmBaanrijk1b")),
    les("frmHeelal11", Onderwerp::Heelal, terug("frmHeelal7"),
        {
            tekst("lbl01", {360, 240, 11535, 1905}, 357),
            plaatje("imgPlaneet", {0, 3720, 11895, 4695}, "Beeld5", "heelal18.jpg", Kader::Ja),
            tekst("Label1", {360, 2280, 11535, 1560}, 282),
        }),
    // Chapter 3: minor planets.
    les("frmHeelal12", Onderwerp::Heelal, verder("frmHeelal13"),
        {
            // The box holds four whole lines (a fifth would keep only its letters), so the
            // text is about 300 characters rather than 379.
            tekst("lbl01", {360, 240, 11535, 1785}, 300),
            plaatje("imgPlaneet", {4560, 2160, 7455, 6015}, "Beeld5", "heelal19.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {240, 2160, 4215, 5175}, "Beeld5", "heelal20.jpg", Kader::Ja),
            bijschrift("Label1", "planetoïdengordel", {4560, 3720, 2175, 375}, {12, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Nee),
            bijschrift("Label2", "Mars", {9960, 3000, 645, 375}, {12, true, false}, Kleur::rood, Achtergrond::Lichtgrijs, Passend::Nee),
            bijschrift("Label3", "Jupiter", {9240, 7200, 885, 375}, {12, true, false}, Kleur::rood, Achtergrond::Knopvlak, Passend::Nee),
            lijn("Line1", 9600, 6480, 9600, 7200),
            lijn("Line2", 10200, 3360, 9960, 3720),
            ring("Shape2", {9600, 3720, 495, 375}),
            lijn("Line3", 7080, 3840, 6840, 3960),
            lijn("Line4", 7080, 3840, 6840, 3720),
            lijn("Line5", 7080, 3840, 6720, 3840),
        }),
    les("frmHeelal13", Onderwerp::Heelal, verder("frmHeelal14"),
        {
            tekst("lbl01", {360, 240, 11535, 1905}, 370),
            plaatje("imgPlaneet", {4560, 4200, 7335, 3975}, "Beeld5", "heelal21.jpg", Kader::Ja),
            tekst("Label1", {360, 2280, 11535, 1920}, 355),
            plaatje("imgPlaneet2", {240, 4200, 4215, 3135}, "Beeld5", "heelal22.jpg", Kader::Ja),
        }),
    les("frmHeelal14", Onderwerp::Heelal, verder("frmHeelal15"),
        {
            tekst("lbl01", {360, 240, 11535, 1545}, 255),
            plaatje("imgPlaneet", {4560, 3360, 7335, 4815}, "Beeld5", "heelal23.jpg", Kader::Ja),
            tekst("Label1", {360, 1800, 11535, 1560}, 303),
            plaatje("imgPlaneet2", {240, 3360, 4215, 3975}, "Beeld5", "heelal24.jpg", Kader::Ja),
            bijschrift("Label2", "Ceres", {8760, 6000, 855, 360}, {15.75, false, false}, Kleur::rood, Achtergrond::Geen, Passend::Ja),
            plaatje("imgPlaneet3", {2640, 6240, 2415, 1935}, "Beeld5", "heelal25.jpg", Kader::Ja),
            bijschrift("Label3", "Gaspra", {2760, 6360, 1035, 360}, {15.75, false, false}, Kleur::rood, Achtergrond::Geen, Passend::Ja),
        }),
    les("frmHeelal15", Onderwerp::Heelal, terug("frmHeelal7"),
        {
            tekst("lbl01", {360, 240, 11535, 2985}, 561),
            plaatje("imgPlaneet", {6480, 2880, 5415, 4455}, "Beeld5", "heelal26.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {240, 3240, 6135, 4095}, "Beeld5", "heelal27.jpg", Kader::Ja),
            // The box is two pixels short of two lines: one line of about 40 characters.
            tekst("Label1", {3720, 7440, 6015, 705}, 40),
        },
        knop("cmdTonen", "?", {9840, 7440, 2055, 750}, {36, true}, Standaard::Ja, Overgang::Verlaten, "frmHeelal16")),
    les("frmHeelal16", Onderwerp::Heelal, terug("frmHeelal15"),
        {
            achtergrond("imgPlaneet", {0, 0, 12015, 8415}, "Beeld5", "heelal28.jpg"),
            tekst("lbl01", {360, 240, 11535, 1515}, 286, Kleur::donkergroen),
            tekst("Label1", {360, 1800, 11535, 2595}, 500, Kleur::blauw),
            tekst("Label2", {360, 4440, 11535, 2235}, 434, Kleur::donkerrood),
            tekst("Label3", {3600, 7080, 5535, 795}, 79, Kleur::donkergroen),
        }),
    // Chapter 4: meteoroids and comets.
    les("frmHeelal17", Onderwerp::Heelal, verderNaarNiveau("frmHeelal18", "frmHeelal19"),
        {
            tekst("lbl01", {360, 240, 11535, 1185}, 219),
            plaatje("imgPlaneet", {2640, 1560, 9255, 6615}, "Beeld5", "komeet1.jpg", Kader::Ja),
            tekst("Label1", {360, 3960, 4575, 3360}, 273),
        }),
    les("frmHeelal18", Onderwerp::Heelal, verder("frmHeelal19"),
        {
            tekst("lbl01", {360, 240, 11535, 2985}, 631),
            plaatje("imgPlaneet", {360, 3240, 11535, 4935}, "Beeld5", "komeet2.jpg", Kader::Ja),
        }),
    les("frmHeelal19", Onderwerp::Heelal, verderNaarNiveau("frmHeelal20", "frmHeelal21"),
        {
            tekst("lbl01", {360, 240, 11535, 1545}, 297),
            plaatje("imgPlaneet", {3600, 1800, 8295, 6375}, "Beeld5", "komeet3.jpg", Kader::Ja),
            tekst("Label1", {360, 2280, 4815, 4680}, 409),
            bijschrift("Label2", "kern", {5400, 7200, 735, 465}, {15.75, false, false}, Kleur::rood, Achtergrond::Geen, Passend::Nee),
            lijn("Line1", 6600, 7080, 6120, 7320),
            bijschrift("Label3", "coma", {5280, 6240, 735, 465}, {15.75, false, false}, Kleur::rood, Achtergrond::Geen, Passend::Nee),
            lijn("Line2", 6840, 6480, 6120, 6480),
            bijschrift("Label4", "staart", {5400, 3840, 810, 360}, {15.75, false, false}, Kleur::rood, Achtergrond::Geen, Passend::Ja),
            lijn("Line3", 7440, 4080, 6360, 4080),
        }),
    les("frmHeelal20", Onderwerp::Heelal, verder("frmHeelal21"),
        {
            tekst("lbl01", {360, 240, 11535, 1635}, 281),
            plaatje("imgPlaneet", {2640, 1800, 9255, 6375}, "Beeld5", "komeet4.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {240, 1800, 2895, 2775}, "Beeld5", "komeet5.jpg", Kader::Ja),
            plaatje("imgPlaneet3", {240, 4560, 2895, 2775}, "Beeld5", "komeet6.jpg", Kader::Ja),
        }),
    les("frmHeelal21", Onderwerp::Heelal, verder("frmHeelal22"),
        {
            tekst("lbl01", {360, 240, 11535, 2955}, 578),
            plaatje("imgPlaneet", {2640, 2880, 9255, 5295}, "Beeld5", "komeet7.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {360, 4080, 3735, 2775}, "Beeld5", "komeet8.jpg", Kader::Ja),
        }),
    les("frmHeelal22", Onderwerp::Heelal, verder("frmHeelal23"),
        {
            tekst("lbl01", {360, 240, 11535, 2355}, 439),
            plaatje("imgPlaneet", {5040, 2520, 6855, 5655}, "Beeld5", "komeet9.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {360, 2520, 4575, 4815}, "Beeld5", "komeet10.jpg", Kader::Ja),
        }),
    les("frmHeelal23", Onderwerp::Heelal, terug("frmHeelal7"),
        {
            tekst("lbl01", {360, 240, 11535, 1155}, 162),
            plaatje("imgPlaneet", {4800, 2760, 7095, 5415}, "Beeld5", "komeet11.jpg", Kader::Ja),
            tekst("Label1", {360, 1560, 11535, 1155}, 205),
            plaatje("imgPlaneet3", {360, 2760, 3255, 2535}, "Beeld5", "komeet13.jpg", Kader::Ja),
            plaatje("imgPlaneet2", {2040, 5160, 3375, 2655}, "Beeld5", "komeet12.jpg", Kader::Ja),
        }),
    // Watching the sky.
    les("frmKijken1", Onderwerp::Kijken, verder("frmKijken2"),
        {
            achtergrond("imgPlaneet", {0, 0, 12015, 8415}, "Beeld5", "kijken1.jpg"),
            tekst("lbl01", {360, 240, 11535, 1560}, 316),
            plaatje("imgPlaneet2", {360, 3360, 3735, 3615}, "Beeld5", "kijken2.jpg", Kader::Ja),
            plaatje("imgPlaneet3", {8880, 1920, 3015, 3015}, "Beeld5", "kijken3.jpg", Kader::Ja),
        },
        // A side trip to tonight's sky over the pupil's town.
        knop("cmdVanavond", "Wat zie ik vanavond?", {8880, 5400, 3015, 975}, {18}, Standaard::Nee, Overgang::Zijreis,
             "frmHemel")),
    les("frmKijken2", Onderwerp::Kijken, verder("frmKijken3"),
        {
            achtergrond("imgPlaneet", {0, 0, 12015, 8415}, "Beeld5", "kijken1.jpg"),
            tekst("lbl01", {360, 240, 11535, 1560}, 293),
            plaatje("imgPlaneet2", {240, 2640, 2775, 4695}, "Beeld5", "kijken4.jpg", Kader::Ja),
            plaatje("imgPlaneet3", {8880, 2040, 3015, 2295}, "Beeld5", "kijken5.jpg", Kader::Ja),
            plaatje("imgPlaneet4", {4560, 1920, 2775, 2775}, "Beeld5", "kijken6.jpg", Kader::Ja),
        }),
    les("frmKijken3", Onderwerp::Kijken, verder("frmKijken4"),
        {
            achtergrond("imgPlaneet", {0, 0, 12015, 8415}, "Beeld5", "kijken1.jpg"),
            tekst("lbl01", {360, 240, 11535, 840}, 103),
            plaatje("imgPlaneet2", {240, 4680, 3135, 2655}, "Beeld5", "kijken9.jpg", Kader::Ja),
            plaatje("imgPlaneet3", {2520, 6720, 9615, 1575}, "Beeld5", "kijken7.gif", Kader::Nee),
            plaatje("imgPlaneet4", {8880, 840, 3015, 2895}, "Beeld5", "kijken8.jpg", Kader::Ja),
            bijschrift("Label1", "Enkele (Belgische) sterrenwachten :", {360, 1920, 5175, 480}, {15.75, false, true}, Kleur::geel, Achtergrond::Geen, Passend::Nee),
            tekst("Label2", {1440, 2880, 6135, 840}, 66),
            tekst("Label3", {3480, 4080, 8175, 840}, 81),
            tekst("Label4", {5640, 5280, 5895, 840}, 72),
        }),
    metTest(les("frmKijken4", Onderwerp::Kijken, terugNaarMenu(),
        {
            tekst("lbl01", {360, 240, 7335, 1920}, 257),
            plaatje("imgPlaneet2", {240, 3840, 4455, 3135}, "Beeld5", "kijken11.jpg", Kader::Ja),
            plaatje("imgPlaneet", {4800, 6240, 7095, 2055}, "Beeld5", "kijken12.jpg", Kader::Nee),
            plaatje("imgPlaneet4", {8640, 240, 3255, 2895}, "Beeld5", "kijken10.jpg", Kader::Ja),
            tekst("Label2", {360, 2280, 8295, 1185}, 172),
            plaatje("imgPlaneet3", {4920, 4200, 6855, 1575}, "Beeld5", "kijken13.gif", Kader::Nee),
        }),
        {2640, 7500, 2055, 735}),
    };
}
}

namespace LesCatalogus {

const QList<LesDefinitie>& alle()
{
    static const QList<LesDefinitie> catalogus = maakCatalogus();
    return catalogus;
}

const LesDefinitie* zoek(const QString& naam)
{
    for (const LesDefinitie& d : alle())
        if (d.naam == naam)
            return &d;
    return nullptr;
}
}
