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
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestPlaatjes : public QObject {
    Q_OBJECT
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
        const QPixmap plaatje = Plaatjes::LaadPlaatje(QStringLiteral("Beeld"), bestand);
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
        schrijf(Qt::green, 6);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        const QPixmap groen = Plaatjes::laadBestand(pad);
        QCOMPARE(groen.width(), 6);
        QCOMPARE(groen.toImage().pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(QFile::remove(pad));
        QVERIFY(Plaatjes::laadBestand(pad).isNull());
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

QTEST_MAIN(TestPlaatjes)
#include "tst_plaatjes.moc"
