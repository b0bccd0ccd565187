// The pictures the menu, the farewell, clip, glossary and orbit screens load: each is there,
// decodes, has the format of its extension, at least twice its box's pixel size (so that it stays
// sharp when the screen is scaled up) and its box's shape.
// (The lesson pages' pictures are checked with the lesson catalogue.)

#include "paden.h"
#include "testhulp.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

class TestInhoud : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Testhulp::installeer(); }

    void plaatjes_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QSize>("vak");  // twips
        QTest::addColumn<bool>("doorzichtig");
        QTest::newRow("sterren") << "Beeld" << "sterren.gif" << QSize(12060, 8415) << false;
        QTest::newRow("menu1") << "Beeld" << "menu1.jpg" << QSize(1020, 975) << false;
        QTest::newRow("menu6") << "Beeld" << "menu6.jpg" << QSize(1020, 975) << false;
        QTest::newRow("menu4") << "Beeld" << "menu4.jpg" << QSize(1020, 975) << false;
        QTest::newRow("melkweg") << "Beeld" << "melkweg01.jpg" << QSize(8175, 7455) << false;
        QTest::newRow("zon") << "Beeld4" << "zon02.gif" << QSize(1635, 1635) << true;
        QTest::newRow("mercurius") << "Beeld4" << "mercurius02.gif" << QSize(135, 135) << true;
        QTest::newRow("venus") << "Beeld4" << "venus02.gif" << QSize(255, 255) << true;
        QTest::newRow("aarde") << "Beeld3" << "aarde02.gif" << QSize(225, 225) << true;
        QTest::newRow("mars") << "Beeld3" << "mars02.gif" << QSize(180, 180) << true;
        QTest::newRow("jupiter") << "Beeld3" << "jupiter02.gif" << QSize(615, 615) << true;
        QTest::newRow("saturnus") << "Beeld4" << "saturnus02.gif" << QSize(735, 855) << true;
        QTest::newRow("uranus") << "Beeld4" << "uranus02.gif" << QSize(375, 375) << true;
        QTest::newRow("neptunus") << "Beeld3" << "neptunus02.gif" << QSize(375, 375) << true;
        QTest::newRow("pluto") << "Beeld3" << "pluto02.gif" << QSize(135, 135) << true;
    }
    void plaatjes()
    {
        QFETCH(QString, map);
        QFETCH(QString, bestand);
        QFETCH(QSize, vak);
        QFETCH(bool, doorzichtig);
        QImageReader lezer(Paden::programmaPad(map, bestand));
        lezer.setDecideFormatFromContent(true);
        const QByteArray soort = lezer.format();
        const QImage beeld = lezer.read();
        QVERIFY2(!beeld.isNull(), qPrintable(lezer.errorString()));
        QCOMPARE(soort, bestand.endsWith(QLatin1String(".gif")) ? QByteArray("gif") : QByteArray("jpeg"));
        QVERIFY2(beeld.width() >= 2 * vak.width() / 15 && beeld.height() >= 2 * vak.height() / 15,
                 qPrintable(QStringLiteral("%1 x %2").arg(beeld.width()).arg(beeld.height())));
        const double verhouding = double(beeld.width()) / beeld.height() / (double(vak.width()) / vak.height());
        QVERIFY2(std::abs(verhouding - 1) < 0.04, qPrintable(QString::number(verhouding)));
        if (doorzichtig) {
            // The orbit screen's sun and planets stand on a transparent background.
            QVERIFY(beeld.hasAlphaChannel());
            QCOMPARE(beeld.pixelColor(0, 0).alpha(), 0);
            // Drawn at the size of its box, a planet is still a round, solid dot: opaque in the
            // middle, see-through in the corners.
            const QImage klein = beeld.convertToFormat(QImage::Format_ARGB32)
                                     .scaled(vak / 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QPoint midden(klein.width() / 2, klein.height() / 2);
            QVERIFY2(klein.pixelColor(midden).alpha() > 200, qPrintable(QString::number(klein.pixelColor(midden).alpha())));
            for (const QPoint hoek : {QPoint(0, 0), QPoint(klein.width() - 1, 0), QPoint(0, klein.height() - 1),
                                      QPoint(klein.width() - 1, klein.height() - 1)})
                QVERIFY(klein.pixelColor(hoek).alpha() < 60);
        }
    }

    // The notices that the splash screen and the agreement point to lie in the program folder.
    void mededelingen_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("begin");
        QTest::newRow("LICENSE") << "LICENSE" << "GNU GENERAL PUBLIC LICENSE";
        QTest::newRow("CREDITS") << "CREDITS" << "Sterrenpad: sources and licences";
    }
    void mededelingen()
    {
        QFETCH(QString, bestand);
        QFETCH(QString, begin);
        QFile f(Paden::programmaMap() + QLatin1Char('/') + bestand);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QVERIFY(QString::fromUtf8(f.read(400)).contains(begin));
    }
};

SP_TEST_MAIN(TestInhoud)
#include "tst_inhoud.moc"
