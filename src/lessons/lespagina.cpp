/*
 * Turns the elements of a lesson page into controls on a parent widget, with places and letter
 * sizes multiplied by one factor. bouw walks the elements in list order, which is also the
 * painting order, and has maakElement make each control. Pictures leave maakElement empty, so bouw
 * loads them itself, while LesScherm calls maakElement directly and loads its pictures later, in
 * Form_Load.
 */
#include "lespagina.h"

#include "afbeelding.h"
#include "label.h"
#include "maak.h"
#include "lesteksten.h"
#include "tekstblok.h"
#include "vorm.h"

#include <cmath>

namespace LesPagina {

namespace {

// Rounds to the nearest whole number, halves away from zero: 855 at 0.5 gives 427.5 and becomes
// 428.
int keer(int twips, double maat) { return static_cast<int>(std::lround(twips * maat)); }

Twips keer(const Twips& t, double maat)
{
    return {keer(t.links, maat), keer(t.boven, maat), keer(t.breedte, maat), keer(t.hoogte, maat)};
}

QColor achtergrondKleur(Achtergrond a)
{
    switch (a) {
    case Achtergrond::Knopvlak:
        return Kleur::knopvlak();
    case Achtergrond::Lichtgrijs:
        return Kleur::lichtgrijs;
    case Achtergrond::Geen:
        break;
    }
    return {};
}
}

QWidget* maakElement(QWidget* ouder, const QString& pagina, const Element& e, double maat)
{
    const Twips plek = keer(e.plek, maat);
    const double punten = e.letter.punten * maat;
    switch (e.soort) {
    case Element::Soort::Plaatje: {
        auto* a = new Afbeelding(ouder, e.naam, plek);
        a->zetKader(e.kader == Kader::Ja);
        return a;
    }
    case Element::Soort::Tekst:
        // Of the letter only the size counts here; vet and onderstreept reach captions and chapter
        // entries alone.
        return new Tekstblok(ouder, e.naam, plek, LesTeksten::tekst(pagina, e.naam), Maak::lettertype(punten), e.kleur);
    case Element::Soort::Bijschrift:
    case Element::Soort::Hoofdstuk:
        return Maak::label(ouder, e.naam, plek, e.tekst,
                           {.lettertype = Maak::lettertype(punten, e.letter.vet, e.letter.onderstreept),
                            .kleur = e.kleur, .achtergrond = achtergrondKleur(e.achtergrond),
                            .passend = e.passend == Passend::Ja});
    // Here breedte and hoogte hold the end point, so scaling all four numbers alike keeps the
    // line's direction.
    case Element::Soort::Lijn:
        // A line keeps its width of 3 pixels.
        return new Lijn(ouder, e.naam, plek.links, plek.boven, plek.breedte, plek.hoogte, e.kleur, 3);
    case Element::Soort::Ring: {
        auto* v = new Vorm(ouder, e.naam, Vorm::Soort::Cirkel, plek);
        v->zetRand(e.kleur, 3);
        return v;
    }
    }
    return nullptr;
}

void bouw(QWidget* ouder, const LesDefinitie& definitie, double maat)
{
    for (const Element& e : definitie.elementen) {
        QWidget* w = maakElement(ouder, definitie.naam, e, maat);
        if (auto* a = qobject_cast<Afbeelding*>(w))
            a->laad(e.map, e.bestand);
    }
}
}
