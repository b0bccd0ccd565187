// The question bank's reader, the draw of a round, its score and the certificate's texts.

#include "oorkonde.h"
#include "opmaak.h"
#include "vragenbank.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Quiz;

namespace {

// A bank of three questions, the middle one replaced by the lines of a test row. The first
// question takes lines 2 to 11, the row's lines start at line 13; the third question stands
// under its own header, after the row.
const QStringList eersteVraag = {
    QStringLiteral("[zonnestelsel]"),
    QStringLiteral("vraag: Hoeveel planeten heeft de zon?"),
    QStringLiteral("soort: woorden"),
    QStringLiteral("niveau: 1 2"),
    QStringLiteral("goed: Acht"),
    QStringLiteral("fout: Negen"),
    QStringLiteral("fout: Zeven"),
    QStringLiteral("fout: Tien"),
    QStringLiteral("pagina: frmBaanrijk2"),
    QStringLiteral("citaat: De zon heeft acht planeten."),
    QStringLiteral("waarom: Pluto is een dwergplaneet."),
    QString(),
};
const QStringList derdeVraag = {
    QString(),
    QStringLiteral("[kijken]"),
    QStringLiteral("vraag: Met een zonnebril kun je veilig naar de zon kijken."),
    QStringLiteral("soort: juistfout"),
    QStringLiteral("niveau: 1 2"),
    QStringLiteral("goed: fout"),
    QStringLiteral("pagina: frmKijken4"),
    QStringLiteral("citaat: Ook een zonnebril beschermt niet."),
    QStringLiteral("waarom: Alleen een eclipsbril beschermt je ogen."),
};

// A question that is right in every way, to be broken by one change.
QStringList goedeVraag(const QString& soort = QStringLiteral("woorden"))
{
    QStringList r = {QStringLiteral("vraag: Welke planeet is de rode planeet?"), QStringLiteral("soort: ") + soort,
                     QStringLiteral("niveau: 1 2")};
    if (soort == QLatin1String("plaatjes"))
        r << QStringLiteral("goed: kijken3.jpg") << QStringLiteral("fout: kijken2.jpg")
          << QStringLiteral("fout: kijken4.jpg") << QStringLiteral("fout: kijken5.jpg");
    else if (soort == QLatin1String("volgorde"))
        r << QStringLiteral("stap: Mercurius") << QStringLiteral("stap: Venus") << QStringLiteral("stap: de aarde");
    else if (soort == QLatin1String("juistfout"))
        r << QStringLiteral("goed: juist");
    else
        r << QStringLiteral("goed: Mars") << QStringLiteral("fout: Venus") << QStringLiteral("fout: Jupiter");
    r << QStringLiteral("pagina: frmKijken1") << QStringLiteral("citaat: Mars herken je aan zijn rode kleur.")
      << QStringLiteral("waarom: Mars ziet er rood uit.");
    return r;
}

QStringList vervang(QStringList regels, const QString& begin, const QString& door)
{
    for (QString& r : regels)
        if (r.startsWith(begin)) {
            r = door;
            return regels;
        }
    regels.append(door);
    return regels;
}

QStringList zonder(QStringList regels, const QString& begin)
{
    regels.erase(std::remove_if(regels.begin(), regels.end(), [&](const QString& r) { return r.startsWith(begin); }),
                 regels.end());
    return regels;
}

// The private-use character U+E000 in a row stands for a byte that is no UTF-8.
QByteArray bank(const QStringList& midden)
{
    return (eersteVraag + midden + derdeVraag).join(QLatin1Char('\n')).toUtf8().replace("\xEE\x80\x80", "\xFF") + '\n';
}

Bekend bekend()
{
    return {QSet<QString>{QStringLiteral("frmBaanrijk2"), QStringLiteral("frmKijken1"), QStringLiteral("frmKijken4")},
            QSet<QString>{QStringLiteral("kijken2.jpg"), QStringLiteral("kijken3.jpg"), QStringLiteral("kijken4.jpg"),
                          QStringLiteral("kijken5.jpg")}};
}

QList<int> regels(const Vragenbank& b)
{
    QList<int> r;
    for (const Melding& m : b.meldingen())
        r.append(m.regel);
    return r;
}

Vragenbank proefbank()
{
    return Vragenbank::lees(QStringLiteral(TEST_QUIZFIXTURES "/ronde.txt"));
}

// The name a question of the draw fixture carries ("Z07").
QString naamVan(const RondeVraag& v)
{
    return v.vraag.tekst.mid(6, v.vraag.tekst.size() - 7);
}

QSet<QString> namen(const QString& voor, int van, int tot, int cijfers)
{
    QSet<QString> s;
    for (int i = van; i <= tot; ++i)
        s.insert(voor + QStringLiteral("%1").arg(i, cijfers, 10, QLatin1Char('0')));
    return s;
}
}

class TestVragenbank : public QObject {
    Q_OBJECT

private slots:
    void kapotteRegel_data();
    void kapotteRegel();
    void leegEnOntbrekend();
    void grootteGrens();
    void echteBank();
    void trekking_data();
    void trekking();
    void schuddenPerZaad();
    void antwoordenGeschud();
    void score();
    void woordBijScore_data();
    void woordBijScore();
    void oorkonde();
    void opmaak();
};

void TestVragenbank::kapotteRegel_data()
{
    QTest::addColumn<QStringList>("midden");
    QTest::addColumn<QList<int>>("verwacht");

    const QStringList goed = goedeVraag();
    QTest::newRow("geen goed antwoord") << zonder(goed, QStringLiteral("goed:")) << QList<int>{13};
    QTest::newRow("heel") << goed << QList<int>{};
    QTest::newRow("twee goede antwoorden") << (goed + QStringList{QStringLiteral("goed: Saturnus")}) << QList<int>{22};
    QTest::newRow("juist of fout, maar iets anders")
        << vervang(goedeVraag(QStringLiteral("juistfout")), QStringLiteral("goed:"), QStringLiteral("goed: misschien"))
        << QList<int>{16};
    QTest::newRow("geen soort") << zonder(goed, QStringLiteral("soort:")) << QList<int>{13};
    QTest::newRow("geen pagina") << zonder(goed, QStringLiteral("pagina:")) << QList<int>{13};
    QTest::newRow("geen citaat") << zonder(goed, QStringLiteral("citaat:")) << QList<int>{13};
    QTest::newRow("geen waarom") << zonder(goed, QStringLiteral("waarom:")) << QList<int>{13};
    QTest::newRow("leeg waarom") << vervang(goed, QStringLiteral("waarom:"), QStringLiteral("waarom:")) << QList<int>{21};
    QTest::newRow("veld twee keer") << (goed + QStringList{QStringLiteral("pagina: frmKijken4")}) << QList<int>{22};
    QTest::newRow("onbekende soort") << vervang(goed, QStringLiteral("soort:"), QStringLiteral("soort: raadsel"))
                                     << QList<int>{14};
    QTest::newRow("onbekend niveau") << vervang(goed, QStringLiteral("niveau:"), QStringLiteral("niveau: 1 3"))
                                     << QList<int>{15};
    QTest::newRow("niveau twee keer") << vervang(goed, QStringLiteral("niveau:"), QStringLiteral("niveau: 2 2"))
                                      << QList<int>{15};
    QTest::newRow("onbekend veld") << vervang(goed, QStringLiteral("citaat:"), QStringLiteral("bron: het boek"))
                                   << QList<int>{13, 20};
    QTest::newRow("regel zonder veld") << (goed + QStringList{QStringLiteral("zomaar een regel")}) << QList<int>{22};
    QTest::newRow("onbekende pagina") << vervang(goed, QStringLiteral("pagina:"), QStringLiteral("pagina: frmNergens"))
                                      << QList<int>{19};
    QTest::newRow("pagina die geen pagina is")
        << vervang(goed, QStringLiteral("pagina:"), QStringLiteral("pagina: ../Data/woordenlijst.txt")) << QList<int>{19};
    const QStringList plaatjes = goedeVraag(QStringLiteral("plaatjes"));
    QTest::newRow("onbekend plaatje") << vervang(plaatjes, QStringLiteral("fout: kijken5.jpg"),
                                                 QStringLiteral("fout: kijken99.jpg"))
                                      << QList<int>{19};
    QTest::newRow("plaatje buiten zijn map")
        << vervang(plaatjes, QStringLiteral("goed:"), QStringLiteral("goed: ../Beeld/menu1.jpg")) << QList<int>{16};
    QTest::newRow("twee foute plaatjes") << zonder(plaatjes, QStringLiteral("fout: kijken5.jpg")) << QList<int>{13};
    QTest::newRow("hetzelfde plaatje twee keer")
        << vervang(plaatjes, QStringLiteral("fout: kijken5.jpg"), QStringLiteral("fout: kijken3.jpg")) << QList<int>{19};
    QTest::newRow("een fout antwoord") << zonder(goed, QStringLiteral("fout: Jupiter")) << QList<int>{13};
    QTest::newRow("vier foute antwoorden")
        << (goed + QStringList{QStringLiteral("fout: Saturnus"), QStringLiteral("fout: Uranus")}) << QList<int>{13};
    QTest::newRow("twee antwoorden gelijk") << vervang(goed, QStringLiteral("fout: Jupiter"), QStringLiteral("fout: mars."))
                                            << QList<int>{18};
    QTest::newRow("fout bij juist of fout")
        << (goedeVraag(QStringLiteral("juistfout")) + QStringList{QStringLiteral("fout: juist")}) << QList<int>{20};
    const QStringList volgorde = goedeVraag(QStringLiteral("volgorde"));
    QTest::newRow("twee stappen") << zonder(volgorde, QStringLiteral("stap: de aarde")) << QList<int>{13};
    QTest::newRow("zes stappen")
        << vervang(vervang(vervang(volgorde, QStringLiteral("pagina:"), QStringLiteral("stap: Mars")),
                           QStringLiteral("citaat:"), QStringLiteral("stap: Jupiter")),
                   QStringLiteral("waarom:"), QStringLiteral("stap: Saturnus"))
               + QStringList{QStringLiteral("pagina: frmKijken1"), QStringLiteral("citaat: Mars"),
                             QStringLiteral("waarom: Zo.")}
        << QList<int>{13};
    QTest::newRow("goed bij volgorde") << (volgorde + QStringList{QStringLiteral("goed: Mercurius")}) << QList<int>{22};
    QTest::newRow("stap bij woorden") << (goed + QStringList{QStringLiteral("stap: Mars")}) << QList<int>{22};
    QTest::newRow("te lange vraag")
        << vervang(goed, QStringLiteral("vraag:"), QStringLiteral("vraag: ") + QString(200, QLatin1Char('a')) + QLatin1Char('?'))
        << QList<int>{13};
    QTest::newRow("te lang antwoord")
        << vervang(goed, QStringLiteral("fout: Venus"), QStringLiteral("fout: ") + QString(121, QLatin1Char('v'))) << QList<int>{17};
    QTest::newRow("te lange stap")
        << vervang(volgorde, QStringLiteral("stap: Venus"), QStringLiteral("stap: ") + QString(61, QLatin1Char('v')))
        << QList<int>{17};
    QTest::newRow("te lang waarom")
        << vervang(goed, QStringLiteral("waarom:"), QStringLiteral("waarom: ") + QString(201, QLatin1Char('w')) + QLatin1Char('.'))
        << QList<int>{21};
    QTest::newRow("geen UTF-8") << vervang(goed, QStringLiteral("fout: Venus"), QStringLiteral("fout: Ven\uE000us"))
                                << QList<int>{17};
    QTest::newRow("stuurteken") << vervang(goed, QStringLiteral("fout: Venus"), QStringLiteral("fout: Ve\tnus"))
                                << QList<int>{17};
    QTest::newRow("vraag buiten een onderwerp")
        << (QStringList{QStringLiteral("[sterren]")} + goed + QStringList{QStringLiteral("[zonnestelsel]")})
        << QList<int>{13, 14};
    QTest::newRow("veld buiten een vraag")
        << QStringList{QStringLiteral("[zonnestelsel]"), QStringLiteral("pagina: frmBaanrijk2")} << QList<int>{14};
    QTest::newRow("dezelfde vraag nog eens")
        << vervang(goed, QStringLiteral("vraag:"), QStringLiteral("vraag: Hoeveel  planeten heeft de zon?"))
        << QList<int>{13};
}

void TestVragenbank::kapotteRegel()
{
    QFETCH(QStringList, midden);
    QFETCH(QList<int>, verwacht);

    const Vragenbank b = Vragenbank::ontleed(bank(midden), bekend());
    QVERIFY(b.gevonden());
    QCOMPARE(regels(b), verwacht);
    // A broken question is left out; the questions before and after it stay.
    QCOMPARE(b.vragen().size(), verwacht.isEmpty() ? 3 : 2);
    QCOMPARE(b.vragen().first().regel, 2);
    QCOMPARE(b.vragen().last().tekst, QStringLiteral("Met een zonnebril kun je veilig naar de zon kijken."));
}

void TestVragenbank::leegEnOntbrekend()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("vragen.txt"));

    // Missing: not found; a folder in its place: not found.
    QVERIFY(!Vragenbank::lees(pad).gevonden());
    QVERIFY(QDir(map.path()).mkdir(QStringLiteral("vragen.txt")));
    QVERIFY(!Vragenbank::lees(pad).gevonden());
    QVERIFY(QDir(map.path()).rmdir(QStringLiteral("vragen.txt")));

    // Empty, or comments and a header only: found, without questions, without messages, no round.
    for (const QByteArray& inhoud : {QByteArray(), QByteArray("\xEF\xBB\xBF# alleen uitleg\r\n\r\n[heelal]\r\n")}) {
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
        f.close();
        const Vragenbank b = Vragenbank::lees(pad);
        QVERIFY(b.gevonden());
        QVERIFY(b.vragen().isEmpty());
        QVERIFY(b.meldingen().isEmpty());
        QRandomGenerator toeval(1);
        for (Onderwerp o : {Onderwerp::Zonnestelsel, Onderwerp::Heelal, Onderwerp::Kijken}) {
            QCOMPARE(b.aantal(o, 1), 0);
            QCOMPARE(b.aantal(o, 2), 0);
            QVERIFY(b.ronde(o, 2, toeval).leeg());
        }
    }
}

void TestVragenbank::grootteGrens()
{
    // A good bank filled up with comment lines to exactly the limit is read; one byte more and it
    // counts as missing.
    QByteArray inhoud = bank(goedeVraag());
    const QByteArray commentaar = "# " + QByteArray(77, 'x') + '\n';
    while (inhoud.size() + commentaar.size() <= Vragenbank::grootsteBestand)
        inhoud += commentaar;
    inhoud += '#' + QByteArray(Vragenbank::grootsteBestand - inhoud.size() - 2, 'x') + '\n';
    QCOMPARE(inhoud.size(), 1024 * 1024);

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("vragen.txt"));
    for (const bool teGroot : {false, true}) {
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud + (teGroot ? QByteArray("#") : QByteArray()));
        f.close();
        const Vragenbank b = Vragenbank::lees(pad);
        QCOMPARE(b.gevonden(), !teGroot);
        QCOMPARE(b.vragen().size(), teGroot ? 0 : 3);
    }
}

void TestVragenbank::echteBank()
{
    // The bank the program ships: every question usable, enough of them for a round at every
    // level at which a topic is offered (the universe at level 2 only).
    Bekend b;
    b.plaatjes = QSet<QString>();
    for (const QString& naam : QDir(QStringLiteral(TEST_PROGRAMMAMAP "/Beeld5")).entryList(QDir::Files))
        b.plaatjes->insert(naam);
    const Vragenbank bank = Vragenbank::lees(QStringLiteral(TEST_PROGRAMMAMAP "/Data/vragen.txt"), b);
    QVERIFY(bank.gevonden());
    for (const Melding& m : bank.meldingen())
        qWarning("regel %d: %s", m.regel, qPrintable(m.tekst));
    QVERIFY(bank.meldingen().isEmpty());
    for (const auto& [onderwerp, niveau] : {std::pair{Onderwerp::Zonnestelsel, 1}, {Onderwerp::Zonnestelsel, 2},
                                            {Onderwerp::Heelal, 2}, {Onderwerp::Kijken, 1}, {Onderwerp::Kijken, 2}})
        QVERIFY2(bank.aantal(onderwerp, niveau) >= rondeLengte, qPrintable(sleutel(onderwerp)));
    QCOMPARE(bank.aantal(Onderwerp::Heelal, 1), 0);
}

void TestVragenbank::trekking_data()
{
    QTest::addColumn<QString>("sleutel");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QSet<QString>>("mogelijk");
    QTest::addColumn<int>("lengte");

    // The fixture: Z01 to Z10 at both levels, Z11 to Z13 at level 2 only; K1 to K5; no universe.
    QTest::newRow("zonnestelsel, niveau 1") << QStringLiteral("zonnestelsel") << 1 << namen(QStringLiteral("Z"), 1, 10, 2) << 8;
    QTest::newRow("zonnestelsel, niveau 2") << QStringLiteral("zonnestelsel") << 2 << namen(QStringLiteral("Z"), 1, 13, 2) << 8;
    QTest::newRow("kijken, korte bank") << QStringLiteral("kijken") << 1 << namen(QStringLiteral("K"), 1, 5, 1) << 5;
    QTest::newRow("heelal, geen vragen") << QStringLiteral("heelal") << 2 << QSet<QString>() << 0;
}

void TestVragenbank::trekking()
{
    QFETCH(QString, sleutel);
    QFETCH(int, niveau);
    QFETCH(QSet<QString>, mogelijk);
    QFETCH(int, lengte);

    const Onderwerp onderwerp = onderwerpVan(sleutel).value();
    const Vragenbank b = proefbank();
    QVERIFY(b.meldingen().isEmpty());
    QCOMPARE(b.aantal(onderwerp, niveau), mogelijk.size());
    QSet<QString> getrokken;
    for (quint32 zaad = 1; zaad <= 100; ++zaad) {
        QRandomGenerator toeval(zaad);
        const Ronde r = b.ronde(onderwerp, niveau, toeval);
        QCOMPARE(r.aantal(), lengte);
        QSet<QString> dezeRonde;
        for (int i = 0; i < r.aantal(); ++i)
            dezeRonde.insert(naamVan(r.vraag(i)));
        QCOMPARE(dezeRonde.size(), lengte);  // no question twice
        QVERIFY(mogelijk.contains(dezeRonde));  // only questions of this topic and level
        getrokken += dezeRonde;
    }
    // Every usable question comes up in some round.
    QCOMPARE(getrokken, mogelijk);
}

void TestVragenbank::schuddenPerZaad()
{
    const Vragenbank b = proefbank();
    auto beeld = [&](quint32 zaad) {
        QRandomGenerator toeval(zaad);
        const Ronde r = b.ronde(Onderwerp::Zonnestelsel, 2, toeval);
        QStringList s;
        for (int i = 0; i < r.aantal(); ++i)
            s << naamVan(r.vraag(i)) + QLatin1Char(':') + r.vraag(i).keuzes.join(QLatin1Char('|'));
        return s;
    };
    // The same seed gives the same round, questions and answers alike; other seeds other rounds.
    QSet<QStringList> verschillend;
    for (quint32 zaad = 1; zaad <= 10; ++zaad) {
        QCOMPARE(beeld(zaad), beeld(zaad));
        verschillend.insert(beeld(zaad));
    }
    QCOMPARE(verschillend.size(), 10);
}

void TestVragenbank::antwoordenGeschud()
{
    const Vragenbank b = proefbank();
    // Per question of the fixture, the places its right answer took over many rounds.
    QHash<QString, QSet<int>> plaatsen;
    QHash<QString, int> aantalKeuzes;
    for (quint32 zaad = 1; zaad <= 200; ++zaad) {
        QRandomGenerator toeval(zaad);
        for (Onderwerp o : {Onderwerp::Zonnestelsel, Onderwerp::Kijken}) {
            const Ronde r = b.ronde(o, 2, toeval);
            for (int i = 0; i < r.aantal(); ++i) {
                const RondeVraag& v = r.vraag(i);
                const QString naam = naamVan(v);
                switch (v.vraag.soort) {
                case Soort::Woorden:
                case Soort::Plaatjes: {
                    // All the fixture's answers, each once; the right one starts with "Goed" ("goed").
                    QStringList verwacht = QStringList{v.vraag.goed} + v.vraag.fout;
                    QStringList getoond = v.keuzes;
                    std::sort(verwacht.begin(), verwacht.end());
                    std::sort(getoond.begin(), getoond.end());
                    QCOMPARE(getoond, verwacht);
                    QVERIFY(v.keuzes.at(v.goed).startsWith(QLatin1String("Goed"), Qt::CaseInsensitive));
                    plaatsen[naam].insert(v.goed);
                    aantalKeuzes[naam] = int(v.keuzes.size());
                    break;
                }
                case Soort::JuistFout:
                    // Always "Juist" then "Fout"; Z04 is wrong, K2 right.
                    QCOMPARE(v.keuzes, (QStringList{QStringLiteral("Juist"), QStringLiteral("Fout")}));
                    QCOMPARE(v.goed, naam == QLatin1String("Z04") ? 1 : 0);
                    break;
                case Soort::Volgorde: {
                    // The fixture's steps are numbered in the right order; a round never starts
                    // with them in that order, and the right order leads back to them.
                    QStringList terug;
                    for (int k : v.juisteVolgorde)
                        terug << v.keuzes.at(k);
                    for (int k = 0; k < terug.size(); ++k)
                        QCOMPARE(terug.at(k), QStringLiteral("Stap %1 %2").arg(naam).arg(k + 1));
                    QVERIFY(v.keuzes != terug);
                    break;
                }
                }
            }
        }
    }
    // Shuffled: the right answer of each question stood at every place.
    QVERIFY(!plaatsen.isEmpty());
    for (auto it = plaatsen.cbegin(); it != plaatsen.cend(); ++it)
        QVERIFY2(it.value().size() == aantalKeuzes.value(it.key()), qPrintable(it.key()));
}

void TestVragenbank::score()
{
    const Vragenbank b = proefbank();
    QRandomGenerator toeval(7);
    Ronde r = b.ronde(Onderwerp::Kijken, 1, toeval);
    QCOMPARE(r.aantal(), 5);
    QCOMPARE(r.score(), QStringLiteral("0 van de 5"));
    QVERIFY(!r.klaar());

    int verwacht = 0;
    for (int i = 0; i < r.aantal(); ++i) {
        const RondeVraag v = r.vraag(i);
        const bool goedAntwoorden = i % 2 == 0;
        if (v.vraag.soort == Soort::Volgorde) {
            QList<int> omgekeerd(v.juisteVolgorde.crbegin(), v.juisteVolgorde.crend());
            QVERIFY(!r.orden(i, QList<int>{0, 0, 1}));  // not an arrangement: no answer
            QVERIFY(!r.beantwoord(i));
            QVERIFY(!r.kies(i, 0));                     // an ordering question takes no choice
            QCOMPARE(r.orden(i, goedAntwoorden ? v.juisteVolgorde : omgekeerd), goedAntwoorden);
            // The first answer counts.
            QCOMPARE(r.orden(i, goedAntwoorden ? omgekeerd : v.juisteVolgorde), !goedAntwoorden);
        } else {
            const int fout = (v.goed + 1) % int(v.keuzes.size());
            QVERIFY(!r.kies(i, int(v.keuzes.size())));  // no such choice: no answer
            QVERIFY(!r.beantwoord(i));
            QCOMPARE(r.kies(i, goedAntwoorden ? v.goed : fout), goedAntwoorden);
            QCOMPARE(r.kies(i, goedAntwoorden ? fout : v.goed), !goedAntwoorden);
        }
        QVERIFY(r.beantwoord(i));
        verwacht += goedAntwoorden;
        QCOMPARE(r.goed(), verwacht);
    }
    QVERIFY(r.klaar());
    QCOMPARE(r.score(), QStringLiteral("3 van de 5"));
    QVERIFY(!r.kies(5, 0));
    QVERIFY(!r.kies(-1, 0));
}

void TestVragenbank::woordBijScore_data()
{
    QTest::addColumn<int>("goed");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QString>("woord");
    // All right; from three quarters; from half; from a quarter; below.
    QTest::newRow("8 van 8") << 8 << 8 << QStringLiteral("Schitterend, alles goed!");
    QTest::newRow("7 van 8") << 7 << 8 << QStringLiteral("Heel goed gedaan!");
    QTest::newRow("6 van 8") << 6 << 8 << QStringLiteral("Heel goed gedaan!");
    QTest::newRow("5 van 8") << 5 << 8 << QStringLiteral("Goed gedaan!");
    QTest::newRow("4 van 8") << 4 << 8 << QStringLiteral("Goed gedaan!");
    QTest::newRow("3 van 8") << 3 << 8 << QStringLiteral("Goed geprobeerd!");
    QTest::newRow("2 van 8") << 2 << 8 << QStringLiteral("Goed geprobeerd!");
    QTest::newRow("1 van 8") << 1 << 8 << QStringLiteral("Blijf oefenen, dat helpt!");
    QTest::newRow("0 van 8") << 0 << 8 << QStringLiteral("Blijf oefenen, dat helpt!");
    QTest::newRow("5 van 5") << 5 << 5 << QStringLiteral("Schitterend, alles goed!");
    QTest::newRow("3 van 5") << 3 << 5 << QStringLiteral("Goed gedaan!");
    QTest::newRow("2 van 5") << 2 << 5 << QStringLiteral("Goed geprobeerd!");
    QTest::newRow("1 van 5") << 1 << 5 << QStringLiteral("Blijf oefenen, dat helpt!");
}

void TestVragenbank::woordBijScore()
{
    QFETCH(int, goed);
    QFETCH(int, aantal);
    QFETCH(QString, woord);
    QCOMPARE(Quiz::woordBijScore(goed, aantal), woord);
    QCOMPARE(scoreTekst(goed, aantal), QStringLiteral("%1 van de %2").arg(goed).arg(aantal));
}

void TestVragenbank::oorkonde()
{
    const Vragenbank b = proefbank();
    QRandomGenerator toeval(3);
    Ronde kijken = b.ronde(Onderwerp::Kijken, 1, toeval);
    kijken.kies(0, kijken.vraag(0).goed);

    const Oorkonde o = maakOorkonde(QStringLiteral("  Lotte Peeters "), kijken, QDate(2026, 5, 3));
    QCOMPARE(o.titel, QStringLiteral("Oorkonde"));
    QCOMPARE(o.naam, QStringLiteral("Lotte Peeters"));
    QCOMPARE(o.onderwerp, QStringLiteral("Naar de sterrenhemel kijken"));
    QCOMPARE(o.niveau, QStringLiteral("Basisonderwijs"));
    QCOMPARE(o.score, QStringLiteral("1 van de 5"));
    QCOMPARE(o.datum, QStringLiteral("3 mei 2026"));

    // No name, or blanks only: an empty name, for a line to write it on.
    const Ronde zon = b.ronde(Onderwerp::Zonnestelsel, 2, toeval);
    const Oorkonde zonder = maakOorkonde(QStringLiteral("   "), zon, QDate(2025, 12, 12));
    QVERIFY(zonder.naam.isEmpty());
    QCOMPARE(zonder.onderwerp, QStringLiteral("Het zonnestelsel"));
    QCOMPARE(zonder.niveau, QStringLiteral("Secundair Onderwijs"));
    QCOMPARE(zonder.score, QStringLiteral("0 van de 8"));
    QCOMPARE(zonder.datum, QStringLiteral("12 december 2025"));
}

void TestVragenbank::opmaak()
{
    // The compiled-in layout is there, and every box a state of the screen names exists.
    const Opmaak o = Opmaak::quizscherm();
    QCOMPARE(o.pagina(), QSize(12135, 8415));
    for (const QString& stand : {QStringLiteral("woorden"), QStringLiteral("plaatjes"), QStringLiteral("volgorde"),
                                 QStringLiteral("leesNa"), QStringLiteral("einde")}) {
        QVERIFY2(!o.stand(stand).isEmpty(), qPrintable(stand));
        for (const QString& naam : o.stand(stand))
            QVERIFY2(!o.vak(naam).plekken.isEmpty(), qPrintable(naam));
    }
    QCOMPARE(o.vak(QStringLiteral("cmdAntwoord")).plekken.size(), 4);
    QCOMPARE(o.vak(QStringLiteral("imgKeuze")).plekken.size(), 4);
    QCOMPARE(o.vak(QStringLiteral("lblStap")).plekken.size(), 5);
    QVERIFY(o.vak(QStringLiteral("bestaatNiet")).plekken.isEmpty());
}

QTEST_GUILESS_MAIN(TestVragenbank)
#include "tst_vragenbank.moc"
