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
#include "voorlezen.h"
#include "voorlezer.h"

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
        QPointer<QObject> voorlezer;
        {
            Programma programma;
            QVERIFY(Schermregister::vanHetProgramma());
            QVERIFY(Plaatjesopslag::vanHetProgramma());
            QVERIFY(Iconenopslag::vanHetProgramma());
            synthesizer = Synthesizer::vanHetProgramma();
            uitgang = Klankuitgang::vanHetProgramma();
            invoerwacht = Invoerwacht::vanHetProgramma();
            voorlezer = Voorlezer::vanHetProgramma();
            QVERIFY(synthesizer && uitgang && invoerwacht && voorlezer);

            // The program in use: the menu on screen, its pictures stored, the synthesizer loading.
            registreerAlleSchermen();
            QVERIFY(Schermen::toon(QStringLiteral("frmMenu")));
            Muziek::bereidVoor();
            logo = Iconen::svg(Iconen::logo);
            QVERIFY(!logo.expired());
            QVERIFY(!QApplication::topLevelWidgets().isEmpty());
            // A text being read when the program ends (the voice's thread speaking).
            if (Voorlezer::vanHetProgramma()->wachtOpStem(10000)) {
                const Scherm* menu = Schermen::geladen(QStringLiteral("frmMenu"));
                Voorlezen::leesOfStop(menu->findChild<QWidget*>(QStringLiteral("lblInfo")));
                QVERIFY(Voorlezer::vanHetProgramma()->leest());
            }
        }
        QVERIFY(qApp);
        QCOMPARE(Schermregister::vanHetProgramma(), nullptr);
        QCOMPARE(Plaatjesopslag::vanHetProgramma(), nullptr);
        QCOMPARE(Iconenopslag::vanHetProgramma(), nullptr);
        QCOMPARE(Synthesizer::vanHetProgramma(), nullptr);
        QCOMPARE(Klankuitgang::vanHetProgramma(), nullptr);
        QCOMPARE(Invoerwacht::vanHetProgramma(), nullptr);
        QCOMPARE(Voorlezer::vanHetProgramma(), nullptr);
        QCOMPARE(Voorleesbediening::vanHetProgramma(), nullptr);
        QVERIFY(voorlezer.isNull());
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
