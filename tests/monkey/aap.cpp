// The monkey: a seeded run of random clicks, keys, close requests and waits over the whole
// program, from the splash screen on, checking after every event that the program has not lost
// its way. When the program has ended through the farewell it starts again from the splash.
//
//   aap [--zaad N[,N...]] [--gebeurtenissen N] [--media]
//
// --media gives the working folder short clips and tunes (they then really play, through
// GStreamer; playback runs beside the test's clock, so such a run may not replay exactly).
// Without it the working folder holds only the word list and the quiz's questions, and a seed
// replays its run (the quiz draws its rounds from the same seed).
// A failure prints the seed, the event number and the events before it.

#include "aandrijving.h"
#include "frmtestjezelf.h"
#include "klok.h"
#include "schermen.h"
#include "testhulp.h"
#include "voorlezer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <cstdio>
#include <random>

namespace {

const QString fixtures = QStringLiteral(TEST_FIXTURES_MEDIA);

struct Mislukt {
    QString reden;
};

class Aap {
public:
    Aap(quint64 zaad, int aantal) : m_zaad(zaad), m_aantal(aantal), m_toeval(zaad) {}

    bool loop();

private:
    int kies(int n) { return int(m_toeval() % quint64(n)); }
    template <class T>
    const T& kiesUit(const QList<T>& lijst) { return lijst.at(kies(int(lijst.size()))); }

    void start();
    QWidget* actiefVenster();
    void gebeurtenis();
    void klikControl(QWidget* venster);
    void klikPlek(QWidget* venster);
    void toets(QWidget* venster);
    void sluitVerzoek(QWidget* venster);
    void controleer(bool einde_geladen);
    void log(const QString& regel);

    quint64 m_zaad;
    int m_aantal;
    std::mt19937_64 m_toeval;
    Testhulp::Klok m_klok;
    int m_nummer = 0;
    int m_starts = 0;
    int m_tikken = 0;
    int m_meldingen = 0;  // message boxes of the runs before the current one
    QMap<QString, int> m_perSoort;
    QStringList m_logboek;
};

void Aap::log(const QString& regel)
{
    m_logboek << QStringLiteral("%1: %2").arg(m_nummer).arg(regel);
    if (m_logboek.size() > 25)
        m_logboek.removeFirst();
}

void Aap::start()
{
    m_meldingen += int(Testhulp::meldingen().size());
    Testhulp::ruimOp();
    ++m_starts;
    Schermen::toon(QStringLiteral("frmIntro"));
    Testhulp::verwerkWachtrij();
    log(QStringLiteral("start vanaf frmIntro"));
}

// The window a pupil works in: the active one when it is a screen, otherwise the screen shown
// last that is still visible.
QWidget* Aap::actiefVenster()
{
    if (auto* s = qobject_cast<Scherm*>(QApplication::activeWindow()); s && s->isVisible() && !s->isOntladen())
        return s;
    const QList<Scherm*> geladen = Schermen::alleGeladen();
    for (auto it = geladen.rbegin(); it != geladen.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

void Aap::klikControl(QWidget* venster)
{
    // What a pupil clicks: pictures, buttons, labels, fields and list items, the things that do
    // something weighted up; the menu's close icon (which ends the run) weighted down.
    QList<QWidget*> kandidaten;
    QList<int> gewichten;
    int totaal = 0;
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        int g = 0;
        if (qobject_cast<QAbstractButton*>(w))
            g = 6;
        else if (w->inherits("Afbeelding"))
            g = w->objectName() == QLatin1String("imgSluiten") ? 1 : 6;
        else if (qobject_cast<QLabel*>(w) || w->inherits("Tekstblok"))
            g = 2;
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            g = 1;
        else if (qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w))
            g = 4;
        if (g > 0) {
            kandidaten << w;
            gewichten << g;
            totaal += g;
        }
    }
    if (kandidaten.isEmpty())
        return klikPlek(venster);
    int keuze = kies(totaal);
    int i = 0;
    while (keuze >= gewichten[i])
        keuze -= gewichten[i++];
    QWidget* w = kandidaten[i];
    QWidget* doel = w;
    QPoint plek(kies(w->width()), kies(w->height()));
    if (auto* lijst = qobject_cast<QListWidget*>(w); lijst && lijst->count() > 0) {
        QListWidgetItem* item = lijst->item(kies(lijst->count()));
        lijst->scrollToItem(item);
        doel = lijst->viewport();
        plek = lijst->visualItemRect(item).center();
        log(QStringLiteral("klik %1 rij \"%2\"").arg(lijst->objectName(), item->text().left(20)));
    } else if (auto* keuze = qobject_cast<QComboBox*>(w); keuze && keuze->count() > 0 && kies(2) == 0) {
        // The list opens; a row of it is clicked.
        log(QStringLiteral("klik %1 en een rij").arg(keuze->objectName()));
        QTest::mouseClick(keuze, Qt::LeftButton, {}, keuze->rect().center());
        QAbstractItemView* lijst = keuze->view();
        const QModelIndex rij = keuze->model()->index(kies(keuze->count()), keuze->modelColumn());
        if (lijst->isVisible()) {
            lijst->scrollTo(rij);
            doel = lijst->viewport();
            plek = lijst->visualRect(rij).center();
        }
    } else {
        log(QStringLiteral("klik %1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className())));
    }
    if (kies(4) == 0)
        QTest::mouseMove(doel, plek);
    QTest::mouseClick(doel, Qt::LeftButton, {}, plek);
}

void Aap::klikPlek(QWidget* venster)
{
    const QPoint plek(kies(std::max(1, venster->width())), kies(std::max(1, venster->height())));
    QWidget* doel = venster->childAt(plek);
    const QPoint binnen = doel ? doel->mapFrom(venster, plek) : plek;
    if (!doel)
        doel = venster;
    log(QStringLiteral("klik op %1,%2 (%3)").arg(plek.x()).arg(plek.y()).arg(doel->objectName()));
    QTest::mouseMove(doel, binnen);
    QTest::mouseClick(doel, Qt::LeftButton, {}, binnen);
}

void Aap::toets(QWidget* venster)
{
    static const QList<Qt::Key> speciaal{Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Space,    Qt::Key_Escape,
                                         Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
                                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backtab, Qt::Key_Backspace,
                                         Qt::Key_F9};
    QWidget* doel = QApplication::focusWidget();
    if (!doel || doel->window() != venster)
        doel = venster;
    Qt::Key toets;
    Qt::KeyboardModifiers mod;
    const int soort = kies(10);
    if (soort < 4) {
        toets = Qt::Key(Qt::Key_A + kies(26));
    } else if (soort < 6) {
        toets = Qt::Key(Qt::Key_A + kies(26));
        mod = Qt::AltModifier;
    } else {
        toets = kiesUit(speciaal);
    }
    log(QStringLiteral("toets %1%2 naar %3")
            .arg(mod ? QStringLiteral("Alt+") : QString(), QKeySequence(toets).toString(), doel->objectName()));
    QTest::keyClick(doel, toets, mod);
}

// Alt+F4: the window system asks the active window to close.
void Aap::sluitVerzoek(QWidget* venster)
{
    log(QStringLiteral("sluitverzoek aan %1").arg(venster->objectName()));
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::sendEvent(venster, &e);
}

void Aap::gebeurtenis()
{
    QWidget* venster = actiefVenster();
    if (!venster)
        throw Mislukt{QStringLiteral("geen zichtbaar scherm om mee te werken")};
    const QString soort = qobject_cast<Scherm*>(venster) ? static_cast<Scherm*>(venster)->soort() : QString();
    ++m_perSoort[soort];
    const int keuze = kies(100);
    if (keuze < 50) {
        klikControl(venster);
    } else if (keuze < 56) {
        klikPlek(venster);
    } else if (keuze < 76) {
        toets(venster);
    } else if (keuze < 78) {
        sluitVerzoek(venster);
    } else {
        static const QList<int> duren{50, 100, 300, 1000, 3000, 7000};
        const int ms = kiesUit(duren);
        const int tikken = m_klok.wacht(ms);
        m_tikken += tikken;
        log(QStringLiteral("wacht %1 ms (%2 tikken)").arg(ms).arg(tikken));
    }
    Testhulp::verwerkWachtrij();
}

// What must hold after every event.
void Aap::controleer(bool eindeGeladen)
{
    const QList<Scherm*> geladen = Schermen::alleGeladen();
    QHash<QString, int> perSoort;
    for (Scherm* s : geladen) {
        if (++perSoort[s->soort()] > 1)
            throw Mislukt{QStringLiteral("twee geladen schermen van soort %1").arg(s->soort())};
        if (s->isOntladen())
            throw Mislukt{QStringLiteral("ontladen scherm %1 staat nog in het register").arg(s->soort())};
    }
    int zichtbaar = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<Scherm*>(w);
        if (s && !s->isOntladen() && Schermen::geladen(s->soort()) != s)
            throw Mislukt{QStringLiteral("scherm %1 is geladen maar niet het scherm van zijn soort").arg(s->soort())};
        if (!w->isVisible())
            continue;
        if (!s) {
            if (w->inherits("QTipLabel") || w->inherits("QMessageBox") || w->inherits("QMenu"))
                continue;
            // The open list of a choice list on a loaded screen.
            if (w->inherits("QComboBoxPrivateContainer") && w->parentWidget()) {
                auto* eigen = qobject_cast<Scherm*>(w->parentWidget()->window());
                if (eigen && !eigen->isOntladen())
                    continue;
            }
            throw Mislukt{QStringLiteral("zichtbaar venster %1 (%2) hoort bij geen scherm")
                              .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))};
        }
        if (s->isOntladen())
            throw Mislukt{QStringLiteral("venster van ontladen scherm %1 is zichtbaar").arg(s->soort())};
        ++zichtbaar;
    }
    const int einden = Testhulp::programmaEinden();
    if (einden > 1)
        throw Mislukt{QStringLiteral("het programma eindigde %1 keer").arg(einden)};
    if (einden == 1) {
        if (!geladen.isEmpty())
            throw Mislukt{QStringLiteral("geëindigd met geladen schermen: %1")
                              .arg(Aandrijving::geladenSoorten().join(QLatin1Char(' ')))};
        if (!eindeGeladen)
            throw Mislukt{QStringLiteral("geëindigd zonder afscheidsscherm")};
        return;
    }
    if (geladen.isEmpty())
        throw Mislukt{QStringLiteral("geen scherm meer geladen, maar het programma eindigde niet")};
    if (zichtbaar == 0)
        throw Mislukt{QStringLiteral("het programma loopt zonder zichtbaar venster; geladen: %1")
                          .arg(Aandrijving::geladenSoorten().join(QLatin1Char(' ')))};
}

bool Aap::loop()
{
    try {
        start();
        controleer(false);
        for (m_nummer = 1; m_nummer <= m_aantal; ++m_nummer) {
            const bool eindeGeladen = Schermen::geladen(QStringLiteral("frmEinde")) != nullptr;
            gebeurtenis();
            controleer(eindeGeladen);
            if (Testhulp::programmaEinden() == 1)
                start();
        }
    } catch (const Mislukt& m) {
        std::printf("FOUT bij zaad %llu, gebeurtenis %d: %s\n", static_cast<unsigned long long>(m_zaad), m_nummer,
                    qPrintable(m.reden));
        std::printf("laatste gebeurtenissen:\n");
        for (const QString& r : m_logboek)
            std::printf("  %s\n", qPrintable(r));
        std::printf("nadoen: aap --zaad %llu --gebeurtenissen %d\n", static_cast<unsigned long long>(m_zaad), m_nummer);
        return false;
    }
    std::printf("zaad %llu: %d gebeurtenissen, %d starts, %d timertikken, %d meldingen; gebeurtenissen per scherm:\n",
                static_cast<unsigned long long>(m_zaad), m_aantal, m_starts, m_tikken,
                m_meldingen + int(Testhulp::meldingen().size()));
    for (auto it = m_perSoort.cbegin(); it != m_perSoort.cend(); ++it)
        std::printf("  %-18s %6d\n", qPrintable(it.key()), it.value());
    std::fflush(stdout);
    return true;
}

// A working folder with the word list and the quiz's questions, and with --media short clips and
// tunes under the names of the real ones.
void vulWerkmap(Testhulp::Werkmap& w, bool media)
{
    w.kopieer(QStringLiteral(TEST_PROGRAMMAMAP "/Data/woordenlijst.txt"), QStringLiteral("Data/woordenlijst.txt"));
    w.kopieer(QStringLiteral(TEST_PROGRAMMAMAP "/Data/vragen.txt"), QStringLiteral("Data/vragen.txt"));
    if (!media)
        return;
    for (const QFileInfo& deuntje :
         QDir(QStringLiteral(TEST_PROGRAMMAMAP "/Geluid")).entryInfoList({QStringLiteral("*.mid")}, QDir::Files))
        w.kopieer(fixtures + QStringLiteral("/kort.mid"), QStringLiteral("Geluid/") + deuntje.fileName());
    const QList<QPair<QString, QString>> clips{{"kort.mpeg", "ontstaan-ster.mpeg"},
                                               {"kort2.mpg", "ontstaan-ster2.mpg"},
                                               {"kort3.avi", "ontstaan-ster3.avi"},
                                               {"kort4.avi", "ontstaan-ster4.avi"}};
    for (const auto& [bron, naam] : clips)
        w.kopieer(fixtures + QLatin1Char('/') + bron, QStringLiteral("Beeld2/") + naam);
}
}

int main(int argc, char* argv[])
{
    Aandrijving::zwijgOverRaise();
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QList<quint64> zaden{1};
    int aantal = 10000;
    bool media = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--zaad") && i + 1 < args.size()) {
            zaden.clear();
            for (const QString& z : args[++i].split(QLatin1Char(',')))
                zaden << z.toULongLong();
        } else if (args[i] == QLatin1String("--gebeurtenissen") && i + 1 < args.size()) {
            aantal = args[++i].toInt();
        } else if (args[i] == QLatin1String("--media")) {
            media = true;
        } else {
            std::fprintf(stderr, "gebruik: aap [--zaad N[,N...]] [--gebeurtenissen N] [--media]\n");
            return 2;
        }
    }

    Programma programma;
    // Texts are read aloud as in the program (the voice reads in real time, beside the clock).
    Voorlezer::vanHetProgramma()->wachtOpStem(10000);
    Testhulp::installeer();
    Aandrijving::registreerAlles();
    Testhulp::Werkmap werkmap;
    vulWerkmap(werkmap, media);
    bool goed = true;
    for (quint64 zaad : zaden) {
        frmTestJezelf::zetZaad(zaad);
        Aap aap(zaad, aantal);
        goed = aap.loop() && goed;
        Testhulp::ruimOp();
    }
    return goed ? 0 : 1;
}
