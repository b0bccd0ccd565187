// The GIF frame splitter: where it cuts, what it reads, what it writes, and how it fails.

#include "animgif.h"
#include "gifbouwer.h"
#include "paden.h"
#include "testhulp.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace {

// A working folder for "temp.gif" and a screen with element 0 of a frame array.
struct Proef : Testhulp::Werkmap {
    QWidget scherm;
    Afbeelding* element0 = new Afbeelding(&scherm, QStringLiteral("imgAnimGif"), {300, 600, 12015, 8385});
    BeeldReeks frames{element0};
    QList<QByteArray> geschreven;

    Proef() { AnimGif::zetSchrijfWaarnemer([this](const QByteArray& b) { geschreven.append(b); }); }
    ~Proef() { AnimGif::zetSchrijfWaarnemer({}); }
    QString bestand(const QByteArray& inhoud, const QString& naam = QStringLiteral("anim.gif"))
    {
        schrijf(naam, inhoud);
        return map.filePath(naam);
    }
    bool laad(const QByteArray& inhoud) { return AnimGif::LaadAnimGif(bestand(inhoud), frames); }
    bool tijdelijkBestaat() const { return QFileInfo::exists(map.filePath(AnimGif::tijdelijkBestand)); }
};

QString fout(int n) { return QStringLiteral("Error No. %1 when reading file").arg(n); }
}

class TestAnimGif : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Testhulp::installeer(); }
    void cleanup() { Testhulp::ruimOp(); }

    // A 32-colour table and a looping extension put the first marker at 127: the header is 129
    // bytes; with a second marker at 2000 in a file of 3000 bytes the two temporary files hold
    // 2002 and 129 + 998 bytes.
    void knipVoorbeeld()
    {
        GifBouwer g;
        g.kop(1, 1, 5).lus().frame(10, 0).vulTot(2001).frame(20, 0).vulTot(2999).einde();
        QCOMPARE(g.gif.size(), 3000);
        QCOMPARE(g.gif.indexOf(QByteArray("\x00\x21\xF9", 3)), 127);
        QCOMPARE(g.gif.indexOf(QByteArray("\x00\x21\xF9", 3), 130), 2000);
        Proef p;
        QVERIFY(p.laad(g.gif));
        QCOMPARE(p.geschreven.size(), 2);
        QCOMPARE(p.geschreven[0], g.gif.left(2002));
        QCOMPARE(p.geschreven[1].size(), 1127);
        QCOMPARE(p.geschreven[1], g.gif.left(129) + g.gif.mid(2002));
        QCOMPARE(p.frames.aantal(), 2);
        QCOMPARE(AnimGif::laatsteFrame, 1);
        QVERIFY(!p.tijdelijkBestaat());
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    void vertragingenEnPlaatsen()
    {
        GifBouwer g;
        g.kop(32, 16, 2).lus().frame(10, 0, 5, 5, 1).frame(0, 1, 16, 8, 2).frame(0, 0, 3, 0, 3).einde();
        Proef p;
        QVERIFY(p.laad(g.gif));
        QCOMPARE(p.frames.aantal(), 3);
        QCOMPARE(p.frames[0]->tag, QStringLiteral("100"));
        QCOMPARE(p.frames[1]->tag, QStringLiteral("2560"));
        QCOMPARE(p.frames[2]->tag, QStringLiteral("0"));
        // Frame 1's position is ignored; later frames move by their position, 15 twips a pixel.
        QCOMPARE(p.frames[0]->twips().links, 300);
        QCOMPARE(p.frames[0]->twips().boven, 600);
        QCOMPARE(p.frames[1]->twips().links, 300 + 240);
        QCOMPARE(p.frames[1]->twips().boven, 600 + 120);
        QCOMPARE(p.frames[2]->twips().links, 300 + 45);
        QCOMPARE(p.frames[1]->twips().breedte, 12015);
        // Each picture is its frame, placed in the logical screen; the made elements are hidden.
        QCOMPARE(p.frames[1]->plaatje().toImage().pixelColor(16, 8), QColor(Qt::green));
        QCOMPARE(p.frames[2]->plaatje().toImage().pixelColor(3, 0), QColor(Qt::blue));
        QVERIFY(p.frames[1]->isHidden() && p.frames[2]->isHidden());
        QCOMPARE(AnimGif::laatsteFrame, 2);
    }

    void eenFrame()
    {
        GifBouwer g;
        g.kop(4, 4).lus().frame(7, 0).einde();
        Proef p;
        QVERIFY(p.laad(g.gif));
        QCOMPARE(p.frames.aantal(), 1);
        QCOMPARE(p.frames[0]->tag, QStringLiteral("70"));
        QVERIFY(p.frames[0]->heeftPlaatje());
        QCOMPARE(AnimGif::laatsteFrame, 0);
    }

    // A last marker followed by at most one byte makes no frame; when it is the only marker,
    // element 0 keeps what it had and the result is still true.
    void laatsteMerktekenZonderFrame_data()
    {
        QTest::addColumn<QByteArray>("staart");
        QTest::newRow("niets") << QByteArray();
        QTest::newRow("een byte") << QByteArray("\x04", 1);
    }
    void laatsteMerktekenZonderFrame()
    {
        QFETCH(QByteArray, staart);
        GifBouwer een;
        een.kop(4, 4).lus().bytes(QByteArray("\x21\xF9", 2) + staart);
        Proef p;
        p.frames[0]->tag = QStringLiteral("vooraf");
        AnimGif::laatsteFrame = 9;
        QVERIFY(p.laad(een.gif));
        QCOMPARE(p.frames.aantal(), 1);
        QCOMPARE(p.frames[0]->tag, QStringLiteral("vooraf"));
        QVERIFY(p.geschreven.isEmpty());
        QCOMPARE(AnimGif::laatsteFrame, 0);

        GifBouwer twee;
        twee.kop(4, 4).lus().frame(5, 0).bytes(QByteArray("\x21\xF9", 2) + staart);
        QVERIFY(p.laad(twee.gif));
        QCOMPARE(p.frames.aantal(), 1);
        QCOMPARE(p.frames[0]->tag, QStringLiteral("50"));
    }

    // The marker bytes by chance in the colour table count as a frame start like any other.
    void merktekenInKleurentabel()
    {
        GifBouwer g;
        g.kop(2, 2, 3);
        g.gif[13 + 3 * 3 + 2] = 0;  // colour 3: 00 00 00, followed by colour 4 beginning 21 F9
        g.gif[13 + 3 * 4] = 0x21;
        g.gif[13 + 3 * 4 + 1] = char(0xF9);
        g.lus().frame(10, 0).frame(10, 0).einde();
        const qsizetype toevallig = g.gif.indexOf(QByteArray("\x00\x21\xF9", 3));
        QCOMPARE(toevallig, 13 + 3 * 3 + 2);
        Proef p;
        p.laad(g.gif);  // a picture, a message or an error; what matters is where it cut
        QVERIFY(!p.geschreven.isEmpty());
        const qsizetype echt = g.gif.indexOf(QByteArray("\x00\x21\xF9", 3), toevallig + 3);
        QCOMPARE(p.geschreven[0], g.gif.left(echt + 2));
    }

    void tweedeAanroepRuimtEersteOp()
    {
        GifBouwer g;
        g.kop(4, 4).lus().frame(1, 0).frame(2, 0).frame(3, 0).einde();
        Proef p;
        QVERIFY(p.laad(g.gif));
        QPointer<Afbeelding> oud = p.frames[2];
        QVERIFY(p.laad(g.gif));
        QVERIFY(!oud);
        QCOMPARE(p.frames.aantal(), 3);
        QCOMPARE(p.scherm.findChildren<Afbeelding*>().size(), 3);
    }

    void meldingen_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("soort");  // which path to pass
        QTest::addColumn<QString>("melding");
        GifBouwer zonderGce;
        zonderGce.kop(1, 1).bytes(QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 15)).einde();
        GifBouwer kapot;
        // An LZW minimum code size of 15 cannot be decoded.
        kapot.kop(4, 4).lus().frame(10, 0).bytes(QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x04"
                                                            "\x00\x04\x00\x00\x0F\x02\xFF\xFF\x00", 23));
        GifBouwer kort;
        kort.kop(4, 4).lus().frame(10, 0).bytes(QByteArray("\x21\xF9\x04\x00", 4));
        QTest::newRow("bestaat niet") << QByteArray() << "ontbreekt" << "File %1 not found";
        QTest::newRow("map") << QByteArray() << "map" << "File %1 not found";
        QTest::newRow("leeg pad") << QByteArray() << "leeg" << "File  not found";
        QTest::newRow("tekstbestand") << QByteArray("Dit is gewoon tekst.\n") << "" << "This file is not a *.gif file";
        QTest::newRow("leeg bestand") << QByteArray("") << "" << "This file is not a *.gif file";
        QTest::newRow("gif zonder extensie") << zonderGce.gif << "" << "This file is not a *.gif file";
        QTest::newRow("frame niet te decoderen") << kapot.gif << "" << fout(AnimGif::FoutDecoderen);
        QTest::newRow("frame te kort voor zijn plaats") << kort.gif << "" << fout(AnimGif::FoutTeKort);
    }
    void meldingen()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Proef p;
        AnimGif::laatsteFrame = 5;
        QString pad = soort == QLatin1String("ontbreekt") ? p.map.filePath(QStringLiteral("weg.gif"))
                      : soort == QLatin1String("map")     ? p.map.path()
                      : soort == QLatin1String("leeg")    ? QString()
                                                          : p.bestand(inhoud);
        QVERIFY(!AnimGif::LaadAnimGif(pad, p.frames));
        QCOMPARE(Testhulp::meldingen().size(), 1);
        QCOMPARE(Testhulp::meldingen()[0].tekst, melding.contains(QLatin1String("%1")) ? melding.arg(pad) : melding);
        QCOMPARE(Testhulp::meldingen()[0].titel, QStringLiteral("Sterrenpad"));
        QCOMPARE(Testhulp::meldingen()[0].icoon, Bericht::Icoon::Fout);
        QCOMPARE(AnimGif::laatsteFrame, 5);  // unchanged by a failure
    }

    // "temp.gif" as a symbolic link is not followed: a write error, and the link's target stays.
    void symbolischeKoppelingNietVolgen()
    {
        Proef p;
        const QString doel = p.map.filePath(QStringLiteral("belangrijk.txt"));
        QFile f(doel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("niet overschrijven");
        f.close();
        QVERIFY(QFile::link(doel, p.map.filePath(AnimGif::tijdelijkBestand)));
        GifBouwer g;
        g.kop(4, 4).lus().frame(1, 0).einde();
        QVERIFY(!p.laad(g.gif));
        QCOMPARE(Testhulp::meldingen().value(0).tekst, fout(AnimGif::FoutSchrijven));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("niet overschrijven"));
    }

    // Odd files give a picture, a message or an error, never a crash or a hang.
    void vreemdeBestanden_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        GifBouwer reus;
        reus.kop(65535, 65535).lus().bytes(QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\xFF\xFF"
                                                      "\xFF\xFF\x00\x02\x02\x44\x01\x00", 23)).einde();
        QTest::newRow("enorme afmetingen") << reus.gif;
        GifBouwer g;
        g.kop(4, 4).lus().frame(10, 0).frame(10, 0).einde();
        for (int n : {20, 40, 50, 60, 62, 70})
            QTest::newRow(qPrintable(QStringLiteral("afgebroken na %1").arg(n))) << g.gif.left(n);
        QTest::newRow("alleen merktekens") << (QByteArray("GIF89a") + QByteArray("\x00\x21\xF9", 3).repeated(50));
    }
    void vreemdeBestanden()
    {
        QFETCH(QByteArray, inhoud);
        Proef p;
        const bool gelukt = p.laad(inhoud);
        QVERIFY(gelukt || Testhulp::meldingen().size() == 1);
    }

    // A decompression bomb: a few hundred bytes of one-pixel frames on a 4000 x 4000 logical
    // screen, each decoded to 64 MB. The split stops with error 6 once the decoded frames would
    // pass their budget, well before memory runs out; the frames made so far stay as after any
    // other failure, and laatsteFrame keeps its value.
    void decompressieBom()
    {
        GifBouwer g;
        g.kop(4000, 4000).lus();
        for (int i = 0; i < 40; ++i)
            g.frame(1, 0, i, i);
        g.einde();
        QVERIFY(g.gif.size() < 1500);
        const qint64 perFrame = 4000LL * 4000 * 4;
        Proef p;
        AnimGif::laatsteFrame = 7;
        QVERIFY(!p.laad(g.gif));
        QCOMPARE(Testhulp::meldingen().size(), 1);
        QCOMPARE(Testhulp::meldingen()[0].tekst, fout(AnimGif::FoutTeGroot));
        QCOMPARE(AnimGif::laatsteFrame, 7);
        // The frames that fit were decoded; the next one was made but not decoded.
        const int passen = int(AnimGif::grootsteGeheugen / perFrame);
        QCOMPARE(p.geschreven.size(), passen + 1);
        QCOMPARE(p.frames.aantal(), passen + 1);
        for (int i = 0; i < passen; ++i)
            QVERIFY(!p.frames[i]->plaatje().isNull());
        QVERIFY(p.frames[passen]->plaatje().isNull());
    }

    // The budget is far above what the shipped intro needs: its frames take a sixth of it.
    void meegeleverdeIntroPastRuim()
    {
        Proef p;
        QVERIFY(AnimGif::LaadAnimGif(Paden::programmaPad(QStringLiteral("Beeld2"), QStringLiteral("sterren01.gif")),
                                     p.frames));
        qint64 geheugen = 0;
        for (int i = 0; i < p.frames.aantal(); ++i)
            geheugen += p.frames[i]->plaatje().toImage().sizeInBytes();
        QVERIFY(geheugen > 0);
        QVERIFY2(geheugen * 5 < AnimGif::grootsteGeheugen, qPrintable(QString::number(geheugen)));
    }
};

SP_TEST_MAIN(TestAnimGif)
#include "tst_animgif.moc"
