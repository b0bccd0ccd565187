// Walking the lesson pages: the three topics and four chapters end to end at both school levels,
// the order of the transitions, side trips, the glossary icon and the chapter index's lights.

#include "afbeelding.h"
#include "maak.h"
#include "frmmenu.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

namespace {
QSet<QString> geladen()
{
    QSet<QString> namen;
    for (Scherm* s : Schermen::alleGeladen())
        namen.insert(s->soort());
    return namen;
}

LesScherm* les(const QString& naam) { return qobject_cast<LesScherm*>(Schermen::geladen(naam)); }

void klik(QWidget* w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The visible lesson page (there is one at a time during a walk).
LesScherm* huidige()
{
    for (Scherm* s : Schermen::alleGeladen())
        if (auto* l = qobject_cast<LesScherm*>(s); l && l->isVisible())
            return l;
    return nullptr;
}

// Clicks the visible navigation icon, or a named control, of the visible page.
void stap(const QString& control)
{
    LesScherm* l = huidige();
    QVERIFY(l);
    if (control == QLatin1String("verder")) {
        klik(l->imgVerder2 && !l->imgVerder2->isHidden() ? l->imgVerder2 : l->imgVerder);
    } else {
        klik(l->findChild<QWidget*>(control));
    }
}

frmMenu* menu() { return static_cast<frmMenu*>(Schermen::geladen(QStringLiteral("frmMenu"))); }

// Records, at the moment a lesson page is first shown, which screens are loaded and visible.
struct ToonMoment : QObject {
    QHash<QString, QSet<QString>> zichtbaar;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<LesScherm*>(o) && !zichtbaar.contains(o->objectName())) {
            QSet<QString> namen;
            for (Scherm* s : Schermen::alleGeladen())
                if (s->isVisible() || s == o)
                    namen.insert(s->soort());
            zichtbaar.insert(o->objectName(), namen);
        }
        return false;
    }
};
}

class TestWandeling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
        registreerLesSchermen();
        Testhulp::registreerLeeg({"frmBaanrijk1a", "frmBaanrijk1b", "frmBaanrijk1c", "frmRoteren2"});
    }
    void init()
    {
        Schermen::toon(QStringLiteral("frmMenu"));
        QTest::keyClicks(menu()->txtNaam, QStringLiteral("Noor"));
    }
    void cleanup() { Testhulp::ruimOp(); }

    void wandelen_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QStringList>("stappen");  // "control>screen": click, then expect that page
        QTest::newRow("zonnestelsel, secundair")
            << 2 << "img01"
            << QStringList{">frmBaanrijk1", "verder>frmBaanrijk2", "verder>frmBaanrijk2a", "verder>frmBaanrijk3",
                           "verder>frmBaanrijk4", "verder>frmBaanrijk5", "verder>frmMenu"};
        QTest::newRow("zonnestelsel, basis")
            << 1 << "lbl01"
            << QStringList{">frmBaanrijk1", "verder>frmBaanrijk2", "verder>frmBaanrijk2a", "verder>frmBaanrijk3",
                           "verder>frmMenu"};
        QTest::newRow("hemel kijken")
            << 1 << "img04"
            << QStringList{">frmKijken1", "verder>frmKijken2", "verder>frmKijken3", "verder>frmKijken4", "verder>frmMenu"};
        QTest::newRow("heelal met vier hoofdstukken")
            << 2 << "img06"
            << QStringList{">frmHeelal1",       "verder>frmHeelal2",  "verder>frmHeelal3",  "verder>frmHeelal4",
                           "verder>frmHeelal5", "verder>frmHeelal6",  "verder>frmHeelal7",  "lbl01>frmHeelal8",
                           "verder>frmHeelal9", "verder>frmHeelal7",  "lbl02>frmHeelal10",  "verder>frmHeelal11",
                           "verder>frmHeelal7", "lbl03>frmHeelal12",  "verder>frmHeelal13", "verder>frmHeelal14",
                           "verder>frmHeelal15", "cmdTonen>frmHeelal16", "verder>frmHeelal15", "verder>frmHeelal7",
                           "lbl04>frmHeelal17", "verder>frmHeelal18", "verder>frmHeelal19", "verder>frmHeelal20",
                           "verder>frmHeelal21", "verder>frmHeelal22", "verder>frmHeelal23", "verder>frmHeelal7",
                           "verder>frmMenu"};
    }
    void wandelen()
    {
        QFETCH(int, niveau);
        QFETCH(QString, begin);
        QFETCH(QStringList, stappen);
        klik(niveau == 1 ? static_cast<QWidget*>(menu()->opt1) : menu()->opt2);
        klik(menu()->findChild<QWidget*>(begin));
        for (const QString& s : stappen) {
            const QString control = s.section(QLatin1Char('>'), 0, 0);
            const QString doel = s.section(QLatin1Char('>'), 1, 1);
            if (!control.isEmpty())
                stap(control);
            Testhulp::verwerkWachtrij();
            // Exactly the menu and the page are loaded, and only the page (or the menu) is seen.
            QCOMPARE(geladen(), (QSet<QString>{QStringLiteral("frmMenu"), doel}));
            QVERIFY2(Schermen::geladen(doel)->isVisible(), qPrintable(doel));
            QCOMPARE(menu()->isVisible(), doel == QLatin1String("frmMenu"));
        }
        QCOMPARE(menu()->txtNaam->text(), QStringLiteral("Noor"));
        QCOMPARE(menu()->opt1->isChecked(), niveau == 1);
        QCOMPARE(Testhulp::programmaEinden(), 0);
    }

    // With the level rules on their other branch, chapter 4 skips two pages.
    void hoofdstukVierKort()
    {
        klik(menu()->img06);
        menu()->txtOnderwijs->setText(QStringLiteral("1"));
        Schermen::verlaat(huidige(), QStringLiteral("frmHeelal17"));
        QStringList bezocht{huidige()->soort()};
        while (huidige() && huidige()->soort() != QLatin1String("frmHeelal7")) {
            stap(QStringLiteral("verder"));
            bezocht << huidige()->soort();
        }
        QCOMPARE(bezocht, (QStringList{"frmHeelal17", "frmHeelal19", "frmHeelal21", "frmHeelal22", "frmHeelal23",
                                       "frmHeelal7"}));
    }

    // Leave: the old page is gone before the new one is seen. Branch: the new page is seen first.
    // A double-click on a navigation icon goes one page forward: its second press arrives on the
    // new page's icon in the same place and does nothing.
    void dubbelklikGaatEenPaginaVerder()
    {
        Schermen::toon(QStringLiteral("frmHeelal1"));
        Schermen::verberg(menu());
        Testhulp::dubbelklik(les(QStringLiteral("frmHeelal1"))->imgVerder, [] {
            LesScherm* nieuw = huidige();
            return nieuw ? static_cast<QWidget*>(nieuw->imgVerder) : nullptr;
        });
        QCOMPARE(huidige()->soort(), QStringLiteral("frmHeelal2"));
        QCOMPARE(geladen(), (QSet<QString>{"frmMenu", "frmHeelal2"}));
    }

    void volgordeVanOvergangen()
    {
        ToonMoment moment;
        qApp->installEventFilter(&moment);
        klik(menu()->img06);
        for (int i = 0; i < 6; ++i)
            stap(QStringLiteral("verder"));
        stap(QStringLiteral("lbl01"));
        qApp->removeEventFilter(&moment);
        QCOMPARE(moment.zichtbaar.value(QStringLiteral("frmHeelal2")), QSet<QString>{QStringLiteral("frmHeelal2")});
        QCOMPARE(moment.zichtbaar.value(QStringLiteral("frmHeelal8")),
                 (QSet<QString>{QStringLiteral("frmHeelal7"), QStringLiteral("frmHeelal8")}));
        QCOMPARE(geladen(), (QSet<QString>{QStringLiteral("frmMenu"), QStringLiteral("frmHeelal8")}));
    }

    // A side trip hides the page and brings back the very same page, without a new load step.
    void zijreisLaatPaginaStaan()
    {
        klik(menu()->img01);
        LesScherm* pagina = les(QStringLiteral("frmBaanrijk1"));
        pagina->setProperty("merkteken", 42);
        QVERIFY(QTest::qWaitForWindowActive(pagina));
        QTest::keyClick(pagina, Qt::Key_Return);  // "Toon het eens" is the default button
        Scherm* clip = Schermen::geladen(QStringLiteral("frmBaanrijk1c"));
        QVERIFY(clip && clip->isVisible());
        QVERIFY(!pagina->isVisible());
        QCOMPARE(les(QStringLiteral("frmBaanrijk1")), pagina);
        Schermen::verlaat(clip, QStringLiteral("frmBaanrijk1"));
        QCOMPARE(les(QStringLiteral("frmBaanrijk1")), pagina);
        QVERIFY(pagina->isVisible());
        QCOMPARE(pagina->property("merkteken").toInt(), 42);
        stap(QStringLiteral("verder"));
        QCOMPARE(huidige()->soort(), QStringLiteral("frmBaanrijk2"));
    }

    void woordenlijstOverDePagina()
    {
        klik(menu()->img04);
        LesScherm* pagina = huidige();
        // Without a glossary the icon does nothing.
        klik(pagina->imgWoordenlijst);
        QCOMPARE(geladen(), (QSet<QString>{QStringLiteral("frmMenu"), QStringLiteral("frmKijken1")}));
        Testhulp::registreerLeeg({"frmWoordenlijst"});
        klik(pagina->imgWoordenlijst);
        QVERIFY(Schermen::geladen(QStringLiteral("frmWoordenlijst"))->isVisible());
        QVERIFY(pagina->isVisible());
        Schermen::ontlaad(Schermen::geladen(QStringLiteral("frmWoordenlijst")));
        QCOMPARE(huidige(), pagina);
    }

    void werkbalken()
    {
        klik(menu()->opt1);
        klik(menu()->img01);
        stap(QStringLiteral("verder"));
        stap(QStringLiteral("verder"));
        LesScherm* p = huidige();
        QCOMPARE(p->soort(), QStringLiteral("frmBaanrijk2a"));
        QCOMPARE(p->imgWoordenlijst, nullptr);
        QCOMPARE(p->imgMuziek->twips().links, 240);
        QCOMPARE(p->imgVerder->twips().links, 960);
        stap(QStringLiteral("verder"));
        p = huidige();
        // At level 1 only the back icon, in the navigation slot.
        QVERIFY(!p->imgVerder->isHidden() && p->imgVerder->isEnabled());
        QVERIFY(p->imgVerder2->isHidden() && !p->imgVerder2->isEnabled());
        QCOMPARE(p->imgVerder->twips().links, 1800);
        QCOMPARE(p->imgVerder->toolTip(), QStringLiteral("TERUG : naar het HOOFDMENU"));
        QCOMPARE(p->imgWoordenlijst->toolTip(), QStringLiteral("WOORDENLIJST : zoek een woord op"));
        QCOMPARE(p->windowTitle(), QStringLiteral("    STERRENPAD  -  ALGEMEEN"));
    }

    void hoofdstukkenLichtenOp()
    {
        menu()->hide();
        Schermen::toon(QStringLiteral("frmHeelal7"));
        LesScherm* index = les(QStringLiteral("frmHeelal7"));
        QVERIFY(QTest::qWaitForWindowExposed(index));
        auto kleur = [&](const char* naam) {
            return index->findChild<QLabel*>(QString::fromLatin1(naam))->palette().color(QPalette::WindowText);
        };
        auto beweeg = [&](QWidget* w, QPoint p = {}) {
            QTest::mouseMove(w, p.isNull() ? w->rect().center() : p);
            QCoreApplication::processEvents();
        };
        auto* lbl01 = index->findChild<QLabel*>(QStringLiteral("lbl01"));
        auto* lbl02 = index->findChild<QLabel*>(QStringLiteral("lbl02"));
        auto* lbl03 = index->findChild<QLabel*>(QStringLiteral("lbl03"));
        QCOMPARE(lbl01->cursor().shape(), Qt::ArrowCursor);
        beweeg(lbl01);
        QCOMPARE(kleur("lbl01"), Kleur::blauw);
        QCOMPARE(lbl01->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(lbl01->cursor().hotSpot(), QPoint(13, 5));
        beweeg(lbl02);  // straight from one entry onto the next
        QCOMPARE(kleur("lbl01"), Kleur::geel);
        QCOMPARE(kleur("lbl02"), Kleur::blauw);
        beweeg(index, QPoint(700, 300));  // the backdrop
        for (const char* n : {"lbl01", "lbl02", "lbl03", "lbl04"})
            QCOMPARE(kleur(n), Kleur::geel);
        beweeg(lbl03);
        beweeg(index->findChild<QWidget*>(QStringLiteral("Label6")));  // the heading: nothing
        QCOMPARE(kleur("lbl03"), Kleur::blauw);
        beweeg(index->imgMuziek);  // an icon: nothing
        QCOMPARE(kleur("lbl03"), Kleur::blauw);
        beweeg(index, index->imgMuziek->geometry().topLeft() - QPoint(4, 4));  // the strip: the backdrop beneath
        QCOMPARE(kleur("lbl03"), Kleur::geel);
        beweeg(lbl04());
        QCOMPARE(kleur("lbl04"), Kleur::blauw);
        // The window beyond the backdrop: in a wider window, the margin beside the page.
        index->showNormal();
        index->resize(1000, 561);
        QCoreApplication::processEvents();
        beweeg(lbl04());
        QCOMPARE(kleur("lbl04"), Kleur::blauw);
        beweeg(index, QPoint(20, 300));
        QCOMPARE(index->childAt(20, 300), nullptr);
        QCOMPARE(kleur("lbl04"), Kleur::geel);
        // Clicking an entry shows the chapter before the index goes; a new index is all yellow.
        klik(lbl02);
        QCOMPARE(huidige()->soort(), QStringLiteral("frmHeelal10"));
        stap(QStringLiteral("verder"));
        stap(QStringLiteral("verder"));
        index = les(QStringLiteral("frmHeelal7"));
        for (const char* n : {"lbl01", "lbl02", "lbl03", "lbl04"})
            QCOMPARE(index->findChild<QLabel*>(QString::fromLatin1(n))->palette().color(QPalette::WindowText), Kleur::geel);
    }

private:
    QWidget* lbl04() { return les(QStringLiteral("frmHeelal7"))->findChild<QWidget*>(QStringLiteral("lbl04")); }
};

SP_TEST_MAIN(TestWandeling)
#include "tst_wandeling.moc"
