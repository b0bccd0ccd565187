// Missing and broken content: every shipped file in turn removed, emptied and replaced by random
// bytes. With each, the program goes through every screen that uses the file (found by watching
// which files each step of a full walk opens) and on to the farewell: no crash, no hang, and no
// message but the intro's three and the glossary's for a missing word list.

#include "aandrijving.h"
#include "afbeelding.h"
#include "frmwoordenlijst.h"
#include "keuzelijst.h"
#include "klok.h"
#include "lescatalogus.h"
#include "lesscherm.h"
#include "mediaplayer.h"
#include "paden.h"
#include "schermen.h"
#include "testhulp.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

const QStringList inhoudMappen{"Beeld", "Beeld2", "Beeld3", "Beeld4", "Beeld5", "Geluid", "Data"};

// Which files of the content folders are opened, by name ("Beeld5/aarde.jpg").
class Opener {
public:
    explicit Opener(const QString& basis)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& map : inhoudMappen) {
            const int wd = inotify_add_watch(m_fd, QFile::encodeName(basis + QLatin1Char('/') + map).constData(), IN_OPEN);
            if (wd >= 0)
                m_mappen.insert(wd, map);
        }
    }
    ~Opener() { ::close(m_fd); }
    bool werkt() const { return m_fd >= 0 && m_mappen.size() == inhoudMappen.size(); }

    QSet<QString> lees()
    {
        QSet<QString> namen;
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                return namen;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
                if (e->len > 0 && m_mappen.contains(e->wd))
                    namen.insert(m_mappen[e->wd] + QLatin1Char('/') + QString::fromLocal8Bit(e->name));
                i += qsizetype(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int m_fd = -1;
    QHash<int, QString> m_mappen;
};

Scherm* geladen(const QString& soort) { return Schermen::geladen(soort); }

void klik(QWidget* w)
{
    if (w && w->isVisible())
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    Testhulp::verwerkWachtrij();
}

// The screen a step opened: the visible one that is not the given one.
Scherm* zichtbaarAnders(const Scherm* niet)
{
    for (Scherm* s : Schermen::alleGeladen())
        if (s != niet && s->isVisible())
            return s;
    return nullptr;
}

// Back to the menu as it was left: every other screen unloaded, the menu shown.
void terugNaarMenu()
{
    for (Scherm* s : Schermen::alleGeladen())
        if (s->soort() != LesCatalogus::menu)
            Schermen::ontlaad(s);
    Schermen::toon(LesCatalogus::menu);
    Testhulp::verwerkWachtrij();
}

class Wandeling {
public:
    Testhulp::Klok klok;

    QStringList alleStappen() const
    {
        QStringList stappen{QStringLiteral("intro"), QStringLiteral("menu")};
        for (int i = 1; i <= 8; ++i)
            stappen << QStringLiteral("muziek %1").arg(i);
        stappen << QStringLiteral("gebruik") << QStringLiteral("woordenlijst");
        for (const LesDefinitie& d : LesCatalogus::alle())
            stappen << QStringLiteral("les ") + d.naam;
        stappen << QStringLiteral("einde");
        return stappen;
    }

    // One step of the walk; every step but "intro" starts and ends at the menu.
    void stap(const QString& naam)
    {
        if (naam == QLatin1String("intro")) {
            Schermen::toon(QStringLiteral("frmIntro"));
            Testhulp::verwerkWachtrij();
            klok.wacht(3000);  // the splash opens the intro, which splits the animation
            klok.wacht(1000, 20);  // a few frames
        } else if (naam == QLatin1String("menu")) {
            if (!geladen(QStringLiteral("frmIntro2")))
                Schermen::toon(LesCatalogus::menu);
            klok.wacht(3000);  // the intro's end opens the menu; the menu's own timers run
            Testhulp::verwerkWachtrij();
        } else if (naam.startsWith(QLatin1String("muziek "))) {
            // One of the tunes the menu offers, chosen as a pupil does.
            Scherm* menu = geladen(LesCatalogus::menu);
            klik(menu->findChild<QWidget*>(QStringLiteral("imgMuziek2")));
            klik(menu->findChild<QWidget*>(QStringLiteral("Option") + naam.mid(7)));
            klik(menu->findChild<QWidget*>(QStringLiteral("cmdMuziekKeuze")));
            // The media backend opens the file in its own thread; give it a moment.
            QTest::qWait(300);
        } else if (naam == QLatin1String("gebruik")) {
            klik(geladen(LesCatalogus::menu)->findChild<QWidget*>(QStringLiteral("imgInfo")));
            klok.wacht(1000);
            if (Scherm* g = geladen(QStringLiteral("frmGebruik")))
                klik(g->findChild<QWidget*>(QStringLiteral("cmdSluit")));
            terugNaarMenu();
        } else if (naam == QLatin1String("woordenlijst")) {
            woordenlijst();
        } else if (naam.startsWith(QLatin1String("les "))) {
            les(naam.mid(4));
        } else if (naam == QLatin1String("einde")) {
            klik(geladen(LesCatalogus::menu)->findChild<QWidget*>(QStringLiteral("imgSluiten")));
            klok.wacht(7000);
        }
    }

    // A lesson page; its button ("Toon het eens", "banen ?") opens a clip screen, whose "Start"
    // is pressed, or the orbit screen, whose button is pressed; both go back by their back icon.
    void les(const QString& soort)
    {
        Schermen::zijreis(geladen(LesCatalogus::menu), soort);
        Testhulp::verwerkWachtrij();
        klok.wacht(1000);
        auto* pagina = qobject_cast<LesScherm*>(geladen(soort));
        if (pagina && pagina->knop) {
            klik(pagina->knop);
            Scherm* zij = zichtbaarAnders(nullptr);
            if (zij && zij != pagina) {
                for (QPushButton* k : zij->findChildren<QPushButton*>())
                    klik(k);
                // The clip screen's timer fires every millisecond: a tenth of a second is plenty.
                klok.wacht(100);
                // As if the clip had ended (without waiting for it): the screen with two clips
                // goes on to its second one.
                for (MediaPlayer* speler : zij->findChildren<MediaPlayer*>())
                    speler->Stop();
                klok.wacht(100);
                QTest::qWait(300);
                klik(zij->findChild<QWidget*>(QStringLiteral("imgVerder")));
                klok.wacht(500);
            }
        }
        terugNaarMenu();
    }

    // The glossary from the first page that has its icon: a lookup, the help window and back.
    void woordenlijst()
    {
        for (const LesDefinitie& d : LesCatalogus::alle()) {
            Schermen::zijreis(geladen(LesCatalogus::menu), d.naam);
            Testhulp::verwerkWachtrij();
            auto* pagina = qobject_cast<LesScherm*>(geladen(d.naam));
            if (pagina && pagina->imgWoordenlijst) {
                klik(pagina->imgWoordenlijst);
                break;
            }
            terugNaarMenu();
        }
        auto* w = static_cast<frmWoordenlijst*>(geladen(QStringLiteral("frmWoordenlijst")));
        QVERIFY(w);
        QTest::keyClicks(w->cboZoek->veld(), QStringLiteral("ma"));
        // The first word with a meaning, from the typed letters on: a choice without a meaning
        // gives its own message, which is not what this sweep looks at.
        const int vanaf = std::max(0, w->cboZoek->eersteMetBegin(QStringLiteral("ma")));
        for (int i = vanaf; i < w->lstKolom2->count(); ++i)
            if (!w->lstKolom2->item(i)->text().isEmpty()) {
                QListWidget* l = w->cboZoek->lijst();
                l->scrollToItem(l->item(i));
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
                klik(w->cmdZoek);
                break;
            }
        klik(w->imgHelp);
        if (Scherm* h = geladen(QStringLiteral("frmHelp2")))
            klik(h->findChild<QWidget*>(QStringLiteral("cmdEinde")));
        klik(w->imgVerder);
        terugNaarMenu();
    }
};

QString bericht(const Testhulp::Melding& m) { return m.tekst; }
}

class TestVeeg : public QObject {
    Q_OBJECT

    QTemporaryDir m_kopie;
    QStringList m_bestanden;
    QMap<QString, QStringList> m_stappenVan;  // file -> the steps that open it
    QStringList m_alleStappen;

    // Runs a walk over the given steps (and the menu and the farewell) and checks how it went.
    void wandel(const QStringList& stappen, const QString& bestand)
    {
        Wandeling w;
        QStringList route;
        if (stappen.contains(QLatin1String("intro")))
            route << QStringLiteral("intro");
        route << QStringLiteral("menu");
        for (const QString& s : stappen)
            if (s != QLatin1String("intro") && s != QLatin1String("menu") && s != QLatin1String("einde"))
                route << s;
        route << QStringLiteral("einde");
        for (const QString& s : route) {
            w.stap(s);
            if (QTest::currentTestFailed())
                return;
            if (s != QLatin1String("einde")) {
                QVERIFY2((geladen(LesCatalogus::menu) && geladen(LesCatalogus::menu)->isVisible()) ||
                             (s == QLatin1String("intro") && geladen(QStringLiteral("frmIntro2"))),
                         qPrintable(s + QStringLiteral(": not back where it should be: ") +
                                    Aandrijving::geladenSoorten().join(QLatin1Char(' '))));
            }
        }
        QCOMPARE(Testhulp::programmaEinden(), 1);
        QVERIFY(Schermen::alleGeladen().isEmpty());
        // Only the intro's messages, for the intro's animation, and the glossary's, for the word list.
        static const QRegularExpression intro(
            QStringLiteral("^(File .* not found|This file is not a \\*\\.gif file|Error No\\. [1-7] when reading file)$"));
        for (const Testhulp::Melding& m : Testhulp::meldingen()) {
            const bool magIntro = bestand == QLatin1String("Beeld2/sterren01.gif") && intro.match(m.tekst).hasMatch();
            const bool magLijst = bestand == QLatin1String("Data/woordenlijst.txt") && m.tekst == frmWoordenlijst::onleesbaar;
            QVERIFY2(magIntro || magLijst, qPrintable(bestand + QStringLiteral(": ") + bericht(m)));
        }
        QVERIFY2(Testhulp::meldingen().size() <= 1, qPrintable(bestand));
    }

    // The message the walk must have shown, for the two files that have one.
    static QString verwachtBericht(const QString& bestand, const QString& hoe, const QString& basis)
    {
        if (bestand == QLatin1String("Beeld2/sterren01.gif"))
            return hoe == QLatin1String("weg") ? QStringLiteral("File %1/Beeld2/sterren01.gif not found").arg(basis)
                                               : QStringLiteral("This file is not a *.gif file");
        if (bestand == QLatin1String("Data/woordenlijst.txt") && hoe == QLatin1String("weg"))
            return frmWoordenlijst::onleesbaar;
        return {};
    }

private slots:
    void initTestCase()
    {
        Aandrijving::zwijgOverRaise();
        Testhulp::installeer();
        Aandrijving::registreerAlles();
        // A copy of the program folder is both program and working folder.
        for (const QString& map : inhoudMappen) {
            QDir bron(QStringLiteral(TEST_PROGRAMMAMAP "/") + map);
            QVERIFY(QDir().mkpath(m_kopie.filePath(map)));
            for (const QString& naam : bron.entryList(QDir::Files, QDir::Name)) {
                QVERIFY(QFile::copy(bron.filePath(naam), m_kopie.filePath(map + QLatin1Char('/') + naam)));
                m_bestanden << map + QLatin1Char('/') + naam;
            }
        }
        QVERIFY(m_bestanden.size() > 50);
        Paden::zetProgrammaMap(m_kopie.path());
        QDir::setCurrent(m_kopie.path());

        // Which step opens which file: a whole walk with every file in place, which must go
        // without a single message.
        Opener opener(m_kopie.path());
        QVERIFY(opener.werkt());
        Wandeling w;
        m_alleStappen = w.alleStappen();
        for (const QString& s : m_alleStappen) {
            opener.lees();
            QElapsedTimer klokje;
            klokje.start();
            w.stap(s);
            if (qEnvironmentVariableIsSet("VEEG_TIJD"))
                qInfo("stap %s: %lld ms", qPrintable(s), klokje.elapsed());
            for (const QString& b : opener.lees())
                if (!m_stappenVan[b].contains(s))
                    m_stappenVan[b] << s;
        }
        QCOMPARE(Testhulp::programmaEinden(), 1);
        QCOMPARE(Testhulp::meldingen().size(), 0);
        // Tunes and clips are opened by the media backend in its own thread, perhaps after their
        // step: one not seen is walked with every step that plays a tune or a clip.
        for (const QString& b : m_bestanden) {
            if (!m_stappenVan.value(b).isEmpty())
                continue;
            if (b.startsWith(QLatin1String("Geluid/")))
                for (int i = 1; i <= 8; ++i)
                    m_stappenVan[b] << QStringLiteral("muziek %1").arg(i);
            else if (b.startsWith(QLatin1String("Beeld2/")) && !b.endsWith(QLatin1String(".gif")))
                for (const LesDefinitie& d : LesCatalogus::alle())
                    if (d.knop)
                        m_stappenVan[b] << QStringLiteral("les ") + d.naam;
        }
        int zonder = 0;
        for (const QString& b : m_bestanden)
            if (m_stappenVan.value(b).isEmpty()) {
                qWarning("%s is by no step opened: its cases walk everything", qPrintable(b));
                m_stappenVan[b] = m_alleStappen;
                ++zonder;
            }
        qInfo("%d shipped files, %d without a step of their own", int(m_bestanden.size()), zonder);
        for (const QString& b : m_bestanden)
            qInfo("%s: %s", qPrintable(b), qPrintable(m_stappenVan.value(b).join(QStringLiteral(", "))));
        Testhulp::ruimOp();
    }
    void cleanup() { Testhulp::ruimOp(); }
    void cleanupTestCase()
    {
        Paden::zetProgrammaMap(QStringLiteral(TEST_PROGRAMMAMAP));
    }

    void bestand_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("hoe");
        for (const QString& b : m_bestanden)
            for (const char* hoe : {"weg", "leeg", "willekeurig"})
                QTest::newRow(qPrintable(b + QLatin1Char(' ') + QLatin1String(hoe))) << b << QString::fromLatin1(hoe);
    }
    void bestand()
    {
        QFETCH(QString, bestand);
        QFETCH(QString, hoe);
        const QString pad = m_kopie.filePath(bestand);
        const QString bewaard = m_kopie.filePath(QStringLiteral("bewaard"));
        QFile::remove(bewaard);
        QVERIFY(QFile::rename(pad, bewaard));
        if (hoe != QLatin1String("weg")) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (hoe == QLatin1String("willekeurig")) {
                // Random bytes, the same for every run, as long as the file (at most 1 MB).
                QRandomGenerator toeval(qHash(bestand));
                QByteArray bytes(int(std::min<qint64>(QFileInfo(bewaard).size(), 1024 * 1024)), 0);
                for (char& b : bytes)
                    b = char(toeval.bounded(256));
                f.write(bytes);
            }
        }
        const auto herstel = qScopeGuard([&] {
            QFile::remove(pad);
            QFile::rename(bewaard, pad);
        });
        wandel(m_stappenVan.value(bestand), bestand);
        if (QTest::currentTestFailed())
            return;
        // The walk went where the file is used: its message is there.
        if (const QString verwacht = verwachtBericht(bestand, hoe, m_kopie.path()); !verwacht.isEmpty()) {
            QCOMPARE(Testhulp::meldingen().size(), 1);
            QCOMPARE(Testhulp::meldingen()[0].tekst, verwacht);
        }
    }
};

SP_TEST_MAIN(TestVeeg)
#include "tst_veeg.moc"
