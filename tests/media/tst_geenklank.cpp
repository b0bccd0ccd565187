// Tunes on a machine without a General MIDI soundfont: silence, no message, no crash. The states
// are those of a file that cannot be played.

#include "afbeelding.h"
#include "frmmenu.h"
#include "mediaplayer.h"
#include "menuschermen.h"
#include "muziek.h"
#include "opname.h"
#include "schermen.h"
#include "synthesizer.h"
#include "testhulp.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {
const QString fixtures = QStringLiteral(TEST_FIXTURES_MEDIA);
}

class TestGeenKlank : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Before anything makes the synthesizer.
        qputenv("STERRENPAD_SOUNDFONT", "/bestaat/niet/GM.sf2");
        Testhulp::installeer();
        registreerMenuSchermen();
        QVERIFY(Synthesizer::soundfont().isEmpty());
    }
    void cleanup() { Testhulp::ruimOp(); }

    void menuZonderMuziek()
    {
        Testhulp::Werkmap w;
        w.kopieer(fixtures + QStringLiteral("/kort.mid"), QStringLiteral("Geluid/cooleys.mid"));
        w.kopieer(fixtures + QStringLiteral("/kort.mid"), QStringLiteral("Geluid/wilucome.mid"));
        Muziek::bereidVoor();
        frmMenu* m = static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu")));
        MediaPlayer* p = m->MediaPlayer1;
        QTRY_COMPARE_WITH_TIMEOUT(p->PlayState(), int(MediaPlayer::Leeg), 15000);
        QTest::mouseClick(m->imgMuziek, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(p->PlayState(), int(MediaPlayer::Leeg));
        // The chooser too: the tune is held, cannot sound, and the state never reads stopped
        // or playing.
        QTest::mouseClick(m->imgMuziek2, Qt::LeftButton);
        QTest::mouseClick(m->cmdMuziekKeuze, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(p->PlayState(), int(MediaPlayer::Leeg));
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    void losseSpeler()
    {
        MediaPlayer p(nullptr, QStringLiteral("p"));
        p.setFileName(fixtures + QStringLiteral("/kort.mid"));
        p.Play();
        QVERIFY(p.PlayState() != MediaPlayer::Gestopt);
        QTRY_COMPARE_WITH_TIMEOUT(p.PlayState(), int(MediaPlayer::Leeg), 15000);
        p.Stop();
        QCOMPARE(p.PlayState(), int(MediaPlayer::Leeg));
        // Offline rendering gives nothing either.
        Synthesizer synth;
        QFile f(fixtures + QStringLiteral("/kort.mid"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(Opname::neemOp(synth, f.readAll(), 1).empty());
    }
};

SP_TEST_MAIN(TestGeenKlank)
#include "tst_geenklank.moc"
