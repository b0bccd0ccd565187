/*
 * Builds the clip screens from a fixed table and runs each one from a polling timer. A press on
 * the button hides it, starts the first clip and switches the timer on. Each tick then asks the
 * player for its state, and once that reads stopped it either starts the second clip or brings the
 * button back. After the last clip the player is given a name that is no file, so it reads empty
 * and the next tick switches the timer off.
 */
#include "clipschermen.h"

#include "afbeelding.h"
#include "maak.h"
#include "mediaplayer.h"
#include "muziek.h"
#include "paden.h"
#include "schermen.h"
#include "timer.h"
#include "vorm.h"
#include "werkbalk.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString clipMap = QStringLiteral("Beeld2");

// The list is static because the screens and the factories in registreerClipSchermen keep
// references to its entries; a list returned by value would leave them dangling.
const QList<ClipDefinitie>& definities()
{
    static const QList<ClipDefinitie> lijst{
        {QStringLiteral("frmBaanrijk1a"), QStringLiteral("frmHeelal9"), {QStringLiteral("ontstaan-ster.mpeg")},
         {3120, 1845, 8655, 5895}, {3240, 1440, 8415, 6735}},
        {QStringLiteral("frmBaanrijk1b"), QStringLiteral("frmHeelal10"), {QStringLiteral("ontstaan-ster2.mpg")},
         {3480, 1800, 7935, 5895}, {3240, 1920, 8415, 5655}},
        {QStringLiteral("frmBaanrijk1c"), QStringLiteral("frmBaanrijk1"),
         {QStringLiteral("ontstaan-ster3.avi"), QStringLiteral("ontstaan-ster4.avi")}, {3480, 2280, 6375, 4455},
         {3600, 1560, 6135, 5895}},
    };
    return lijst;
}
}

ClipScherm::ClipScherm(const ClipDefinitie& definitie)
    : Scherm(definitie.naam, Stijl::VolScherm, QStringLiteral("    STERRENPAD  -  ALGEMEEN"), Kleur::zwart),
      m_definitie(definitie)
{
    // Back to front: the background, the frame, the toolbar, the player, the button.
    imgPlaneet = new Afbeelding(this, QStringLiteral("imgPlaneet"), {0, 0, 12015, 8385});
    Shape2 = new Vorm(this, QStringLiteral("Shape2"), Vorm::Soort::Rechthoek, definitie.kader);
    Shape2->zetRand(Kleur::geel, 3);
    Werkbalk balk(this, 240, 2);
    Shape1 = balk.achtergrond();
    imgVerder = balk.icoon(1, QStringLiteral("imgVerder"), Iconen::terug);
    imgMuziek = balk.icoon(0, QStringLiteral("imgMuziek"), Iconen::muziek);
    // The screen is passed twice: as owner, whose unloading makes the player let go of its clip,
    // and as the parent of the picture area.
    MediaPlayer2 = new MediaPlayer(this, QStringLiteral("MediaPlayer2"), this);
    TwipsOmrekening::plaats(MediaPlayer2->beeld(), definitie.speler);
    cmdTonen = Maak::knop(this, QStringLiteral("cmdTonen"), {600, 4080, 1575, 855}, QStringLiteral("Start"),
                          Maak::lettertype(24), Kleur::geel);
    standaardKnop = cmdTonen;
    eersteFocus = cmdTonen;
    // With one clip txtKeuze stays null, which is how Timer1_Timer tells the two kinds of screen
    // apart. The sequence has two steps, so a third clip in the list would not be played.
    if (definitie.clips.size() > 1)
        txtKeuze = Maak::verborgenVeld(this, QStringLiteral("txtKeuze"), QStringLiteral("0"));
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 1);

    connect(cmdTonen, &QPushButton::clicked, this, &ClipScherm::cmdTonen_Click);
    connect(Timer1, &Timer::tik, this, &ClipScherm::Timer1_Timer);
    connect(imgMuziek, &Afbeelding::clicked, this, &ClipScherm::imgMuziek_Click);
    connect(imgVerder, &Afbeelding::clicked, this, &ClipScherm::imgVerder_Click);
}

QString ClipScherm::geenBestand() { return Paden::werkPad(clipMap, QStringLiteral("\"")); }

void ClipScherm::Form_Load()
{
    imgPlaneet->laad(QStringLiteral("Beeld"), QStringLiteral("sterren.gif"));
}

void ClipScherm::cmdTonen_Click()
{
    cmdTonen->hide();
    MediaPlayer2->setFileName(Paden::werkPad(clipMap, m_definitie.clips.first()));
    // Play comes before the timer: while the clip is still opening the player reads waiting, but
    // loaded and not yet asked to play it would read stopped, and a tick would take that for the
    // end.
    MediaPlayer2->Play();
    Timer1->setEnabled(true);
}

void ClipScherm::Timer1_Timer()
{
    // Only a clip that has ended reads "stopped"; anything else leaves the screen as it is.
    const int toestand = MediaPlayer2->PlayState();
    if (toestand == MediaPlayer::Leeg) {
        // Holding nothing, the player cannot come to read "stopped" before the next Start, which
        // switches the timer on again: until then the screen is not woken a thousand times a second.
        Timer1->setEnabled(false);
        return;
    }
    if (toestand != MediaPlayer::Gestopt)
        return;
    if (!txtKeuze) {
        cmdTonen->show();
        MediaPlayer2->setFileName(geenBestand());
    } else if (txtKeuze->text().toInt() == 0) {
        // The first of two clips has ended. The step moves to "1" and the timer stays on, so the
        // next stopped state is that of the second clip.
        txtKeuze->setText(QStringLiteral("1"));
        MediaPlayer2->setFileName(Paden::werkPad(clipMap, m_definitie.clips.at(1)));
        MediaPlayer2->Play();
    } else {
        cmdTonen->show();
        // Back to "0", so that the next press begins the sequence again with the first clip.
        txtKeuze->setText(QStringLiteral("0"));
        MediaPlayer2->setFileName(geenBestand());
        MediaPlayer2->Stop();
    }
}

void ClipScherm::imgMuziek_Click() { Muziek::MuziekAanUit(); }

void ClipScherm::imgVerder_Click() { Schermen::verlaat(this, m_definitie.opener); }

void registreerClipSchermen()
{
    // The lambda's reference is to the entry in the static list, not to the loop, so it stays
    // valid after this function returns.
    for (const ClipDefinitie& d : definities())
        Schermen::registreer(d.naam, [&d] { return new ClipScherm(d); });
}
