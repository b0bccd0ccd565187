// The pronunciation list: reading it, applying it to a text with the way back to the text's
// places, the words of a text, and what the voice says for the items eSpeak NG reads wrong in
// Dutch. The expected phonemes were taken from eSpeak NG 1.51 (Debian 12) after comparing them
// with those of the spelled-out form ("ca." with "circa"), which the table keeps beside them.

#include "stem.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using Plekken = QList<std::pair<int, int>>;  // a place in what is said, and its place in the text

class TstUitspraak : public QObject {
    Q_OBJECT
private slots:
    void leesLijst_data();
    void leesLijst();
    void programmaLijst();
    void pasToe_data();
    void pasToe();
    void tekstwoorden_data();
    void tekstwoorden();
    void klanken_data();
    void klanken();
    void cleanupTestCase() { m_stem.reset(); }

private:
    std::unique_ptr<Stem> m_stem;
};

void TstUitspraak::leesLijst_data()
{
    QTest::addColumn<QString>("inhoud");
    QTest::addColumn<int>("regels");  // -1: refused
    QTest::addColumn<QString>("fout");
    QTest::newRow("leeg") << QString() << 0 << QString();
    QTest::newRow("opmerkingen en regels")
        << QStringLiteral("# uitleg\n\nca. = circa\n  ~(\\d+)–(\\d+) = \\1 tot \\2  \n<<< =\n") << 3 << QString();
    QTest::newRow("geen =") << QStringLiteral("ca. = circa\nkm kilometer\n") << -1 << QStringLiteral("regel 2: geen \" = \"");
    QTest::newRow("geen tekst") << QStringLiteral("\n = iets\n") << -1 << QStringLiteral("regel 2: geen \" = \"");
    QTest::newRow("tilde zonder patroon") << QStringLiteral("~ = iets\n") << -1 << QStringLiteral("regel 1: geen geldig patroon");
    QTest::newRow("ongeldig patroon") << QStringLiteral("# x\n~(\\d+ = iets\n") << -1
                                      << QStringLiteral("regel 2: geen geldig patroon");
    QTest::newRow("patroon past op niets")
        << QStringLiteral("~\\d* = iets\n") << -1 << QStringLiteral("regel 1: het patroon past op een lege tekst");
}

void TstUitspraak::leesLijst()
{
    QFETCH(QString, inhoud);
    QFETCH(int, regels);
    QFETCH(QString, fout);
    QString gemeld;
    const std::optional<Uitspraaklijst> lijst = Uitspraaklijst::lees(inhoud, &gemeld);
    QCOMPARE(lijst.has_value(), regels >= 0);
    if (lijst)
        QCOMPARE(lijst->regels().size(), regels);
    QCOMPARE(gemeld, fout);
}

// The list the program ships reads without a fault: a fault would leave the voice without it.
void TstUitspraak::programmaLijst()
{
    QFile bestand(QStringLiteral(TEST_BRON "/src/sound/uitspraak.txt"));
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    QString fout;
    const std::optional<Uitspraaklijst> lijst = Uitspraaklijst::lees(QString::fromUtf8(bestand.readAll()), &fout);
    QVERIFY2(lijst, qPrintable(fout));
    QVERIFY(lijst->regels().size() > 20);
    QCOMPARE(Uitspraaklijst::programma().regels().size(), lijst->regels().size());
}

void TstUitspraak::pasToe_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("gezegd");
    QTest::addColumn<Plekken>("plekken");
    QTest::addColumn<QList<bool>>("woordGezegd");  // per word of the text

    QTest::newRow("afkorting en eenheid") << QStringLiteral("ca. 5 km") << QStringLiteral("circa 5 kilometer")
                                          << Plekken{{0, 0}, {4, 0}, {6, 4}, {8, 6}, {16, 6}} << QList<bool>{true, true, true};
    QTest::newRow("eenheid tegen het getal") << QStringLiteral("20°C!") << QStringLiteral("20 graden Celsius!")
                                             << Plekken{{1, 1}, {2, 2}, {3, 2}, {10, 2}, {17, 4}} << QList<bool>{true};
    QTest::newRow("reeks") << QStringLiteral("4–5 uur") << QStringLiteral("4 tot 5 uur")
                           << Plekken{{0, 0}, {2, 0}, {6, 0}, {8, 4}} << QList<bool>{true, true};
    QTest::newRow("alleen waar het los staat") << QStringLiteral("Mkm km2 km") << QStringLiteral("Mkm km2 kilometer")
                                               << Plekken{{1, 1}, {4, 4}, {8, 8}, {16, 8}} << QList<bool>{true, true, true};
    QTest::newRow("de langste wint") << QStringLiteral("(km/s)") << QStringLiteral("(kilometer per seconde)")
                                     << Plekken{{0, 0}, {1, 1}, {22, 5}} << QList<bool>{true};
    QTest::newRow("bij gelijke lengte de eerste") << QStringLiteral("ab") << QStringLiteral("eerste")
                                                  << Plekken{{0, 0}} << QList<bool>{true};
    QTest::newRow("hoofdletter vooraan een zin") << QStringLiteral("Gele en gele; zeVen") << QStringLiteral("Geele en geele; zeVen")
                                                 << Plekken{{0, 0}, {6, 5}, {9, 8}, {16, 14}} << QList<bool>{true, true, true, true};
    QTest::newRow("zegt niets") << QStringLiteral("<<<  Tik") << QStringLiteral("  Tik") << Plekken{{0, 3}, {2, 5}}
                                << QList<bool>{false, true};
    QTest::newRow("niets te vervangen") << QStringLiteral("De zon.") << QStringLiteral("De zon.") << Plekken{{3, 3}, {7, 7}}
                                        << QList<bool>{true, true};
    QTest::newRow("leeg") << QString() << QString() << Plekken{{0, 0}, {5, 0}} << QList<bool>{};
}

// What is said, and the place in the text of places in what is said: a place inside a piece said
// instead of another goes to the start of that piece.
void TstUitspraak::pasToe()
{
    QFETCH(QString, tekst);
    QFETCH(QString, gezegd);
    QFETCH(Plekken, plekken);
    QFETCH(QList<bool>, woordGezegd);
    const std::optional<Uitspraaklijst> lijst = Uitspraaklijst::lees(QStringLiteral(
        "ca. = circa\nkm = kilometer\nkm/s = kilometer per seconde\n°C = graden Celsius\n~(\\d+)–(\\d+) = \\1 tot \\2\n"
        "<<< =\ngele = geele\nab = eerste\n~a. = tweede\nzeven = acht\n"));
    QVERIFY(lijst);
    const Voorleestekst v = lijst->pasToe(tekst);
    QCOMPARE(v.origineel, tekst);
    QCOMPARE(v.gesproken, gezegd);
    for (const auto& [plek, origineel] : plekken)
        QCOMPARE(v.naarOrigineel(plek), origineel);
    const QList<Tekstwoord> woorden = ::tekstwoorden(tekst);
    QCOMPARE(woorden.size(), woordGezegd.size());
    for (qsizetype i = 0; i < woorden.size(); ++i)
        QCOMPARE(v.wordtGezegd(woorden[i].begin, woorden[i].lengte), woordGezegd[i]);
}

void TstUitspraak::tekstwoorden_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("woorden");
    QTest::newRow("leeg") << QStringLiteral(" \n ") << QStringList{};
    QTest::newRow("leestekens rond woorden")
        << QStringLiteral("Het is “heel” koud – zo’n 260 graden… onder nul (±20 km/s).")
        << QStringList{QStringLiteral("Het"), QStringLiteral("is"), QStringLiteral("heel"), QStringLiteral("koud"),
                       QStringLiteral("zo’n"), QStringLiteral("260"), QStringLiteral("graden"), QStringLiteral("onder"),
                       QStringLiteral("nul"), QStringLiteral("±20"), QStringLiteral("km/s")};
    QTest::newRow("weglatingstekens") << QStringLiteral("'s avonds, ’t is 'HELP MIJ' of (leer)plezier")
                                      << QStringList{QStringLiteral("'s"), QStringLiteral("avonds"), QStringLiteral("’t"),
                                                     QStringLiteral("is"), QStringLiteral("HELP"), QStringLiteral("MIJ"),
                                                     QStringLiteral("of"), QStringLiteral("leer)plezier")};
    QTest::newRow("getallen en tekens") << QStringLiteral("- 50% van 1.392.000, 4–5 of 20 °C; x <<< -")
                                        << QStringList{QStringLiteral("50%"), QStringLiteral("van"),
                                                       QStringLiteral("1.392.000"), QStringLiteral("4–5"), QStringLiteral("of"),
                                                       QStringLiteral("20"), QStringLiteral("°C"), QStringLiteral("x"),
                                                       QStringLiteral("<<<")};
    QTest::newRow("regels") << QStringLiteral("1. WAT IS\r\nSTERRENPAD?\n\nZeeweg 96, 8200 Brugge (Sint-Andries)")
                            << QStringList{QStringLiteral("1"), QStringLiteral("WAT"), QStringLiteral("IS"),
                                           QStringLiteral("STERRENPAD"), QStringLiteral("Zeeweg"), QStringLiteral("96"),
                                           QStringLiteral("8200"), QStringLiteral("Brugge"), QStringLiteral("Sint-Andries")};
}

void TstUitspraak::tekstwoorden()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, woorden);
    QStringList gevonden;
    for (const Tekstwoord& w : ::tekstwoorden(tekst))
        gevonden << tekst.mid(w.begin, w.lengte);
    QCOMPARE(gevonden, woorden);
}

void TstUitspraak::klanken_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("klanken");
    // The same sounds, stress and pauses aside: the spelled-out form (empty where there is none
    // to compare with, as for a name written the way it sounds).
    QTest::addColumn<QString>("voluit");

    // Abbreviations, units and signs.
    QTest::newRow("ca.") << QStringLiteral("ca. 5 km") << QStringLiteral("s'Irka: v'EIf k'ilo:m,e:t@r")
                         << QStringLiteral("circa 5 kilometer");
    QTest::newRow("°C") << QStringLiteral("20°C") << QStringLiteral("tv#'Int@x Qr'a:d@n s'Elsi,8s")
                        << QStringLiteral("20 graden Celsius");
    QTest::newRow("km/s") << QStringLiteral("300 km/s") << QStringLiteral("dr'ih,Ond@rt k'ilo:m,e:t@r p'Er s@k'Ond@")
                          << QStringLiteral("300 kilometer per seconde");
    QTest::newRow("m/s") << QStringLiteral("3 m/s") << QStringLiteral("dr'i m'e:t@r p'Er s@k'Ond@")
                         << QStringLiteral("3 meter per seconde");
    QTest::newRow("±") << QStringLiteral("± 20") << QStringLiteral(",OnQ@v'I:r tv#'Int@x") << QStringLiteral("ongeveer 20");
    QTest::newRow("×") << QStringLiteral("3 × 4") << QStringLiteral("dr'i k'I:r v'ir") << QStringLiteral("3 keer 4");
    QTest::newRow("n.C.") << QStringLiteral("79 n.C.") << QStringLiteral("n'e:Q@nEnz,e:v@nt@x na: kr'Ist8s")
                          << QStringLiteral("79 na Christus");
    QTest::newRow("bv.") << QStringLiteral("bv. Mars") << QStringLiteral("b'EIv,O:rbe:lt m'Ars")
                         << QStringLiteral("bijvoorbeeld Mars");
    QTest::newRow("Esc") << QStringLiteral("druk op Esc") << QStringLiteral("dr'8k_! _|Op _|Isk'e:p")
                         << QStringLiteral("druk op iskeep");
    QTest::newRow("F9") << QStringLiteral("druk op F9") << QStringLiteral("dr'8k_! _|Op _!'Ef n'e:Q@n")
                        << QStringLiteral("druk op ef negen");
    QTest::newRow("USGS") << QStringLiteral("USGS") << QStringLiteral("_|y _!'Es Q'e: _!'Es") << QStringLiteral("u es gee es");

    // Numbers.
    QTest::newRow("reeks") << QStringLiteral("4–5 uur") << QStringLiteral("v'ir tOt v'EIf _!'yr")
                           << QStringLiteral("4 tot 5 uur");
    QTest::newRow("komma") << QStringLiteral("1,5 miljoen") << QStringLiteral("_! 'e:n _k,Oma: v,EIf mIlj'un")
                           << QStringLiteral("één komma vijf miljoen");
    QTest::newRow("rangtelwoord") << QStringLiteral("18de eeuw") << QStringLiteral("_!'Axtind@ _!'eU")
                                  << QStringLiteral("achttiende eeuw");
    QTest::newRow("jaar voor 1900") << QStringLiteral("in 1802") << QStringLiteral("_!_|In _! 'Axtin h'Ond@r! tv#'e:")
                                    << QStringLiteral("in achttien honderd twee");
    QTest::newRow("jaar na 1900") << QStringLiteral("in 1991")
                                  << QStringLiteral("_!_|In n'e:Q@ntinh,Ond@rt ,e:nEnn,e:g@nt@x") << QString();
    QTest::newRow("jaar na 2000") << QStringLiteral("2025") << QStringLiteral("tv#'e: d,WyzEnt v,EIfEntv#,Int@x") << QString();
    QTest::newRow("NGC") << QStringLiteral("NGC 300") << QStringLiteral("_!,EnQ,e:s'e: dr'ih,Ond@rt")
                         << QStringLiteral("en gee cee driehonderd");
    QTest::newRow("M83") << QStringLiteral("M83") << QStringLiteral("_!'Em dr'iEnt,Axt@x") << QString();

    // Names, and words with a diaeresis.
    QTest::newRow("Betelgeuze") << QStringLiteral("Betelgeuze") << QStringLiteral("b'e:tElQ,Y:z@") << QString();
    QTest::newRow("Boötes") << QStringLiteral("Boötes") << QStringLiteral("b'o:'o:t@s") << QString();
    QTest::newRow("Oortwolk") << QStringLiteral("Oortwolk") << QStringLiteral("_!'O:rtv#Olk") << QString();
    QTest::newRow("Kuipergordel") << QStringLiteral("Kuipergordel") << QStringLiteral("k'Wyp@rQ'Ord@l") << QString();
    QTest::newRow("Hale-Bopp") << QStringLiteral("Hale-Bopp") << QStringLiteral("h'e:lb'Op") << QString();
    QTest::newRow("Shoemaker-Levy") << QStringLiteral("Shoemaker-Levy") << QStringLiteral("S'uma:k@rl'e:vi") << QString();
    QTest::newRow("Proxima Centauri") << QStringLiteral("Proxima Centauri") << QStringLiteral("pr'Oks'ima: s'Ent'VUri")
                                      << QString();
    QTest::newRow("Saturnus") << QStringLiteral("Saturnus") << QStringLiteral("s'a:t'8rn8s") << QString();
    QTest::newRow("planetoïdengordel") << QStringLiteral("planetoïdengordel") << QStringLiteral("pl,a:n@to:'id@nQ'Ord@l")
                                       << QString();
    QTest::newRow("Asteroïde") << QStringLiteral("Asteroïde") << QStringLiteral("_|,AstI:ro:'id@") << QString();
    QTest::newRow("gele") << QStringLiteral("Gele sterren") << QStringLiteral("Q'e:l@ st'E*r@n") << QString();
    QTest::newRow("Eén") << QStringLiteral("Eén") << QStringLiteral("_!'e:n") << QStringLiteral("één");

    // The marks of Windows-1252, once in Unicode, read as their plain forms.
    QTest::newRow("typografisch") << QStringLiteral("zo’n “heel” koude…") << QStringLiteral("z'o:n_:_:_:_: h'e:l_:_: k'VUd@")
                                  << QStringLiteral("zo'n heel koude");
}

void TstUitspraak::klanken()
{
    QFETCH(QString, tekst);
    QFETCH(QString, klanken);
    QFETCH(QString, voluit);
    if (!m_stem)
        m_stem = std::make_unique<Stem>();
    Stem& stem = *m_stem;
    QVERIFY(stem.wachtOpStart(20000));
    const QString gezegd = stem.klanken(tekst);
    QCOMPARE(gezegd, klanken);
    if (!voluit.isEmpty()) {
        static const QRegularExpression klemtoonEnPauze(QStringLiteral("[',\\s]|_[!|:]?"));
        QCOMPARE(QString(gezegd).remove(klemtoonEnPauze), stem.klanken(voluit, false).remove(klemtoonEnPauze));
    }
}

QTEST_GUILESS_MAIN(TstUitspraak)
#include "tst_uitspraak.moc"
