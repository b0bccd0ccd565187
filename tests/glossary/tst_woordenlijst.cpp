// The word file reader and the glossary screen with its help window.

#include "afbeelding.h"
#include "maak.h"
#include "frmwoordenlijst.h"
#include "keuzelijst.h"
#include "menuschermen.h"
#include "paden.h"
#include "schermen.h"
#include "testhulp.h"
#include "woordenlijst.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// A working folder whose Data/woordenlijst.txt holds the given bytes (no file for a null array).
struct Werkmap : Testhulp::Werkmap {
    explicit Werkmap(const QByteArray& inhoud)
    {
        QDir(map.path()).mkdir(QStringLiteral("Data"));
        if (!inhoud.isNull())
            lijst(inhoud);
    }
    void lijst(const QByteArray& inhoud) { schrijf(QStringLiteral("Data/woordenlijst.txt"), inhoud); }
};

const QByteArray proefLijst = "aarde|De planeet waarop wij wonen.\r\n"
                              "komeet|Een brok ijs en stof.\r\n"
                              "Mars|De rode planeet.\r\n"
                              "maan|Draait rond een planeet.\r\n"
                              "meteoor|Een vallende ster.\r\n"
                              "leeg|\r\n"
                              "|\r\n"
                              "zon|Onze ster.";

frmWoordenlijst* lijst() { return static_cast<frmWoordenlijst*>(Schermen::geladen(QStringLiteral("frmWoordenlijst"))); }

// The right-hand side: idle, a word chosen, or the meaning shown.
enum class Kant { Rust, Gekozen, Betekenis };
Kant kant()
{
    frmWoordenlijst* w = lijst();
    const bool vraag = !w->lblZoek->isHidden() && !w->lblZoek2->isHidden();
    const bool knop = !w->cmdZoek->isHidden() && w->cmdZoek->isEnabled();
    if (!vraag && !knop && w->txtZoek1->isHidden() && w->cmdZoek->isHidden() && !w->cmdZoek->isEnabled())
        return Kant::Rust;
    if (vraag && knop)
        return w->txtZoek1->isHidden() ? Kant::Gekozen : Kant::Betekenis;
    return Kant(-1);
}

void klikWoord(int rij)
{
    QListWidget* l = lijst()->cboZoek->lijst();
    l->scrollToItem(l->item(rij));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rij)).center());
}
}

class TestWoordenlijst : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
        registreerWoordenlijstSchermen();
    }
    void cleanup() { Testhulp::ruimOp(); }

    void lezen_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QList<Woord>>("woorden");
        QTest::newRow("leeg bestand") << QByteArray("") << QList<Woord>{};
        QTest::newRow("CR LF, laatste regel zonder einde")
            << QByteArray("aarde|planeet\r\nzon|ster") << QList<Woord>{{"aarde", "planeet"}, {"zon", "ster"}};
        QTest::newRow("alleen LF") << QByteArray("a|b\nc|d\n") << QList<Woord>{{"a", "b"}, {"c", "d"}};
        QTest::newRow("drie velden") << QByteArray("a|b|c\r\n") << QList<Woord>{{"a", "b"}};
        QTest::newRow("lege betekenis") << QByteArray("a|\r\n") << QList<Woord>{{"a", ""}};
        QTest::newRow("geen streep") << QByteArray("los\r\n") << QList<Woord>{{"los", ""}};
        QTest::newRow("lege regel") << QByteArray("a|b\r\n\r\nc|d\r\n") << QList<Woord>{{"a", "b"}, {"c", "d"}};
        QTest::newRow("dubbel") << QByteArray("maan|een\r\nmaan|twee\r\n")
                                << QList<Woord>{{"maan", "een"}, {"maan", "twee"}};
        QTest::newRow("blanken blijven") << QByteArray(" a | b \r\n") << QList<Woord>{{" a ", " b "}};
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xe9|\x80 \x91x\x92 \x93y\x94 \x85 \x96\x97 \x9f\r\n")
            << QList<Woord>{{QStringLiteral("café"), QStringLiteral("€ ‘x’ “y” … –— Ÿ")}};
    }
    void lezen()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QList<Woord>, woorden);
        QCOMPARE(Woordenlijst::ontleed(inhoud), woorden);
    }

    void alleBytewaarden()
    {
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        const QString tekst = Woordenlijst::vanWindows1252(alle);
        QCOMPARE(tekst.size(), 256);
        for (int b = 0; b < 256; ++b)
            if (b < 0x80 || b > 0x9F)
                QCOMPARE(tekst[b].unicode(), char16_t(b));
        QCOMPARE(tekst[0x80], QChar(0x20AC));
        QCOMPARE(tekst[0x8A], QChar(0x0160));
        QCOMPARE(tekst[0x99], QChar(0x2122));
        QCOMPARE(tekst[0x81], QChar(0x0081));  // unused codes stay control characters
    }

    void ontbrekendOfOnleesbaar()
    {
        {
            Werkmap w(QByteArray{});
            QVERIFY(!Woordenlijst::LeesWoordenlijst());
        }
        {
            Werkmap w(QByteArray{});
            QDir(w.map.path()).mkdir(QStringLiteral("Data/woordenlijst.txt"));  // a folder of that name
            QVERIFY(!Woordenlijst::LeesWoordenlijst());
            // The glossary still opens, empty, with one message.
            Schermen::toon(QStringLiteral("frmWoordenlijst"));
            QCOMPARE(lijst()->cboZoek->aantal(), 0);
            QCOMPARE(Testhulp::meldingen().size(), 1);
            QCOMPARE(Testhulp::meldingen()[0].tekst, frmWoordenlijst::onleesbaar);
            QCOMPARE(Testhulp::meldingen()[0].icoon, Bericht::Icoon::Waarschuwing);
        }
    }

    void typenBrengtInBeeld()
    {
        Werkmap w(proefLijst);
        QByteArray lang = proefLijst;
        for (int i = 0; i < 40; ++i) {
            lang.prepend(QByteArray("aa") + QByteArray::number(100 + i) + "|woord\r\n");
            lang.append(QByteArray("\r\nzz") + QByteArray::number(100 + i) + "|woord");
        }
        w.lijst(lang);
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        frmWoordenlijst* g = lijst();
        QCOMPARE(g->focusWidget(), g->cboZoek->veld());
        QCOMPARE(kant(), Kant::Rust);
        QTest::keyClicks(g->cboZoek->veld(), QStringLiteral("MA"));
        QCOMPARE(g->cboZoek->bovensteZichtbare(), 42);  // "Mars", the first that begins with "ma"
        QCOMPARE(g->cboZoek->huidige(), -1);              // brought into view, not chosen
        QCOMPARE(kant(), Kant::Rust);
        QTest::keyClick(g->cboZoek->veld(), Qt::Key_Return);  // "ZOEKEN" is disabled: nothing
        QCOMPARE(kant(), Kant::Rust);
        // The first arrow press chooses the word in view.
        QTest::keyClick(g->cboZoek->veld(), Qt::Key_Down);
        QCOMPARE(g->cboZoek->huidige(), 42);
        QCOMPARE(g->cboZoek->tekst(), QStringLiteral("Mars"));
        QCOMPARE(kant(), Kant::Gekozen);
    }

    void accentenHoevenNiet()
    {
        Werkmap w("komeet|Een brok ijs.\r\nplaneet|Een hemellichaam.\r\nplaneto\xef" "de|Een brok steen.\r\n");
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        QCOMPARE(lijst()->cboZoek->eersteMetBegin(QStringLiteral("planetoi")), 2);
        QCOMPARE(lijst()->cboZoek->eersteMetBegin(QStringLiteral("Planetoï")), 2);
        QCOMPARE(lijst()->cboZoek->eersteMetBegin(QStringLiteral("plane")), 1);
    }

    void kiezenZoekenEnPijltjes()
    {
        Werkmap w(proefLijst);
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        frmWoordenlijst* g = lijst();
        QVERIFY(QTest::qWaitForWindowActive(g));
        klikWoord(1);
        QCOMPARE(kant(), Kant::Gekozen);
        QCOMPARE(g->cboZoek->tekst(), QStringLiteral("komeet"));
        QCOMPARE(g->txtZoek1->toPlainText(), QStringLiteral("Een brok ijs en stof."));
        QTest::keyClick(g->cboZoek->veld(), Qt::Key_Return);
        QCOMPARE(kant(), Kant::Betekenis);
        // With the meaning open, each arrow step shows that word's meaning at once.
        QTest::keyClick(g->cboZoek->veld(), Qt::Key_Down);
        QCOMPARE(kant(), Kant::Betekenis);
        QCOMPARE(g->txtZoek1->toPlainText(), QStringLiteral("De rode planeet."));
        QTest::keyClick(g->cboZoek->veld(), Qt::Key_Up);
        QTest::keyClick(g->cboZoek->veld(), Qt::Key_Up);
        QCOMPARE(g->cboZoek->tekst(), QStringLiteral("aarde"));
        QTest::keyClick(g->cboZoek->veld(), Qt::Key_PageDown);
        QCOMPARE(g->cboZoek->tekst(), QStringLiteral("zon"));
        // A click on another word shows its meaning at once too.
        klikWoord(3);
        QCOMPARE(g->txtZoek1->toPlainText(), QStringLiteral("Draait rond een planeet."));
        QCOMPARE(kant(), Kant::Betekenis);
        // One typed letter hides the meaning, the question and "ZOEKEN".
        QTest::keyClicks(g->cboZoek->veld(), QStringLiteral("x"));
        QCOMPARE(kant(), Kant::Rust);
        QVERIFY(g->txtZoek1->toPlainText().isEmpty());
        QVERIFY(Testhulp::meldingen().isEmpty());
    }

    // An empty meaning warns, then the right-hand side is idle again; also for an entry whose
    // word is empty too, where emptying the word field changes nothing.
    void legeBetekenisWaarschuwt_data()
    {
        QTest::addColumn<int>("rij");
        QTest::newRow("lege betekenis") << 5;
        QTest::newRow("leeg woord en lege betekenis") << 6;
    }
    void legeBetekenisWaarschuwt()
    {
        QFETCH(int, rij);
        Werkmap w(proefLijst);
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        frmWoordenlijst* g = lijst();
        bool vraagZichtbaar = false;
        Bericht::zetHandler([&](const QString& tekst, const QString& titel, Bericht::Icoon icoon) {
            Testhulp::meldingen().append({tekst, titel, icoon});
            vraagZichtbaar = !g->lblZoek->isHidden() && !g->cmdZoek->isHidden();
        });
        klikWoord(rij);
        Testhulp::installeer();
        QCOMPARE(Testhulp::meldingen().size(), 1);
        const auto& m = Testhulp::meldingen()[0];
        QCOMPARE(m.titel, QStringLiteral("Sorry vriendje !"));
        QCOMPARE(m.tekst, QStringLiteral("Er is blijkbaar iets niet in orde ! Klik even op de knop 'HELP MIJ' om te "
                                         "kijken wat het probleem kan zijn ! "));
        QCOMPARE(m.icoon, Bericht::Icoon::Waarschuwing);
        QVERIFY(vraagZichtbaar);  // during the warning the question is already visible
        QCOMPARE(kant(), Kant::Rust);
        QVERIFY(g->cboZoek->tekst().isEmpty());
        QCOMPARE(g->focusWidget(), g->cboZoek->veld());
        QCOMPARE(g->cboZoek->aantal(), 8);
    }

    void teksten_data()
    {
        using Testhulp::tekstRij;
        Testhulp::tekstenKolommen();
        tekstRij("venster", {}, "windowTitle", QStringLiteral("  STERRENPAD - WOORDENLIJST"));
        tekstRij("kop", "lblBoom", "text", QStringLiteral("Klik in de lijst op het woord dat je zoekt."));
        tekstRij("hint", "Label3", "text", QStringLiteral("<<<  Tik enkele beginletters in als je het woord niet ziet."));
        tekstRij("vraag", "lblZoek", "text", QStringLiteral("Wil je de betekenis van dit woord ?"));
        tekstRij("klik", "lblZoek2", "text", QStringLiteral("Klik dan even op "));
        tekstRij("zoeken", "cmdZoek", "text", QStringLiteral("ZOEKEN"));
        tekstRij("help", "imgHelp", "toolTip", QStringLiteral("HELP : Uitleg"));
        tekstRij("muziek", "imgMuziek", "toolTip", QStringLiteral("MUZIEK : aan / uit"));
        tekstRij("terug", "imgVerder", "toolTip", QStringLiteral("TERUG : naar het VORIGE SCHERM"));
    }
    void teksten()
    {
        Werkmap w(proefLijst);
        Testhulp::vergelijkTekst(Schermen::toon(QStringLiteral("frmWoordenlijst")));
    }

    void hulpTeksten_data()
    {
        using Testhulp::tekstRij;
        Testhulp::tekstenKolommen();
        tekstRij("venster", {}, "windowTitle", QStringLiteral("Hulp bij het gebruik van : STERRENPAD  -  WOORDENLIJST"));
        tekstRij("sluiten", "cmdEinde", "text", QStringLiteral("&Sluiten"));
        tekstRij("uitleg", "Text1", "plainText",
                 QStringLiteral("ALS ER EEN SORRY-BERICHTJE VERSCHIJNT :\n"
                                "\n"
                                "- Er moet iets in het gele vak staan als je op de knop \"ZOEKEN\" klikt.\n"
                                "- Heb je een paar letters getikt en staat het woord dat je zoekt al in de lijst? "
                                "Klik er dan het best meteen op. Dat is handig bij lange woorden.\n"
                                "- Je kunt ook door de lijst bladeren met de pijltjestoetsen of met de toetsen PAGEUP "
                                "en PAGEDOWN.\n"
                                "- Gaat alles goed, dan verschijnt de knop \"ZOEKEN\". Die brengt je van de lijst "
                                "naar de uitleg die je vroeg.\n"
                                "- Wil je in de lijst blijven en een ander woord opzoeken? Tik dan enkele "
                                "beginletters in het bovenste gele vak.\n"
                                "\n"
                                "Veel succes !"));
    }
    void hulpTeksten()
    {
        Werkmap w(proefLijst);
        Testhulp::vergelijkTekst(Schermen::toon(QStringLiteral("frmHelp2")));
    }

    void hulpEnTerug()
    {
        Werkmap w(proefLijst);
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        frmWoordenlijst* g = lijst();
        klikWoord(2);
        QTest::mouseClick(g->cmdZoek, Qt::LeftButton);
        QTest::mouseClick(g->imgHelp, Qt::LeftButton);
        auto* hulp = static_cast<frmHelp2*>(Schermen::geladen(QStringLiteral("frmHelp2")));
        QVERIFY(hulp && hulp->isVisible());
        QVERIFY(!g->isVisible());
        QVERIFY(hulp->Text1->toPlainText().startsWith(QStringLiteral("ALS ER EEN SORRY-BERICHTJE VERSCHIJNT :\n\n")));
        QVERIFY(hulp->Text1->toPlainText().endsWith(QStringLiteral("\n\nVeel succes !")));
        QCOMPARE(hulp->Text1->toPlainText().count(QStringLiteral("\n- ")), 5);
        QCOMPARE(hulp->focusWidget(), hulp->cmdEinde);
        QVERIFY(QTest::qWaitForWindowActive(hulp));
        QTest::keyClick(hulp, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(Schermen::geladen(QStringLiteral("frmHelp2")), nullptr);
        QVERIFY(g->isVisible());
        QCOMPARE(g->cboZoek->tekst(), QStringLiteral("Mars"));
        QCOMPARE(kant(), Kant::Betekenis);
        QCOMPARE(g->txtZoek1->toPlainText(), QStringLiteral("De rode planeet."));
    }

    // Back unloads the glossary; opening it again reads the file again and starts idle.
    void terugEnOpnieuwLezen()
    {
        Werkmap w(proefLijst);
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        klikWoord(0);
        QTest::mouseClick(lijst()->imgVerder, Qt::LeftButton);
        QCOMPARE(lijst(), nullptr);
        w.lijst("nevel|Een wolk van gas en stof in de ruimte.\r\n");
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        QCOMPARE(lijst()->cboZoek->aantal(), 1);
        QCOMPARE(lijst()->cboZoek->woord(0), QStringLiteral("nevel"));
        QVERIFY(lijst()->cboZoek->tekst().isEmpty());
        QCOMPARE(kant(), Kant::Rust);
    }

    // The shipped word list: enough words, in alphabetical order, each with a meaning.
    void meegeleverdeLijst()
    {
        QFile f(Paden::programmaPad(Woordenlijst::map, Woordenlijst::bestand));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhoud = f.readAll();
        QVERIFY(inhoud.endsWith("\r\n"));
        QCOMPARE(inhoud.count("\r\n"), inhoud.count('\n'));
        const QList<Woord> woorden = Woordenlijst::ontleed(inhoud);
        QVERIFY(woorden.size() >= 150);
        auto sleutel = [](QString s) {
            s = s.normalized(QString::NormalizationForm_D);
            s.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
            return s.toLower();
        };
        for (int i = 0; i < woorden.size(); ++i) {
            QVERIFY2(!woorden[i].betekenis.trimmed().isEmpty(), qPrintable(woorden[i].woord));
            if (i > 0)
                QVERIFY2(QString::localeAwareCompare(sleutel(woorden[i - 1].woord), sleutel(woorden[i].woord)) <= 0,
                         qPrintable(woorden[i].woord));
        }
    }

    // Files that are no word list: the reader refuses them without reading them whole, and the
    // glossary opens empty with its one message. Around the limit: a file of exactly
    // grootsteBestand bytes is read, one byte more is not.
    void vijandigeBestanden_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("gelezen");
        QTest::newRow("precies de grens") << "grens" << true;
        QTest::newRow("een byte te veel") << "grens+1" << false;
        QTest::newRow("ijl bestand van 300 MB") << "ijl" << false;
        QTest::newRow("eindeloze regel") << "regel" << false;
        QTest::newRow("koppeling naar /dev/zero") << "nul" << false;
        QTest::newRow("benoemde pijp") << "pijp" << false;
        QTest::newRow("koppeling naar een benoemde pijp") << "pijpkoppeling" << false;
    }
    void vijandigeBestanden()
    {
        QFETCH(QString, soort);
        QFETCH(bool, gelezen);
        Werkmap w(QByteArray{});
        const QString pad = w.map.filePath(QStringLiteral("Data/woordenlijst.txt"));
        const QByteArray regel = "komeet|Een brok ijs en stof.\r\n";
        QByteArray inhoud;
        if (soort.startsWith(QLatin1String("grens"))) {
            inhoud = regel.repeated(int(Woordenlijst::grootsteBestand / regel.size()) + 1);
            inhoud.truncate(Woordenlijst::grootsteBestand - 2);
            inhoud.append("\r\n");
            if (soort.endsWith(QLatin1Char('1')))
                inhoud.append('x');
            w.lijst(inhoud);
        } else if (soort == QLatin1String("ijl")) {
            // Sparse: it costs no disk space.
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(300LL * 1024 * 1024));
        } else if (soort == QLatin1String("regel")) {
            w.lijst(QByteArray(int(Woordenlijst::grootsteBestand) + 4096, 'a'));
        } else if (soort == QLatin1String("nul")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pad));
        } else {
            const QString pijp = soort == QLatin1String("pijp") ? pad : w.map.filePath(QStringLiteral("pijp"));
            QCOMPARE(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
            if (pijp != pad)
                QVERIFY(QFile::link(pijp, pad));
        }
        const std::optional<QList<Woord>> woorden = Woordenlijst::LeesWoordenlijst();
        QCOMPARE(woorden.has_value(), gelezen);
        if (gelezen) {
            // Read whole: every line, the last one too.
            QCOMPARE(woorden->size(), int(inhoud.count('\n')));
            QCOMPARE(*woorden, Woordenlijst::ontleed(inhoud));
            return;
        }
        Schermen::toon(QStringLiteral("frmWoordenlijst"));
        QCOMPARE(lijst()->cboZoek->aantal(), 0);
        QCOMPARE(Testhulp::meldingen().size(), 1);
        QCOMPARE(Testhulp::meldingen()[0].tekst, frmWoordenlijst::onleesbaar);
    }
};

SP_TEST_MAIN(TestWoordenlijst)
#include "tst_woordenlijst.moc"
