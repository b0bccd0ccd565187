// The media player and the background music, on the real synthesizer (FluidSynth with the
// General MIDI soundfont), headless: without a sound device the player keeps time itself.

#include "afbeelding.h"
#include "frmmenu.h"
#include "klankuitgang.h"
#include "mediaplayer.h"
#include "menuschermen.h"
#include "muziek.h"
#include "opname.h"
#include "paden.h"
#include "schermen.h"
#include "synthesizer.h"
#include "testhulp.h"

#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

const QString fixtures = QStringLiteral(TEST_FIXTURES_MEDIA);

MediaPlayer* speler()
{
    return Schermen::geladen(QStringLiteral("frmMenu"))->findChild<MediaPlayer*>(QStringLiteral("MediaPlayer1"));
}

// A working folder with a "Geluid" folder holding the given files (name in the folder, source).
struct Werkmap : Testhulp::Werkmap {
    explicit Werkmap(const QList<QPair<QString, QString>>& deuntjes)
    {
        for (const auto& [naam, bron] : deuntjes)
            kopieer(bron, QStringLiteral("Geluid/") + naam);
    }
};
}

class TestMuziek : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
    }
    void cleanup() { Testhulp::ruimOp(); }

    void startdeuntjeSpeeltEnSchakelt()
    {
        Werkmap w({{QStringLiteral("cooleys.mid"), fixtures + QStringLiteral("/kort.mid")}});
        frmMenu* m = static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu")));
        // Here nothing loaded the synthesizer before the menu (the program does so during the
        // intro), so the first tune waits for the soundfont. How fast it starts is measured by
        // the benchmarks; a busy or instrumented test machine can take seconds, so the suite only
        // waits generously.
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        QVERIFY(speler()->fileName().endsWith(QStringLiteral("/Geluid/cooleys.mid")));
        QTest::mouseClick(m->imgMuziek, Qt::LeftButton);
        QCOMPARE(speler()->PlayState(), int(MediaPlayer::Gestopt));
        QTest::mouseClick(m->imgMuziek, Qt::LeftButton);
        QTRY_COMPARE(speler()->PlayState(), int(MediaPlayer::Speelt));
        // A double-click is one click: the tune stops and stays stopped.
        Testhulp::dubbelklik(m->imgMuziek, [m] { return m->imgMuziek; });
        QCOMPARE(speler()->PlayState(), int(MediaPlayer::Gestopt));
        QTest::qWait(300);
        QCOMPARE(speler()->PlayState(), int(MediaPlayer::Gestopt));
    }

    void kortDeuntjeEindigtVanzelf()
    {
        Werkmap w({{QStringLiteral("cooleys.mid"), fixtures + QStringLiteral("/kort.mid")}});
        QFile kort(fixtures + QStringLiteral("/kort.mid"));
        QVERIFY(kort.open(QIODevice::ReadOnly));
        const double duur = Opname::duur(kort.readAll());
        QVERIFY(duur > 0.9);
        frmMenu* m = static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu")));
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        // It plays once, then reads stopped and stays silent. Without a sound device the tune
        // still keeps its time: it does not end before its length (less the little that is
        // rendered ahead).
        QElapsedTimer klok;
        klok.start();
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Gestopt), 15000);
        QVERIFY2(klok.elapsed() > duur * 1000 - 400, qPrintable(QString::number(klok.elapsed())));
        QTest::qWait(300);
        QCOMPARE(speler()->PlayState(), int(MediaPlayer::Gestopt));
        // One press plays it again from its start.
        QTest::mouseClick(m->imgMuziek, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        klok.restart();
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Gestopt), 15000);
        QVERIFY2(klok.elapsed() > duur * 1000 - 400, qPrintable(QString::number(klok.elapsed())));
    }

    void kiezerSpeeltGekozenDeuntje()
    {
        const QString kort = fixtures + QStringLiteral("/kort.mid");
        Werkmap w({{QStringLiteral("cooleys.mid"), kort}, {QStringLiteral("wilucome.mid"), kort},
                   {QStringLiteral("mission.mid"), kort}});
        frmMenu* m = static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu")));
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        // Switched off, then "O.K." without a choice: tune 1, playing.
        QTest::mouseClick(m->imgMuziek, Qt::LeftButton);
        QCOMPARE(speler()->PlayState(), int(MediaPlayer::Gestopt));
        QTest::mouseClick(m->imgMuziek2, Qt::LeftButton);
        QTest::mouseClick(m->cmdMuziekKeuze, Qt::LeftButton);
        QVERIFY(speler()->fileName().endsWith(QStringLiteral("/Geluid/wilucome.mid")));
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        // Choosing alone changes nothing audible; "O.K." does.
        QTest::mouseClick(m->imgMuziek2, Qt::LeftButton);
        QTest::mouseClick(m->Option8, Qt::LeftButton);
        QVERIFY(speler()->fileName().endsWith(QStringLiteral("/Geluid/wilucome.mid")));
        QTest::mouseClick(m->cmdMuziekKeuze, Qt::LeftButton);
        QVERIFY(speler()->fileName().endsWith(QStringLiteral("/Geluid/mission.mid")));
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
    }

    // Run with a sound device (tst_muziek_apparaat), the tune's sound really goes to it, rather
    // than the player quietly keeping time without it.
    void geluidBereiktApparaat()
    {
        if (qEnvironmentVariable("STERRENPAD_TEST_APPARAAT") != QLatin1String("1"))
            QSKIP("no sound device in this run");
        Werkmap w({{QStringLiteral("cooleys.mid"), fixtures + QStringLiteral("/kort.mid")}});
        Schermen::toon(QStringLiteral("frmMenu"));
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(Klankuitgang::vanHetProgramma()->opApparaat(), 5000);
    }

    void deuntjesTabel()
    {
        const QStringList verwacht{"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                   "duits.mid",    "singingrain.mid", "pipeswed.mid", "mission.mid"};
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(Muziek::deuntje(n), verwacht[n - 1]);
        QVERIFY(Muziek::deuntje(0).isEmpty());
        QVERIFY(Muziek::deuntje(9).isEmpty());
    }

    // Missing tunes, a missing folder and a file that is no MIDI: no sound, no message, icons
    // doing nothing, until a tune that exists is chosen.
    void ontbrekendOfKapot_data()
    {
        QTest::addColumn<bool>("geluidMap");
        QTest::addColumn<QByteArray>("startInhoud");
        QTest::newRow("geen Geluid-map") << false << QByteArray();
        QTest::newRow("startdeuntje ontbreekt") << true << QByteArray();
        QTest::newRow("geen MIDI") << true << QByteArray("MThd? nee, dit is gewoon tekst\n");
        QTest::newRow("leeg bestand") << true << QByteArray("");
    }
    void ontbrekendOfKapot()
    {
        QFETCH(bool, geluidMap);
        QFETCH(QByteArray, startInhoud);
        Testhulp::Werkmap w;
        if (geluidMap) {
            QDir(w.map.path()).mkdir(QStringLiteral("Geluid"));
            if (!startInhoud.isNull())
                w.schrijf(QStringLiteral("Geluid/cooleys.mid"), startInhoud);
        }
        frmMenu* m = static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu")));
        QTest::qWait(500);
        const int toestand = speler()->PlayState();
        QVERIFY(toestand != MediaPlayer::Speelt && toestand != MediaPlayer::Gestopt);
        QTest::mouseClick(m->imgMuziek, Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(speler()->PlayState() != MediaPlayer::Speelt && speler()->PlayState() != MediaPlayer::Gestopt);
        QVERIFY(Testhulp::meldingen().isEmpty());

        // A tune that exists then plays (the player does not stay stuck after the failure).
        w.kopieer(fixtures + QStringLiteral("/kort.mid"), QStringLiteral("Geluid/highreel.mid"));
        QTest::mouseClick(m->imgMuziek2, Qt::LeftButton);
        QTest::mouseClick(m->Option3, Qt::LeftButton);
        QTest::mouseClick(m->cmdMuziekKeuze, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        Testhulp::ruimOp();
    }

    void spelerZonderBestandLeestNooitGestopt()
    {
        MediaPlayer p(nullptr, QStringLiteral("p"));
        QVERIFY(p.PlayState() != MediaPlayer::Gestopt);
        p.setFileName(QStringLiteral("/bestaat/niet.mid"));
        p.Play();
        p.Stop();
        QVERIFY(p.PlayState() != MediaPlayer::Gestopt && p.PlayState() != MediaPlayer::Speelt);
        // Missing file, then a real one: it plays.
        p.setFileName(fixtures + QStringLiteral("/kort.mid"));
        QCOMPARE(p.PlayState(), int(MediaPlayer::Gestopt));
        p.Play();
        QVERIFY(p.PlayState() != MediaPlayer::Gestopt);
        QTRY_COMPARE_WITH_TIMEOUT(p.PlayState(), int(MediaPlayer::Speelt), 15000);
        p.Stop();
        QCOMPARE(p.PlayState(), int(MediaPlayer::Gestopt));
        // The no-file name lets go of the file: never "stopped" again, even when a stray file of
        // that name lies on disk (a playable one at that).
        Testhulp::Werkmap w;
        w.kopieer(fixtures + QStringLiteral("/kort.mid"), QStringLiteral("\""));
        p.setFileName(QDir::currentPath() + QStringLiteral("/\""));
        QCOMPARE(p.PlayState(), int(MediaPlayer::Leeg));
        p.Play();
        QCOMPARE(p.PlayState(), int(MediaPlayer::Leeg));
    }

    // Unloading the menu ends its tune on the synthesizer at once. The real start tune lasts
    // minutes, so nothing but the unloading can have ended it.
    void menuWegStoptMuziek()
    {
        Werkmap w({{Muziek::startDeuntje, Paden::programmaPad(Muziek::map, Muziek::startDeuntje)}});
        frmMenu* m = static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu")));
        QTRY_COMPARE_WITH_TIMEOUT(speler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        const Synthesizer& synth = *Synthesizer::vanHetProgramma();
        QVERIFY(synth.speeltIets());
        QTest::mouseClick(m->imgSluiten, Qt::LeftButton);
        QVERIFY(!Schermen::geladen(QStringLiteral("frmMenu")));
        QVERIFY(!synth.speeltIets());
    }

    // The shipped tunes: Standard MIDI Files of one to three minutes.
    void meegeleverdeDeuntjes()
    {
        QStringList namen{Muziek::startDeuntje};
        for (int n = 1; n <= 8; ++n)
            namen << Muziek::deuntje(n);
        for (const QString& naam : namen) {
            QFile f(Paden::programmaPad(Muziek::map, naam));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(naam));
            const double duur = Opname::duur(f.readAll());
            QVERIFY2(duur >= 60 && duur <= 180, qPrintable(naam + QStringLiteral(": ") + QString::number(duur)));
        }
    }

    // The program's synthesizer (the soundfont, the tune's instruments, its gain) really makes
    // sound of the start tune: its first ten seconds, rendered offline, are neither silent nor
    // overdriven.
    void deuntjeKlinkt()
    {
        QFile f(Paden::programmaPad(Muziek::map, Muziek::startDeuntje));
        QVERIFY(f.open(QIODevice::ReadOnly));
        Synthesizer synth;
        const std::vector<qint16> geluid = Opname::neemOp(synth, f.readAll(), 10);
        QVERIFY(geluid.size() >= size_t(Synthesizer::monsterfrequentie) * 2 * 10);
        double kwadraten = 0;
        int vol = 0;
        for (const qint16 v : geluid) {
            kwadraten += (v / 32768.0) * (v / 32768.0);
            vol += v == 32767 || v == -32768;
        }
        const double rms = std::sqrt(kwadraten / double(geluid.size()));
        QVERIFY2(rms > 0.01 && rms < 0.3, qPrintable(QString::number(rms)));
        QCOMPARE(vol, 0);
    }

    // Every tune starts from the standard instruments: a channel that plays before choosing one
    // plays the piano, whatever the tune before it chose on that channel.
    void deuntjeBegintBijStandaardklanken()
    {
        auto deuntje = [](const char* spoorHex) {
            const QByteArray spoor = QByteArray::fromHex(spoorHex);
            QByteArray bestand = QByteArray::fromHex("4d546864000000060000000101e04d54726b");
            const quint32 lengte = qToBigEndian(quint32(spoor.size()));
            return bestand.append(reinterpret_cast<const char*>(&lengte), 4).append(spoor);
        };
        // A violin (program 40) on channel 1, then the same note with no instrument chosen.
        const QByteArray viool = deuntje("00c028" "00903c64" "8360803c00" "00ff2f00");
        const QByteArray zonderKeuze = deuntje("00903c64" "8360803c00" "00ff2f00");
        Synthesizer alleen;
        const std::vector<qint16> verwacht = Opname::neemOp(alleen, zonderKeuze, 5);
        QVERIFY(std::any_of(verwacht.begin(), verwacht.end(), [](qint16 v) { return std::abs(v) > 1000; }));
        Synthesizer naElkaar;
        QVERIFY(!Opname::neemOp(naElkaar, viool, 5).empty());
        const std::vector<qint16> gekregen = Opname::neemOp(naElkaar, zonderKeuze, 5);
        // The same sound, but for what the reverb still holds of the violin: the difference is
        // a small part of the sound (another instrument would make it as large as the sound).
        const size_t n = std::min(gekregen.size(), verwacht.size());
        double geluid = 0, verschil = 0;
        for (size_t i = 0; i < n; ++i) {
            geluid += double(verwacht[i]) * verwacht[i];
            verschil += double(gekregen[i] - verwacht[i]) * (gekregen[i] - verwacht[i]);
        }
        QVERIFY2(verschil < 0.01 * geluid, qPrintable(QString::number(verschil / geluid)));
    }

    // Not every file that starts like a MIDI file is one: only complete ones play.
    void midiLezen_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<bool>("speelbaar");
        QFile f(fixtures + QStringLiteral("/kort.mid"));
        f.open(QIODevice::ReadOnly);
        const QByteArray kort = f.readAll();
        QTest::newRow("kort.mid") << kort << true;
        QTest::newRow("afgebroken") << kort.left(kort.size() - 5) << false;
        QTest::newRow("alleen de kop") << kort.left(14) << false;
        QByteArray spoorTeLang = kort;
        spoorTeLang[18] = char(0x7F);  // the first track's length, far beyond the file
        QTest::newRow("spoor langer dan bestand") << spoorTeLang << false;
        // A header and one track with only its end: a file, but no tune.
        QTest::newRow("zonder noten")
            << QByteArray::fromHex("4d546864000000060000000101e04d54726b0000000400ff2f00") << false;
        QTest::newRow("tekst") << QByteArray("MThd? nee, dit is gewoon tekst\n") << false;
        // Timed in SMPTE frames (25 frames of 40 ticks a second), which FluidSynth does not play.
        QByteArray smpte = kort;
        smpte[12] = char(0xE7);
        smpte[13] = char(40);
        QTest::newRow("SMPTE-tijd") << smpte << false;
    }
    void midiLezen()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(bool, speelbaar);
        QList<Midi::Instrument> instrumenten;
        QCOMPARE(Midi::lees(bestand, &instrumenten), speelbaar);
        if (speelbaar)
            QVERIFY(!instrumenten.isEmpty());
    }

    // The instruments a tune needs, per channel, in the order they first sound: a program change
    // with the bank chosen before it; the drum channel plays from the drum bank; a channel that
    // plays without a program change plays the first instrument.
    void midiInstrumenten()
    {
        const QByteArray spoor = QByteArray::fromHex(
            "00b0000800c01800c918" "00903c64" "00913c64" "00993c64" "00ff2f00");
        QByteArray bestand = QByteArray::fromHex("4d546864000000060000000101e04d54726b");
        const quint32 lengte = qToBigEndian(quint32(spoor.size()));
        bestand.append(reinterpret_cast<const char*>(&lengte), 4).append(spoor);
        QList<Midi::Instrument> instrumenten;
        QVERIFY(Midi::lees(bestand, &instrumenten));
        const QList<Midi::Instrument> verwacht{{8, 24}, {128, 24}, {0, 0}};
        QCOMPARE(instrumenten.size(), verwacht.size());
        for (int i = 0; i < verwacht.size(); ++i) {
            QCOMPARE(instrumenten[i].bank, verwacht[i].bank);
            QCOMPARE(instrumenten[i].programma, verwacht[i].programma);
        }
    }

    // A tune file of up to 1 MB (1,048,576 bytes) is read; a larger one, however well-formed,
    // counts as broken: the player holds nothing (state 6), also after play.
    void grootsteDeuntje_data()
    {
        QTest::addColumn<int>("grootte");
        QTest::addColumn<int>("toestand");
        QTest::newRow("1 MB") << 1024 * 1024 << int(MediaPlayer::Gestopt);
        QTest::newRow("1 MB en 1 byte") << 1024 * 1024 + 1 << int(MediaPlayer::Leeg);
    }
    void grootsteDeuntje()
    {
        QFETCH(int, grootte);
        QFETCH(int, toestand);
        // One track: a text event that fills the file, one note, the end of the track.
        const int tekst = grootte - 40;
        QByteArray spoor = QByteArray::fromHex("00ff01");
        spoor += char(0x80 | (tekst >> 14)) + QByteArray(1, char(0x80 | ((tekst >> 7) & 0x7F))) + char(tekst & 0x7F);
        spoor += QByteArray(tekst, 'a') + QByteArray::fromHex("00903c64" "60803c00" "00ff2f00");
        QByteArray bestand = QByteArray::fromHex("4d546864000000060000000101e04d54726b");
        const quint32 lengte = qToBigEndian(quint32(spoor.size()));
        bestand.append(reinterpret_cast<const char*>(&lengte), 4).append(spoor);
        QCOMPARE(bestand.size(), grootte);

        Testhulp::Werkmap w;
        w.schrijf(QStringLiteral("Geluid/groot.mid"), bestand);
        MediaPlayer p(nullptr, QStringLiteral("p"));
        p.setFileName(w.map.filePath(QStringLiteral("Geluid/groot.mid")));
        QCOMPARE(p.PlayState(), toestand);
        if (toestand == MediaPlayer::Leeg) {
            p.Play();
            QTest::qWait(100);
            QCOMPARE(p.PlayState(), toestand);
        }
    }
};

SP_TEST_MAIN(TestMuziek)
#include "tst_muziek.moc"
