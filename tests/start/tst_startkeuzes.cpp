// The choice made before the application exists: windows drawn in the program's own memory
// (QT_XCB_NO_MITSHM), unless the user set that variable, or asked for shared memory with
// STERRENPAD_MITSHM=1.

#include "opstart.h"

#include <QTest>

// Runs one table of environment states through Opstart::kiesVensteropslagEnGeheugen() and compares
// what is left in QT_XCB_NO_MITSHM. Each row sets both variables first, then makes the call, then
// checks. The optional keeps "unset" apart from "set but empty" all the way, and must be declared
// as a metatype before it can be a column type.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestStartkeuzes : public QObject {
    Q_OBJECT
private slots:
    void gedeeldGeheugen_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("uitVanQt");  // QT_XCB_NO_MITSHM before; nullopt: unset
        QTest::addColumn<std::optional<QByteArray>>("schakelaar");  // STERRENPAD_MITSHM
        QTest::addColumn<std::optional<QByteArray>>("daarna");  // QT_XCB_NO_MITSHM after
        const std::optional<QByteArray> niet;
        QTest::newRow("niets gezet: eigen geheugen") << niet << niet << std::optional<QByteArray>("1");
        QTest::newRow("STERRENPAD_MITSHM=1: gedeeld") << niet << std::optional<QByteArray>("1") << niet;
        QTest::newRow("STERRENPAD_MITSHM=0") << niet << std::optional<QByteArray>("0") << std::optional<QByteArray>("1");
        // Set but empty is no request for shared memory: the outcome is "1", as with "0".
        QTest::newRow("STERRENPAD_MITSHM leeg") << niet << std::optional<QByteArray>("") << std::optional<QByteArray>("1");
        // An empty value still counts as the user's choice, so it must stay empty and not become
        // "1".
        QTest::newRow("eigen keuze, leeg") << std::optional<QByteArray>("") << niet << std::optional<QByteArray>("");
        QTest::newRow("eigen keuze, 0") << std::optional<QByteArray>("0") << niet << std::optional<QByteArray>("0");
        QTest::newRow("eigen keuze en STERRENPAD_MITSHM=1")
            << std::optional<QByteArray>("") << std::optional<QByteArray>("1") << std::optional<QByteArray>("");
    }
    void gedeeldGeheugen()
    {
        QFETCH(std::optional<QByteArray>, uitVanQt);
        QFETCH(std::optional<QByteArray>, schakelaar);
        QFETCH(std::optional<QByteArray>, daarna);
        // The environment outlives a row, so nullopt has to unset the variable: a "1" left by the
        // first row would otherwise pass for the user's own choice in the next.
        auto zet = [](const char* naam, const std::optional<QByteArray>& waarde) {
            if (waarde)
                qputenv(naam, *waarde);
            else
                qunsetenv(naam);
        };
        zet("QT_XCB_NO_MITSHM", uitVanQt);
        zet("STERRENPAD_MITSHM", schakelaar);
        Opstart::kiesVensteropslagEnGeheugen();
        // Presence is compared apart from the value, because qgetenv gives an empty array for both
        // an unset and an empty variable.
        QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"), daarna.has_value());
        if (daarna)
            QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), *daarna);
    }
};

// Makes no application object, so the call runs as early as it does at a real start.
QTEST_APPLESS_MAIN(TestStartkeuzes)
#include "tst_startkeuzes.moc"
