#pragma once

#include "twips.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

// One lesson page as data: what it shows, in painting order from back to front, and where its
// toolbar icon and push button lead. One generic screen, LesScherm, builds any of them.

enum class Onderwerp { Zonnestelsel, Heelal, Kijken };

// The window title belongs to the topic.
QString titelVan(Onderwerp onderwerp);
// The topic's name for the quiz ("zonnestelsel", "heelal", "kijken").
QString sleutelVan(Onderwerp onderwerp);

enum class Kader { Nee, Ja };
enum class Passend { Nee, Ja };
enum class Achtergrond { Geen, Knopvlak, Lichtgrijs };

struct Letter {
    double punten = 15.75;
    bool vet = false;
    bool onderstreept = false;
};

struct Element {
    enum class Soort { Plaatje, Tekst, Bijschrift, Lijn, Ring, Hoofdstuk };
    Soort soort = Soort::Plaatje;
    QString naam = {};    // the control's name
    Twips plek = {};      // a line: from (links, boven) to (breedte, hoogte)
    // Pictures: folder and file under the program folder.
    QString map = {};
    QString bestand = {};
    Kader kader = Kader::Nee;
    // Text blocks: the text comes from the lesson texts; its designed length in characters.
    int lengte = 0;
    // Captions and chapter entries: the text itself.
    QString tekst = {};
    Letter letter = {};
    QColor kleur = {};
    Achtergrond achtergrond = Achtergrond::Geen;
    Passend passend = Passend::Nee;
    // Chapter entries: the first screen of the chapter.
    QString doel = {};
};

// Where an icon or a button leads: a screen, the menu, or by school level.
struct Doel {
    enum class Soort { Scherm, Menu, Niveau };
    Soort soort = Soort::Scherm;
    QString scherm;        // Scherm; Niveau: the screen at level 2
    QString anderScherm;   // Niveau: the screen at any other level

    // The screen this leads to now.
    QString bepaal() const;
};

struct Navigatie {
    enum class Icoon { Verder, Terug };
    Icoon icoon;
    Doel doel;
};

enum class Overgang { Verlaten, Aftakken, Zijreis };

struct Drukknop {
    QString naam;
    QString tekst;
    Twips plek;
    Letter letter;
    bool standaard = false;
    Overgang overgang = Overgang::Verlaten;
    QString doel;
};

// The yellow "Test jezelf" button of a page where a topic ends or returns: it opens the quiz on
// the page's topic as a side trip. It is there at the listed school levels (all, when none are
// listed), and only when the quiz has questions on the topic at the pupil's level.
struct Testknop {
    Twips plek;
    QList<int> niveaus;
};

struct LesDefinitie {
    QString naam;
    Onderwerp onderwerp;
    QList<Element> elementen;
    bool woordenlijst = true;   // the glossary icon on the toolbar
    Navigatie navigatie;
    // Only on the page whose navigation depends on the school level: the icon at level 1
    // (navigatie then holds the icon at level 2).
    std::optional<Navigatie> navigatieNiveau1;
    std::optional<Drukknop> knop;
    std::optional<Testknop> test;
};
