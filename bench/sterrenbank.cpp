// Measures Sterrenpad's figures in process, each beside its peer where it has one, and prints one
// line per run: "<figure> <values...>". bench.sh runs it and makes the table.
//
//   sterrenbank gif RUNS       QMovie decoding every frame, then LaadAnimGif on the same file
//   sterrenbank wandel RUNS    resident size at the menu, then RUNS walks over the 33 lesson pages
//                              (after one walk of the fresh process, the cold one; RUNS 0: that
//                              walk alone): click to first paint of every page, and
//                              the resident size after each walk, and the first side trip of
//                              each walk to the quiz and to the sky. Needs a real window.
//   sterrenbank stil SECONDS   processor time of a clip screen and of the orbit screen, idle
//   sterrenbank muziek RUNS    loading the menu to the start tune playing
//   sterrenbank voorlezen RUNS a click on a lesson text to the voice's first sound handed to the
//                              sound output
//   sterrenbank hemel RUNS     the sky screen: a click on "1 uur later" / "1 uur eerder" and on
//                              the turning buttons to the end of the sky's repaint, 20 of each
//                              per run. Needs a real window.

#include "afbeelding.h"
#include "animgif.h"
#include "bericht.h"
#include "alleschermen.h"
#include "clipschermen.h"
#include "frmhemel.h"
#include "frmmenu.h"
#include "frmroteren2.h"
#include "frmwoordenlijst.h"
#include "introschermen.h"
#include "lesscherm.h"
#include "mediaplayer.h"
#include "menuschermen.h"
#include "muziek.h"
#include "voorlezer.h"
#include "opstart.h"
#include "programma.h"
#include "paden.h"
#include "schermen.h"

#include <QApplication>
#include <QMap>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <utility>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

void wacht(int ms)
{
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

double residentMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& regel : f.readAll().split('\n'))
        if (regel.startsWith("VmRSS:"))
            return regel.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Memory the program holds from the allocator: in use, and in all (the heap's high-water mark,
// which the program keeps for the next page rather than handing back).
std::pair<double, double> heapMB()
{
    const struct mallinfo2 m = mallinfo2();
    return {(m.uordblks + m.hblkhd) / 1048576.0, (m.arena + m.hblkhd) / 1048576.0};
}

double processorSeconden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void verwerk()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---------------------------------------------------------------- the GIF split

int gif(int runs)
{
    const QString pad = Paden::programmaPad(QStringLiteral("Beeld2"), QStringLiteral("sterren01.gif"));
    QTemporaryDir werk;
    QDir::setCurrent(werk.path());
    QWidget scherm;
    auto* element0 = new Afbeelding(&scherm, QStringLiteral("imgAnimGif"), {0, 0, 12015, 8415});
    BeeldReeks frames(element0);
    int aantalMovie = 0;
    for (int run = -1; run < runs; ++run) {  // run -1 is the warm-up
        QElapsedTimer t;
        t.start();
        QMovie film(pad);
        film.setCacheMode(QMovie::CacheNone);
        // The file loops, so the movie would go on for ever: every frame once.
        const int frameAantal = film.frameCount();
        int n = 0;
        for (int i = 0; i < frameAantal && film.jumpToNextFrame(); ++i) {
            if (!film.currentImage().isNull())
                ++n;
        }
        const double movie = ms(t);
        t.restart();
        const bool gelukt = AnimGif::LaadAnimGif(pad, frames);
        const double split = ms(t);
        aantalMovie = n;
        if (!gelukt)
            return 1;
        if (run >= 0)
            std::printf("gif %.2f %.2f %d %d\n", split, movie, frames.aantal(), aantalMovie);
        std::fflush(stdout);
    }
    return 0;
}

// ---------------------------------------------------------------- the walk

LesScherm* zichtbarePagina()
{
    for (Scherm* s : Schermen::alleGeladen())
        if (auto* l = qobject_cast<LesScherm*>(s); l && l->isVisible())
            return l;
    return nullptr;
}

// Clicks a control and waits for the first paint that counts. The time is taken by a zero timer
// queued at that paint: it fires when the painting pass is over (a window is painted whole in
// one pass), before any other work queued behind it runs.
double klikTotVerf(QWidget* knop, std::function<bool(QObject*)> telt)
{
    struct Wachter : QObject {
        std::function<bool(QObject*)> telt;
        QElapsedTimer klok;
        QEventLoop lus;
        bool gezien = false;
        bool klaar = false;
        double tijd = -1;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (!gezien && e->type() == QEvent::Paint && telt(o)) {
                gezien = true;
                QTimer::singleShot(0, this, [this] {
                    klaar = true;
                    tijd = ms(klok);
                    lus.quit();
                });
            }
            return false;
        }
    } w;
    w.telt = std::move(telt);
    qApp->installEventFilter(&w);
    w.klok.start();
    QTest::mouseClick(knop, Qt::LeftButton, {}, knop->rect().center());
    if (!w.klaar) {
        QTimer::singleShot(5000, &w.lus, &QEventLoop::quit);
        w.lus.exec();
    }
    qApp->removeEventFilter(&w);
    return w.klaar ? w.tijd : -1;
}

// A click to the first paint of a screen window other than the control's own.
double klikTotVerf(QWidget* control)
{
    const QPointer<QWidget> oud = control->window();
    return klikTotVerf(control, [oud](QObject* o) {
        if (!o->isWidgetType())
            return false;
        QWidget* w = static_cast<QWidget*>(o)->window();
        return w != oud && qobject_cast<Scherm*>(w) != nullptr;
    });
}

frmMenu* menu() { return static_cast<frmMenu*>(Schermen::geladen(QStringLiteral("frmMenu"))); }

// A side trip from the visible page, when it offers one: the quiz ("Test jezelf") or the sky
// ("Wat zie ik vanavond?"). The click to the side screen's first paint; back by its back icon.
void zijreis(LesScherm* l, QMap<QString, double>& zijreizen)
{
    for (const char* naam : {"cmdTest", "cmdVanavond"}) {
        auto* knop = l ? l->findChild<QWidget*>(QLatin1String(naam)) : nullptr;
        if (!knop || knop->isHidden())
            continue;
        const double t = klikTotVerf(knop);
        verwerk();
        QWidget* zij = QApplication::activeWindow();
        auto* terug = zij ? zij->findChild<QWidget*>(QStringLiteral("imgTerug")) : nullptr;
        if (!terug && zij)
            terug = zij->findChild<QWidget*>(QStringLiteral("imgVerder"));
        // The first trip of the walk to each side screen counts (the universe's index offers the
        // quiz each time the walk comes back to it).
        const QString soort = QLatin1String(naam) == QLatin1String("cmdTest") ? QStringLiteral("quiz") : QStringLiteral("hemel");
        if (!zijreizen.contains(soort))
            zijreizen.insert(soort, t);
        if (terug)
            QTest::mouseClick(terug, Qt::LeftButton, {}, terug->rect().center());
        verwerk();
        wacht(50);
    }
}

// One walk over all 33 pages: the solar system and the universe at level 2, watching the sky;
// with the side trips the pages offer.
QList<double> wandeling(QMap<QString, double>& zijreizen, QList<double>* onderwerpKlikken = nullptr,
                        QStringList* paginas = nullptr)
{
    struct Onderwerp {
        QString begin;
        QStringList stappen;  // controls clicked on the visible page; "verder" is its next icon
    };
    const QList<Onderwerp> onderwerpen{
        {QStringLiteral("img01"), QStringList(6, QStringLiteral("verder"))},
        {QStringLiteral("img04"), QStringList(4, QStringLiteral("verder"))},
        {QStringLiteral("img06"),
         {"verder", "verder", "verder", "verder", "verder", "verder", "lbl01", "verder", "verder", "lbl02",
          "verder", "verder", "lbl03", "verder", "verder", "verder", "cmdTonen", "verder", "verder", "lbl04",
          "verder", "verder", "verder", "verder", "verder", "verder", "verder", "verder"}},
    };
    QList<double> tijden;
    for (const Onderwerp& o : onderwerpen) {
        QTest::mouseClick(menu()->opt2, Qt::LeftButton, {}, menu()->opt2->rect().center());
        tijden << klikTotVerf(menu()->findChild<QWidget*>(o.begin));
        if (onderwerpKlikken)
            *onderwerpKlikken << tijden.last();
        verwerk();
        if (paginas)
            *paginas << (zichtbarePagina() ? zichtbarePagina()->soort() : QString());
        zijreis(zichtbarePagina(), zijreizen);
        for (const QString& stap : o.stappen) {
            LesScherm* l = zichtbarePagina();
            if (!l)
                return {};
            QWidget* control = stap == QLatin1String("verder")
                                   ? (l->imgVerder2 && !l->imgVerder2->isHidden() ? l->imgVerder2 : l->imgVerder)
                                   : l->findChild<QWidget*>(stap);
            const double t = klikTotVerf(control);
            verwerk();
            if (zichtbarePagina()) {  // a change to a lesson page, not back to the menu
                tijden << t;
                if (paginas)
                    *paginas << zichtbarePagina()->soort();
                zijreis(zichtbarePagina(), zijreizen);
            }
        }
        wacht(100);
    }
    return tijden;
}

int wandel(int runs)
{
    Muziek::bereidVoor();
    wacht(3000);
    Schermen::toon(QStringLiteral("frmMenu"));
    wacht(2000);  // the start tune is playing by now
    std::printf("menu %.1f\n", residentMB());
    std::fflush(stdout);
    double eersteNaWarm = -1;
    double inGebruikNaWarm = -1;
    for (int run = -1; run < runs; ++run) {
        QMap<QString, double> zijreizen;
        QList<double> onderwerpen;
        QStringList paginas;
        const QList<double> tijden = wandeling(zijreizen, &onderwerpen, &paginas);
        if (tijden.isEmpty())
            return 1;
        for (auto it = zijreizen.cbegin(); it != zijreizen.cend(); ++it)
            std::printf("zijreis %s %s %.2f\n", run == -1 ? "koud" : "warm", qPrintable(it.key()), it.value());
        QStringList o;
        for (double x : onderwerpen)
            o << QString::number(x, 'f', 2);
        std::printf("onderwerp %s %s\n", run == -1 ? "koud" : "warm", qPrintable(o.join(QLatin1Char(' '))));
        const double rss = residentMB();
        const auto [inGebruik, heap] = heapMB();
        if (run == -1) {
            eersteNaWarm = rss;
            inGebruikNaWarm = inGebruik;
            QStringList t;
            for (double x : tijden)
                t << QString::number(x, 'f', 2);
            std::printf("koud %s\n", qPrintable(t.join(QLatin1Char(' '))));
            // Which page each change of the walk led to, in the same order.
            std::printf("paginas %s\n", qPrintable(paginas.join(QLatin1Char(' '))));
        } else {
            QStringList t;
            for (double x : tijden)
                t << QString::number(x, 'f', 2);
            std::printf("pagina %s\n", qPrintable(t.join(QLatin1Char(' '))));
            std::printf("rss %.1f %.1f\n", rss, rss - eersteNaWarm);
            std::printf("heap %.1f %.1f %.1f\n", inGebruik, inGebruik - inGebruikNaWarm, heap);
        }
        std::fflush(stdout);
    }
    return 0;
}

// ---------------------------------------------------------------- idle screens

int stil(double seconden)
{
    for (const QString& soort : {QStringLiteral("frmBaanrijk1a"), QStringLiteral("frmRoteren2")}) {
        Schermen::toon(soort);
        wacht(1000);
        QElapsedTimer t;
        t.start();
        const double voor = processorSeconden();
        wacht(int(seconden * 1000));
        const double procent = 100.0 * (processorSeconden() - voor) / (t.nsecsElapsed() / 1e9);
        std::printf("stil %s %.2f\n", qPrintable(soort), procent);
        std::fflush(stdout);
        Algemeen::SluitAlles();
        verwerk();
    }
    return 0;
}

// ---------------------------------------------------------------- the start tune

int muziek(int runs)
{
    // As the program does while the splash and the intro are on screen (about 3 s).
    Muziek::bereidVoor();
    wacht(3000);
    for (int run = -1; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        Schermen::toon(QStringLiteral("frmMenu"));
        double tot = -1;
        while (t.elapsed() < 10000) {
            if (menu()->MediaPlayer1->PlayState() == MediaPlayer::Speelt) {
                tot = ms(t);
                break;
            }
            wacht(1);
        }
        if (run >= 0)
            std::printf("muziek %.1f\n", tot);
        std::fflush(stdout);
        Algemeen::SluitAlles();
        verwerk();
        wacht(300);
    }
    return 0;
}

// ---------------------------------------------------------------- the voice's first sound

int voorlezen(int runs)
{
    // As in the program: the voice started while the splash was on screen.
    Voorlezer* voorlezer = Voorlezer::vanHetProgramma();
    if (!voorlezer->wachtOpStem(10000))
        return 1;
    auto* pagina = Schermen::toon(QStringLiteral("frmBaanrijk2"));
    auto* tekst = pagina ? pagina->findChild<QWidget*>(QStringLiteral("lbl01")) : nullptr;
    if (!tekst)
        return 1;
    wacht(500);
    for (int run = -1; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(tekst, Qt::LeftButton, {}, QPoint(6, 6));
        double tot = -1;
        while (t.elapsed() < 10000) {
            if (voorlezer->uitgegeven() > 0) {
                tot = ms(t);
                break;
            }
            wacht(1);
        }
        if (run >= 0)
            std::printf("voorlezen %.1f\n", tot);
        std::fflush(stdout);
        voorlezer->stop();
        wacht(300);
    }
    return 0;
}

// ---------------------------------------------------------------- the sky screen

// A click to the sky's next paint.
double klikTotHemelVerf(QWidget* knop, QWidget* hemel)
{
    return klikTotVerf(knop, [hemel](QObject* o) { return o == hemel; });
}

int hemel(int runs)
{
    auto* h = qobject_cast<frmHemel*>(Schermen::toon(frmHemel::soortNaam));
    if (!h)
        return 1;
    wacht(1000);
    for (int run = -1; run < runs; ++run) {
        QStringList tijd, richting;
        for (int i = 0; i < 20; ++i) {
            tijd << QString::number(klikTotHemelVerf(i % 2 ? h->cmdUurTerug : h->cmdUurVerder, h->picHemel), 'f', 2);
            wacht(20);
            richting << QString::number(klikTotHemelVerf(i % 4 < 2 ? h->cmdRechts : h->cmdLinks, h->picHemel), 'f', 2);
            wacht(20);
        }
        if (run >= 0) {
            std::printf("hemeltijd %s\n", qPrintable(tijd.join(QLatin1Char(' '))));
            std::printf("hemelrichting %s\n", qPrintable(richting.join(QLatin1Char(' '))));
        }
        std::fflush(stdout);
    }
    return 0;
}
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // As the program itself does (see opstart.h).
    Opstart::kiesVensteropslagEnGeheugen();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Opstart::beperkTekencache();
    Programma programma;
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: sterrenbank gif|wandel|stil|muziek|voorlezen|hemel N\n");
        return 2;
    }
    // The program folder of the build, with every picture and tune beside the executable.
    Paden::zetProgrammaMap(QStringLiteral(BENCH_PROGRAMMAMAP));
    Schermen::zetEindeHandler([] {});
    Bericht::zetHandler([](const QString& tekst, const QString&, Bericht::Icoon) {
        std::fprintf(stderr, "message: %s\n", qPrintable(tekst));
    });
    registreerAlleSchermen();

    const QString wat = args.at(1);
    const double n = args.at(2).toDouble();
    if (wat == QLatin1String("gif"))
        return gif(int(n));
    if (wat == QLatin1String("wandel"))
        return wandel(int(n));
    if (wat == QLatin1String("stil"))
        return stil(n);
    if (wat == QLatin1String("muziek"))
        return muziek(int(n));
    if (wat == QLatin1String("voorlezen"))
        return voorlezen(int(n));
    if (wat == QLatin1String("hemel"))
        return hemel(int(n));
    return 2;
}
