/*
 * Shows nine planets turning around a picture of the sun, with a timer per planet. A table holds
 * each planet's picture, starting box, tick interval and orbit radius, and the constructor builds
 * the controls and timers from it. Form_Load then fills in the pictures. On a tick the planet's
 * angle grows by 3 and RotatiePlaneet turns that angle into a position around the sun. Pluto has
 * its own slot, because its angle also decides what the label says and when a revolution is
 * counted.
 */
#include "frmroteren2.h"

#include "afbeelding.h"
#include "maak.h"
#include "muziek.h"
#include "schermen.h"
#include "timer.h"
#include "vorm.h"
#include "werkbalk.h"

#include <QPushButton>
#include <cfenv>
#include <cmath>

const QString frmRoteren2::titel =
    QStringLiteral("    STERRENPAD - DE OMLOOPBAAN ( of ROTATIE )  VAN KOSMIDO  ROND DE ZON");
const QString frmRoteren2::ontwerpTekst = QStringLiteral("Blijf je kijken tot Pluto VOLLEDIG ROND  is geweest  ?");

namespace {

struct Planeet {
    const char* naam;
    const char* map;
    const char* bestand;
    // Where the planet stands until its first tick; after that RotatiePlaneet sets left and top.
    Twips plek;
    // A full turn takes 120 ticks of 3 degrees, so Mercurius at 200 ms needs about 24 seconds and
    // Pluto at 1100 ms about 132.
    int interval;  // ms
    // The radius of the orbit, not of the planet's picture.
    int straal;    // twips
};

// Planets 1 to 9, from the sun outwards.
constexpr Planeet planeetGegevens[9] = {
    {"Mercurius", "Beeld4", "mercurius02.gif", {5880, 1080, 135, 135}, 200, 1000},
    {"Venus", "Beeld4", "venus02.gif", {6240, 1080, 255, 255}, 400, 1400},
    {"Aarde", "Beeld3", "aarde02.gif", {6600, 1080, 225, 225}, 500, 1800},
    {"Mars", "Beeld3", "mars02.gif", {7080, 1080, 180, 180}, 600, 2200},
    {"Jupiter", "Beeld3", "jupiter02.gif", {7680, 840, 615, 615}, 700, 3000},
    {"Saturnus", "Beeld4", "saturnus02.gif", {8640, 720, 735, 855}, 800, 3700},
    {"Uranus", "Beeld4", "uranus02.gif", {9720, 960, 375, 375}, 900, 4900},
    {"Neptunus", "Beeld3", "neptunus02.gif", {10560, 960, 375, 375}, 1000, 5800},
    {"Pluto", "Beeld3", "pluto02.gif", {11400, 1080, 135, 135}, 1100, 6800},
};

// The dotted orbits: circles centred in these rectangles.
constexpr Twips omloopGegevens[9] = {
    {3960, 120, 2055, 2055},    {3600, -240, 2880, 2895},   {3220, -840, 3630, 3990},
    {2800, -1320, 4400, 5055},  {2160, -2280, 6135, 7215},  {1560, -2760, 7455, 8535},
    {200, -3960, 9780, 10500},  {-720, -4920, 11625, 12300}, {-1800, -5880, 13575, 14145},
};

// Placement factor: counted degrees to radians, as the orbit screen has always turned.
constexpr double factor = 3.14 / 180;

// Round half to even, into a 16-bit value.
std::int16_t rond(double x)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for other code. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const int oud = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(oud);
    // The value must fit in 16 bits. The widest orbit, 6800 around a centre near 4920, stays
    // between about -1880 and 11720.
    return static_cast<std::int16_t>(r);
}
}

frmRoteren2::frmRoteren2() : Scherm(QStringLiteral("frmRoteren2"), Stijl::VolSchermVast, titel, Kleur::zwart)
{
    // Back to front: the toolbar, the sun, the planets (Venus lowest, Pluto on top), the label,
    // the dotted orbits, the button.
    Werkbalk balk(this, 240, 2);
    imgMuziek = balk.icoon(0, QStringLiteral("imgMuziek"), Iconen::muziek);
    imgVerder = balk.icoon(1, QStringLiteral("imgVerder"), Iconen::terug);

    Zon = new Afbeelding(this, QStringLiteral("Zon"), {4200, 360, 1635, 1635});
    for (int n : {2, 3, 1, 4, 5, 6, 7, 8, 9}) {
        const Planeet& p = planeetGegevens[n - 1];
        // Stored by planet number, not by creation order, so that index n - 1 matches the data
        // table and the timers.
        planeten[n - 1] = new Afbeelding(this, QString::fromLatin1(p.naam), p.plek);
    }
    Pointer = new Vorm(this, QStringLiteral("Pointer"), Vorm::Soort::Ovaal, {4680, 9840, 195, 195});
    Pointer->zetVulling(QColor(0xC0, 0xC0, 0xC0));
    Pointer->hide();

    lblInfo = Maak::label(this, QStringLiteral("lblInfo"), {2040, 7680, 9855, 495}, ontwerpTekst,
                          {.lettertype = Maak::lettertype(18), .kleur = Kleur::geel, .uitlijning = Qt::AlignHCenter | Qt::AlignTop});
    for (int k = 0; k < 9; ++k) {
        shpOmloop[k] = new Vorm(this, QStringLiteral("shpOmloop%1").arg(k), Vorm::Soort::Cirkel, omloopGegevens[k]);
        shpOmloop[k]->zetRand(Kleur::geel, 1, Qt::DotLine);
        // Hidden at the start, in step with the button's first text, which offers to show them.
        shpOmloop[k]->hide();
    }
    cmdOmloop = Maak::knop(this, QStringLiteral("cmdOmloop"), {9600, 6480, 2295, 975}, QStringLiteral("toon de omloopbaan"),
                           Maak::lettertype(18), Kleur::geel);
    eersteFocus = cmdOmloop;

    for (int n = 1; n <= 9; ++n) {
        timers[n - 1] = new Timer(this, QStringLiteral("Timer%1").arg(n), planeetGegevens[n - 1].interval);
        // Planet 9 is left out here, since Timer_Timer counts in hoek, which has only eight
        // places.
        if (n < 9)
            connect(timers[n - 1], &Timer::tik, this, [this, n] { Timer_Timer(n); });
    }
    connect(timers[8], &Timer::tik, this, &frmRoteren2::Timer9_Timer);
    connect(cmdOmloop, &QPushButton::clicked, this, &frmRoteren2::cmdOmloop_Click);
    connect(imgMuziek, &Afbeelding::clicked, this, &frmRoteren2::imgMuziek_Click);
    connect(imgVerder, &Afbeelding::clicked, this, &frmRoteren2::imgVerder_Click);
}

void frmRoteren2::Form_Load()
{
    Zon->laad(QStringLiteral("Beeld4"), QStringLiteral("zon02.gif"));
    for (int n = 1; n <= 9; ++n) {
        const Planeet& p = planeetGegevens[n - 1];
        planeten[n - 1]->laad(QString::fromLatin1(p.map), QString::fromLatin1(p.bestand));
    }
    rondes = 0;
}

int frmRoteren2::straal(int n) { return planeetGegevens[n - 1].straal; }

// Takes the angle as it stands, so the caller must advance it first. With the boxes set in the
// constructor the centre is (4920, 1080); at angle 0 Mercurius, radius 1000, gets left 5920 and
// top 1080.
void frmRoteren2::RotatiePlaneet(int n)
{
    // The centre: the top left corner of the marker's box centred on the sun.
    const Twips zon = Zon->twips();
    const Twips wijzer = Pointer->twips();
    const std::int16_t cy = rond(zon.boven + zon.hoogte / 2.0 - wijzer.hoogte / 2.0);
    const std::int16_t cx = rond(zon.links + zon.breedte / 2.0 - wijzer.breedte / 2.0);
    // hoek ends at planet 8, so planet 9 must read its own counter.
    const double graden = n == 9 ? double(hoek9) : double(hoek[n - 1]);
    const double phi = graden * factor;
    const int r = straal(n);
    Afbeelding* planeet = planeten[n - 1];
    planeet->zetLinks(rond(cx + r * std::cos(phi)));
    planeet->zetBoven(rond(cy + r * std::sin(phi)));
}

void frmRoteren2::Timer_Timer(int n)
{
    hoek[n - 1] += 3;
    RotatiePlaneet(n);
}

void frmRoteren2::Timer9_Timer()
{
    hoek9 = std::int16_t(hoek9 + 3);
    RotatiePlaneet(9);
    // These tests compare for equality, which works because the angle starts at 0 and moves by 3,
    // and each tested value is a multiple of 3. Another step could jump over them.
    if (hoek9 == 66)
        lblInfo->hide();
    if (hoek9 == 114) {
        lblInfo->show();
        lblInfo->setText(QStringLiteral("Blijf verder kijken tot Pluto VOLLEDIG ROND is geweest !"));
    }
    // The round is counted 12 degrees before the full turn. The message stays for eight ticks,
    // until the angle reaches 12 in the next round.
    if (hoek9 == 348) {
        rondes = std::int16_t(rondes + 1);
        lblInfo->setText(QStringLiteral("Daar heb je Pluto weer ! ") + QString::number(rondes) +
                         QStringLiteral("  x VOLLEDIG ROND."));
    }
    // Wound back only after the planet was placed at 360, so the next tick continues at 3 and the
    // tests above hold again for the new round.
    if (hoek9 == 360)
        hoek9 = 0;
    if (hoek9 == 12)
        lblInfo->setText(QStringLiteral("Blijf je kijken tot Pluto VOLLEDIG ROND is geweest ?"));
}

void frmRoteren2::cmdOmloop_Click()
{
    // Each circle flips by its own state and the button text is set every time, so the last circle
    // decides it. The circles start hidden together and change only here, so they stay alike.
    for (Vorm* cirkel : shpOmloop) {
        if (cirkel->isHidden()) {
            cirkel->show();
            cmdOmloop->setText(QStringLiteral("verberg de omloopbaan"));
        } else {
            cirkel->hide();
            cmdOmloop->setText(QStringLiteral("toon de omloopbaan"));
        }
    }
}

void frmRoteren2::imgMuziek_Click() { Muziek::MuziekAanUit(); }

void frmRoteren2::imgVerder_Click() { Schermen::verlaat(this, QStringLiteral("frmBaanrijk2")); }

void registreerBaanSchermen()
{
    Schermen::registreer(QStringLiteral("frmRoteren2"), [] { return new frmRoteren2; });
}
