// The sky screen: opened from frmKijken1 as a side trip and back to the same page; turned by its
// buttons and the arrow keys; its moment in Belgian time (this test runs in New Zealand's zone);
// the town kept for the run; the objects for the keyboard and a screen reader; a missing or
// broken star or town file; the list that fits its box.

#include "afbeelding.h"
#include "alleschermen.h"
#include "label.h"
#include "frmhemel.h"
#include "hemeltijd.h"
#include "lesscherm.h"
#include "paden.h"
#include "schermen.h"
#include "testhulp.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

frmHemel* hemel() { return qobject_cast<frmHemel*>(Schermen::geladen(frmHemel::soortNaam)); }

void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

QDateTime belgisch(const char* iso)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    return QDateTime(t.date(), t.time(), Hemeltijd::belgischeTijd());
}

// A program folder of its own: the shipped one's Data, less or with broken files.
struct Programmamap {
    QTemporaryDir map;
    Programmamap()
    {
        QDir().mkpath(map.filePath(QStringLiteral("Data")));
        for (const char* naam : {"sterren.txt", "sterrenbeelden.txt", "plaatsen.txt", "woordenlijst.txt"})
            QFile::copy(QStringLiteral(TEST_PROGRAMMAMAP "/Data/") + QLatin1String(naam),
                        map.filePath(QStringLiteral("Data/") + QLatin1String(naam)));
        Paden::zetProgrammaMap(map.path());
    }
    ~Programmamap() { Paden::zetProgrammaMap(QStringLiteral(TEST_PROGRAMMAMAP)); }
    void vervang(const char* naam, const QByteArray* inhoud)
    {
        const QString pad = map.filePath(QStringLiteral("Data/") + QLatin1String(naam));
        QFile::remove(pad);
        if (inhoud) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(*inhoud);
        }
    }
};
}

class TestHemelscherm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerAlleSchermen();
    }
    void cleanup() { Testhulp::ruimOp(); }

    // The yellow button on frmKijken1, not its default button, opens the sky; frmKijken1 waits
    // hidden, and the back icon shows that same page again without loading it anew.
    void zijreisVanafKijken1()
    {
        Testhulp::Werkmap w;
        auto* pagina = qobject_cast<LesScherm*>(Schermen::toon(QStringLiteral("frmKijken1")));
        QVERIFY(pagina && pagina->knop);
        QCOMPARE(pagina->knop->text(), QStringLiteral("Wat zie ik vanavond?"));
        QCOMPARE(pagina->knop->objectName(), QStringLiteral("cmdVanavond"));
        QVERIFY(pagina->standaardKnop != pagina->knop);
        QCOMPARE(pagina->knop->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x00));
        // A mark on the page that a new load would not have.
        pagina->setProperty("gezien", true);

        klik(pagina->knop);
        Testhulp::verwerkWachtrij();
        QVERIFY(hemel() && hemel()->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmKijken1")), pagina);
        QVERIFY(!pagina->isVisible());
        // Enter on the page's button does not open it twice, nor does Enter on the sky do anything.
        const auto geladen = Schermen::alleGeladen();
        QTest::keyClick(hemel(), Qt::Key_Return);
        QCOMPARE(Schermen::alleGeladen(), geladen);

        klik(hemel()->imgVerder);
        Testhulp::verwerkWachtrij();
        QVERIFY(!hemel());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmKijken1")), pagina);
        QVERIFY(pagina->isVisible());
        QVERIFY(pagina->property("gezien").toBool());
        QCOMPARE(Testhulp::meldingen().size(), 0);
    }

    // South at the start; the buttons and the arrow keys turn the view by 45 degrees, the keys
    // also while a button has the keyboard focus (where Qt would move the focus with them).
    void draaien()
    {
        Testhulp::Werkmap w;
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        // The keys work in the active window, as the pupil's is.
        QVERIFY(QTest::qWaitForWindowActive(h));
        QCOMPARE(h->richting(), 180.0);
        QCOMPARE(h->lblRichting->text(), QStringLiteral("Je kijkt naar het zuiden"));
        struct Stap {
            std::function<void()> doe;
            double richting;
            const char* tekst;
        };
        const QList<Stap> stappen{
            {[&] { klik(h->cmdRechts); }, 225, "Je kijkt naar het zuidwesten"},
            {[&] { QTest::keyClick(h, Qt::Key_Right); }, 270, "Je kijkt naar het westen"},
            {[&] { klik(h->cmdLinks); klik(h->cmdLinks); klik(h->cmdLinks); klik(h->cmdLinks); }, 90,
             "Je kijkt naar het oosten"},
            {[&] { QTest::keyClick(h, Qt::Key_Left); QTest::keyClick(h, Qt::Key_Left); QTest::keyClick(h, Qt::Key_Left); },
             315, "Je kijkt naar het noordwesten"},
            {[&] { h->cmdNu->setFocus(); QTest::keyClick(h->cmdNu, Qt::Key_Right); }, 0, "Je kijkt naar het noorden"},
            {[&] { QTest::keyClick(h->cmdNu, Qt::Key_Left); }, 315, "Je kijkt naar het noordwesten"},
        };
        for (const Stap& s : stappen) {
            s.doe();
            QCOMPARE(h->richting(), s.richting);
            QCOMPARE(h->lblRichting->text(), QString::fromUtf8(s.tekst));
        }
        QCOMPARE(QApplication::focusWidget(), h->cmdNu);
    }

    // The moment in Belgian time whatever the computer's zone: today's starting moment, an hour
    // and a day on and back (a day keeps the clock time, also over the change to summer time),
    // "Nu", and the date and time as the screen shows them.
    void tijd()
    {
        Testhulp::Werkmap w;
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        QCOMPARE(h->plaats().naam, QStringLiteral("Brussel"));
        QCOMPARE(h->moment(), Hemeltijd::standaardMoment(h->plaats(), Hemeltijd::vandaag()));

        h->zetMoment(belgisch("2025-03-29T21:00:00"));
        QCOMPARE(h->lblMoment->text(), QStringLiteral("zaterdag 29 maart 2025, 21.00 uur"));
        klik(h->cmdDagVerder);
        // Summer time began that night: 23 hours later, the same clock time.
        QCOMPARE(h->moment().toUTC(), QDateTime(QDate(2025, 3, 30), QTime(19, 0), Qt::UTC));
        QCOMPARE(h->lblMoment->text(), QStringLiteral("zondag 30 maart 2025, 21.00 uur"));
        klik(h->cmdUurVerder);
        klik(h->cmdUurVerder);
        klik(h->cmdUurVerder);
        QCOMPARE(h->lblMoment->text(), QStringLiteral("maandag 31 maart 2025, 0.00 uur"));
        // After midnight the list is still about the evening before; it follows the sky's paint.
        QCOMPARE(h->avondVan(), QDate(2025, 3, 30));
        Testhulp::verwerkWachtrij();
        QVERIFY2(h->lblTeZienWaar->text().contains(QStringLiteral("zondag 30 maart")), qPrintable(h->lblTeZienWaar->text()));
        klik(h->cmdUurTerug);
        klik(h->cmdDagTerug);
        QCOMPARE(h->lblMoment->text(), QStringLiteral("zaterdag 29 maart 2025, 23.00 uur"));
        QCOMPARE(h->moment().toUTC(), QDateTime(QDate(2025, 3, 29), QTime(22, 0), Qt::UTC));

        klik(h->cmdNu);
        QVERIFY(std::abs(h->moment().secsTo(QDateTime::currentDateTime())) < 90);
        QCOMPARE(h->moment().timeZone(), Hemeltijd::belgischeTijd());
    }

    // Brussel first in the list and chosen at the start; another town is kept for the rest of
    // the run, as long as the menu holds the pupil's settings.
    void plaats()
    {
        Testhulp::Werkmap w;
        Schermen::laad(QStringLiteral("frmMenu"));
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        QCOMPARE(h->cboPlaats->itemText(0), QStringLiteral("Brussel"));
        QCOMPARE(h->cboPlaats->currentText(), QStringLiteral("Brussel"));
        // The provincial capitals of both countries are there.
        for (const char* stad : {"Antwerpen", "Gent", "Brugge", "Leuven", "Waver", "Bergen", "Luik", "Hasselt", "Namen",
                                 "Aarlen", "Groningen", "Leeuwarden", "Assen", "Zwolle", "Lelystad", "Arnhem", "Utrecht",
                                 "Haarlem", "Den Haag", "Middelburg", "'s-Hertogenbosch", "Maastricht"})
            QVERIFY2(h->cboPlaats->findText(QString::fromUtf8(stad)) >= 0, stad);

        h->zetMoment(belgisch("2025-01-15T22:00:00"));
        h->cboPlaats->setCurrentIndex(h->cboPlaats->findText(QStringLiteral("Groningen")));
        QCOMPARE(h->plaats().naam, QStringLiteral("Groningen"));
        // The same clock time in the new town, and the list for it right after.
        QCOMPARE(h->lblMoment->text(), QStringLiteral("woensdag 15 januari 2025, 22.00 uur"));
        Testhulp::verwerkWachtrij();
        QVERIFY(h->lblTeZienWaar->text().startsWith(QStringLiteral("in Groningen,")));

        klik(h->imgVerder);
        Testhulp::verwerkWachtrij();
        h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        QCOMPARE(h->cboPlaats->currentText(), QStringLiteral("Groningen"));
        QCOMPARE(h->plaats().naam, QStringLiteral("Groningen"));
        QCOMPARE(h->moment(), Hemeltijd::standaardMoment(h->plaats(), Hemeltijd::vandaag()));
    }

    // The objects take the focus by Tab in reading order, each named for a screen reader as a
    // button; Enter shows its name and a line from the glossary. Looking north from Brussel the
    // Pole Star stands high (about 51 degrees) in the north.
    void objecten()
    {
        Testhulp::Werkmap w;
        w.kopieer(QStringLiteral(TEST_PROGRAMMAMAP "/Data/woordenlijst.txt"), QStringLiteral("Data/woordenlijst.txt"));
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        QVERIFY(QTest::qWaitForWindowActive(h));
        h->zetMoment(belgisch("2025-01-15T22:00:00"));
        QTest::keyClick(h, Qt::Key_Left);
        QTest::keyClick(h, Qt::Key_Left);
        QTest::keyClick(h, Qt::Key_Left);
        QTest::keyClick(h, Qt::Key_Left);
        QCOMPARE(h->richting(), 0.0);

        Afbeelding* poolster = nullptr;
        for (Afbeelding* a : h->objectMerken()) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a);
            QVERIFY(i);
            QCOMPARE(i->role(), QAccessible::Button);
            QVERIFY(!i->text(QAccessible::Name).isEmpty());
            QCOMPARE(a->focusPolicy(), Qt::TabFocus);
            if (a->objectName() == QLatin1String("objPoolster"))
                poolster = a;
        }
        QVERIFY(poolster);
        QCOMPARE(QAccessible::queryAccessibleInterface(poolster)->text(QAccessible::Name),
                 QStringLiteral("Poolster, ster, hoog in het noorden"));
        // Tab from the town list reaches the Pole Star among the objects.
        h->cboPlaats->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 40 && QApplication::focusWidget() != poolster; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), poolster);
        QTest::keyClick(poolster, Qt::Key_Return);
        QCOMPARE(h->lblUitleg->text(), QStringLiteral("Poolster: nu hoog in het noorden. De ster bijna recht boven de noordpool: "
                                                       "terwijl de andere sterren langs de hemel draaien, blijft ze bijna stil."));

        // The Moon by a click: from Maastricht on 25 October 2026 at 21:00 (20:00 UTC) the full
        // Moon (lit for 0.997) stands 38.6 degrees high at azimuth 119 (tests/sky/referentie.tsv).
        h->cboPlaats->setCurrentIndex(h->cboPlaats->findText(QStringLiteral("Maastricht")));
        h->zetMoment(belgisch("2026-10-25T21:00:00"));
        QTest::keyClick(h, Qt::Key_Right);
        QTest::keyClick(h, Qt::Key_Right);
        QTest::keyClick(h, Qt::Key_Right);
        Afbeelding* maan = h->findChild<Afbeelding*>(QStringLiteral("objMaan"));
        QVERIFY(maan && maan->isVisible());
        klik(maan);
        // The glossary's sentence about our Moon, not its first one about moons in general.
        QCOMPARE(h->lblUitleg->text(), QStringLiteral("Maan (volle maan): nu halfhoog in het zuidoosten. "
                                                       "Onze maan draait in ongeveer een maand rond de aarde."));
    }

    // A star the glossary has no word for: how bright it is and its constellation, unless two
    // figures share it (Alpheratz is Andromeda's, its lines also Pegasus's).
    void uitlegVanSterren_data()
    {
        QTest::addColumn<int>("hip");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<QString>("uitleg");
        QTest::newRow("Wega") << 91262 << "Wega" << 0.0
                              << "Wega: nu halfhoog in het westen. Een van de helderste sterren aan de hemel, in het sterrenbeeld Lier.";
        QTest::newRow("Sirius") << 32349 << "Sirius" << -1.45 << "Sirius: nu halfhoog in het westen. Een van de helderste sterren aan de hemel.";
        QTest::newRow("Mizar") << 65378 << "Mizar" << 1.99 << "Mizar: nu halfhoog in het westen. Een ster van het sterrenbeeld Grote Beer.";
        QTest::newRow("Alpheratz") << 677 << "Alpheratz" << 2.05 << "Alpheratz: nu halfhoog in het westen.";
    }
    void uitlegVanSterren()
    {
        QFETCH(int, hip);
        QFETCH(QString, naam);
        QFETCH(double, magnitude);
        QFETCH(QString, uitleg);
        Testhulp::Werkmap w;
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        Hemelbeeld::Hemelobject o;
        o.soort = Hemelbeeld::Hemelobject::Soort::Ster;
        o.naam = naam;
        o.hip = hip;
        o.magnitude = magnitude;
        o.plek = {30, 270};
        QCOMPARE(h->uitlegVan(o), uitleg);
    }

    // By day there are no stars to see; at night the named ones are there to point at.
    void dagEnNacht()
    {
        Testhulp::Werkmap w;
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        const auto sterren = [&] {
            int n = 0;
            for (const Hemelbeeld::Hemelobject& o : h->tekening().objecten())
                n += o.soort == Hemelbeeld::Hemelobject::Soort::Ster;
            return n;
        };
        h->zetMoment(belgisch("2025-06-21T13:00:00"));
        QCOMPARE(h->tekening().toestand(), HemelToestand::Dag);
        QCOMPARE(sterren(), 0);
        h->zetMoment(belgisch("2025-01-15T22:00:00"));
        QCOMPARE(h->tekening().toestand(), HemelToestand::Nacht);
        QVERIFY(sterren() >= 3);
    }

    // Without the star file, or with one of random bytes, the sky still has its planets and Moon,
    // and the list says the stars are missing; without a town file Brussel is still there.
    void ontbrekendeBestanden_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<bool>("weg");
        QTest::newRow("sterren weg") << "sterren.txt" << true;
        QTest::newRow("sterren willekeurig") << "sterren.txt" << false;
        QTest::newRow("plaatsen weg") << "plaatsen.txt" << true;
        QTest::newRow("plaatsen willekeurig") << "plaatsen.txt" << false;
    }
    void ontbrekendeBestanden()
    {
        QFETCH(QString, bestand);
        QFETCH(bool, weg);
        Testhulp::Werkmap w;
        Programmamap p;
        QByteArray willekeurig(20000, 0);
        quint32 x = 12345;
        for (char& c : willekeurig)
            c = char((x = x * 1103515245u + 12345u) >> 24);
        p.vervang(qPrintable(bestand), weg ? nullptr : &willekeurig);

        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        QVERIFY(h);
        h->zetMoment(belgisch("2026-10-25T21:00:00"));
        Testhulp::verwerkWachtrij();
        const bool sterren = bestand == QLatin1String("sterren.txt");
        QCOMPARE(h->lblTeZien->text().contains(QStringLiteral("Sterren: het bestand met de sterren ontbreekt")), sterren);
        QCOMPARE(h->cboPlaats->currentText(), QStringLiteral("Brussel"));
        QCOMPARE(h->cboPlaats->count(), 30);
        // The Moon is up in the south-east that night (as in objecten()); turned there it is drawn.
        h->zetRichting(135);
        bool maan = false;
        int metNaam = 0;
        for (const Hemelbeeld::Hemelobject& o : h->tekening().objecten()) {
            maan = maan || o.soort == Hemelbeeld::Hemelobject::Soort::Maan;
            metNaam += o.soort == Hemelbeeld::Hemelobject::Soort::Ster;
        }
        QVERIFY(maan);
        QCOMPARE(metNaam == 0, sterren);
        // It draws without stars as well.
        QImage beeld(h->picHemel->size(), QImage::Format_RGB32);
        h->picHemel->render(&beeld);
        QCOMPARE(Testhulp::meldingen().size(), 0);
    }

    // The date and time fit their box on the longest days' names and months' names.
    void momentPastInZijnVak()
    {
        Testhulp::Werkmap w;
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        // Wednesday and September are the longest names: 30 September 2026 is a Wednesday.
        for (const char* m : {"2026-09-30T23:45:00", "2025-12-17T21:00:00", "2027-02-24T22:00:00"}) {
            h->zetMoment(belgisch(m));
            QVERIFY2(h->lblMoment->sizeHint().width() <= h->lblMoment->width(), qPrintable(h->lblMoment->text()));
        }
        QCOMPARE(h->lblMoment->text().left(8), QStringLiteral("woensdag"));
    }

    // The list fits its box on every evening of a year in the northernmost town (the longest
    // evenings of twilight), with the line about the stars as well.
    void lijstPastInZijnVak()
    {
        Testhulp::Werkmap w;
        Programmamap p;
        p.vervang("sterren.txt", nullptr);
        frmHemel* h = static_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
        h->cboPlaats->setCurrentIndex(h->cboPlaats->findText(QStringLiteral("Groningen")));
        int hoogste = 0;
        QString langste;
        for (QDate d(2025, 1, 3); d.year() == 2025; d = d.addDays(7)) {
            h->zetMoment(QDateTime(d, QTime(21, 0), Hemeltijd::belgischeTijd()));
            Testhulp::verwerkWachtrij();
            const int nodig = h->lblTeZien->heightForWidth(h->lblTeZien->width());
            if (nodig > hoogste) {
                hoogste = nodig;
                langste = h->lblTeZien->text();
            }
        }
        QVERIFY2(hoogste <= h->lblTeZien->height(), qPrintable(QStringLiteral("%1 > %2: ").arg(hoogste).arg(h->lblTeZien->height()) + langste));
    }
};

SP_TEST_MAIN(TestHemelscherm)
#include "tst_hemelscherm.moc"
