// The designed page scaled to the window: every control keeps its designed twips and lies at
// them times the page's scale, offset by the margin that centres the page; clicks and mouse
// movements reach the control drawn under them. Runs on the designed display and, as a second
// test, on a full-HD display at device pixel ratio 2.

#include "afbeelding.h"
#include "maak.h"
#include "frmmenu.h"
#include "frmwoordenlijst.h"
#include "keuzelijst.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

struct Venster {
    int breedte;
    int hoogte;
};

// Shows a screen in a window of this size (restored, not maximised).
Scherm* toonIn(const QString& soort, const Venster& v)
{
    Scherm* s = Schermen::toon(soort);
    s->showNormal();
    s->resize(v.breedte, v.hoogte);
    QCoreApplication::processEvents();
    return s;
}

// Mouse events as the windowing system sends them: to the window, at a place in it.
void klikOp(Scherm* s, const QPoint& plek)
{
    QTest::mouseClick(s->windowHandle(), Qt::LeftButton, {}, plek);
    Testhulp::verwerkWachtrij();
}

QPoint midden(const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }
}

Q_DECLARE_METATYPE(Twips)

namespace QTest {
template <>
char* toString(const Twips& t)
{
    return qstrdup(qPrintable(QStringLiteral("%1, %2; %3 x %4").arg(t.links).arg(t.boven).arg(t.breedte).arg(t.hoogte)));
}
}

class TestSchaal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
        registreerLesSchermen();
        registreerWoordenlijstSchermen();
        Testhulp::registreerLeeg({"frmBaanrijk1a", "frmBaanrijk1b", "frmBaanrijk1c", "frmRoteren2"});
    }
    void cleanup() { Testhulp::ruimOp(); }

    // Where each control lies in windows of four sizes, worked out by hand: the page of 809 x 561
    // design pixels (12135 x 8415 twips at 15 twips a pixel) takes the largest scale that fits the
    // window, s = min(width / 809, height / 561), and is centred; a control at twips t lies at
    // margin + t / 15 x s, rounded (inside a frame without the margin). The scales: 1; 800/561 with
    // a margin of 63.17 left and right; 1080/561 with 181.28; 700/809 with 207.29 above and below.
    // For example img01 at 600, 840 in 1280 x 800: 63.17 + 40 x 1.42602 = 120.21 and
    // 56 x 1.42602 = 79.86, its 68 x 65 design pixels 96.97 x 92.69.
    void plaatsen_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Twips>("twips");
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<QRect>("plek");
        const QList<QSize> vensters{{809, 561}, {1280, 800}, {1920, 1080}, {700, 900}};
        struct Rij {
            const char* scherm;
            const char* control;
            Twips twips;
            QRect plekken[4];  // in the windows above, in that order
        };
        const Rij rijen[] = {
            {"frmMenu", "imgMenu", {0, 0, 12060, 8415},
             {{0, 0, 804, 561}, {63, 0, 1147, 800}, {181, 0, 1548, 1080}, {0, 207, 696, 485}}},
            {"frmMenu", "img01", {600, 840, 1020, 975},
             {{40, 56, 68, 65}, {120, 80, 97, 93}, {258, 108, 131, 125}, {35, 256, 59, 56}}},
            {"frmMenu", "txtNaam", {840, 4920, 2655, 495},
             {{56, 328, 177, 33}, {143, 468, 252, 47}, {289, 631, 341, 64}, {48, 491, 153, 29}}},
            {"frmMenu", "Shape1", {240, 7440, 3735, 855},
             {{16, 496, 249, 57}, {86, 707, 355, 81}, {212, 955, 479, 110}, {14, 636, 215, 49}}},
            {"frmMenu", "imgSluiten", {3240, 7560, 630, 630},
             {{216, 504, 42, 42}, {371, 719, 60, 60}, {597, 970, 81, 81}, {187, 643, 36, 36}}},
            {"frmMenu", "fraMuziek", {240, 3600, 2295, 3735},
             {{16, 240, 153, 249}, {86, 342, 218, 355}, {212, 462, 295, 479}, {14, 415, 132, 215}}},
            // Inside the chooser's frame: scaled, without the margin.
            {"frmMenu", "Option1", {120, 720, 1815, 270},
             {{8, 48, 121, 18}, {11, 68, 173, 26}, {15, 92, 233, 35}, {7, 42, 105, 16}}},
            {"frmWoordenlijst", "cboZoek", {240, 840, 3375, 6450},
             {{16, 56, 225, 430}, {86, 80, 321, 613}, {212, 108, 433, 828}, {14, 256, 195, 372}}},
            {"frmWoordenlijst", "cmdZoek", {6960, 2400, 1575, 735},
             {{464, 160, 105, 49}, {725, 228, 150, 70}, {1075, 308, 202, 94}, {401, 346, 91, 42}}},
            {"frmWoordenlijst", "lblBoom", {240, 120, 10095, 615},
             {{16, 8, 673, 41}, {86, 11, 960, 58}, {212, 15, 1296, 79}, {14, 214, 582, 35}}},
            {"frmHeelal7", "imgMuziek", {360, 7560, 630, 630},
             {{24, 504, 42, 42}, {97, 719, 60, 60}, {227, 970, 81, 81}, {21, 643, 36, 36}}},
        };
        for (const Rij& r : rijen)
            for (int i = 0; i < 4; ++i)
                QTest::addRow("%s %s %dx%d", r.scherm, r.control, vensters[i].width(), vensters[i].height())
                    << r.scherm << r.control << r.twips << vensters[i] << r.plekken[i];
    }
    void plaatsen()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, control);
        QFETCH(Twips, twips);
        QFETCH(QSize, venster);
        QFETCH(QRect, plek);
        Scherm* s = toonIn(scherm, {venster.width(), venster.height()});
        QCOMPARE(s->size(), venster);
        auto* c = s->findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(TwipsOmrekening::van(c), twips);
        QCOMPARE(c->geometry(), plek);
    }

    // Fonts scale with the page: a label's text keeps its place in its box.
    void lettertypen()
    {
        frmMenu* m = static_cast<frmMenu*>(toonIn(QStringLiteral("frmMenu"), {809, 561}));
        const double klein = QFontInfo(m->lbl01->font()).pixelSize();
        const int breedteKlein = m->lbl01->width();
        m->resize(1618, 1122);
        QCoreApplication::processEvents();
        QCOMPARE(QFontInfo(m->lbl01->font()).pixelSize(), qRound(klein * 2));
        // Sized to its text, at every scale.
        QVERIFY(qAbs(m->lbl01->width() - 2 * breedteKlein) <= 3);
    }

    // A window that changes size is laid out again, without loading the screen again.
    void andereMaatZonderHerladen()
    {
        Scherm* s = toonIn(QStringLiteral("frmMenu"), {809, 561});
        s->setProperty("merkteken", 3);
        s->resize(1920, 1080);
        QCoreApplication::processEvents();
        QCOMPARE(Schermen::geladen(QStringLiteral("frmMenu")), s);
        QCOMPARE(s->property("merkteken").toInt(), 3);
        QCOMPARE(s->findChild<QWidget*>(QStringLiteral("img01"))->geometry(), QRect(258, 108, 131, 125));
    }

    // Nothing is drawn outside the page: a control reaching beyond it ends at its edge.
    void nietsBuitenDePagina()
    {
        Scherm* s = toonIn(QStringLiteral("frmMenu"), {1920, 800});
        const QRect pagina = s->pagina().toAlignedRect();
        for (QWidget* w : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden())
                continue;
            const QRegion zichtbaar = w->mask().isEmpty() ? QRegion(w->rect()) : w->mask();
            QVERIFY2(pagina.contains(zichtbaar.translated(w->pos()).boundingRect()), qPrintable(w->objectName()));
        }
    }

    // Clicks at the scaled places reach the controls drawn there. The topic picture img06 (600,
    // 1920; 1020 x 975 twips) at its place in each window, worked out as above; the hand's
    // fingertip, at 13, 5 of its 32 x 32 picture, on the hand scaled to round(32 x s) pixels.
    void klikkenLandenGoed_data()
    {
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<QRect>("onderwerp");
        QTest::addColumn<QPoint>("vingertop");
        QTest::newRow("ontwerp") << QSize(809, 561) << QRect(40, 128, 68, 65) << QPoint(13, 5);
        // 32 x 1.42602 = 45.6: a hand of 46, tip at 13 x 46 / 32 = 18.7 and 5 x 46 / 32 = 7.2.
        QTest::newRow("1280x800") << QSize(1280, 800) << QRect(120, 183, 97, 93) << QPoint(19, 7);
        // 32 x 1.92513 = 61.6: a hand of 62, tip at 25.2 and 9.7.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(258, 246, 131, 125) << QPoint(25, 10);
    }
    void klikkenLandenGoed()
    {
        QFETCH(QSize, venster);
        QFETCH(QRect, onderwerp);
        QFETCH(QPoint, vingertop);
        const Venster v{venster.width(), venster.height()};
        // A topic picture on the menu.
        Scherm* menu = toonIn(QStringLiteral("frmMenu"), v);
        klikOp(menu, onderwerp.center());
        QVERIFY(Schermen::geladen(QStringLiteral("frmHeelal1")));
        Testhulp::ruimOp();

        // A word in the glossary's list.
        Testhulp::Werkmap w;
        w.schrijf(QStringLiteral("Data/woordenlijst.txt"), "aarde|planeet\r\nkomeet|ijs\r\nzon|ster\r\n");
        auto* lijst = static_cast<frmWoordenlijst*>(toonIn(QStringLiteral("frmWoordenlijst"), v));
        QListWidget* woorden = lijst->cboZoek->lijst();
        klikOp(lijst, woorden->viewport()->mapTo(lijst, woorden->visualItemRect(woorden->item(1)).center()));
        QCOMPARE(lijst->cboZoek->tekst(), QStringLiteral("komeet"));
        Testhulp::ruimOp();

        // The chapter index lights an entry under the mouse and gives it the hand, whose
        // fingertip scales with the page.
        auto* index = qobject_cast<LesScherm*>(toonIn(QStringLiteral("frmHeelal7"), v));
        QVERIFY(index && !index->hoofdstukken.isEmpty());
        Label* eerste = index->hoofdstukken.first();
        QTest::mouseMove(index->windowHandle(), midden(eerste));
        QCOMPARE(eerste->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(eerste->cursor().hotSpot(), vingertop);
        klikOp(index, midden(eerste));
        bool hoofdstukOpen = false;
        for (Scherm* pagina : Schermen::alleGeladen())
            hoofdstukOpen |= pagina->soort() != QLatin1String("frmHeelal7") && pagina->isVisible();
        QVERIFY(hoofdstukOpen);
    }

    // Text, lines and icons are drawn at the display's own resolution: at a device pixel ratio
    // of 2 the edges of letters fall on device pixels, so not every 2 x 2 block of device pixels
    // is one colour (as it would be in a bitmap drawn at 1 and blown up).
    void apparaatResolutie()
    {
        frmMenu* m = toonMenu();
        const qreal dpr = m->devicePixelRatio();
        for (QWidget* w : {static_cast<QWidget*>(m->lbl01), static_cast<QWidget*>(m->imgSluiten)}) {
            const QImage beeld = w->grab().toImage();
            QCOMPARE(beeld.devicePixelRatio(), dpr);
            QCOMPARE(beeld.size(), w->size() * dpr);
            if (dpr < 2)
                continue;
            int fijn = 0;
            for (int y = 0; y + 1 < beeld.height(); y += 2)
                for (int x = 0; x + 1 < beeld.width(); x += 2) {
                    const QRgb a = beeld.pixel(x, y);
                    if (beeld.pixel(x + 1, y) != a || beeld.pixel(x, y + 1) != a || beeld.pixel(x + 1, y + 1) != a)
                        ++fijn;
                }
            QVERIFY2(fijn > 0, qPrintable(w->objectName()));
        }
    }

private:
    static frmMenu* toonMenu() { return static_cast<frmMenu*>(Schermen::toon(QStringLiteral("frmMenu"))); }
};

SP_TEST_MAIN(TestSchaal)
#include "tst_schaal.moc"
