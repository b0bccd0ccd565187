// Pictures from files and the message boxes: a missing or broken picture leaves the control
// empty without a word; a message box without a title shows the program's title.

#include "afbeelding.h"
#include "bericht.h"
#include "paden.h"
#include "plaatjes.h"
#include "testhulp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <malloc.h>

class TestPlaatjes : public QObject {
    Q_OBJECT
    int schrijfteller = 0;
private slots:
    void initTestCase() { Testhulp::installeer(); }
    void cleanup() { Testhulp::ruimOp(); }

    void laadtBestanden_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("leeg");
        QTest::newRow("ontbreekt") << "weg.jpg" << QByteArray() << true;
        QTest::newRow("onzin") << "onzin.jpg" << QByteArray("dit is geen plaatje, maar tekst") << true;
        QTest::newRow("leeg bestand") << "leeg.gif" << QByteArray("") << true;
        QTest::newRow("afgebroken gif") << "kapot.gif" << QByteArray("GIF89a\x01\x00", 8) << true;
        QTest::newRow("jpeg") << "goed.jpg" << QByteArray() << false;
    }
    void laadtBestanden()
    {
        QFETCH(QString, bestand);
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, leeg);
        QTemporaryDir map;
        QDir(map.path()).mkdir(QStringLiteral("Beeld"));
        const QString pad = map.filePath(QStringLiteral("Beeld/") + bestand);
        if (bestand == QLatin1String("goed.jpg")) {
            QImage beeld(30, 20, QImage::Format_RGB32);
            beeld.fill(Qt::green);
            QVERIFY(beeld.save(pad, "JPEG"));
        } else if (bestand != QLatin1String("weg.jpg")) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhoud);
        }
        Paden::zetProgrammaMap(map.path());
        const QPixmap plaatje = Plaatjes::LaadPlaatje(QStringLiteral("Beeld"), bestand).beeld;
        Paden::zetProgrammaMap(QStringLiteral(TEST_PROGRAMMAMAP));
        QCOMPARE(plaatje.isNull(), leeg);
        Afbeelding controle(nullptr, QStringLiteral("img"), {0, 0, 300, 300});
        controle.zetPlaatje(plaatje);
        QCOMPARE(controle.heeftPlaatje(), !leeg);
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    // A picture decoded before is kept, but a file that changed since shows what it holds now:
    // the same size with another time, or another size within the same second.
    void veranderdBestandWordtOpnieuwGelezen()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("p.png"));
        auto schrijf = [&](QColor kleur, int breedte) {
            QImage b(breedte, 4, QImage::Format_RGB32);
            b.fill(kleur);
            QVERIFY(b.save(pad, "PNG"));
        };
        schrijf(Qt::red, 4);
        QCOMPARE(Plaatjes::laadBestand(pad).toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(Plaatjes::laadBestand(pad).toImage().pixelColor(0, 0), QColor(Qt::red));
        schrijf(Qt::blue, 4);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(Plaatjes::laadBestand(pad).toImage().pixelColor(0, 0), QColor(Qt::blue));
        // Another size, at the very same modification time.
        const QDateTime tijd = f.fileTime(QFileDevice::FileModificationTime);
        const qint64 grootte = f.size();
        schrijf(Qt::green, 6);
        QVERIFY(f.size() != grootte);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(tijd, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(f.fileTime(QFileDevice::FileModificationTime), tijd);
        const QPixmap groen = Plaatjes::laadBestand(pad);
        QCOMPARE(groen.width(), 6);
        QCOMPARE(groen.toImage().pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(QFile::remove(pad));
        QVERIFY(Plaatjes::laadBestand(pad).isNull());
    }

    // Pictures prepared ahead for a page that may come next: what a later load for the box gives
    // always comes from what the file holds at that load. An opaque picture with an alpha channel
    // is one whose pixmap Qt makes as a converted copy, not sharing the stored picture's pixels.
    void voorbereidPlaatje_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::newRow("ongewijzigd") << "ongewijzigd";
        QTest::newRow("ondoorzichtig met alfakanaal") << "alfa";
        QTest::newRow("gewijzigd na de voorbereiding") << "gewijzigd";
        QTest::newRow("weg na de voorbereiding") << "weg";
        QTest::newRow("kapot na de voorbereiding") << "kapot";
        QTest::newRow("pas na de voorbereiding gemaakt") << "nieuw";
    }
    void voorbereidPlaatje()
    {
        QFETCH(QString, geval);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("v.png"));
        // Left half one colour, right half another: a copy drawn mirrored or shifted shows it.
        auto schrijf = [&](QColor links, QColor rechts) {
            QImage b(40, 20, geval == QLatin1String("alfa") ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            b.fill(links);
            for (int y = 0; y < 20; ++y)
                for (int x = 20; x < 40; ++x)
                    b.setPixelColor(x, y, rechts);
            QVERIFY(b.save(pad, "PNG"));
            QFile f(pad);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5 * ++schrijfteller), QFileDevice::FileModificationTime));
        };
        if (geval != QLatin1String("nieuw"))
            schrijf(Qt::red, Qt::blue);
        if (geval == QLatin1String("alfa"))
            QVERIFY(QImage(pad).hasAlphaChannel());
        const QSize box(20, 10);
        Plaatjes::bereidVoor({{pad, box}});
        Plaatjes::wachtOpVoorbereiding();

        QColor links = Qt::red, rechts = Qt::blue;
        if (geval == QLatin1String("gewijzigd") || geval == QLatin1String("nieuw")) {
            schrijf(Qt::green, Qt::yellow);
            links = Qt::green;
            rechts = Qt::yellow;
        } else if (geval == QLatin1String("weg")) {
            QVERIFY(QFile::remove(pad));
        } else if (geval == QLatin1String("kapot")) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("geen plaatje meer");
            f.close();
        }
        const Plaatjes::Plaatje plaatje = Plaatjes::laad(pad, box);
        Afbeelding controle(nullptr, QStringLiteral("img"), {0, 0, 300, 150});
        QCOMPARE(controle.size(), box);
        controle.zetPlaatje(plaatje);
        if (geval == QLatin1String("weg") || geval == QLatin1String("kapot")) {
            QVERIFY(plaatje.isNull());
            QVERIFY(!controle.heeftPlaatje());
            QVERIFY(controle.grab().toImage().pixelColor(10, 5) != QColor(Qt::red));
            QVERIFY(Testhulp::meldingen().isEmpty());
            return;
        }
        // Only the copy for the box comes, made from the file as it is now.
        QVERIFY(plaatje.beeld.isNull());
        QCOMPARE(plaatje.opMaat.size(), box);
        QCOMPARE(plaatje.opMaat.toImage().pixelColor(3, 5), links);
        QCOMPARE(plaatje.opMaat.toImage().pixelColor(16, 5), rechts);
        QVERIFY(controle.heeftPlaatje());
        const QImage getekend = controle.grab().toImage();
        QCOMPARE(getekend.pixelColor(3, 5), links);
        QCOMPARE(getekend.pixelColor(16, 5), rechts);
        // The whole picture is still there for whoever asks the control.
        QCOMPARE(controle.plaatje().size(), QSize(40, 20));
    }

    // A control that keeps only its copy and whose box changes size draws the copy for its new
    // size, made from the file, not the old copy stretched.
    void kopieVoorNieuweMaat()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("streep.png"));
        // One column of white on black every other pixel: stretched from 10 to 20 pixels wide the
        // columns double; made from the 40-pixel file they stay one pixel wide.
        QImage b(40, 4, QImage::Format_RGB32);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 4; ++y)
                b.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
        QVERIFY(b.save(pad, "PNG"));
        Afbeelding controle(nullptr, QStringLiteral("img"), {0, 0, 150, 60});
        QCOMPARE(controle.size(), QSize(10, 4));
        controle.zetPlaatje(Plaatjes::laad(pad, controle.size()));
        controle.resize(40, 4);
        const QImage getekend = controle.grab().toImage();
        for (int x = 0; x < 40; ++x)
            QCOMPARE(getekend.pixelColor(x, 2), x % 2 ? QColor(Qt::white) : QColor(Qt::black));
    }

    // A picture of any size prepared for its box keeps only that copy in the store, within the
    // store's limit (16 MB: 4 bytes a pixel, so 4,194,304 pixels), and a later load for that box is
    // served from it: the file rewritten with other pixels but the same size in bytes and the same
    // time still shows the prepared copy. A full-page picture (as Beeld/sterren.gif, 1608 x 1122,
    // or Beeld5/heelal15.jpg, 1618 x 1122) with its copy at the design size or at full HD, and one
    // larger than the whole store, keep their copy; a copy larger than the store is not kept, and
    // the load makes it then.
    void grootPlaatje_data()
    {
        QTest::addColumn<QSize>("grootte");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("bewaard");
        QTest::newRow("hele pagina, ontwerpmaat") << QSize(1618, 1122) << QSize(809, 561) << true;
        QTest::newRow("hele pagina, full HD") << QSize(1618, 1122) << QSize(1554, 1078) << true;
        QTest::newRow("groter dan de opslag") << QSize(2600, 1700) << QSize(809, 561) << true;
        QTest::newRow("kopie groter dan de opslag") << QSize(1618, 1122) << QSize(2200, 2000) << false;
    }
    void grootPlaatje()
    {
        QFETCH(QSize, grootte);
        QFETCH(QSize, box);
        QFETCH(bool, bewaard);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("pagina.bmp"));
        auto schrijf = [&](QColor kleur) {
            QImage b(grootte, QImage::Format_RGB32);
            b.fill(kleur);
            QVERIFY(b.save(pad, "BMP"));
        };
        schrijf(QColor(20, 40, 120));
        const qint64 voor = Plaatjes::opgeslagenBytes();
        Plaatjes::bereidVoor({{pad, box}});
        Plaatjes::wachtOpVoorbereiding();
        QVERIFY(Plaatjes::opgeslagenBytes() <= Plaatjes::limietBytes());
        if (bewaard && voor + 4LL * box.width() * box.height() <= Plaatjes::limietBytes())
            QCOMPARE(Plaatjes::opgeslagenBytes() - voor, 4LL * box.width() * box.height());
        const QDateTime tijd = QFileInfo(pad).lastModified();
        const qint64 bytes = QFileInfo(pad).size();
        schrijf(QColor(200, 40, 20));
        QCOMPARE(QFileInfo(pad).size(), bytes);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(tijd, QFileDevice::FileModificationTime));
        f.close();
        const QColor verwacht = bewaard ? QColor(20, 40, 120) : QColor(200, 40, 20);
        for (int keer = 0; keer < 2; ++keer) {
            const Plaatjes::Plaatje plaatje = Plaatjes::laad(pad, box);
            QCOMPARE(plaatje.opMaat.size(), box);
            QCOMPARE(plaatje.opMaat.toImage().pixelColor(box.width() / 2, box.height() / 2), verwacht);
            QVERIFY(Plaatjes::opgeslagenBytes() <= Plaatjes::limietBytes());
        }
    }

    // A page whose full-page picture and other pictures are prepared at full HD (as
    // Beeld5/kijken1.jpg with three others): every picture of the page comes with its copy.
    void paginaOpFullHd()
    {
        QTemporaryDir map;
        QList<Plaatjes::Voorbereiding> pagina;
        auto maak = [&](const QString& naam, QSize grootte, QSize box) {
            QImage b(grootte, QImage::Format_RGB32);
            b.fill(QColor(30, 60, 90));
            QVERIFY(b.save(map.filePath(naam), "JPEG", 50));
            pagina.append({map.filePath(naam), box});
        };
        maak(QStringLiteral("achtergrond.jpg"), QSize(1602, 1122), QSize(1515, 1061));
        for (int i = 0; i < 3; ++i)
            maak(QStringLiteral("foto%1.jpg").arg(i), QSize(740, 1252), QSize(350, 592));
        Plaatjes::bereidVoor(pagina);
        Plaatjes::wachtOpVoorbereiding();
        QVERIFY(Plaatjes::opgeslagenBytes() <= Plaatjes::limietBytes());
        for (const auto& v : pagina) {
            const Plaatjes::Plaatje plaatje = Plaatjes::laad(v.pad, v.maat);
            QVERIFY2(!plaatje.isNull(), qPrintable(v.pad));
            QCOMPARE(plaatje.opMaat.size(), v.maat);
        }
        QVERIFY(Plaatjes::opgeslagenBytes() <= Plaatjes::limietBytes());
    }

    // A large picture's pixels are not the allocator's: held, they do not count as its memory in
    // use, and let go of, nothing of them stays with it.
    void grootPlaatjeBuitenDeHeap()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("groot.bmp"));
        // Larger than the store, so that only the control holds it.
        QImage b(2600, 1700, QImage::Format_RGB32);
        b.fill(QColor(10, 20, 30));
        QVERIFY(b.save(pad, "BMP"));
        b = QImage();
        auto inGebruik = [] {
            const struct mallinfo2 m = mallinfo2();
            return qint64(m.uordblks + m.hblkhd);
        };
        const qint64 voor = inGebruik();
        {
            Afbeelding controle(nullptr, QStringLiteral("img"), {0, 0, 39000, 25500});
            controle.zetPlaatje(Plaatjes::laad(pad));
            QVERIFY(controle.heeftPlaatje());
            QVERIFY2(inGebruik() - voor < 2 * 1024 * 1024, qPrintable(QString::number(inGebruik() - voor)));
        }
        QVERIFY2(inGebruik() - voor < 2 * 1024 * 1024, qPrintable(QString::number(inGebruik() - voor)));
    }

    // However many pictures are prepared or loaded, the store keeps to its limit.
    void opslagBlijftBegrensd()
    {
        QTemporaryDir map;
        QList<Plaatjes::Voorbereiding> veel;
        // Each 1 MB as decoded, more than the limit holds.
        const int aantal = int(Plaatjes::limietBytes() / (1024 * 1024)) + 16;
        for (int i = 0; i < aantal; ++i) {
            const QString pad = map.filePath(QStringLiteral("p%1.png").arg(i));
            QImage b(512, 512, QImage::Format_RGB32);
            b.fill(QColor::fromHsv(i * 7 % 360, 200, 200));
            QVERIFY(b.save(pad, "PNG", 100));
            veel.append({pad, QSize(256, 256)});
        }
        Plaatjes::bereidVoor(veel);
        Plaatjes::wachtOpVoorbereiding();
        QVERIFY2(Plaatjes::opgeslagenBytes() <= Plaatjes::limietBytes(), qPrintable(QString::number(Plaatjes::opgeslagenBytes())));
        for (const auto& v : veel)
            QVERIFY(!Plaatjes::laadBestand(v.pad).isNull());
        QVERIFY2(Plaatjes::opgeslagenBytes() <= Plaatjes::limietBytes(), qPrintable(QString::number(Plaatjes::opgeslagenBytes())));
        // And it does keep pictures.
        QVERIFY(Plaatjes::opgeslagenBytes() >= Plaatjes::limietBytes() / 2);
    }

    void mapIsGeenPlaatje() { QVERIFY(Plaatjes::laadBestand(QDir::tempPath()).isNull()); }

    void gifGeeftEersteBeeld()
    {
        const QPixmap p = Plaatjes::laadBestand(QStringLiteral(TEST_FIXTURES "/rood_dan_blauw.gif"));
        QVERIFY(!p.isNull());
        QCOMPARE(p.toImage().pixelColor(0, 0), QColor(Qt::red));
    }

    void berichtZonderTitelToontProgrammaTitel()
    {
        Bericht::toon(QStringLiteral("hallo"));
        Bericht::toon(QStringLiteral("pas op"), QStringLiteral("Let op"), Bericht::Icoon::Waarschuwing);
        QCOMPARE(Testhulp::meldingen().size(), 2);
        QCOMPARE(Testhulp::meldingen()[0].titel, QStringLiteral("Sterrenpad"));
        QCOMPARE(Testhulp::meldingen()[1].titel, QStringLiteral("Let op"));
        QCOMPARE(Testhulp::meldingen()[1].icoon, Bericht::Icoon::Waarschuwing);
    }
};

SP_TEST_MAIN(TestPlaatjes)
#include "tst_plaatjes.moc"
