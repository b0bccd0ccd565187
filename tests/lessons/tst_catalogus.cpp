// The catalogue of lesson pages: every target exists, every picture file is there, every text
// is close to its designed length and fits its box.

#include "maak.h"
#include "lescatalogus.h"
#include "lesteksten.h"
#include "paden.h"
#include "tekstblok.h"
#include "testhulp.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {
// Screens outside the catalogue that lesson pages lead to.
const QSet<QString> andereSchermen{"frmMenu", "frmBaanrijk1a", "frmBaanrijk1b", "frmBaanrijk1c", "frmRoteren2", "frmHemel"};

QSet<QString> bekend()
{
    QSet<QString> namen = andereSchermen;
    for (const LesDefinitie& d : LesCatalogus::alle())
        namen.insert(d.naam);
    return namen;
}
}

class TestCatalogus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Testhulp::installeer(); }

    void drieendertigPaginas()
    {
        QSet<QString> namen;
        for (const LesDefinitie& d : LesCatalogus::alle())
            namen.insert(d.naam);
        QCOMPARE(LesCatalogus::alle().size(), 33);
        QCOMPARE(namen.size(), 33);
        QVERIFY(namen.contains(QStringLiteral("frmBaanrijk2a")) && namen.contains(QStringLiteral("frmHeelal23")) &&
                namen.contains(QStringLiteral("frmKijken4")));
    }

    void elkDoelBestaat()
    {
        const QSet<QString> namen = bekend();
        auto controleer = [&](const LesDefinitie& d, const Doel& doel) {
            QStringList doelen{doel.soort == Doel::Soort::Menu ? LesCatalogus::menu : doel.scherm};
            if (doel.soort == Doel::Soort::Niveau)
                doelen << doel.anderScherm;
            for (const QString& n : doelen)
                QVERIFY2(namen.contains(n), qPrintable(d.naam + QStringLiteral(" -> ") + n));
        };
        for (const LesDefinitie& d : LesCatalogus::alle()) {
            controleer(d, d.navigatie.doel);
            if (d.navigatieNiveau1)
                controleer(d, d.navigatieNiveau1->doel);
            if (d.knop)
                QVERIFY2(namen.contains(d.knop->doel), qPrintable(d.naam));
            for (const Element& e : d.elementen)
                if (e.soort == Element::Soort::Hoofdstuk)
                    QVERIFY2(namen.contains(e.doel), qPrintable(d.naam + QStringLiteral(" ") + e.naam));
            // Only one page goes without the glossary icon.
            QCOMPARE(d.woordenlijst, d.naam != QLatin1String("frmBaanrijk2a"));
        }
    }

    // Every picture a page loads is there, decodes, has the format of its extension, at least
    // twice the pixel size of its box (so that it stays sharp when the page is scaled up) and
    // its box's shape.
    void elkPlaatjeBestaat()
    {
        for (const LesDefinitie& d : LesCatalogus::alle())
            for (const Element& e : d.elementen) {
                if (e.soort != Element::Soort::Plaatje)
                    continue;
                const QString pad = Paden::programmaPad(e.map, e.bestand);
                QImageReader lezer(pad);
                lezer.setDecideFormatFromContent(true);
                const QByteArray verwacht = e.bestand.endsWith(QLatin1String(".gif")) ? "gif" : "jpeg";
                QVERIFY2(lezer.canRead(), qPrintable(pad));
                QCOMPARE(lezer.format(), verwacht);
                const QSize maat = lezer.size();
                QVERIFY2(maat.width() >= 2 * e.plek.breedte / 15 && maat.height() >= 2 * e.plek.hoogte / 15,
                         qPrintable(pad + QStringLiteral(" is klein")));
                const double verhouding =
                    double(maat.width()) / maat.height() / (double(e.plek.breedte) / e.plek.hoogte);
                QVERIFY2(std::abs(verhouding - 1) < 0.02, qPrintable(pad + QStringLiteral(" heeft een andere vorm")));
            }
    }

    // Every text block has its text, within 15% of its designed length, and the text fits
    // its box at the designed font; no text is left over for a block that does not exist.
    void elkeTekstPast()
    {
        QSet<QString> blokken;
        for (const LesDefinitie& d : LesCatalogus::alle())
            for (const Element& e : d.elementen) {
                if (e.soort != Element::Soort::Tekst)
                    continue;
                blokken.insert(d.naam + QLatin1Char(' ') + e.naam);
                const QString tekst = LesTeksten::tekst(d.naam, e.naam);
                const QString wie = d.naam + QLatin1Char(' ') + e.naam;
                QVERIFY2(!tekst.isEmpty(), qPrintable(wie));
                QVERIFY2(std::abs(tekst.size() - e.lengte) <= e.lengte * 0.15,
                         qPrintable(wie + QStringLiteral(": %1 in plaats van %2").arg(tekst.size()).arg(e.lengte)));
                const QRect vak = TwipsOmrekening::naarPixels(e.plek);
                QVERIFY2(Tekstblok::past(tekst, Maak::lettertype(e.letter.punten), vak.size()),
                         qPrintable(wie + QStringLiteral(" past niet")));
            }
        QFile bestand(QStringLiteral(":/lessen/lesteksten.txt"));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const auto alles = LesTeksten::lees(QString::fromUtf8(bestand.readAll()));
        for (auto it = alles.cbegin(); it != alles.cend(); ++it)
            QVERIFY2(blokken.contains(it.key()), qPrintable(it.key()));
    }

    void tekstbestandLezen()
    {
        const auto blokken = LesTeksten::lees(QStringLiteral("# uitleg\n\n[frmA lbl01]\n\nEen regel.\r\nTweede regel.\n\n\n"
                                                             "[frmA Label1]\nKort.\n[frmB lbl01]\n"));
        QCOMPARE(blokken.value(QStringLiteral("frmA lbl01")), QStringLiteral("Een regel.\nTweede regel."));
        QCOMPARE(blokken.value(QStringLiteral("frmA Label1")), QStringLiteral("Kort."));
        QCOMPARE(blokken.value(QStringLiteral("frmB lbl01")), QString());
        QCOMPARE(blokken.size(), 3);
    }
};

SP_TEST_MAIN(TestCatalogus)
#include "tst_catalogus.moc"
