// The program without its library for Qt Multimedia (sterrenpad-media.so missing from the program
// folder): no crash and no message. A tune still keeps its time, without sound; a clip screen
// keeps its video area and behaves as for a clip that cannot be played.

#include "afbeelding.h"
#include "clipschermen.h"
#include "frmmenu.h"
#include "lesscherm.h"
#include "mediadeel.h"
#include "mediaplayer.h"
#include "menuschermen.h"
#include "muziek.h"
#include "opname.h"
#include "paden.h"
#include "schermen.h"
#include "testhulp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString fixtures = QStringLiteral(TEST_FIXTURES_MEDIA);

MediaPlayer* menuspeler()
{
    return Schermen::geladen(QStringLiteral("frmMenu"))->findChild<MediaPlayer*>(QStringLiteral("MediaPlayer1"));
}
}

class TestZonderMediadeel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        // The build's program folder, all but the library: its pictures and soundfont stay.
        QVERIFY(m_programma.isValid());
        const QDir gebouwd(Paden::programmaMap());
        QVERIFY(gebouwd.exists(QStringLiteral("sterrenpad-media.so")));
        for (const QString& naam : gebouwd.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (naam != QLatin1String("sterrenpad-media.so"))
                QVERIFY(QFile::link(gebouwd.absoluteFilePath(naam), m_programma.filePath(naam)));
        Paden::zetProgrammaMap(m_programma.path());
        registreerMenuSchermen();
        registreerLesSchermen();
        registreerClipSchermen();
        QVERIFY(!Mediadeel::deel());
    }
    void cleanup() { Testhulp::ruimOp(); }

    void deuntjeHoudtZijnTijd()
    {
        Testhulp::Werkmap w;
        w.kopieer(fixtures + QStringLiteral("/kort.mid"), QStringLiteral("Geluid/cooleys.mid"));
        QFile kort(fixtures + QStringLiteral("/kort.mid"));
        QVERIFY(kort.open(QIODevice::ReadOnly));
        const double duur = Opname::duur(kort.readAll());
        Muziek::bereidVoor();
        Schermen::toon(QStringLiteral("frmMenu"));
        QTRY_COMPARE_WITH_TIMEOUT(menuspeler()->PlayState(), int(MediaPlayer::Speelt), 15000);
        QElapsedTimer klok;
        klok.start();
        QTRY_COMPARE_WITH_TIMEOUT(menuspeler()->PlayState(), int(MediaPlayer::Gestopt), 15000);
        QVERIFY2(klok.elapsed() > duur * 1000 - 400, qPrintable(QString::number(klok.elapsed())));
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    void clipKanNietSpelen()
    {
        Testhulp::Werkmap w;
        w.kopieer(fixtures + QStringLiteral("/kort.mpeg"), QStringLiteral("Beeld2/ontstaan-ster.mpeg"));
        Schermen::laad(QStringLiteral("frmMenu"));
        Schermen::toon(QStringLiteral("frmHeelal9"));
        QTest::mouseClick(qobject_cast<LesScherm*>(Schermen::geladen(QStringLiteral("frmHeelal9")))->knop,
                          Qt::LeftButton);
        auto* c = qobject_cast<ClipScherm*>(Schermen::geladen(QStringLiteral("frmBaanrijk1a")));
        QVERIFY(c && c->isVisible());
        QWidget* beeld = c->MediaPlayer2->beeld();
        QVERIFY(beeld && beeld->isVisible() && !beeld->geometry().isEmpty());
        QTest::mouseClick(c->cmdTonen, Qt::LeftButton);
        QTest::qWait(800);
        QVERIFY(c->cmdTonen->isHidden());
        QCOMPARE(c->MediaPlayer2->PlayState(), int(MediaPlayer::Leeg));
        QVERIFY(Testhulp::meldingen().isEmpty());
        QTest::mouseClick(c->imgVerder, Qt::LeftButton);
        QVERIFY(Schermen::geladen(QStringLiteral("frmHeelal9"))->isVisible());
    }

private:
    QTemporaryDir m_programma;
};

SP_TEST_MAIN(TestZonderMediadeel)
#include "tst_zondermediadeel.moc"
