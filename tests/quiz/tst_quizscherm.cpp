// The quiz screen "Test jezelf" as a pupil uses it: opened from the page where a topic ends, a
// whole round by mouse and by keyboard with a seeded draw, "Lees het na" and back to the same
// question, the score, "Nog eens", back to the page as it was; the certificate through the print
// path set to PDF and through the PDF save, read back with pdftotext; and where the button is
// offered at all.
//
// The right answers come from the proof bank (fixtures/scherm.txt), not from the screen: a right
// answer in words begins with "Goed", the right picture is the one of 370 x 626 pixels, the steps
// of the ordering are "Stap 1" to "Stap 5".

#include "afbeelding.h"
#include "label.h"
#include "maak.h"
#include "dialogen.h"
#include "frmtestjezelf.h"
#include "lescatalogus.h"
#include "lesscherm.h"
#include "lesteksten.h"
#include "menuschermen.h"
#include "schermen.h"
#include "tekstblok.h"
#include "testhulp.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString proefbank = QStringLiteral(TEST_QUIZFIXTURES "/scherm.txt");
const QString echteBank = QStringLiteral(TEST_PROGRAMMAMAP "/Data/vragen.txt");
const QString kop = QStringLiteral("Test jezelf: naar de sterrenhemel kijken");

// The lesson page each question of the proof bank names.
const QHash<QString, QString> paginaVan{
    {QStringLiteral("Vraag W1?"), QStringLiteral("frmKijken1")}, {QStringLiteral("Vraag W2?"), QStringLiteral("frmKijken2")},
    {QStringLiteral("Vraag W3?"), QStringLiteral("frmKijken3")}, {QStringLiteral("Vraag W4?"), QStringLiteral("frmKijken1")},
    {QStringLiteral("Vraag J1?"), QStringLiteral("frmKijken4")}, {QStringLiteral("Vraag J2?"), QStringLiteral("frmKijken4")},
    {QStringLiteral("Vraag P1?"), QStringLiteral("frmKijken2")}, {QStringLiteral("Vraag V1?"), QStringLiteral("frmKijken1")},
};

enum class Soort { Woorden, Plaatjes, Volgorde };

Soort soortVan(const QString& vraag)
{
    if (vraag == QLatin1String("Vraag P1?"))
        return Soort::Plaatjes;
    if (vraag == QLatin1String("Vraag V1?"))
        return Soort::Volgorde;
    return Soort::Woorden;
}

// The place (from 0) of the right answer among the answers shown.
int goedePlaats(const frmTestJezelf* quiz)
{
    const QString vraag = quiz->lblVraag->tekst();
    if (soortVan(vraag) == Soort::Plaatjes) {
        const QSize goed = QImageReader(QStringLiteral(TEST_PROGRAMMAMAP "/Beeld5/kijken4.jpg")).size();
        for (int i = 0; i < quiz->imgKeuze.size(); ++i)
            if (quiz->imgKeuze[i]->isVisible() && quiz->imgKeuze[i]->plaatje().size() == goed)
                return i;
        return -1;
    }
    const QString goed = vraag == QLatin1String("Vraag J1?")   ? QStringLiteral("Juist")
                         : vraag == QLatin1String("Vraag J2?") ? QStringLiteral("Fout")
                                                               : QString();
    for (int i = 0; i < quiz->cmdAntwoord.size(); ++i) {
        const QString a = quiz->cmdAntwoord[i]->antwoord();
        if (quiz->cmdAntwoord[i]->isVisible() && (goed.isEmpty() ? a.startsWith(QLatin1String("Goed")) : a == goed))
            return i;
    }
    return -1;
}

// The items of the ordering as they stand.
QStringList stappen(const frmTestJezelf* quiz)
{
    QStringList lijst;
    for (const Label* l : quiz->lblStap)
        if (l->isVisible())
            lijst << l->text();
    return lijst;
}

const QStringList goedeVolgorde{"Stap 1", "Stap 2", "Stap 3", "Stap 4", "Stap 5"};

void klik(QWidget* w)
{
    QVERIFY2(w && w->isVisible() && w->isEnabled(), w ? qPrintable(w->objectName()) : "geen control");
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    Testhulp::verwerkWachtrij();
}

void toets(frmTestJezelf* quiz, Qt::Key toets)
{
    QWidget* doel = quiz->focusWidget() ? quiz->focusWidget() : quiz;
    QTest::keyClick(doel, toets);
    Testhulp::verwerkWachtrij();
}

frmTestJezelf* quizScherm() { return static_cast<frmTestJezelf*>(Schermen::geladen(LesCatalogus::quiz)); }

QString pdfTekst(const QString& pad)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pad, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QString pdfPagina(const QString& pad)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pad});
    if (!p.waitForFinished(30000))
        return {};
    for (const QString& regel : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (regel.startsWith(QLatin1String("Page size:")))
            return regel.mid(10).simplified();
    return {};
}
}

class TestQuizscherm : public QObject {
    Q_OBJECT

    std::unique_ptr<Testhulp::Werkmap> m_werkmap;

    // The menu with a level and a name, a bank in the working folder, the page where the topic
    // ends shown with its button.
    LesScherm* opPagina(int niveau, const QString& naam, const QString& bank, const QString& pagina)
    {
        m_werkmap = std::make_unique<Testhulp::Werkmap>();
        if (!bank.isEmpty())
            m_werkmap->kopieer(bank, QStringLiteral("Data/vragen.txt"));
        Schermen::laad(LesCatalogus::menu);
        Schermen::bereik<QLineEdit>(LesCatalogus::menu, QStringLiteral("txtOnderwijs"))->setText(QString::number(niveau));
        Schermen::bereik<QLineEdit>(LesCatalogus::menu, QStringLiteral("txtNaam"))->setText(naam);
        Schermen::zijreis(Schermen::geladen(LesCatalogus::menu), pagina);
        Testhulp::verwerkWachtrij();
        return qobject_cast<LesScherm*>(Schermen::geladen(pagina));
    }

    // Opens the quiz from frmKijken4 with the proof bank and a seeded draw.
    frmTestJezelf* openQuiz(int niveau = 1, const QString& naam = QStringLiteral("Lotte"), quint64 zaad = 7)
    {
        LesScherm* pagina = opPagina(niveau, naam, proefbank, QStringLiteral("frmKijken4"));
        if (!pagina || !pagina->cmdTest || !pagina->cmdTest->isVisible())
            return nullptr;
        auto* quiz = static_cast<frmTestJezelf*>(Schermen::laad(LesCatalogus::quiz));
        quiz->toeval.seed(zaad);
        quiz->datum = QDate(2026, 5, 3);
        klik(pagina->cmdTest);
        return quizScherm();
    }

    // Answers the question on the screen by mouse, right or wrong.
    void beantwoordMetMuis(frmTestJezelf* quiz, bool goed)
    {
        const QString vraag = quiz->lblVraag->tekst();
        if (soortVan(vraag) == Soort::Volgorde) {
            // One item at a time to its place with the arrow buttons, then "Klaar".
            for (int doel = 0; doel < goedeVolgorde.size(); ++doel)
                for (int p = int(stappen(quiz).indexOf(goedeVolgorde[doel])); p > doel; --p)
                    klik(quiz->cmdOmhoog[p]);
            QCOMPARE(stappen(quiz), goedeVolgorde);
            if (!goed)
                klik(quiz->cmdOmlaag[0]);
            QCOMPARE(quiz->cmdVolgende->text(), QStringLiteral("Klaar"));
            klik(quiz->cmdVolgende);
            return;
        }
        const int juist = goedePlaats(quiz);
        QVERIFY(juist >= 0);
        const int keuze = goed ? juist : (juist + 1) % 2;
        if (soortVan(vraag) == Soort::Plaatjes)
            klik(quiz->imgKeuze[keuze]);
        else
            klik(quiz->cmdAntwoord[keuze]);
    }

private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
        registreerLesSchermen();
        registreerQuizScherm();
    }
    void cleanup()
    {
        Testhulp::ruimOp();
        m_werkmap.reset();
        Testhulp::installeer();
    }

    // Mouse only: six right, two wrong; "Lees het na" shows the explaining page inside the quiz
    // and comes back to the same question; the score; "Nog eens"; back to the page as it was.
    void rondeMetMuis()
    {
        frmTestJezelf* quiz = openQuiz();
        QVERIFY(quiz);
        auto* pagina = qobject_cast<LesScherm*>(Schermen::geladen(QStringLiteral("frmKijken4")));
        QVERIFY(pagina);
        QVERIFY(quiz->isVisible());
        // A side trip: the page is hidden, not unloaded.
        QVERIFY(!pagina->isVisible());
        QCOMPARE(quiz->ronde().aantal(), 8);

        QSet<QString> gesteld;
        bool leesNaGezien = false;
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(quiz->lblKop->text(), kop + QStringLiteral(" \u2013 vraag %1 van 8").arg(i + 1));
            const QString vraag = quiz->lblVraag->tekst();
            QVERIFY2(paginaVan.contains(vraag), qPrintable(vraag));
            QVERIFY2(!gesteld.contains(vraag), qPrintable(vraag));
            gesteld.insert(vraag);
            // Nothing to go on with before the answer.
            QVERIFY(!quiz->cmdLeesNa->isVisible());
            QCOMPARE(quiz->cmdVolgende->isVisible(), soortVan(vraag) == Soort::Volgorde);

            const bool goed = i < 6;
            const int juist = soortVan(vraag) == Soort::Volgorde ? -1 : goedePlaats(quiz);
            beantwoordMetMuis(quiz, goed);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(quiz->ronde().beantwoord(i));
            QCOMPARE(quiz->lblWaarom->tekst().isEmpty(), false);
            QVERIFY(quiz->lblWaarom->tekst().startsWith(QLatin1String("Omdat")));
            if (goed) {
                QVERIFY(!quiz->lblOordeel->text().startsWith(QLatin1String("Jammer")));
                QVERIFY(!quiz->cmdLeesNa->isVisible());
            } else {
                const QString oordeel = soortVan(vraag) == Soort::Volgorde
                                            ? QStringLiteral("Jammer, dat is niet juist. Zo is de goede volgorde.")
                                            : QStringLiteral("Jammer, dat is niet juist. Het goede antwoord is %1.").arg(juist + 1);
                QCOMPARE(quiz->lblOordeel->text(), oordeel);
                if (soortVan(vraag) == Soort::Volgorde)
                    QCOMPARE(stappen(quiz), goedeVolgorde);
                QVERIFY(quiz->cmdLeesNa->isVisible());
                if (!leesNaGezien) {
                    leesNaGezien = true;
                    const QList<Scherm*> geladen = Schermen::alleGeladen();
                    klik(quiz->cmdLeesNa);
                    QCOMPARE(quiz->stand(), frmTestJezelf::Stand::LeesNa);
                    QVERIFY(!quiz->lblVraag->isVisible());
                    // The page's own text and pictures, from the catalogue; no screen is loaded for it.
                    const QString naam = paginaVan.value(vraag);
                    QCOMPARE(Schermen::alleGeladen(), geladen);
                    const LesDefinitie* d = LesCatalogus::zoek(naam);
                    QVERIFY(d);
                    QStringList teksten;
                    for (const Tekstblok* t : quiz->vakLeesNa->findChildren<Tekstblok*>())
                        if (t->isVisible())
                            teksten << t->tekst();
                    QVERIFY2(teksten.contains(LesTeksten::tekst(naam, QStringLiteral("lbl01"))), qPrintable(naam));
                    int plaatjes = 0;
                    for (const Element& e : d->elementen)
                        plaatjes += e.soort == Element::Soort::Plaatje ? 1 : 0;
                    const auto getoond = quiz->vakLeesNa->findChildren<Afbeelding*>();
                    QCOMPARE(int(getoond.size()), plaatjes);
                    for (const Afbeelding* a : getoond)
                        QVERIFY(a->isVisible() && a->heeftPlaatje());
                    // Inside the box, smaller than the page.
                    QVERIFY(quiz->pagina().contains(QRectF(quiz->vakLeesNa->geometry())));

                    klik(quiz->cmdTerugNaarVraag);
                    QCOMPARE(quiz->stand(), frmTestJezelf::Stand::Vraag);
                    QCOMPARE(quiz->lblVraag->tekst(), vraag);
                    QCOMPARE(quiz->lblOordeel->text(), oordeel);
                    QCOMPARE(quiz->vraagNummer(), i);
                }
            }
            QCOMPARE(quiz->cmdVolgende->text(), i < 7 ? QStringLiteral("Volgende") : QStringLiteral("Verder"));
            klik(quiz->cmdVolgende);
        }
        QVERIFY(leesNaGezien);
        QCOMPARE(gesteld.size(), 8);

        QCOMPARE(quiz->stand(), frmTestJezelf::Stand::Einde);
        QCOMPARE(quiz->lblKop->text(), kop);
        QCOMPARE(quiz->lblScore->text(), QStringLiteral("6 van de 8"));
        QCOMPARE(quiz->lblNaam->text(), QStringLiteral("Lotte"));
        QCOMPARE(quiz->lblWoord->text(), QStringLiteral("Heel goed gedaan!"));

        klik(quiz->cmdNogEens);
        QCOMPARE(quiz->stand(), frmTestJezelf::Stand::Vraag);
        QCOMPARE(quiz->lblKop->text(), kop + QStringLiteral(" \u2013 vraag 1 van 8"));
        QCOMPARE(quiz->ronde().goed(), 0);
        QVERIFY(!quiz->ronde().beantwoord(0));

        // Back: the quiz goes, the very same page comes back.
        klik(quiz->imgTerug);
        QVERIFY(!Schermen::geladen(LesCatalogus::quiz));
        QCOMPARE(Schermen::geladen(QStringLiteral("frmKijken4")), pagina);
        QVERIFY(pagina->isVisible());
        QVERIFY(pagina->cmdTest->isVisible());
    }

    // Keyboard only: digits choose, digits and arrows order, Enter hands in and goes on.
    void rondeMetToetsenbord()
    {
        frmTestJezelf* quiz = openQuiz(2, QString(), 12345);
        QVERIFY(quiz);
        for (int i = 0; i < 8; ++i) {
            const QString vraag = quiz->lblVraag->tekst();
            if (soortVan(vraag) == Soort::Volgorde) {
                for (int doel = 0; doel < goedeVolgorde.size(); ++doel) {
                    const int p = int(stappen(quiz).indexOf(goedeVolgorde[doel]));
                    toets(quiz, Qt::Key(Qt::Key_1 + p));
                    QCOMPARE(quiz->focusWidget(), quiz->lblStap[p]);
                    for (int k = p; k > doel; --k)
                        toets(quiz, Qt::Key_Up);
                }
                QCOMPARE(stappen(quiz), goedeVolgorde);
                toets(quiz, Qt::Key_Return);
            } else {
                // The arrows go round the answers; the digit answers.
                toets(quiz, Qt::Key_Down);
                QVERIFY(quiz->focusWidget() == quiz->cmdAntwoord[0] || quiz->focusWidget() == quiz->imgKeuze[0]);
                toets(quiz, Qt::Key(Qt::Key_1 + goedePlaats(quiz)));
            }
            QVERIFY2(quiz->ronde().beantwoord(i), qPrintable(vraag));
            QVERIFY(quiz->ronde().vraag(i).uitkomst.value());
            QCOMPARE(quiz->focusWidget(), quiz->cmdVolgende);
            // A digit after the answer changes nothing, not even the focus.
            toets(quiz, Qt::Key_1);
            QVERIFY(quiz->ronde().vraag(i).uitkomst.value());
            QCOMPARE(quiz->focusWidget(), quiz->cmdVolgende);
            toets(quiz, Qt::Key_Return);
        }
        QCOMPARE(quiz->stand(), frmTestJezelf::Stand::Einde);
        QCOMPARE(quiz->lblScore->text(), QStringLiteral("8 van de 8"));
        QCOMPARE(quiz->lblWoord->text(), QStringLiteral("Schitterend, alles goed!"));
        QCOMPARE(quiz->lblNaam->text(), QString());
        // Enter starts a new round.
        toets(quiz, Qt::Key_Return);
        QCOMPARE(quiz->stand(), frmTestJezelf::Stand::Vraag);
        QCOMPARE(quiz->vraagNummer(), 0);
    }

    // Screen-reader names of the answers.
    void namenVoorSchermlezer()
    {
        frmTestJezelf* quiz = openQuiz();
        QVERIFY(quiz);
        for (int i = 0; i < 8; ++i) {
            const QString vraag = quiz->lblVraag->tekst();
            if (soortVan(vraag) == Soort::Woorden) {
                for (int k = 0; k < quiz->cmdAntwoord.size(); ++k)
                    if (quiz->cmdAntwoord[k]->isVisible())
                        QCOMPARE(quiz->cmdAntwoord[k]->accessibleName(),
                                 QStringLiteral("%1: %2").arg(k + 1).arg(quiz->cmdAntwoord[k]->antwoord()));
            } else if (soortVan(vraag) == Soort::Plaatjes) {
                for (int k = 0; k < 4; ++k)
                    QCOMPARE(quiz->imgKeuze[k]->accessibleName(), QStringLiteral("Plaatje %1").arg(k + 1));
            } else {
                const QStringList nu = stappen(quiz);
                for (int k = 0; k < nu.size(); ++k) {
                    QCOMPARE(quiz->lblStap[k]->accessibleName(), QStringLiteral("%1: %2").arg(k + 1).arg(nu[k]));
                    QCOMPARE(quiz->cmdOmhoog[k]->accessibleName(), nu[k] + QStringLiteral(" omhoog"));
                }
            }
            beantwoordMetMuis(quiz, true);
            klik(quiz->cmdVolgende);
        }
    }

    // The certificate: through the print dialog with the printer set to PDF, and saved as PDF;
    // with and without a name.
    void oorkonde_data()
    {
        QTest::addColumn<bool>("afdrukken");
        QTest::addColumn<QString>("naam");
        QTest::newRow("afdrukken, met naam") << true << QStringLiteral("Lotte Peeters");
        QTest::newRow("bewaren, met naam") << false << QStringLiteral("Lotte Peeters");
        QTest::newRow("bewaren, zonder naam") << false << QString();
        QTest::newRow("afdrukken, zonder naam") << true << QString();
    }
    void oorkonde()
    {
        QFETCH(bool, afdrukken);
        QFETCH(QString, naam);
        QTemporaryDir uit;
        // The documents folder as the desktop names it.
        QVERIFY(QDir().mkpath(uit.filePath(QStringLiteral("Mijn documenten"))));
        QVERIFY(QDir().mkpath(uit.filePath(QStringLiteral("config"))));
        QFile mappen(uit.filePath(QStringLiteral("config/user-dirs.dirs")));
        QVERIFY(mappen.open(QIODevice::WriteOnly));
        mappen.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(uit.filePath(QStringLiteral("Mijn documenten"))).toUtf8());
        mappen.close();
        const QByteArray oudeConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(uit.filePath(QStringLiteral("config"))));
        const auto herstel = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", oudeConfig); });

        frmTestJezelf* quiz = openQuiz(1, naam);
        QVERIFY(quiz);
        for (int i = 0; i < 8; ++i) {
            beantwoordMetMuis(quiz, i != 3);
            klik(quiz->cmdVolgende);
        }
        QCOMPARE(quiz->lblScore->text(), QStringLiteral("7 van de 8"));
        klik(quiz->cmdOorkonde);
        QCOMPARE(quiz->stand(), frmTestJezelf::Stand::Oorkonde);
        QVERIFY(quiz->imgOorkonde->heeftPlaatje());

        const QString pad = uit.filePath(QStringLiteral("oorkonde.pdf"));
        QString map, voorstel;
        Dialogen::zetHandlers({[&](const QString&, const QString& m, const QString& v) {
                                   map = m;
                                   voorstel = v;
                                   return pad;
                               },
                               [&](QPrinter& printer) {
                                   printer.setOutputFormat(QPrinter::PdfFormat);
                                   printer.setOutputFileName(pad);
                                   return true;
                               }});
        klik(afdrukken ? quiz->cmdAfdrukken : quiz->cmdBewaar);
        QVERIFY(QFile::exists(pad));
        QVERIFY(Testhulp::meldingen().isEmpty());
        if (!afdrukken) {
            QCOMPARE(map, uit.filePath(QStringLiteral("Mijn documenten")));
            QCOMPARE(voorstel, naam.isEmpty() ? QStringLiteral("Oorkonde Test jezelf.pdf")
                                              : QStringLiteral("Oorkonde Test jezelf Lotte Peeters.pdf"));
            QCOMPARE(quiz->lblBewaard->tekst(), QStringLiteral("Bewaard als \u201Coorkonde.pdf\u201D."));
        }
        const QString tekst = pdfTekst(pad);
        QVERIFY2(tekst.contains(QLatin1String("OORKONDE")), qPrintable(tekst));
        QVERIFY2(tekst.contains(QLatin1String("Naar de sterrenhemel kijken")), qPrintable(tekst));
        QVERIFY2(tekst.contains(QLatin1String("Basisonderwijs")), qPrintable(tekst));
        QVERIFY2(tekst.contains(QLatin1String("7 van de 8")), qPrintable(tekst));
        QVERIFY2(tekst.contains(QLatin1String("3 mei 2026")), qPrintable(tekst));
        if (naam.isEmpty())
            QVERIFY2(tekst.contains(QLatin1String("uitgereikt aan voor de quiz")), qPrintable(tekst));
        else
            QVERIFY2(tekst.contains(QLatin1String("uitgereikt aan Lotte Peeters voor de quiz")), qPrintable(tekst));
        QVERIFY2(pdfPagina(pad).contains(QLatin1String("(A4)")), qPrintable(pdfPagina(pad)));
    }

    // The name the save dialog proposes: the pupil's name, without anything that names a folder.
    void voorstel_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("voorstel");
        QTest::newRow("naam") << "Zoë De Smet" << "Oorkonde Test jezelf Zoë De Smet.pdf";
        QTest::newRow("geen naam") << "" << "Oorkonde Test jezelf.pdf";
        QTest::newRow("blanco") << "   " << "Oorkonde Test jezelf.pdf";
        QTest::newRow("mappen") << "../../etc/Lotte" << "Oorkonde Test jezelf etcLotte.pdf";
        QTest::newRow("tekens") << "Jan*?:\\<Tom>|\"" << "Oorkonde Test jezelf JanTom.pdf";
    }
    void voorstel()
    {
        QFETCH(QString, naam);
        QFETCH(QString, voorstel);
        opPagina(1, naam, proefbank, QStringLiteral("frmKijken4"));
        auto* quiz = qobject_cast<frmTestJezelf*>(Schermen::laad(LesCatalogus::quiz));
        QVERIFY(quiz);
        QCOMPARE(quiz->voorgesteldeNaam(), voorstel);
    }

    // The pupil cancels, or the folder cannot be written: no file, and a cancel says nothing.
    void oorkondeNietBewaard()
    {
        QTemporaryDir uit;
        frmTestJezelf* quiz = openQuiz();
        QVERIFY(quiz);
        for (int i = 0; i < 8; ++i) {
            beantwoordMetMuis(quiz, true);
            klik(quiz->cmdVolgende);
        }
        klik(quiz->cmdOorkonde);
        // The default seam of the tests cancels both dialogs.
        klik(quiz->cmdBewaar);
        klik(quiz->cmdAfdrukken);
        QCOMPARE(Testhulp::dialogen().size(), 2);
        QVERIFY(Testhulp::meldingen().isEmpty());
        QVERIFY(QDir(uit.path()).isEmpty());

        const QString pad = uit.filePath(QStringLiteral("bestaat niet/oorkonde.pdf"));
        Dialogen::zetHandlers({[&](const QString&, const QString&, const QString&) { return pad; }, {}});
        klik(quiz->cmdBewaar);
        QVERIFY(!QFile::exists(pad));
        QCOMPARE(Testhulp::meldingen().size(), 1);
        QVERIFY(Testhulp::meldingen()[0].tekst.startsWith(QLatin1String("De oorkonde kon niet bewaard worden")));
        QCOMPARE(Testhulp::meldingen()[0].icoon, Bericht::Icoon::Waarschuwing);
        QVERIFY(quiz->lblBewaard->tekst().isEmpty());
    }

    // The bank changed on disk while the program runs: the next page that ends a topic reads it
    // again (emptied, in place and at once: no button; back as it was: the button again).
    void bankVeranderdOpSchijf()
    {
        LesScherm* p = opPagina(1, {}, echteBank, QStringLiteral("frmKijken4"));
        QVERIFY(p && p->cmdTest->isVisible());
        const QString pad = QDir::current().filePath(QStringLiteral("Data/vragen.txt"));
        QFile echte(echteBank);
        QVERIFY(echte.open(QIODevice::ReadOnly));
        const QByteArray inhoud = echte.readAll();
        for (const bool leeg : {true, false}) {
            Schermen::ontlaad(p);
            Testhulp::verwerkWachtrij();
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(leeg ? QByteArray("[kijken]\n") : inhoud), leeg ? 9 : inhoud.size());
            f.close();
            Schermen::zijreis(Schermen::geladen(LesCatalogus::menu), QStringLiteral("frmKijken4"));
            Testhulp::verwerkWachtrij();
            p = qobject_cast<LesScherm*>(Schermen::geladen(QStringLiteral("frmKijken4")));
            QVERIFY(p);
            QCOMPARE(p->cmdTest->isVisible(), !leeg);
        }
    }

    // The button is there where a topic ends at the pupil's level and the bank has questions on
    // it, and nowhere else.
    void knop_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<bool>("getoond");
        QTest::newRow("zonnestelsel, niveau 1") << echteBank << 1 << "frmBaanrijk3" << true;
        QTest::newRow("zonnestelsel, niveau 2: gaat verder") << echteBank << 2 << "frmBaanrijk3" << false;
        QTest::newRow("zonnestelsel, niveau 2, einde") << echteBank << 2 << "frmBaanrijk5" << true;
        QTest::newRow("heelal, niveau 2") << echteBank << 2 << "frmHeelal7" << true;
        QTest::newRow("heelal, niveau 1: geen vragen") << echteBank << 1 << "frmHeelal7" << false;
        QTest::newRow("kijken, niveau 1") << echteBank << 1 << "frmKijken4" << true;
        QTest::newRow("kijken, niveau 2") << echteBank << 2 << "frmKijken4" << true;
        QTest::newRow("geen bank") << QString() << 1 << "frmKijken4" << false;
        QTest::newRow("proefbank zonder zonnestelsel") << proefbank << 2 << "frmBaanrijk5" << false;
        QTest::newRow("lege bank") << QStringLiteral(TEST_QUIZFIXTURES "/leeg") << 1 << "frmKijken4" << false;
        QTest::newRow("bank over 1 MB") << QStringLiteral("groot") << 1 << "frmKijken4" << false;
        QTest::newRow("bank van 1 MB") << QStringLiteral("bijna") << 1 << "frmKijken4" << true;
    }
    void knop()
    {
        QFETCH(QString, bank);
        QFETCH(int, niveau);
        QFETCH(QString, pagina);
        QFETCH(bool, getoond);
        QTemporaryDir tijdelijk;
        if (bank == QLatin1String("groot") || bank == QLatin1String("bijna")) {
            // The proof bank with comment lines up to the limit, or one byte over it.
            QFile f(proefbank);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray inhoud = f.readAll();
            const qint64 maat = Quiz::Vragenbank::grootsteBestand + (bank == QLatin1String("groot") ? 1 : 0);
            while (inhoud.size() < maat)
                inhoud += QByteArray("# ") + QByteArray(std::min<qint64>(77, maat - inhoud.size() - 3), 'x') + '\n';
            inhoud.truncate(maat);
            bank = tijdelijk.filePath(QStringLiteral("bank.txt"));
            QFile uit(bank);
            QVERIFY(uit.open(QIODevice::WriteOnly));
            QCOMPARE(uit.write(inhoud), maat);
        } else if (bank.endsWith(QLatin1String("/leeg"))) {
            bank = tijdelijk.filePath(QStringLiteral("leeg.txt"));
            QFile uit(bank);
            QVERIFY(uit.open(QIODevice::WriteOnly));
        }
        LesScherm* p = opPagina(niveau, {}, bank, pagina);
        QVERIFY(p);
        QVERIFY(p->cmdTest);
        QCOMPARE(p->cmdTest->isVisible(), getoond);
        QCOMPARE(p->cmdTest->text(), QStringLiteral("Test jezelf"));
        // Not the page's default button: Enter does not start the quiz.
        QVERIFY(p->standaardKnop != p->cmdTest);
        if (!getoond)
            return;
        // The keyboard reaches it as it reads, before the toolbar: going back from the page's first
        // focus still reaches the navigation icon first, and the button after the music icon.
        p->setFocus(Qt::OtherFocusReason);
        QList<QWidget*> terug;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Backtab, Qt::ShiftModifier);
            terug << p->focusWidget();
        }
        QCOMPARE(terug, (QList<QWidget*>{p->imgVerder, p->imgWoordenlijst, p->imgMuziek, p->cmdTest}));
    }
};

SP_TEST_MAIN(TestQuizscherm)
#include "tst_quizscherm.moc"
