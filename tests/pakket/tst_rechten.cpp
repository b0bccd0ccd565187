// The package's copyright file (debian/copyright) and content/CREDITS say the same about the
// pictures: for every shipped picture, the stanza of debian/copyright that covers it (the last
// one whose Files match, as the format wants) carries the licence that CREDITS gives the picture,
// and names exactly the outside sources that CREDITS lists for it, each with the author and the
// licence that CREDITS gives that source.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

QString lees(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString gewoon(const QString& tekst)
{
    return tekst.simplified();
}

struct Bron {
    QString auteur;
    QString licentie;  // as debian/copyright names it: public-domain, GPL-2+, CC-BY-4.0
};

// The licence of a source, from the first words of its "Licence:" field.
QString korteNaam(const QString& licentie)
{
    if (licentie.startsWith(QLatin1String("public domain")))
        return QStringLiteral("public-domain");
    if (licentie.startsWith(QLatin1String("GNU GPL version 2 or later")))
        return QStringLiteral("GPL-2+");
    if (licentie.startsWith(QLatin1String("CC BY 4.0")))
        return QStringLiteral("CC-BY-4.0");
    return QStringLiteral("?") + licentie;
}

// The sources of CREDITS: a line "[key] ..." followed by indented fields ("  Author:  ...")
// whose text may run on over lines indented further.
QHash<QString, Bron> bronnen(const QString& credits)
{
    QHash<QString, Bron> uit;
    static const QRegularExpression blok(
        QStringLiteral("^\\[(\\w+)\\][^\\n]*\\n((?:  [A-Z][a-z]+:.*\\n(?: {13}.*\\n)*)+)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression veld(QStringLiteral("^  ([A-Z][a-z]+):\\s+(.*(?:\\n {13}.*)*)"),
                                         QRegularExpression::MultilineOption);
    for (auto m = blok.globalMatch(credits); m.hasNext();) {
        const auto b = m.next();
        QHash<QString, QString> velden;
        for (auto v = veld.globalMatch(b.captured(2)); v.hasNext();) {
            const auto f = v.next();
            velden.insert(f.captured(1), gewoon(f.captured(2)));
        }
        if (velden.contains(QStringLiteral("Author")) && velden.contains(QStringLiteral("Licence")))
            uit.insert(b.captured(1), {velden.value(QStringLiteral("Author")),
                                       korteNaam(velden.value(QStringLiteral("Licence")))});
    }
    return uit;
}

struct Plaatje {
    QString pad;  // content/Beeld5/heelal02.jpg
    QStringList bronnen;
    QString licentie;  // GPL-3+ or CC-BY-4.0
};

// The table "Every picture" of CREDITS: one picture a line, its sources and its licence.
QList<Plaatje> plaatjes(const QString& credits, const QHash<QString, Bron>& bekend)
{
    QList<Plaatje> uit;
    const int begin = credits.indexOf(QLatin1String("\nPicture "));
    if (begin < 0)
        return uit;
    static const QRegularExpression sleutel(QStringLiteral("\\[(\\w+)\\]"));
    const QStringList regels = credits.mid(begin + 1).split(QLatin1Char('\n'));
    for (int i = 1; i < regels.size() && !regels.at(i).trimmed().isEmpty(); ++i) {
        const QString& r = regels.at(i);
        Plaatje p;
        p.pad = QStringLiteral("content/") + r.section(QLatin1Char(' '), 0, 0);
        p.licentie = r.trimmed().endsWith(QLatin1String("CC BY 4.0")) ? QStringLiteral("CC-BY-4.0")
                                                                        : r.trimmed().section(QLatin1Char(' '), -1);
        for (auto m = sleutel.globalMatch(r); m.hasNext();) {
            const QString k = m.next().captured(1);
            if (bekend.contains(k))
                p.bronnen << k;
        }
        uit << p;
    }
    return uit;
}

struct Stanza {
    QStringList bestanden;
    QStringList copyright;  // its lines, the first one included
    QString licentie;
};

// The Files stanzas of debian/copyright and the names of its stand-alone License paragraphs.
QList<Stanza> stanzas(const QString& copyright, QStringList* losseLicenties)
{
    QList<Stanza> uit;
    for (const QString& alinea : copyright.split(QStringLiteral("\n\n"))) {
        Stanza s;
        QString huidig;
        for (const QString& r : alinea.split(QLatin1Char('\n'))) {
            if (r.startsWith(QLatin1Char(' ')) && !huidig.isEmpty()) {
                if (huidig == QLatin1String("Files"))
                    s.bestanden << r.trimmed();
                else if (huidig == QLatin1String("Copyright"))
                    s.copyright << r.trimmed();
                continue;
            }
            huidig = r.section(QLatin1Char(':'), 0, 0);
            const QString waarde = r.section(QLatin1Char(':'), 1).trimmed();
            if (huidig == QLatin1String("Files"))
                s.bestanden << waarde;
            else if (huidig == QLatin1String("Copyright"))
                s.copyright << waarde;
            else if (huidig == QLatin1String("License"))
                s.licentie = waarde;
        }
        if (!s.bestanden.isEmpty())
            uit << s;
        else if (!s.licentie.isEmpty() && losseLicenties)
            *losseLicenties << s.licentie;
    }
    return uit;
}

bool past(const QString& patroon, const QString& pad)
{
    if (patroon == QLatin1String("*"))
        return true;
    if (patroon.endsWith(QLatin1String("/*")))
        return pad.startsWith(patroon.chopped(1));
    return patroon == pad;
}

// Every way in which the two files disagree, one sentence each.
QStringList verschillen(const QString& credits, const QString& copyright)
{
    QStringList fout;
    const auto bekend = bronnen(credits);
    const auto lijst = plaatjes(credits, bekend);
    QStringList losse;
    const auto alle = stanzas(copyright, &losse);
    if (bekend.isEmpty() || lijst.isEmpty() || alle.isEmpty())
        return {QStringLiteral("niets gelezen")};
    for (const Plaatje& p : lijst) {
        const Stanza* s = nullptr;
        for (const Stanza& kandidaat : alle)
            for (const QString& patroon : kandidaat.bestanden)
                if (past(patroon, p.pad))
                    s = &kandidaat;
        if (!s) {
            fout << p.pad + QStringLiteral(": geen stanza");
            continue;
        }
        if (s->licentie != p.licentie)
            fout << p.pad + QStringLiteral(": licentie ") + s->licentie + QStringLiteral(" in plaats van ") + p.licentie;
        QStringList genoemd;
        for (const QString& regel : s->copyright.mid(1)) {
            static const QRegularExpression bronregel(QStringLiteral("^\\[(\\w+)\\] (.*); ([^;]+)$"));
            const auto m = bronregel.match(regel);
            if (!m.hasMatch()) {
                fout << p.pad + QStringLiteral(": regel zonder bron: ") + regel;
                continue;
            }
            const QString k = m.captured(1);
            genoemd << k;
            if (!bekend.contains(k)) {
                fout << p.pad + QStringLiteral(": onbekende bron ") + k;
                continue;
            }
            if (gewoon(m.captured(2)) != bekend.value(k).auteur)
                fout << p.pad + QStringLiteral(": auteur van ") + k + QStringLiteral(" is anders");
            if (m.captured(3) != bekend.value(k).licentie)
                fout << p.pad + QStringLiteral(": licentie van ") + k + QStringLiteral(" is ") + m.captured(3);
            if (!losse.contains(m.captured(3)))
                fout << m.captured(3) + QStringLiteral(": geen License-alinea");
        }
        if (genoemd != p.bronnen)
            fout << p.pad + QStringLiteral(": bronnen ") + genoemd.join(QLatin1Char(' ')) + QStringLiteral(" in plaats van ")
                        + p.bronnen.join(QLatin1Char(' '));
        if (!losse.contains(s->licentie))
            fout << s->licentie + QStringLiteral(": geen License-alinea");
    }
    fout.removeDuplicates();
    return fout;
}

}  // namespace

class TestRechten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_credits = lees(QStringLiteral(BRONMAP "/content/CREDITS"));
        m_copyright = lees(QStringLiteral(BRONMAP "/debian/copyright"));
        QVERIFY(!m_credits.isEmpty());
        QVERIFY(!m_copyright.isEmpty());
    }

    void zelfdeBronnenEnLicenties()
    {
        const QStringList fout = verschillen(m_credits, m_copyright);
        QVERIFY2(fout.isEmpty(), qPrintable(fout.join(QLatin1Char('\n'))));
        // every picture of the table is checked: as many as CREDITS lists
        QVERIFY(plaatjes(m_credits, bronnen(m_credits)).size() > 70);
    }

    // The check catches each kind of disagreement, made in a copy of the real files.
    void vindtVerschillen_data()
    {
        QTest::addColumn<QString>("credits");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("melding");
        const auto vervang = [](QString tekst, const QString& van, const QString& naar) {
            Q_ASSERT(tekst.contains(van));
            return tekst.replace(van, naar);
        };
        const QString c = lees(QStringLiteral(BRONMAP "/content/CREDITS"));
        const QString d = lees(QStringLiteral(BRONMAP "/debian/copyright"));
        QTest::newRow("andere licentie van een plaatje")
            << vervang(c, QStringLiteral("[fornax]                                   CC BY 4.0"),
                       QStringLiteral("[fornax]                                   GPL-3+"))
            << d << "heelal02.jpg: licentie";
        QTest::newRow("andere auteur")
            << vervang(c, QStringLiteral("  Author:    ESO/J. Perez"), QStringLiteral("  Author:    ESO"))
            << d << "auteur van vela";
        QTest::newRow("andere licentie van een bron")
            << vervang(c, QStringLiteral("  Licence:   GNU GPL version 2 or later (CREDITS.md section 4.1, as above)"),
                       QStringLiteral("  Licence:   CC BY 4.0 (CREDITS.md section 4.1, as above)"))
            << d << "licentie van modellen";
        QTest::newRow("bron ontbreekt in copyright")
            << c << vervang(d, QStringLiteral("\n [maan] "), QStringLiteral("\n [aarde] ")) << "bronnen";
        QTest::newRow("bron erbij in CREDITS")
            << vervang(c, QStringLiteral("Beeld5/heelal05.jpg      own "), QStringLiteral("Beeld5/heelal05.jpg      [m83]"))
            << d << "heelal05.jpg: bronnen";
        QTest::newRow("oude bron in copyright")
            << c << vervang(d, QStringLiteral(" [vela] ESO/J. Perez; CC-BY-4.0"), QStringLiteral(" [hercules] NASA; public-domain"))
            << "onbekende bron hercules";
    }

    void vindtVerschillen()
    {
        QFETCH(QString, credits);
        QFETCH(QString, copyright);
        QFETCH(QString, melding);
        const QStringList fout = verschillen(credits, copyright);
        QVERIFY2(!fout.filter(melding).isEmpty(), qPrintable(fout.join(QLatin1Char('\n'))));
    }

private:
    QString m_credits;
    QString m_copyright;
};

QTEST_GUILESS_MAIN(TestRechten)
#include "tst_rechten.moc"
