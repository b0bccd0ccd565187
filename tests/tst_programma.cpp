// The program's long-lived parts live exactly as long as their owner: while it lives the program
// finds each of them, and when it goes, with the application object still there, nothing of the
// program is left: no screen or control, no stored picture, no sound thread.

#include "alleschermen.h"
#include "iconen.h"
#include "klankuitgang.h"
#include "muziek.h"
#include "plaatjes.h"
#include "programma.h"
#include "schermen.h"
#include "synthesizer.h"
#include "testhulp.h"
#include "toetsbediening.h"

#include <QApplication>
#include <QPointer>
#include <QSvgRenderer>
#include <QTest>
#include <memory>

class TestProgramma : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Testhulp::installeer(); }

    void eindigtVoorDeToepassing()
    {
        Testhulp::Werkmap werkmap;
        std::weak_ptr<QSvgRenderer> logo;
        QPointer<QObject> synthesizer;
        QPointer<QObject> uitgang;
        QPointer<QObject> invoerwacht;
        {
            Programma programma;
            QVERIFY(Schermregister::vanHetProgramma());
            QVERIFY(Plaatjesopslag::vanHetProgramma());
            QVERIFY(Iconenopslag::vanHetProgramma());
            synthesizer = Synthesizer::vanHetProgramma();
            uitgang = Klankuitgang::vanHetProgramma();
            invoerwacht = Invoerwacht::vanHetProgramma();
            QVERIFY(synthesizer && uitgang && invoerwacht);

            // The program in use: the menu on screen, its pictures stored, the synthesizer loading.
            registreerAlleSchermen();
            QVERIFY(Schermen::toon(QStringLiteral("frmMenu")));
            Muziek::bereidVoor();
            logo = Iconen::svg(Iconen::logo);
            QVERIFY(!logo.expired());
            QVERIFY(!QApplication::topLevelWidgets().isEmpty());
        }
        QVERIFY(qApp);
        QCOMPARE(Schermregister::vanHetProgramma(), nullptr);
        QCOMPARE(Plaatjesopslag::vanHetProgramma(), nullptr);
        QCOMPARE(Iconenopslag::vanHetProgramma(), nullptr);
        QCOMPARE(Synthesizer::vanHetProgramma(), nullptr);
        QCOMPARE(Klankuitgang::vanHetProgramma(), nullptr);
        QCOMPARE(Invoerwacht::vanHetProgramma(), nullptr);
        QVERIFY(synthesizer.isNull());
        QVERIFY(uitgang.isNull());
        QVERIFY(invoerwacht.isNull());
        QVERIFY(logo.expired());
        QCOMPARE(QApplication::allWidgets().size(), 0);
    }
};

// No owner made here: the test makes and ends its own.
QTEST_MAIN(TestProgramma)
#include "tst_programma.moc"
