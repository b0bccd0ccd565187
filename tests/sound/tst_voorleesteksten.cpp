// Every text of the program as the voice would read it: every number (with its unit, if one
// follows), every abbreviation and every name (a word with a capital not at the start of a
// sentence) must have a verdict in voorleesoordelen.txt, given after listening to it in one's
// head from its phonemes: read right as it stands ("goed"), read right through the pronunciation
// list ("lijst"), or no text the voice reads ("geen tekst": a font, a folder). A new name or unit
// in a text fails here until someone has decided on it; the failure prints what eSpeak makes of it.
//
// The texts: the lesson texts, the glossary (Windows-1252), the agreement, the question bank,
// the clips' captions, and every string in the program's sources that looks like a text (the
// captions, the help text, the messages), except the GIF splitter's English messages and the
// sound library's own strings.

#include "stem.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

namespace {
struct Tekst {
    QString bron;
    QString tekst;
};

QByteArray leesBytes(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s kan niet gelezen worden", qPrintable(pad));
    return f.readAll();
}

QString lees(const QString& pad) { return QString::fromUtf8(leesBytes(pad)); }

// The strings of a C++ source: adjacent pieces joined, escapes resolved, comments and character
// literals skipped.
QStringList tekenreeksen(const QString& bron)
{
    QStringList uit;
    qsizetype eindeVorige = -1;
    const qsizetype n = bron.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = bron[i];
        if (bron.mid(i, 2) == QLatin1String("//")) {
            i = bron.indexOf(u'\n', i);
            i = i < 0 ? n : i;
        } else if (bron.mid(i, 2) == QLatin1String("/*")) {
            i = bron.indexOf(QLatin1String("*/"), i + 2);
            i = i < 0 ? n : i + 2;
        } else if (c == u'\'') {
            if (i > 0 && bron[i - 1].isLetterOrNumber()) {  // a digit separator
                ++i;
                continue;
            }
            for (++i; i < n && bron[i] != u'\''; ++i)
                if (bron[i] == u'\\')
                    ++i;
            ++i;
        } else if (c == u'"') {
            QString stuk;
            for (++i; i < n && bron[i] != u'"'; ++i) {
                if (bron[i] != u'\\') {
                    stuk += bron[i];
                    continue;
                }
                const QChar e = bron[++i];
                if (e == u'n')
                    stuk += u'\n';
                else if (e == u'r')
                    stuk += u'\r';
                else if (e == u't')
                    stuk += u'\t';
                else if (e == u'x' || e == u'u') {
                    const int lengte = e == u'u' ? 4 : 2;
                    stuk += QChar(bron.mid(i + 1, lengte).toUShort(nullptr, 16));
                    i += lengte;
                } else
                    stuk += e;
            }
            const bool aaneen = eindeVorige >= 0 && bron.mid(eindeVorige, i - eindeVorige).trimmed().isEmpty();
            if (aaneen && !uit.isEmpty())
                uit.last() += stuk;
            else
                uit << stuk;
            ++i;
            eindeVorige = i;
        } else {
            ++i;
        }
    }
    return uit;
}

QList<Tekst> alleTeksten()
{
    QList<Tekst> teksten;
    const QString bron = QStringLiteral(TEST_BRON);

    // The lesson texts: a block under each heading "[scherm vak]".
    QString blok;
    const auto sluitBlok = [&] {
        if (!blok.trimmed().isEmpty())
            teksten.append({QStringLiteral("lesteksten"), blok.trimmed()});
        blok.clear();
    };
    for (const QString& regel : lees(bron + QStringLiteral("/src/lessons/lesteksten.txt")).split(u'\n')) {
        if (regel.startsWith(u'#'))
            continue;
        if (regel.startsWith(u'[') && regel.endsWith(u']'))
            sluitBlok();
        else
            blok += regel + u'\n';
    }
    sluitBlok();

    QStringDecoder windows1252("windows-1252");
    if (!windows1252.isValid())
        qFatal("Qt kent Windows-1252 niet");
    const QString woordenlijst = windows1252(leesBytes(bron + QStringLiteral("/content/Data/woordenlijst.txt")));
    for (const QString& regel : woordenlijst.split(u'\n'))
        for (const QString& veld : regel.trimmed().split(u'|'))
            if (!veld.isEmpty())
                teksten.append({QStringLiteral("woordenlijst"), veld});

    teksten.append({QStringLiteral("overeenkomst"), lees(bron + QStringLiteral("/src/menu/overeenkomst.txt"))});

    static const QRegularExpression vraagveld(QStringLiteral("^(vraag|goed|fout|stap|citaat|waarom):\\s*(.*)$"));
    static const QRegularExpression plaatje(QStringLiteral("\\.(jpg|png|gif)$"));
    for (const QString& regel : lees(bron + QStringLiteral("/content/Data/vragen.txt")).split(u'\n')) {
        const auto m = vraagveld.match(regel.trimmed());
        if (m.hasMatch() && !plaatje.match(m.captured(2)).hasMatch())
            teksten.append({QStringLiteral("vragen"), m.captured(2)});
    }

    // The sky screen's names: its towns, its constellations and its named stars (one line each,
    // fields split by tabs).
    const struct {
        const char* bestand;
        int veld;
    } hemelnamen[] = {{"plaatsen.txt", 0}, {"sterrenbeelden.txt", 1}, {"sterren.txt", 5}};
    for (const auto& h : hemelnamen)
        for (const QString& regel : lees(bron + QStringLiteral("/content/Data/") + QLatin1String(h.bestand)).split(u'\n')) {
            const QStringList velden = regel.split(u'\t');
            if (!regel.startsWith(u'#') && velden.size() > h.veld && !velden[h.veld].trimmed().isEmpty())
                teksten.append({QLatin1String(h.bestand), velden[h.veld].trimmed()});
        }

    static const QRegularExpression bijschrift(QStringLiteral("\\(\\s*[\\d.]+\\s*,\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*\\)"));
    for (auto it = bijschrift.globalMatch(lees(bron + QStringLiteral("/tools/clips/draaiboek.py"))); it.hasNext();)
        teksten.append({QStringLiteral("clips"), it.next().captured(1).replace(QStringLiteral("\\n"), QStringLiteral("\n"))});

    static const QRegularExpression plaatshouder(QStringLiteral("%\\d"));
    static const QRegularExpression eenWoord(QStringLiteral("^\\p{Lu}\\p{Ll}+$"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (QDirIterator it(bron + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString pad = it.next();
        if (pad.contains(QLatin1String("/src/sound/")) || pad.contains(QLatin1String("/animgif.")))
            continue;
        for (QString s : tekenreeksen(lees(pad))) {
            s.remove(plaatshouder);
            // An access key's mark ("&akkoord") is not shown.
            s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            if ((s.contains(u' ') && s.contains(letter)) || eenWoord.match(s).hasMatch())
                teksten.append({pad.mid(bron.size() + 1), s});
        }
    }
    return teksten;
}

bool heeftKlinker(const QString& woord)
{
    const QString basis = woord.normalized(QString::NormalizationForm_D).toLower();
    return std::any_of(basis.begin(), basis.end(), [](QChar c) { return QStringView(u"aeiouy").contains(c); });
}

const QRegularExpression puntBinnenin(QStringLiteral("\\w\\.\\w"));

int hoofdletters(const QString& woord)
{
    int n = int(std::count_if(woord.begin(), woord.end(), [](QChar c) { return c.isUpper(); }));
    return woord.startsWith(QLatin1String("IJ")) ? n - 1 : n;  // the Dutch IJ is one letter
}

// An abbreviation, a unit or a symbol: two capitals or more (NASA, AE), no vowel (km, bv), a
// full stop between letters (n.C), or a symbol (°C).
bool afkorting(const QString& woord)
{
    static const QRegularExpression symbool(QStringLiteral("\\p{S}"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (hoofdletters(woord) >= 2 || puntBinnenin.match(woord).hasMatch() || symbool.match(woord).hasMatch())
        return true;
    return letter.match(woord).hasMatch() && !heeftKlinker(woord) && !woord.startsWith(u'\'') &&
           !woord.startsWith(u'\u2019');
}

// The items of one text that need a verdict. Words of a name that stand together ("Charles
// Messier", "New General Catalogue") are one item.
QStringList stukkenVan(const QString& tekst)
{
    static const QRegularExpression cijfer(QStringLiteral("\\d"));
    QStringList stukken;
    const QList<Tekstwoord> woorden = tekstwoorden(tekst);
    const auto woord = [&](qsizetype i) { return tekst.mid(woorden[i].begin, woorden[i].lengte); };
    const auto einde = [&](qsizetype i) { return woorden[i].begin + woorden[i].lengte; };
    // What stands between a word and the next.
    const auto tussen = [&](qsizetype i) {
        return i + 1 < woorden.size() ? tekst.mid(einde(i), woorden[i + 1].begin - einde(i)) : tekst.mid(einde(i));
    };
    const auto alleenSpaties = [&](qsizetype i) {
        return i + 1 < woorden.size() && tussen(i).trimmed().isEmpty() && !tussen(i).contains(u'\n');
    };
    const auto zinsbegin = [&](qsizetype i) {
        const QString ervoor = i == 0 ? QString() : tussen(i - 1);
        return i == 0 || std::any_of(ervoor.begin(), ervoor.end(), [](QChar c) { return QStringView(u".!?\n").contains(c); });
    };
    // A word up to its end, with the full stop that closes an abbreviation such as "n.C.".
    const auto metPunt = [&](qsizetype i) {
        const bool punt = tussen(i).startsWith(u'.') && puntBinnenin.match(woord(i)).hasMatch();
        return einde(i) + (punt ? 1 : 0);
    };
    const auto naam = [&](qsizetype i) {
        return !cijfer.match(woord(i)).hasMatch() && hoofdletters(woord(i)) > 0 &&
               (!zinsbegin(i) || woorden.size() == 1 || hoofdletters(woord(i)) >= 2);
    };

    for (qsizetype i = 0; i < woorden.size(); ++i) {
        const int begin = woorden[i].begin;
        if (cijfer.match(woord(i)).hasMatch()) {
            // A number, with its unit when one follows it directly.
            if (alleenSpaties(i) && afkorting(woord(i + 1))) {
                ++i;
                stukken << tekst.mid(begin, metPunt(i) - begin);
            } else {
                stukken << woord(i);
            }
        } else if (tussen(i).startsWith(u'.') && tussen(i).trimmed() == QLatin1String(".") && !tussen(i).contains(u'\n') &&
                   i + 1 < woorden.size() && (woord(i + 1)[0].isLower() || woord(i + 1)[0].isDigit())) {
            stukken << woord(i) + u'.';  // a full stop that ends no sentence: "ca. 5"
        } else if (naam(i)) {
            while (alleenSpaties(i) && naam(i + 1))
                ++i;
            stukken << tekst.mid(begin, metPunt(i) - begin);
        } else if (afkorting(woord(i))) {
            stukken << tekst.mid(begin, metPunt(i) - begin);
        }
    }
    return stukken;
}

struct Oordelen {
    QMap<QString, QString> oordeel;  // item -> "goed", "lijst" or "geen tekst"
    QString fout;
};

Oordelen leesOordelen()
{
    Oordelen o;
    const QStringList regels = lees(QStringLiteral(TEST_STEM "/voorleesoordelen.txt")).split(u'\n');
    for (int nr = 1; nr <= regels.size(); ++nr) {
        const QString regel = regels[nr - 1].trimmed();
        if (regel.isEmpty() || regel.startsWith(u'#'))
            continue;
        const qsizetype streep = regel.lastIndexOf(QLatin1String(" | "));
        const QString oordeel = streep < 0 ? QString() : regel.mid(streep + 3).trimmed();
        if (streep <= 0 || !QStringList{QStringLiteral("goed"), QStringLiteral("lijst"), QStringLiteral("geen tekst")}.contains(oordeel)) {
            o.fout += QStringLiteral("regel %1 is geen \"stuk | goed/lijst/geen tekst\": %2\n").arg(nr).arg(regel);
            continue;
        }
        const QString stuk = regel.left(streep).trimmed();
        if (o.oordeel.contains(stuk))
            o.fout += QStringLiteral("regel %1: \"%2\" staat er twee keer\n").arg(nr).arg(stuk);
        o.oordeel.insert(stuk, oordeel);
    }
    return o;
}
}

class TstVoorleesteksten : public QObject {
    Q_OBJECT
private slots:
    void stukkenHerkend_data();
    void stukkenHerkend();
    void elkStukBeoordeeld();
};

// What counts as an item, on sentences made for it.
void TstVoorleesteksten::stukkenHerkend_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("stukken");
    QTest::newRow("namen") << QStringLiteral("Mars en Jupiter. Venus draait: Mercurius niet.")
                           << QStringList{QStringLiteral("Jupiter"), QStringLiteral("Mercurius")};
    QTest::newRow("getallen en eenheden")
        << QStringLiteral("Het is 20 °C, 1.392.000 km breed en 4–5 uur ver, in 1054.")
        << QStringList{QStringLiteral("20 °C"), QStringLiteral("1.392.000 km"), QStringLiteral("4–5"), QStringLiteral("1054")};
    QTest::newRow("afkortingen") << QStringLiteral("Het was ca. 300 n.C. bij ESO, bv. hier; 'zo'n 3 m/s'.")
                                 << QStringList{QStringLiteral("ca."), QStringLiteral("300 n.C."), QStringLiteral("ESO"),
                                                QStringLiteral("bv."), QStringLiteral("3 m/s")};
    QTest::newRow("zinsbegin na een regeleinde") << QStringLiteral("Volkssterrenwacht MIRA\nAbdijstraat 22, 1850 Grimbergen")
                                                 << QStringList{QStringLiteral("MIRA"), QStringLiteral("22"),
                                                                QStringLiteral("1850"), QStringLiteral("Grimbergen")};
    QTest::newRow("een woord met een hoofdletter") << QStringLiteral("Gaspra") << QStringList{QStringLiteral("Gaspra")};
    QTest::newRow("namen van meer woorden")
        << QStringLiteral("De Melkweg staat in de New General Catalogue van Charles Messier, niet in de GNU General Public License.")
        << QStringList{QStringLiteral("Melkweg"), QStringLiteral("New General Catalogue"), QStringLiteral("Charles Messier"),
                       QStringLiteral("GNU General Public License")};
    QTest::newRow("IJ is een letter") << QStringLiteral("IJsreuzen zijn 's avonds koud.") << QStringList{};
}

void TstVoorleesteksten::stukkenHerkend()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, stukken);
    QCOMPARE(stukkenVan(tekst), stukken);
}

void TstVoorleesteksten::elkStukBeoordeeld()
{
    const Oordelen oordelen = leesOordelen();
    QVERIFY2(oordelen.fout.isEmpty(), qPrintable(oordelen.fout));

    QMap<QString, QString> stukken;  // item -> where it was first found
    const QList<Tekst> teksten = alleTeksten();
    QVERIFY(teksten.size() > 1000);
    for (const Tekst& t : teksten)
        for (const QString& s : stukkenVan(t.tekst))
            if (!stukken.contains(s))
                stukken.insert(s, t.bron);

    Stem stem;
    QVERIFY(stem.wachtOpStart(20000));
    int nieuw = 0;
    QString fout;
    for (auto it = stukken.cbegin(); it != stukken.cend(); ++it) {
        const QString& stuk = it.key();
        const bool doorLijst = stem.lijst().pasToe(stuk).gesproken != stuk;
        const QString oordeel = oordelen.oordeel.value(stuk);
        if (oordeel.isEmpty()) {
            // The line to add once the phonemes are found right, with what to judge by.
            qWarning("Nog niet beoordeeld: %s | %s    # in %s; klanken: %s%s", qPrintable(stuk),
                     doorLijst ? "lijst" : "goed", qPrintable(it.value()), qPrintable(stem.klanken(stuk)),
                     qPrintable(doorLijst ? QStringLiteral("; zonder lijst: ") + stem.klanken(stuk, false) : QString()));
            ++nieuw;
        } else if (oordeel == QLatin1String("goed") && doorLijst)
            fout += QStringLiteral("\"%1\" is als goed beoordeeld zoals het er staat, maar de lijst verandert het\n").arg(stuk);
        else if (oordeel == QLatin1String("lijst") && !doorLijst)
            fout += QStringLiteral("\"%1\" zou door de lijst gedekt zijn, maar de lijst verandert het niet\n").arg(stuk);
    }
    for (auto it = oordelen.oordeel.cbegin(); it != oordelen.oordeel.cend(); ++it)
        if (!stukken.contains(it.key()))
            qInfo("\"%s\" staat in geen tekst meer: het oordeel mag weg", qPrintable(it.key()));
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    QVERIFY2(nieuw == 0, qPrintable(QStringLiteral("%1 stukken zijn nog niet beoordeeld (hierboven): luister naar "
                                                   "hun klanken en zet ze met een oordeel in voorleesoordelen.txt")
                                        .arg(nieuw)));
}

QTEST_GUILESS_MAIN(TstVoorleesteksten)
#include "tst_voorleesteksten.moc"
