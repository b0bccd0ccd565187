// The orbit screen: the placement numbers, Pluto's label course, the orbits toggle, the way
// back and in again, and planets that keep circling however long the screen stays open.

#include "afbeelding.h"
#include "maak.h"
#include "frmroteren2.h"
#include "klok.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "schermen.h"
#include "testhulp.h"
#include "timer.h"
#include "vorm.h"

#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {
frmRoteren2* baan() { return static_cast<frmRoteren2*>(Schermen::geladen(QStringLiteral("frmRoteren2"))); }

QPoint plek(Afbeelding* a) { return {a->twips().links, a->twips().boven}; }
}

class TestRoteren : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerMenuSchermen();
        registreerLesSchermen();
        registreerBaanSchermen();
    }
    void init()
    {
        Schermen::laad(QStringLiteral("frmMenu"));
        // The timers count on the test's clock, which stands still unless a test lets time pass:
        // the other tests drive the ticks by hand.
        Schermen::toon(QStringLiteral("frmRoteren2"));
    }
    void cleanup() { Testhulp::ruimOp(); }

    void beginOpOntwerpPlaatsen()
    {
        frmRoteren2* b = baan();
        const QList<QPoint> verwacht{{5880, 1080}, {6240, 1080}, {6600, 1080},  {7080, 1080}, {7680, 840},
                                     {8640, 720},  {9720, 960},  {10560, 960}, {11400, 1080}};
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(plek(b->planeten[n - 1]), verwacht[n - 1]);
        QCOMPARE(b->lblInfo->text(), QStringLiteral("Blijf je kijken tot Pluto VOLLEDIG ROND  is geweest  ?"));
        QVERIFY(!b->lblInfo->isHidden());
        const QList<int> intervallen{200, 400, 500, 600, 700, 800, 900, 1000, 1100};
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(b->timers[n - 1]->interval(), intervallen[n - 1]);
    }

    void mercuriusPlaatsen_data()
    {
        QTest::addColumn<int>("tikken");
        QTest::addColumn<QPoint>("plaats");
        QTest::newRow("3 graden") << 1 << QPoint(5919, 1132);
        QTest::newRow("90 graden") << 30 << QPoint(4921, 2080);
        QTest::newRow("180 graden") << 60 << QPoint(3920, 1082);
    }
    void mercuriusPlaatsen()
    {
        QFETCH(int, tikken);
        QFETCH(QPoint, plaats);
        for (int i = 0; i < tikken; ++i)
            baan()->Timer_Timer(1);
        QCOMPARE(baan()->hoek[0], std::int64_t(3 * tikken));
        QCOMPARE(plek(baan()->planeten[0]), plaats);
    }

    void plutoRond()
    {
        frmRoteren2* b = baan();
        for (int i = 0; i < 120; ++i)
            b->Timer9_Timer();
        QCOMPARE(plek(b->planeten[8]), QPoint(11720, 1058));  // placed at 360, then wound back
        QCOMPARE(b->hoek9, std::int16_t(0));
        b->Timer9_Timer();
        QCOMPARE(b->hoek9, std::int16_t(3));
        QCOMPARE(plek(b->planeten[8]), QPoint(11711, 1436));
    }

    void labelVolgtPluto()
    {
        frmRoteren2* b = baan();
        const QString vraag = QStringLiteral("Blijf je kijken tot Pluto VOLLEDIG ROND is geweest ?");
        const QString verder = QStringLiteral("Blijf verder kijken tot Pluto VOLLEDIG ROND is geweest !");
        auto rond = [](int n) { return QStringLiteral("Daar heb je Pluto weer ! %1  x VOLLEDIG ROND.").arg(n); };
        struct Moment {
            int tik;
            bool zichtbaar;
            QString tekst;
        };
        const QList<Moment> verloop{
            {3, true, frmRoteren2::ontwerpTekst}, {4, true, vraag},    {21, true, vraag},     {22, false, vraag},
            {37, false, vraag},                   {38, true, verder},  {115, true, verder},   {116, true, rond(1)},
            {120, true, rond(1)},                 {123, true, rond(1)}, {124, true, vraag},   {142, false, vraag},
            {158, true, verder},                  {236, true, rond(2)}, {240, true, rond(2)},
        };
        int tik = 0;
        for (const Moment& m : verloop) {
            while (tik < m.tik) {
                b->Timer9_Timer();
                ++tik;
            }
            QCOMPARE(!b->lblInfo->isHidden(), m.zichtbaar);
            QCOMPARE(b->lblInfo->text(), m.tekst);
        }
        QCOMPARE(b->rondes, std::int16_t(2));
    }

    void omloopbanenTonenEnVerbergen()
    {
        frmRoteren2* b = baan();
        QCOMPARE(b->cmdOmloop->text(), QStringLiteral("toon de omloopbaan"));
        QTest::mouseClick(b->cmdOmloop, Qt::LeftButton);
        for (Vorm* c : b->shpOmloop)
            QVERIFY(!c->isHidden());
        QCOMPARE(b->cmdOmloop->text(), QStringLiteral("verberg de omloopbaan"));
        QTest::mouseClick(b->cmdOmloop, Qt::LeftButton);
        for (Vorm* c : b->shpOmloop)
            QVERIFY(c->isHidden());
        QCOMPARE(b->cmdOmloop->text(), QStringLiteral("toon de omloopbaan"));
    }

    // Circles over planets over the sun; Pluto the highest planet, Venus the lowest.
    void tekenvolgorde()
    {
        frmRoteren2* b = baan();
        const QObjectList kinderen = b->children();
        auto laag = [&](QObject* o) { return kinderen.indexOf(o); };
        QVERIFY(laag(b->Zon) < laag(b->planeten[1]));
        // From the bottom: Venus, Aarde, Mercurius, then Mars to Pluto in order.
        const int volgorde[9] = {1, 2, 0, 3, 4, 5, 6, 7, 8};
        for (int i = 1; i < 9; ++i)
            QVERIFY2(laag(b->planeten[volgorde[i - 1]]) < laag(b->planeten[volgorde[i]]),
                     qPrintable(b->planeten[volgorde[i]]->objectName()));
        QVERIFY(laag(b->planeten[8]) < laag(b->lblInfo));
        QVERIFY(laag(b->lblInfo) < laag(b->shpOmloop[0]));
        QVERIFY(laag(b->shpOmloop[8]) < laag(b->cmdOmloop));
        QVERIFY(laag(b->imgMuziek) < laag(b->Zon));
    }

    // Planets 1 to 8 are never wound back: long past 32767 counted degrees Mercurius is still
    // on its circle and still moving by one step.
    void blijftDraaien()
    {
        frmRoteren2* b = baan();
        QPoint vorige;
        for (int i = 1; i <= 11000; ++i) {
            b->Timer_Timer(1);
            const QPoint p = plek(b->planeten[0]);
            const double afstand = std::hypot(p.x() - 4920.0, p.y() - 1080.0);
            if (std::abs(afstand - 1000) > 1.5)
                QFAIL(qPrintable(QStringLiteral("tik %1: afstand %2").arg(i).arg(afstand)));
            if (i > 1 && std::hypot(p.x() - vorige.x(), p.y() - vorige.y()) > 60)
                QFAIL(qPrintable(QStringLiteral("tik %1: sprong").arg(i)));
            vorige = p;
        }
        QCOMPARE(b->hoek[0], std::int64_t(33000));
    }

    void terugEnOpnieuw()
    {
        frmRoteren2* b = baan();
        for (int i = 0; i < 30; ++i)
            b->Timer9_Timer();
        QTest::mouseClick(b->imgVerder, Qt::LeftButton);
        Testhulp::verwerkWachtrij();
        auto* les2 = qobject_cast<LesScherm*>(Schermen::geladen(QStringLiteral("frmBaanrijk2")));
        QVERIFY(les2 && les2->isVisible());
        QCOMPARE(Schermen::geladen(QStringLiteral("frmRoteren2")), nullptr);
        QTest::mouseClick(les2->knop, Qt::LeftButton);
        QVERIFY(baan() && baan()->isVisible());
        QCOMPARE(baan()->lblInfo->text(), frmRoteren2::ontwerpTekst);
        QCOMPARE(baan()->hoek9, std::int16_t(0));
        QCOMPARE(baan()->rondes, std::int16_t(0));
    }

    void vasteRand()
    {
        QVERIFY(QTest::qWaitForWindowExposed(baan()));
        QVERIFY(baan()->isMaximized());
        // Restoring does not stick: the screen stays maximised.
        baan()->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(baan()->isMaximized());
        QVERIFY(!baan()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(baan()->windowTitle(),
                 QStringLiteral("    STERRENPAD - DE OMLOOPBAAN ( of ROTATIE )  VAN KOSMIDO  ROND DE ZON"));
    }

    // The nine timers, counted from the load: Mercurius moves first, 200 ms after it, then every
    // 200 ms; Pluto last, after 1100 ms, when Mercurius has moved five times.
    void timersVanafHetLaden()
    {
        frmRoteren2* b = baan();
        const QList<QPoint> ontwerp{{5880, 1080}, {6240, 1080}, {6600, 1080},  {7080, 1080}, {7680, 840},
                                    {8640, 720},  {9720, 960},  {10560, 960}, {11400, 1080}};
        auto hoeken = [b] {
            QList<int> h;
            for (int n = 1; n <= 8; ++n)
                h << int(b->hoek[n - 1]);
            return h << b->hoek9;
        };
        QCOMPARE(m_klok.wacht(199), 0);
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(plek(b->planeten[n - 1]), ontwerp[n - 1]);
        QCOMPARE(m_klok.wacht(1), 1);
        QCOMPARE(hoeken(), (QList<int>{3, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(plek(b->planeten[0]), QPoint(5919, 1132));
        // At 1099 ms: Mercurius at 200 to 1000, Venus at 400 and 800, Aarde at 500 and 1000, the
        // others from Mars to Neptunus once, Pluto not yet.
        m_klok.wacht(899);
        QCOMPARE(hoeken(), (QList<int>{15, 6, 6, 3, 3, 3, 3, 3, 0}));
        QCOMPARE(plek(b->planeten[8]), ontwerp[8]);
        QCOMPARE(m_klok.wacht(1), 1);
        QCOMPARE(hoeken(), (QList<int>{15, 6, 6, 3, 3, 3, 3, 3, 3}));
        QCOMPARE(plek(b->planeten[8]), QPoint(11711, 1436));
    }

private:
    Testhulp::Klok m_klok;
};

SP_TEST_MAIN(TestRoteren)
#include "tst_roteren.moc"
