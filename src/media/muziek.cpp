/*
 * Controls the one background player that belongs to the menu. StartMuziek, MuziekAanUit and
 * SpeelMuziek look it up afresh through speler() and keep no state here, so without the menu or
 * its player they quietly do nothing. bereidVoor needs no player: it hands the start tune's
 * instruments to the synthesizer and prepares the sound output.
 */
#include "muziek.h"

#include "klankuitgang.h"
#include "mediaplayer.h"
#include "midi.h"
#include "paden.h"
#include "schermen.h"
#include "synthesizer.h"

#include <array>

namespace Muziek {

namespace {
MediaPlayer* speler()
{
    Scherm* menu = Schermen::geladen(QStringLiteral("frmMenu"));
    return menu ? menu->findChild<MediaPlayer*>(QStringLiteral("MediaPlayer1")) : nullptr;
}
}

QString deuntje(int n)
{
    static const std::array<QString, 8> deuntjes{
        QStringLiteral("wilucome.mid"), QStringLiteral("ballet.mid"),     QStringLiteral("highreel.mid"),
        QStringLiteral("furelise2.mid"), QStringLiteral("duits.mid"),     QStringLiteral("singingrain.mid"),
        QStringLiteral("pipeswed.mid"), QStringLiteral("mission.mid")};
    if (n < 1 || n > 8)
        return {};
    // Tunes count from 1 and the array from 0: tune 4 is index 3, furelise2.mid.
    return deuntjes[static_cast<size_t>(n - 1)];
}

void bereidVoor()
{
    QList<Midi::Instrument> instrumenten;
    Midi::lees(Midi::leesBestand(Paden::werkPad(map, startDeuntje)), &instrumenten);
    if (Synthesizer* synth = Synthesizer::vanHetProgramma())
        synth->bereidVoor(instrumenten);
    if (Klankuitgang* uitgang = Klankuitgang::vanHetProgramma())
        uitgang->bereidVoor();
}

void StartMuziek()
{
    if (MediaPlayer* p = speler()) {
        p->setFileName(Paden::werkPad(map, startDeuntje));
        p->Play();
    }
}

void MuziekAanUit()
{
    MediaPlayer* p = speler();
    if (!p)
        return;
    const int toestand = p->PlayState();
    if (toestand == MediaPlayer::Speelt)
        p->Stop();
    else if (toestand == MediaPlayer::Gestopt)
        p->Play();
}

void SpeelMuziek(int n)
{
    const QString bestand = deuntje(n);
    MediaPlayer* p = speler();
    // Checked before Stop, so an unknown number leaves the current tune playing.
    if (bestand.isEmpty() || !p)
        return;
    p->Stop();
    p->setFileName(Paden::werkPad(map, bestand));
    p->Play();
}
}
