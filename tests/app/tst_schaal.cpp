// The designed page scaled to the window: every control keeps its designed twips and lies at
// them times the page's scale, offset by the margin that centres the page; clicks and mouse
// movements reach the control drawn under them. Runs on the designed display and, as a second
// test, on a full-HD display at device pixel ratio 2.

#include "afbeelding.h"
#include "besturing.h"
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

// The page's scale and margin for a window, worked out from the page of 809 x 561 pixels.
double schaalVoor(const QSize& v) { return std::min(v.width() / 809.0, v.height() / 561.0); }
QPointF margeVoor(const QSize& v)
{
    const double s = schaalVoor(v);
    return {(v.width() - 809 * s) / 2, (v.height() - 561 * s) / 2};
}

// Where a control placed at these twips must lie: on the page itself, or inside a frame.
QRect verwacht(const QSize& venster, const Twips& t, bool opDePagina)
{
    const double s = schaalVoor(venster);
    const QPointF m = opDePagina ? margeVoor(venster) : QPointF();
    return QRect(qRound(m.x() + t.links * s / 15), qRound(m.y() + t.boven * s / 15), qRound(t.breedte * s / 15),
                 qRound(t.hoogte * s / 15));
}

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

    void plaatsen_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Twips>("twips");
        QTest::addColumn<bool>("opDePagina");
        QTest::addColumn<QSize>("venster");
        const QList<std::tuple<const char*, const char*, Twips, bool>> controls{
            {"frmMenu", "imgMenu", {0, 0, 12060, 8415}, true},
            {"frmMenu", "img01", {600, 840, 1020, 975}, true},
            {"frmMenu", "txtNaam", {840, 4920, 2655, 495}, true},
            {"frmMenu", "Shape1", {240, 7440, 3735, 855}, true},
            {"frmMenu", "imgSluiten", {3240, 7560, 630, 630}, true},
            {"frmMenu", "fraMuziek", {240, 3600, 2295, 3735}, true},
            {"frmMenu", "Option1", {120, 720, 1815, 270}, false},  // inside the chooser's frame
            {"frmWoordenlijst", "cboZoek", {240, 840, 3375, 6450}, true},
            {"frmWoordenlijst", "cmdZoek", {6960, 2400, 1575, 735}, true},
            {"frmWoordenlijst", "lblBoom", {240, 120, 10095, 615}, true},
            {"frmHeelal7", "imgMuziek", {360, 7560, 630, 630}, true},
        };
        for (const QSize v : {QSize(809, 561), QSize(1280, 800), QSize(1920, 1080), QSize(700, 900)})
            for (const auto& [scherm, control, twips, opDePagina] : controls)
                QTest::addRow("%s %s %dx%d", scherm, control, v.width(), v.height())
                    << scherm << control << twips << opDePagina << v;
    }
    void plaatsen()
    {
        QFETCH(QString, scherm);
        QFETCH(QString, control);
        QFETCH(Twips, twips);
        QFETCH(bool, opDePagina);
        QFETCH(QSize, venster);
        Scherm* s = toonIn(scherm, {venster.width(), venster.height()});
        QCOMPARE(s->size(), venster);
        auto* c = s->findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(TwipsOmrekening::van(c), twips);
        QCOMPARE(c->geometry(), verwacht(venster, twips, opDePagina));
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
        QCOMPARE(s->findChild<QWidget*>(QStringLiteral("img01"))->geometry(),
                 verwacht({1920, 1080}, {600, 840, 1020, 975}, true));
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

    // Clicks at the scaled places reach the controls drawn there.
    void klikkenLandenGoed_data()
    {
        QTest::addColumn<QSize>("venster");
        QTest::newRow("ontwerp") << QSize(809, 561);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void klikkenLandenGoed()
    {
        QFETCH(QSize, venster);
        const Venster v{venster.width(), venster.height()};
        // A topic picture on the menu.
        Scherm* menu = toonIn(QStringLiteral("frmMenu"), v);
        klikOp(menu, verwacht(venster, {600, 1920, 1020, 975}, true).center());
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
        const double s = schaalVoor(venster);
        QCOMPARE(eerste->cursor().hotSpot(), QPoint(qRound(13 * qRound(32 * s) / 32.0), qRound(5 * qRound(32 * s) / 32.0)));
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

QTEST_MAIN(TestSchaal)
#include "tst_schaal.moc"
