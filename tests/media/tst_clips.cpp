// The clip screens on the real backend, headless, with short clips: "Start", the end of a clip,
// two clips on one press, the way back during play, the music icon, missing clips, and the
// processor time a screen whose timer fires every millisecond takes while it waits.

#include "afbeelding.h"
#include "maak.h"
#include "clipschermen.h"
#include "frmmenu.h"
#include "lesscherm.h"
#include "mediaplayer.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"
#include "timer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sys/resource.h>

namespace {

const QString fixtures = QStringLiteral(TEST_FIXTURES_MEDIA);

// A working folder whose Beeld2 holds the short clips under the names of the real ones.
struct Werkmap : Testhulp::Werkmap {
    explicit Werkmap(const QStringList& weglaten = {})
    {
        const QList<QPair<QString, QString>> clips{{"kort.mpeg", "ontstaan-ster.mpeg"},
                                                   {"kort2.mpg", "ontstaan-ster2.mpg"},
                                                   {"kort3.avi", "ontstaan-ster3.avi"},
                                                   {"kort4.avi", "ontstaan-ster4.avi"}};
        for (const auto& [bron, naam] : clips)
            if (!weglaten.contains(naam))
                kopieer(fixtures + QLatin1Char('/') + bron, QStringLiteral("Beeld2/") + naam);
        kopieer(fixtures + QStringLiteral("/kort.mid"), QStringLiteral("Geluid/cooleys.mid"));
    }
};

// Opens a clip screen as a pupil does: the lesson page, then its "Toon het eens".
ClipScherm* open(const QString& les, const QString& clip)
{
    Schermen::toon(les);
    auto* pagina = qobject_cast<LesScherm*>(Schermen::geladen(les));
    QTest::mouseClick(pagina->knop, Qt::LeftButton);
    return qobject_cast<ClipScherm*>(Schermen::geladen(clip));
}

double processorSeconden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The share of one core the process uses over a while of waiting (events keep running).
double processorAandeel(int ms)
{
    const double begin = processorSeconden();
    QElapsedTimer klok;
    klok.start();
    QTest::qWait(ms);
    return (processorSeconden() - begin) / (klok.elapsed() / 1000.0);
}
}

class TestClips : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
        registreerLesSchermen();
        registreerClipSchermen();
    }
    void init() { Schermen::laad(QStringLiteral("frmMenu")); }
    void cleanup() { Testhulp::ruimOp(); }

    void teksten_data()
    {
        using Testhulp::tekstRij;
        Testhulp::tekstenKolommen();
        tekstRij("venster", {}, "windowTitle", QStringLiteral("    STERRENPAD  -  ALGEMEEN"));
        tekstRij("start", "cmdTonen", "text", QStringLiteral("Start"));
        tekstRij("muziek", "imgMuziek", "toolTip", QStringLiteral("MUZIEK : aan / uit"));
        tekstRij("terug", "imgVerder", "toolTip", QStringLiteral("TERUG : naar het HOOFDMENU"));
    }
    void teksten()
    {
        for (const char* clip : {"frmBaanrijk1a", "frmBaanrijk1b", "frmBaanrijk1c"})
            Testhulp::vergelijkTekst(Schermen::laad(QString::fromLatin1(clip)));
    }

    void startSpeeltEnKomtTerug()
    {
        Werkmap w;
        ClipScherm* c = open(QStringLiteral("frmHeelal9"), QStringLiteral("frmBaanrijk1a"));
        QVERIFY(c && c->isVisible());
        QVERIFY(!Schermen::geladen(QStringLiteral("frmHeelal9"))->isVisible());
        QVERIFY(!c->cmdTonen->isHidden());
        QCOMPARE(c->focusWidget(), c->cmdTonen);
        QCOMPARE(c->MediaPlayer2->PlayState(), int(MediaPlayer::Leeg));  // nothing plays before "Start"
        QVERIFY(QTest::qWaitForWindowActive(c));
        // Holding nothing, the screen stops polling its player; "Start" sets it going again.
        QTRY_VERIFY(!c->Timer1->isActief());
        for (int keer = 0; keer < 2; ++keer) {
            QTest::keyClick(c, Qt::Key_Return);  // "Start" is the default button
            QVERIFY(c->cmdTonen->isHidden());
            QVERIFY(c->Timer1->isActief());
            QTRY_COMPARE_WITH_TIMEOUT(c->MediaPlayer2->PlayState(), int(MediaPlayer::Speelt), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(!c->cmdTonen->isHidden(), 15000);
            // Within one firing after the end the player holds nothing again.
            QCOMPARE(c->MediaPlayer2->PlayState(), int(MediaPlayer::Leeg));
            QTRY_VERIFY(!c->Timer1->isActief());
        }
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    void tweeClipsOpEenDruk()
    {
        Werkmap w;
        // A stray file under the no-file name is never taken for a clip (it would loop forever).
        w.kopieer(fixtures + QStringLiteral("/kort.mpeg"), QStringLiteral("Beeld2/\""));
        ClipScherm* c = open(QStringLiteral("frmBaanrijk1"), QStringLiteral("frmBaanrijk1c"));
        QCOMPARE(c->txtKeuze->text(), QStringLiteral("0"));
        QTest::mouseClick(c->cmdTonen, Qt::LeftButton);
        QVERIFY(c->MediaPlayer2->fileName().endsWith(QStringLiteral("/Beeld2/ontstaan-ster3.avi")));
        QTRY_VERIFY_WITH_TIMEOUT(c->MediaPlayer2->fileName().endsWith(QStringLiteral("ontstaan-ster4.avi")), 15000);
        QVERIFY(c->cmdTonen->isHidden());
        QCOMPARE(c->txtKeuze->text(), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(c->MediaPlayer2->PlayState(), int(MediaPlayer::Speelt), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->cmdTonen->isHidden(), 15000);
        QCOMPARE(c->txtKeuze->text(), QStringLiteral("0"));
        QCOMPARE(c->MediaPlayer2->PlayState(), int(MediaPlayer::Leeg));
    }

    // Back during play ends the clip and brings back the very same lesson page, whose button
    // then opens a fresh clip screen.
    void terugTijdensSpelen()
    {
        Werkmap w;
        ClipScherm* c = open(QStringLiteral("frmBaanrijk1"), QStringLiteral("frmBaanrijk1c"));
        QPointer<Scherm> pagina = Schermen::geladen(QStringLiteral("frmBaanrijk1"));
        pagina->setProperty("merkteken", 7);
        QTest::mouseClick(c->cmdTonen, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(c->MediaPlayer2->PlayState(), int(MediaPlayer::Speelt), 15000);
        MediaPlayer* speler = c->MediaPlayer2;
        QTest::mouseClick(c->imgVerder, Qt::LeftButton);
        QCOMPARE(speler->PlayState(), int(MediaPlayer::Leeg));  // ended at once
        QCOMPARE(Schermen::geladen(QStringLiteral("frmBaanrijk1c")), nullptr);
        QVERIFY(pagina && pagina->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmBaanrijk1")), pagina.data());
        QCOMPARE(pagina->property("merkteken").toInt(), 7);
        Testhulp::verwerkWachtrij();
        ClipScherm* nieuw = open(QStringLiteral("frmBaanrijk1"), QStringLiteral("frmBaanrijk1c"));
        QVERIFY(nieuw && !nieuw->cmdTonen->isHidden());
        QCOMPARE(nieuw->txtKeuze->text(), QStringLiteral("0"));
        QCOMPARE(nieuw->MediaPlayer2->PlayState(), int(MediaPlayer::Leeg));
    }

    void muziekLaatClipSpelen()
    {
        Werkmap w;
        Testhulp::ruimOp();
        auto* menu = static_cast<frmMenu*>(Schermen::laad(QStringLiteral("frmMenu")));
        QTRY_COMPARE_WITH_TIMEOUT(menu->MediaPlayer1->PlayState(), int(MediaPlayer::Speelt), 15000);
        ClipScherm* c = open(QStringLiteral("frmHeelal10"), QStringLiteral("frmBaanrijk1b"));
        QTest::mouseClick(c->cmdTonen, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(c->MediaPlayer2->PlayState(), int(MediaPlayer::Speelt), 15000);
        QTest::mouseClick(c->imgMuziek, Qt::LeftButton);
        QVERIFY(menu->MediaPlayer1->PlayState() != MediaPlayer::Speelt);
        QCOMPARE(c->MediaPlayer2->PlayState(), int(MediaPlayer::Speelt));
    }

    void ontbrekendeClip_data()
    {
        QTest::addColumn<QString>("les");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("weg");
        QTest::newRow("eerste") << "frmHeelal9" << "frmBaanrijk1a" << "ontstaan-ster.mpeg";
        QTest::newRow("tweede") << "frmBaanrijk1" << "frmBaanrijk1c" << "ontstaan-ster4.avi";
    }
    void ontbrekendeClip()
    {
        QFETCH(QString, les);
        QFETCH(QString, clip);
        QFETCH(QString, weg);
        Werkmap w({weg});
        ClipScherm* c = open(les, clip);
        QTest::mouseClick(c->cmdTonen, Qt::LeftButton);
        if (c->txtKeuze)
            QTRY_VERIFY_WITH_TIMEOUT(c->MediaPlayer2->fileName().endsWith(weg), 15000);
        QTest::qWait(800);
        QVERIFY(c->cmdTonen->isHidden());
        QCOMPARE(c->MediaPlayer2->PlayState(), int(MediaPlayer::Leeg));
        QVERIFY(Testhulp::meldingen().isEmpty());
        QTest::mouseClick(c->imgVerder, Qt::LeftButton);
        QVERIFY(Schermen::geladen(les)->isVisible());
    }

    void geenBestandNaam()
    {
        Werkmap w;
        QCOMPARE(ClipScherm::geenBestand(), QDir::currentPath() + QStringLiteral("/Beeld2/\""));
        QVERIFY(!QFileInfo::exists(ClipScherm::geenBestand()));
    }

    // The timer fires every millisecond for as long as the screen is open; waiting for "Start",
    // the screen must not burn the processor.
    void processorGebruik()
    {
        Werkmap w;
        open(QStringLiteral("frmHeelal9"), QStringLiteral("frmBaanrijk1a"));
        QTest::qWait(200);
        const double rust = processorAandeel(1500);
        QVERIFY2(rust < 0.25, qPrintable(QString::number(rust)));
    }
};

SP_TEST_MAIN(TestClips)
#include "tst_clips.moc"
