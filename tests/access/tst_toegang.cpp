// Keyboard and screen-reader access: the accessibility tree of every screen kind, the order of
// Tab and the arrow keys, Enter and Space on a picture, and the focus mark.

#include "afbeelding.h"
#include "maak.h"
#include "alleschermen.h"
#include "clipschermen.h"
#include "frmmenu.h"
#include "frmroteren2.h"
#include "frmwoordenlijst.h"
#include "introschermen.h"
#include "keuzelijst.h"
#include "lescatalogus.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"
#include "timer.h"
#include "toetsbediening.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// The 44 screen kinds, each with the name a screen reader gives its window: the caption without
// its leading blanks (the blanks inside it stay), the program's name for the splash screen, which
// has no caption.
QList<std::pair<QString, QString>> alleSoorten()
{
    const QString algemeen = QStringLiteral("STERRENPAD  -  ALGEMEEN");
    const QString heelal = QStringLiteral("STERRENPAD -  HET HEELAL EN DE STERRENSTELSELS");
    const QString kijken = QStringLiteral("HEMELTUUR  -  KIJKEN  NAAR  DE  (STERREN) HEMEL");
    QList<std::pair<QString, QString>> soorten{
        {"frmIntro", "Sterrenpad"},
        {"frmIntro2", "KOSMIDO - MENU"},
        {"frmMenu", "STERRENPAD - MENU"},
        {"frmGebruik", "DELVORA - Uw partner in educatieve software"},
        {"frmEinde", "STERRENPAD"},
        {"frmWoordenlijst", "STERRENPAD - WOORDENLIJST"},
        {"frmHelp2", "Hulp bij het gebruik van : STERRENPAD  -  WOORDENLIJST"},
        {"frmRoteren2", "STERRENPAD - DE OMLOOPBAAN ( of ROTATIE )  VAN KOSMIDO  ROND DE ZON"},
        {"frmBaanrijk1a", algemeen},
        {"frmBaanrijk1b", algemeen},
        {"frmBaanrijk1c", algemeen},
        {"frmBaanrijk1", algemeen},
        {"frmBaanrijk2", algemeen},
        {"frmBaanrijk2a", algemeen},
        {"frmBaanrijk3", algemeen},
        {"frmBaanrijk4", algemeen},
        {"frmBaanrijk5", algemeen},
        {"frmKijken1", kijken},
        {"frmKijken2", kijken},
        {"frmKijken3", kijken},
        {"frmKijken4", kijken},
        {"frmHemel", "HEMELTUUR  -  VANAVOND  AAN  DE  HEMEL"},
    };
    for (int i = 1; i <= 23; ++i)
        soorten.append({QStringLiteral("frmHeelal%1").arg(i), heelal});
    return soorten;
}

frmMenu* menu() { return static_cast<frmMenu*>(Schermen::geladen(QStringLiteral("frmMenu"))); }

void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Presses a key where the keyboard focus is.
void druk(Qt::Key toets, Qt::KeyboardModifiers mod = {})
{
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    QTest::keyClick(f, toets, mod);
}

// The controls Tab (or Shift+Tab) visits from the present focus, by name.
QStringList tabRonde(int stappen, bool terug = false)
{
    QStringList namen;
    for (int i = 0; i < stappen; ++i) {
        druk(Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
        const QWidget* f = QApplication::focusWidget();
        namen << (f ? f->objectName() : QStringLiteral("<geen>"));
    }
    return namen;
}

Scherm* toonActief(const QString& soort)
{
    Scherm* s = Schermen::toon(soort);
    if (s && !QTest::qWaitForWindowActive(s))
        return nullptr;
    QTest::qWait(20);
    return s;
}

bool heeftMerk(QWidget* w)
{
    const Toetsbediening* t = Toetsbediening::van(w);
    return t && t->merkZichtbaar();
}

// The mark as drawn: the pixel one in from the left edge, half-way down, is the mark's yellow.
bool merkGetekend(QWidget* w)
{
    const QImage beeld = w->grab().toImage();
    const double dpr = beeld.devicePixelRatio();
    return beeld.pixelColor(static_cast<int>(1.5 * dpr), beeld.height() / 2) == QColor(0xFF, 0xE0, 0x00);
}

// A working folder with the word file, so that the glossary has its words.
struct Werkmap : Testhulp::Werkmap {
    Werkmap()
    {
        kopieer(QStringLiteral(TEST_PROGRAMMAMAP "/Data/woordenlijst.txt"), QStringLiteral("Data/woordenlijst.txt"));
    }
};
}

class TestToegang : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerAlleSchermen();
    }
    void cleanup() { Testhulp::ruimOp(); }

    void boomVanElkScherm_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("vensternaam");
        for (const auto& [soort, naam] : alleSoorten())
            QTest::newRow(qPrintable(soort)) << soort << naam;
    }
    // Every control a screen reader meets has a role; every control that takes a click is a named
    // button it can press; every text block and caption reads as static text with its text.
    void boomVanElkScherm()
    {
        QFETCH(QString, soort);
        QFETCH(QString, vensternaam);
        QVERIFY(Schermen::isBekend(soort));
        Werkmap w;
        Scherm* s = Schermen::laad(soort);
        QVERIFY(s);

        QAccessibleInterface* venster = QAccessible::queryAccessibleInterface(s);
        QVERIFY(venster);
        QCOMPARE(venster->role(), QAccessible::Window);
        QCOMPARE(venster->text(QAccessible::Name), vensternaam);

        QSet<QObject*> gezien;
        int knoppen = 0;
        int teksten = 0;
        QStringList klikbaar;
        std::function<void(QAccessibleInterface*)> loop = [&](QAccessibleInterface* ouder) {
            for (int i = 0; i < ouder->childCount(); ++i) {
                QAccessibleInterface* kind = ouder->child(i);
                QVERIFY(kind && kind->isValid());
                auto* w = qobject_cast<QWidget*>(kind->object());
                if (!w)
                    continue;
                gezien.insert(w);
                const QString wie = soort + QLatin1Char('.') + w->objectName();
                const QString naam = kind->text(QAccessible::Name);
                QVERIFY2(kind->role() != QAccessible::NoRole, qPrintable(wie));
                if (Toetsbediening::van(w)) {
                    ++knoppen;
                    klikbaar << w->objectName();
                    QVERIFY2(kind->role() == QAccessible::Button, qPrintable(wie));
                    QVERIFY2(!naam.trimmed().isEmpty(), qPrintable(wie));
                    QVERIFY2(kind->actionInterface() &&
                                 kind->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                             qPrintable(wie));
                    QCOMPARE(w->focusPolicy(), Qt::TabFocus);
                } else if (qobject_cast<QAbstractButton*>(w)) {
                    QVERIFY2(!QString(naam).remove(QLatin1Char('&')).trimmed().isEmpty(), qPrintable(wie));
                } else if (w->inherits("Tekstblok")) {
                    ++teksten;
                    QVERIFY2(kind->role() == QAccessible::StaticText, qPrintable(wie));
                    QVERIFY2(!naam.isEmpty(), qPrintable(wie));
                    QCOMPARE(naam, w->property("tekst").toString());
                } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
                    ++teksten;
                    QVERIFY2(kind->role() == QAccessible::StaticText, qPrintable(wie));
                    QCOMPARE(naam, l->text());
                }
                loop(kind);
            }
        };
        loop(venster);
        if (QTest::currentTestFailed())
            return;
        // Every control that takes a click was met in the tree.
        for (QWidget* w : s->findChildren<QWidget*>())
            if (Toetsbediening::van(w))
                QVERIFY2(gezien.contains(w), qPrintable(w->objectName()));
        // Only these have no picture or label that takes clicks (the agreement and the help window
        // have a push button).
        const bool zonderKlik = soort == QLatin1String("frmIntro") || soort == QLatin1String("frmIntro2") ||
                                soort == QLatin1String("frmEinde") || soort == QLatin1String("frmHelp2") ||
                                soort == QLatin1String("frmGebruik");
        QVERIFY2((knoppen == 0) == zonderKlik, qPrintable(klikbaar.join(QLatin1Char(' '))));
        if (soort.startsWith(QLatin1String("frmHeelal")) || soort.startsWith(QLatin1String("frmBaanrijk")) ||
            soort.startsWith(QLatin1String("frmKijken")))
            QVERIFY(teksten > 0 || soort.endsWith(QLatin1Char('a')) || soort.endsWith(QLatin1Char('b')) ||
                    soort.endsWith(QLatin1Char('c')));
    }

    // Names as a screen reader says them: from the tooltip, from the topic beside a picture, from
    // the caption; the menu keeps its name while its caption scrolls.
    void namen_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("naam");
        QTest::newRow("menu: topic picture") << "frmMenu" << "img01" << "Sterrenpad.";
        QTest::newRow("menu: topic picture 2") << "frmMenu" << "img06" << "Het heelal en de sterrenstelsels.";
        QTest::newRow("menu: topic caption") << "frmMenu" << "lbl04" << "Naar de (sterren) hemel kijken.";
        QTest::newRow("menu: close icon") << "frmMenu" << "imgSluiten" << "AFSLUITEN";
        QTest::newRow("menu: blinking icon") << "frmMenu" << "imgInfo1" << "BELANGRIJKE INFORMATIE";
        QTest::newRow("lesson: glossary icon") << "frmBaanrijk2" << "imgWoordenlijst"
                                               << "WOORDENLIJST : zoek een woord op";
        QTest::newRow("index: entry") << "frmHeelal7" << "lbl03" << "3. Planetoïden of asteroïden.";
        QTest::newRow("glossary: back icon") << "frmWoordenlijst" << "imgVerder" << "TERUG : naar het VORIGE SCHERM";
        QTest::newRow("help: button") << "frmHelp2" << "cmdEinde" << "Sluiten";
    }
    void namen()
    {
        QFETCH(QString, soort);
        QFETCH(QString, control);
        QFETCH(QString, naam);
        Werkmap w;
        QWidget* c = Schermen::bereik<QWidget>(soort, control);
        QVERIFY(c);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c);
        QVERIFY(i);
        QCOMPARE(i->text(QAccessible::Name), naam);
    }
    // The name box is named by its label, without the colon; each topic is one control for a
    // screen reader, the picture: a button named by the topic, labelled by its caption, which is
    // static text that takes no focus.
    void menuVoorSchermlezer()
    {
        Werkmap w;
        Schermen::toon(QStringLiteral("frmMenu"));
        frmMenu* m = menu();
        auto gelabeldDoor = [](QAccessibleInterface* i) {
            QList<QObject*> labels;
            for (const auto& [label, relatie] : i->relations(QAccessible::Label))
                labels << label->object();
            return labels;
        };
        QAccessibleInterface* naam = QAccessible::queryAccessibleInterface(m->txtNaam);
        QVERIFY(naam);
        QCOMPARE(naam->role(), QAccessible::EditableText);
        QCOMPARE(naam->text(QAccessible::Name), QStringLiteral("Mijn naam is"));
        QCOMPARE(gelabeldDoor(naam), QList<QObject*>{m->Label4});

        const QList<std::tuple<QWidget*, QWidget*, QString>> onderwerpen{
            {m->img01, m->lbl01, "Sterrenpad."},
            {m->img06, m->lbl06, "Het heelal en de sterrenstelsels."},
            {m->img04, m->lbl04, "Naar de (sterren) hemel kijken."},
        };
        for (const auto& [plaatje, bijschrift, onderwerp] : onderwerpen) {
            QAccessibleInterface* p = QAccessible::queryAccessibleInterface(plaatje);
            QAccessibleInterface* b = QAccessible::queryAccessibleInterface(bijschrift);
            QVERIFY(p && b);
            QCOMPARE(p->role(), QAccessible::Button);
            QCOMPARE(p->text(QAccessible::Name), onderwerp);
            QVERIFY(p->state().focusable);
            QCOMPARE(gelabeldDoor(p), QList<QObject*>{bijschrift});
            QCOMPARE(b->role(), QAccessible::StaticText);
            QCOMPARE(b->text(QAccessible::Name), onderwerp);
            QVERIFY2(!b->state().focusable, qPrintable(onderwerp));
            QVERIFY(!b->actionInterface() || !b->actionInterface()->actionNames().contains(
                                                 QAccessibleActionInterface::pressAction()));
            const auto gelabeld = b->relations(QAccessible::Labelled);
            QCOMPARE(gelabeld.size(), 1);
            QCOMPARE(gelabeld.first().first->object(), plaatje);
        }
        // The caption still opens its topic on a click.
        klik(m->lbl04);
        QVERIFY(Schermen::geladen(QStringLiteral("frmKijken1")));
    }

    void vensterNaamBlijftBijLooptekst()
    {
        Werkmap w;
        Schermen::toon(QStringLiteral("frmMenu"));
        for (int i = 0; i < 5; ++i)
            menu()->tmrTitel_Timer();
        QVERIFY(menu()->windowTitle().startsWith(QStringLiteral("       ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(menu())->text(QAccessible::Name),
                 QStringLiteral("STERRENPAD - MENU"));
    }

    // Tab goes on from the first focus in reading order and wraps round; Shift+Tab goes back.
    void tabVolgorde_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("begin");  // the control with the first focus; empty: the window
        QTest::addColumn<QStringList>("ronde");
        // The two level options are one stop; the arrow keys choose between them.
        // Each topic is one stop, its picture.
        const QStringList menuRonde{"opt1",      "imgInfo",  "imgMuziek2", "imgMuziek", "imgGeluid", "imgSluiten",
                                    "imgInfo2",  "img01",    "img06",      "img04",     "txtNaam"};
        QTest::newRow("menu, secundair") << "frmMenu" << 2 << "txtNaam" << menuRonde;
        QStringList basis = menuRonde;
        basis.removeAll(QStringLiteral("img06"));
        QTest::newRow("menu, basis: no universe") << "frmMenu" << 1 << "txtNaam" << basis;
        QTest::newRow("lesson page with a button")
            << "frmBaanrijk2" << 2 << "cmdOmloop"
            << QStringList{"imgMuziek", "imgWoordenlijst", "imgVerder", "cmdOmloop"};
        QTest::newRow("lesson page, icon by level")
            << "frmBaanrijk3" << 2 << ""
            << QStringList{"imgMuziek", "imgWoordenlijst", "imgVerder2", "imgMuziek"};
        QTest::newRow("chapter index: entries top to bottom")
            << "frmHeelal7" << 2 << ""
            << QStringList{"lbl01", "lbl02", "lbl03", "lbl04", "imgMuziek", "imgWoordenlijst", "imgVerder", "lbl01"};
        QTest::newRow("glossary") << "frmWoordenlijst" << 2 << "cboZoekVeld"
                                  << QStringList{"imgHelp", "imgMuziek", "imgVerder", "cboZoekVeld"};
        QTest::newRow("help window") << "frmHelp2" << 2 << "cmdEinde" << QStringList{"Text1", "cmdEinde"};
        QTest::newRow("agreement") << "frmGebruik" << 2 << "cmdSluit" << QStringList{"Text2", "cmdSluit"};
        QTest::newRow("orbit") << "frmRoteren2" << 2 << "cmdOmloop"
                               << QStringList{"imgMuziek", "imgVerder", "cmdOmloop"};
    }
    void tabVolgorde()
    {
        QFETCH(QString, soort);
        QFETCH(int, niveau);
        QFETCH(QString, begin);
        QFETCH(QStringList, ronde);
        Werkmap w;
        Schermen::toon(QStringLiteral("frmMenu"));
        menu()->tmrInfo->setEnabled(false);
        menu()->tmrInfo_Timer();  // the red information icon shows, the yellow one is hidden
        if (niveau == 1)
            menu()->opt1_Click();
        if (soort != QLatin1String("frmMenu"))
            Schermen::verberg(menu());
        Scherm* s = toonActief(soort);
        QVERIFY(s);
        QWidget* eerste = QApplication::focusWidget();
        QCOMPARE(eerste ? eerste->objectName() : QString(), begin.isEmpty() ? soort : begin);
        QCOMPARE(tabRonde(static_cast<int>(ronde.size())), ronde);
        // Back the same way: from where the round ended, the round backwards.
        QStringList terug = ronde;
        std::reverse(terug.begin(), terug.end());
        terug = terug.mid(1);
        if (!begin.isEmpty())
            terug << ronde.last();
        QCOMPARE(tabRonde(static_cast<int>(terug.size()), true), terug);
    }

    // The arrow keys go from row to row on the menu and from entry to entry on the chapter index,
    // with the entry lit up blue as under the mouse.
    void pijlenMenu()
    {
        Werkmap w;
        QVERIFY(toonActief(QStringLiteral("frmMenu")));
        menu()->img01->setFocus(Qt::TabFocusReason);
        QStringList rijen;
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            druk(k);
            rijen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(rijen, (QStringList{"img06", "img04", "img01", "img04"}));
        // Primary school: the universe row is passed over.
        klik(menu()->opt1);
        menu()->img01->setFocus(Qt::TabFocusReason);
        druk(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), menu()->img04);
        druk(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), menu()->img01);
        // The arrows keep their meaning in the name box.
        menu()->txtNaam->setFocus();
        QTest::keyClicks(menu()->txtNaam, QStringLiteral("Noor"));
        druk(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), menu()->txtNaam);
    }
    void pijlenInhoud()
    {
        Werkmap w;
        auto* index = static_cast<LesScherm*>(toonActief(LesCatalogus::hoofdstukken));
        QVERIFY(index);
        auto kleuren = [index] {
            QStringList blauw;
            for (Label* l : index->hoofdstukken)
                if (l->palette().color(QPalette::WindowText) == Kleur::blauw)
                    blauw << l->objectName();
                else if (l->palette().color(QPalette::WindowText) != Kleur::geel)
                    blauw << QStringLiteral("niet geel: ") + l->objectName();
            return blauw;
        };
        druk(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lbl01"));
        QCOMPARE(kleuren(), QStringList{"lbl01"});
        QStringList pad;
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            druk(k);
            pad << QApplication::focusWidget()->objectName();
            QCOMPARE(kleuren(), QStringList{pad.last()});
        }
        QCOMPARE(pad, (QStringList{"lbl02", "lbl03", "lbl04", "lbl01", "lbl04"}));
        // Leaving the entries, none stays lit.
        druk(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("imgMuziek"));
        QCOMPARE(kleuren(), QStringList{});
        // Enter opens the chapter of the entry.
        druk(Qt::Key_Tab, Qt::ShiftModifier);
        druk(Qt::Key_Up);
        druk(Qt::Key_Return);
        Testhulp::verwerkWachtrij();
        QVERIFY(Schermen::geladen(QStringLiteral("frmHeelal12")));
        QVERIFY(!Schermen::geladen(LesCatalogus::hoofdstukken));
    }

    // Enter and Space on a picture the keyboard went to do what a click does, once per press; a
    // held key does not repeat it, and the screen's default button stays unpressed.
    void enterEnSpatie_data()
    {
        QTest::addColumn<Qt::Key>("toets");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }
    void enterEnSpatie()
    {
        QFETCH(Qt::Key, toets);
        Werkmap w;
        QVERIFY(toonActief(QStringLiteral("frmMenu")));
        menu()->imgMuziek->setFocus(Qt::TabFocusReason);
        druk(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu()->imgGeluid);
        druk(toets);
        // The sound icon turned off, and the other one took the focus with its mark.
        QVERIFY(menu()->imgGeluid->isHidden());
        QVERIFY(!menu()->imgGeluid2->isHidden());
        QCOMPARE(QApplication::focusWidget(), menu()->imgGeluid2);
        QVERIFY(heeftMerk(menu()->imgGeluid2));
        // A held key: only repeats follow, nothing happens.
        for (int i = 0; i < 3; ++i) {
            QKeyEvent herhaal(QEvent::KeyPress, toets, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(menu()->imgGeluid2, &herhaal);
        }
        QVERIFY(!menu()->imgGeluid2->isHidden());
        druk(toets);
        QVERIFY(!menu()->imgGeluid->isHidden());
        QCOMPARE(QApplication::focusWidget(), menu()->imgGeluid);
    }
    void enterOpPlaatjeNietOpStandaardknop()
    {
        Werkmap w;
        Schermen::toon(QStringLiteral("frmMenu"));
        Schermen::verberg(menu());
        // "Toon het eens" is the default button of this page and has the first focus.
        auto* pagina = static_cast<LesScherm*>(toonActief(QStringLiteral("frmHeelal9")));
        QVERIFY(pagina);
        QCOMPARE(QApplication::focusWidget(), pagina->knop);
        QSignalSpy muziek(pagina->imgMuziek, &Afbeelding::clicked);
        druk(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pagina->imgMuziek);
        druk(Qt::Key_Return);
        QCOMPARE(muziek.count(), 1);
        QVERIFY(!Schermen::geladen(QStringLiteral("frmBaanrijk1a")));
        // After a mouse press the picture shows no mark and Enter is the default button's again.
        QTest::mouseClick(pagina, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!heeftMerk(pagina->imgMuziek));
        druk(Qt::Key_Return);
        QCOMPARE(muziek.count(), 1);
        QVERIFY(Schermen::geladen(QStringLiteral("frmBaanrijk1a")));
    }
    void toegankelijkeDrukActie()
    {
        Werkmap w;
        Schermen::toon(QStringLiteral("frmMenu"));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(menu()->imgGeluid);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(menu()->imgGeluid->isHidden());
        QVERIFY(!menu()->imgGeluid2->isHidden());
    }

    // A click never moves the focus and shows no mark; Tab does show it, drawn on the picture.
    void focusMerk()
    {
        Werkmap w;
        QVERIFY(toonActief(QStringLiteral("frmMenu")));
        QCOMPARE(QApplication::focusWidget(), menu()->txtNaam);
        klik(menu()->imgGeluid);
        QVERIFY(!menu()->imgGeluid2->isHidden());
        QCOMPARE(QApplication::focusWidget(), menu()->txtNaam);
        QVERIFY(!heeftMerk(menu()->imgGeluid2));
        QVERIFY(!merkGetekend(menu()->imgGeluid2));
        klik(menu()->lbl04);
        Testhulp::verwerkWachtrij();
        Schermen::toon(QStringLiteral("frmMenu"));
        QVERIFY(QTest::qWaitForWindowActive(menu()));
        QCOMPARE(QApplication::focusWidget(), menu()->txtNaam);

        QCOMPARE(tabRonde(6).join(QLatin1Char(' ')), QStringLiteral("opt1 imgInfo imgMuziek2 imgMuziek imgGeluid2 imgSluiten"));
        QCOMPARE(QApplication::focusWidget(), menu()->imgSluiten);
        QVERIFY(heeftMerk(menu()->imgSluiten));
        QVERIFY(merkGetekend(menu()->imgSluiten));
        QVERIFY(!merkGetekend(menu()->imgMuziek));
        // A mouse press anywhere takes the mark away; the focus stays.
        klik(menu()->imgMuziek);
        QCOMPARE(QApplication::focusWidget(), menu()->imgSluiten);
        QVERIFY(!heeftMerk(menu()->imgSluiten));
        QVERIFY(!merkGetekend(menu()->imgSluiten));
        // On a label that takes clicks too: an entry of the chapter index.
        Schermen::verberg(menu());
        auto* index = static_cast<LesScherm*>(toonActief(LesCatalogus::hoofdstukken));
        QVERIFY(index);
        druk(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), index->hoofdstukken.first());
        QVERIFY(merkGetekend(index->hoofdstukken.first()));
    }
    // 3 design pixels at every scale, at least 3 pixels: a yellow band with a dark edge on both
    // sides. At scale 1.85 that is 5.55 pixels, drawn 6; at 2.5 it is 7.5, drawn 8.
    void focusMerkSchaalt_data()
    {
        QTest::addColumn<double>("schaal");
        QTest::addColumn<int>("breedte");
        QTest::newRow("1") << 1.0 << 3;
        QTest::newRow("0.7") << 0.7 << 3;
        QTest::newRow("1.85") << 1.85 << 6;
        QTest::newRow("2.5") << 2.5 << 8;
    }
    void focusMerkSchaalt()
    {
        QFETCH(double, schaal);
        QFETCH(int, breedte);
        QImage beeld(100, 60, QImage::Format_RGB32);
        beeld.fill(Qt::black);
        QPainter p(&beeld);
        Toetsbediening::tekenMerk(p, QRectF(0, 0, 100, 60), schaal);
        p.end();
        int geel = 0;
        int donker = 0;
        int x = 0;
        for (; x < 30 && beeld.pixelColor(x, 30) != Qt::black; ++x) {
            if (beeld.pixelColor(x, 30) == QColor(0xFF, 0xE0, 0x00))
                ++geel;
            else
                ++donker;
        }
        QCOMPARE(x, breedte);
        QVERIFY(geel >= 2);
        QVERIFY(donker >= 1);
        QCOMPARE(beeld.pixelColor(0, 30) == QColor(0xFF, 0xE0, 0x00), false);
    }
};

SP_TEST_MAIN(TestToegang)
#include "tst_toegang.moc"
