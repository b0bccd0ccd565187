// Reading aloud on the screens: a lesson block, the glossary's meaning, the agreement and a message
// read with the word being heard marked on its ink, in order, to the end; the ways a reading
// stops; the music softer meanwhile; the keyboard's reading key and Tab; texts of every shape.

#include "frmgebruik.h"
#include "frmwoordenlijst.h"
#include "keuzelijst.h"
#include "label.h"
#include "lesscherm.h"
#include "leesvolgorde.h"
#include "schermen.h"
#include "synthesizer.h"
#include "tekstblok.h"
#include "testhulp.h"
#include "voorlezen.h"
#include "voorlezer.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QRegularExpression>
#include <QToolTip>

#include <functional>

#include "menuschermen.h"
#include "scherm.h"
#include "maak.h"

namespace {

// The words the pupil sees, found here on their own: runs between blanks without the punctuation
// around them; a run without a letter, digit or symbol is no word.
struct Woord {
    int begin;
    QString tekst;
};
QList<Woord> woordenVan(const QString& tekst)
{
    static const QRegularExpression stuk(QStringLiteral("\\S+"));
    static const QRegularExpression inhoud(QStringLiteral("[\\p{L}\\p{N}\\p{S}]"));
    const QString rand = QStringLiteral(".,;:!?()[]\"'“”‘’„–—…/-");
    QList<Woord> woorden;
    for (auto it = stuk.globalMatch(tekst); it.hasNext();) {
        const auto m = it.next();
        int b = int(m.capturedStart()), e = int(m.capturedEnd());
        // A leading apostrophe is kept in 's, 't and 'n; any other is a quotation mark.
        const bool elisie = e - b == 2 && (tekst[b] == QLatin1Char('\'') || tekst[b] == QChar(0x2019)) &&
                            QStringLiteral("stn").contains(tekst[b + 1]);
        while (e > b && rand.contains(tekst[e - 1]))
            --e;
        while (!elisie && b < e && rand.contains(tekst[b]))
            ++b;
        if (b < e && tekst.mid(b, e - b).contains(inhoud))
            woorden.append({b, tekst.mid(b, e - b)});
    }
    return woorden;
}

QStringList alleen(const QList<Woord>& woorden)
{
    QStringList uit;
    for (const Woord& w : woorden)
        uit << w.tekst;
    return uit;
}

// The bounding box of the pixels of exactly this colour.
QRect vlakVan(const QImage& beeld, const QColor& kleur)
{
    const QRgb doel = kleur.rgb();
    QRect vlak;
    const QImage b = beeld.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            if ((rij[x] & 0xFFFFFF) == (doel & 0xFFFFFF))
                vlak |= QRect(x, y, 1, 1);
    }
    return vlak;
}

// What a reading showed: every word marked, with a picture of the control at that moment.
struct Opname {
    QList<Voorlezen::Markering> woorden;
    QList<QImage> beelden;
    QList<int> schuif;  // of a sheet: where it was scrolled to in each picture
    float muziekTijdens = -1;
    bool geeindigd = false;
};

// The widget whose pixels show the mark.
QWidget* vlakVanControl(QWidget* control)
{
    auto* blad = qobject_cast<QPlainTextEdit*>(control);
    return blad ? blad->viewport() : control;
}

// Starts a reading with `begin` and records it until it ends (or until `stop` says so).
Opname neemOp(QWidget* control, const std::function<void()>& begin, int maxMs,
              const std::function<bool(const Opname&)>& stop = {})
{
    Opname o;
    Voorlezer* v = Voorlezer::vanHetProgramma();
    auto verbinding = QObject::connect(v, &Voorlezer::woord, control, [&](QObject* wie, int b, int l) {
        if (wie != control)
            return;
        o.woorden.append({b, l});
        o.beelden.append(vlakVanControl(control)->grab().toImage());
        if (auto* blad = qobject_cast<QPlainTextEdit*>(control))
            o.schuif.append(blad->verticalScrollBar()->value());
        if (o.muziekTijdens < 0)
            o.muziekTijdens = Synthesizer::vanHetProgramma()->versterking();
    });
    begin();
    o.geeindigd = QTest::qWaitFor([&] { return v->leest() != control || (stop && stop(o)); }, maxMs);
    QObject::disconnect(verbinding);
    return o;
}

// Clicks a text where it shows its letters (a sheet takes the click in its viewport).
void klikOp(QWidget* control) { QTest::mouseClick(vlakVanControl(control), Qt::LeftButton, {}, QPoint(6, 6)); }

// The glossary's file with one meaning in Windows-1252 with its own quotation marks, dashes and
// an ellipsis.
const QByteArray vreemdeBetekenis =
    "komeet|Een \x84vuile sneeuwbal\x93 \x96 ijs en stof \x97 met een staart\x85 soms \x91heel\x92 lang.\r\n"
    "maan|Zon.\r\n";
}

class TstVoorlezen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leestWoordVoorWoord_data();
    void leestWoordVoorWoord();
    void stopt_data();
    void stopt();
    void toetsenbord();
    void bediening();
    void heleOvereenkomst();
    void vreemdeTeksten();
    void labelKrijgtTekst();

private:
    Voorlezer* v() { return Voorlezer::vanHetProgramma(); }
    // Checks every recorded mark against its word and the word's ink.
    void vergelijk(QWidget* control, const QString& tekst, const Opname& o);
};

void TstVoorlezen::initTestCase()
{
    Testhulp::installeer();
    registreerLesSchermen();
    registreerMenuSchermen();
    registreerWoordenlijstSchermen();
    Testhulp::registreerLeeg({QStringLiteral("frmBaanrijk1c")});
    QVERIFY2(v()->wachtOpStem(30000), "eSpeak NG met zijn Nederlandse stem hoort op deze computer te staan");
}

void TstVoorlezen::init() { QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), 1.0f); }

void TstVoorlezen::cleanup()
{
    v()->stop();
    Testhulp::ruimOp();
}

void TstVoorlezen::vergelijk(QWidget* control, const QString& tekst, const Opname& o)
{
    const QList<Woord> verwacht = woordenVan(tekst);
    QStringList gemarkeerd;
    for (const auto& m : o.woorden)
        gemarkeerd << tekst.mid(m.begin, m.lengte);
    QCOMPARE(gemarkeerd, alleen(verwacht));

    const QColor kleur = Voorlezen::markeerkleur(
        qobject_cast<QPlainTextEdit*>(control) ? control->palette().color(QPalette::Text)
                                               : control->palette().color(control->foregroundRole()));
    auto* blok = qobject_cast<Tekstblok*>(control);
    auto* blad = qobject_cast<QPlainTextEdit*>(control);
    // Ink of every visible character of a block, by its place in the text.
    QList<std::pair<int, QRectF>> inkt;
    if (blok) {
        const QList<Tekstblok::Letterplek> letters = Tekstblok::letters(tekst, blok->font(), blok->width());
        int t = 0;
        for (const auto& l : letters) {
            while (t < tekst.size() && tekst[t] != l.teken)
                ++t;
            inkt.append({t++, l.inkt});
        }
    }
    for (qsizetype i = 0; i < o.woorden.size(); ++i) {
        const auto& m = o.woorden[i];
        const QRect merk = vlakVan(o.beelden[i], kleur);
        const QString wat = QStringLiteral("woord %1 \"%2\", merk %3,%4 %5x%6")
                                .arg(i).arg(tekst.mid(m.begin, m.lengte))
                                .arg(merk.x()).arg(merk.y()).arg(merk.width()).arg(merk.height());
        QVERIFY2(!merk.isEmpty(), qPrintable(wat));
        QVERIFY2(QRect(QPoint(0, 0), o.beelden[i].size() / o.beelden[i].devicePixelRatio()).contains(merk),
                 qPrintable(wat));
        if (blok) {
            // The mark holds the ink of its word's letters and none of another word's.
            for (const auto& [plek, vak] : inkt) {
                const bool vanWoord = plek >= m.begin && plek < m.begin + m.lengte;
                const QRectF binnen = QRectF(merk).adjusted(-1, -1, 1, 1);
                if (vanWoord)
                    QVERIFY2(binnen.contains(vak), qPrintable(wat + QStringLiteral(" mist letter %1").arg(plek)));
                else if (!tekst.mid(plek, 1).contains(QRegularExpression(QStringLiteral("[\\p{P}]"))))
                    QVERIFY2(!QRectF(merk).adjusted(1, 1, -1, -1).intersects(vak),
                             qPrintable(wat + QStringLiteral(" bedekt letter %1").arg(plek)));
            }
        } else if (blad) {
            // The sheet's own layout: the word from its first to its last character, in view.
            blad->verticalScrollBar()->setValue(o.schuif[i]);
            QTextCursor c(blad->document());
            c.setPosition(m.begin);
            const QRect links = blad->cursorRect(c);
            c.setPosition(m.begin + m.lengte);
            const QRect rechts = blad->cursorRect(c);
            QVERIFY2(qAbs(merk.left() - links.left()) <= 2 && qAbs(merk.right() - rechts.left()) <= 2, qPrintable(wat));
            QVERIFY2(merk.top() >= links.top() - 1 && merk.bottom() <= links.bottom() + 1,
                     qPrintable(wat + QStringLiteral(" regel %1-%2").arg(links.top()).arg(links.bottom())));
        } else {
            // A label: the mark's edges fall between the letters, never through one, where the
            // word has a blank beside it; and there is ink inside it.
            const QImage schoon = o.beelden[i].convertToFormat(QImage::Format_RGB32);
            const QRgb achter = control->palette().color(control->backgroundRole()).rgb() & 0xFFFFFF;
            auto inktIn = [&](int x) {
                int n = 0;
                for (int y = merk.top(); y <= merk.bottom(); ++y)
                    if (x >= 0 && x < schoon.width() &&
                        (reinterpret_cast<const QRgb*>(schoon.constScanLine(y))[x] & 0xFFFFFF) != achter &&
                        (reinterpret_cast<const QRgb*>(schoon.constScanLine(y))[x] & 0xFFFFFF) != (kleur.rgb() & 0xFFFFFF))
                        ++n;
                return n;
            };
            int binnen = 0;
            for (int x = merk.left(); x <= merk.right(); ++x)
                binnen += inktIn(x);
            QVERIFY2(binnen > 0, qPrintable(wat));
            if (m.begin > 0 && tekst[m.begin - 1].isSpace())
                QVERIFY2(inktIn(merk.left() - 1) == 0, qPrintable(wat + QStringLiteral(" links")));
            const int na = m.begin + m.lengte;
            if (na < tekst.size() && tekst[na].isSpace())
                QVERIFY2(inktIn(merk.right() + 1) == 0, qPrintable(wat + QStringLiteral(" rechts")));
        }
    }
    // When reading has ended, no mark is left.
    if (o.geeindigd)
        QCOMPARE(Voorlezen::markering(control).lengte, 0);
}

void TstVoorlezen::leestWoordVoorWoord_data()
{
    QTest::addColumn<QString>("soort");
    QTest::newRow("lesblok") << QStringLiteral("lesblok");
    QTest::newRow("bijschrift") << QStringLiteral("bijschrift");
    QTest::newRow("betekenis in Windows-1252") << QStringLiteral("betekenis");
    QTest::newRow("overeenkomst, het begin") << QStringLiteral("overeenkomst");
    QTest::newRow("bericht") << QStringLiteral("bericht");
}

void TstVoorlezen::leestWoordVoorWoord()
{
    QFETCH(QString, soort);
    Testhulp::Werkmap werkmap;
    werkmap.schrijf(QStringLiteral("Data/woordenlijst.txt"), vreemdeBetekenis);
    QWidget* control = nullptr;
    std::function<bool(const Opname&)> genoeg;
    if (soort == QLatin1String("lesblok")) {
        control = Schermen::toon(QStringLiteral("frmBaanrijk1"))->findChild<Tekstblok*>(QStringLiteral("lbl01"));
    } else if (soort == QLatin1String("bijschrift")) {
        control = Schermen::toon(QStringLiteral("frmWoordenlijst"))->findChild<QLabel*>(QStringLiteral("lblBoom"));
    } else if (soort == QLatin1String("betekenis")) {
        auto* lijst = static_cast<frmWoordenlijst*>(Schermen::toon(QStringLiteral("frmWoordenlijst")));
        lijst->cboZoek_Click(0);
        lijst->cmdZoek_Click();
        control = lijst->txtZoek1;
    } else if (soort == QLatin1String("overeenkomst")) {
        control = Schermen::toon(QStringLiteral("frmGebruik"))->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        // Minutes of text: its first words here, the whole text in heleOvereenkomst.
        genoeg = [](const Opname& o) { return o.woorden.size() >= 8; };
    }
    if (soort == QLatin1String("bericht")) {
        // A real message box: it is driven from inside its own loop.
        const QString tekst = frmWoordenlijst::waarschuwing;
        Opname o;
        QLabel* label = nullptr;
        Bericht::zetHandler({});
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                o = neemOp(label, [&] { klikOp(label); }, 30000);
                // The label goes with the box.
                if (o.geeindigd)
                    vergelijk(label, tekst, o);
            }
            box->accept();
        });
        Bericht::toon(tekst, QStringLiteral("Sorry vriendje !"), Bericht::Icoon::Waarschuwing);
        Testhulp::installeer();
        QVERIFY(label);
        QVERIFY(o.geeindigd);
        QCOMPARE(o.muziekTijdens, Voorlezer::muziekTijdensLezen);
        QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), 1.0f);
        return;
    }
    QVERIFY(control);
    QVERIFY(control->isVisible());
    const QString tekst = qobject_cast<Tekstblok*>(control)        ? static_cast<Tekstblok*>(control)->tekst()
                          : qobject_cast<QPlainTextEdit*>(control) ? static_cast<QPlainTextEdit*>(control)->toPlainText()
                                                                   : static_cast<QLabel*>(control)->text();
    const Opname o = neemOp(control, [&] { klikOp(control); }, 60000, genoeg);
    QVERIFY(o.geeindigd);
    QCOMPARE(o.muziekTijdens, Voorlezer::muziekTijdensLezen);
    if (genoeg) {
        // The first words, in order.
        const QList<Woord> woorden = woordenVan(tekst).mid(0, o.woorden.size());
        Opname deel = o;
        deel.geeindigd = false;
        vergelijk(control, woorden.isEmpty() ? QString() : tekst.left(woorden.last().begin + woorden.last().tekst.size()), deel);
        return;
    }
    QVERIFY(!v()->leest());
    QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), 1.0f);
    vergelijk(control, tekst, o);
}

// A second click, Escape, another page, another text: the reading stops (or moves), its mark goes,
// and the music comes back.
void TstVoorlezen::stopt_data()
{
    QTest::addColumn<QString>("hoe");
    QTest::newRow("tweede klik") << QStringLiteral("klik");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("andere pagina") << QStringLiteral("pagina");
    QTest::newRow("woordenlijst erover") << QStringLiteral("woordenlijst");
    QTest::newRow("andere tekst") << QStringLiteral("andere");
    QTest::newRow("tekst vervangen") << QStringLiteral("vervangen");
}

void TstVoorlezen::stopt()
{
    QFETCH(QString, hoe);
    auto* pagina = static_cast<LesScherm*>(Schermen::toon(QStringLiteral("frmBaanrijk2")));
    auto* eerste = pagina->findChild<Tekstblok*>(QStringLiteral("lbl01"));
    auto* tweede = pagina->findChild<Tekstblok*>(QStringLiteral("Label1"));
    QVERIFY(eerste && tweede);
    pagina->activateWindow();
    klikOp(eerste);
    QCOMPARE(v()->leest(), eerste);
    QTRY_VERIFY_WITH_TIMEOUT(Voorlezen::markering(eerste).lengte > 0, 10000);
    QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), Voorlezer::muziekTijdensLezen);

    if (hoe == QLatin1String("klik")) {
        klikOp(eerste);
    } else if (hoe == QLatin1String("escape")) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pagina, Qt::Key_Escape);
    } else if (hoe == QLatin1String("pagina")) {
        pagina->imgVerder_Click();
        Testhulp::verwerkWachtrij();
    } else if (hoe == QLatin1String("woordenlijst")) {
        pagina->imgWoordenlijst_Click();
    } else if (hoe == QLatin1String("vervangen")) {
        eerste->zetTekst(QStringLiteral("Een andere zin staat er nu."));
    } else {
        klikOp(tweede);
        QCOMPARE(v()->leest(), tweede);
        QCOMPARE(Voorlezen::markering(eerste).lengte, 0);
        QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), Voorlezer::muziekTijdensLezen);
        QTRY_VERIFY_WITH_TIMEOUT(Voorlezen::markering(tweede).lengte > 0, 10000);
        QCOMPARE(tweede->tekst().mid(Voorlezen::markering(tweede).begin, Voorlezen::markering(tweede).lengte),
                 woordenVan(tweede->tekst()).first().tekst);
        v()->stop();
    }
    QCOMPARE(v()->leest(), nullptr);
    if (hoe != QLatin1String("pagina"))
        QCOMPARE(Voorlezen::markering(eerste).lengte, 0);
    QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), 1.0f);
}

// Tab visits the texts in reading order; the reading key reads what has the focus, a second time
// stops; Enter still presses the page's default button.
void TstVoorlezen::toetsenbord()
{
    auto* pagina = static_cast<LesScherm*>(Schermen::toon(QStringLiteral("frmBaanrijk1")));
    auto* blok = pagina->findChild<Tekstblok*>(QStringLiteral("lbl01"));
    QVERIFY(pagina->knop && pagina->standaardKnop == pagina->knop);
    const QList<QWidget*> volgorde = Leesvolgorde::van(pagina);
    QVERIFY(volgorde.contains(blok));
    QCOMPARE(volgorde.first(), blok);  // the text lies above the button and the toolbar
    pagina->activateWindow();
    QTRY_VERIFY(pagina->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), pagina->knop);
    // From the button, Shift+Tab goes back up to the text.
    QTest::keyClick(pagina->knop, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), blok);
    QTest::keyClick(blok, Qt::Key(Voorlezen::leestoets));
    QCOMPARE(v()->leest(), blok);
    QTRY_VERIFY_WITH_TIMEOUT(Voorlezen::markering(blok).lengte > 0, 10000);
    QTest::keyClick(blok, Qt::Key(Voorlezen::leestoets));
    QCOMPARE(v()->leest(), nullptr);
    QCOMPARE(Voorlezen::markering(blok).lengte, 0);
    // Enter on the text: the default button, as ever (a side trip to the clip screen).
    QTest::keyClick(blok, Qt::Key_Return);
    QVERIFY(Schermen::geladen(QStringLiteral("frmBaanrijk1c")));
    QVERIFY(!pagina->isVisible());
}

// Controls that act on a click keep doing so; the reading key reads them, with the mark on a
// label, and a button by its caption.
void TstVoorlezen::bediening()
{
    auto* inhoud = static_cast<LesScherm*>(Schermen::toon(QStringLiteral("frmHeelal7")));
    Label* hoofdstuk = inhoud->hoofdstukken.first();
    QLabel* kop = inhoud->findChild<QLabel*>(QStringLiteral("Label6"));
    QVERIFY(hoofdstuk && kop);
    // The heading reads on a click; an entry does not, it shows no tip of ours.
    QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), kop->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(kop, &tip);
    QCOMPARE(QToolTip::text(), Voorlezen::tip);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QHelpEvent tip2(QEvent::ToolTip, QPoint(4, 4), hoofdstuk->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(hoofdstuk, &tip2);
    QVERIFY(!QToolTip::isVisible());
    klikOp(kop);
    QCOMPARE(v()->leest(), kop);
    QTRY_VERIFY_WITH_TIMEOUT(Voorlezen::markering(kop).lengte > 0, 10000);
    v()->stop();

    inhoud->activateWindow();
    QTRY_VERIFY(inhoud->isActiveWindow());
    hoofdstuk->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hoofdstuk, Qt::Key(Voorlezen::leestoets));
    QCOMPARE(v()->leest(), hoofdstuk);
    QTRY_VERIFY_WITH_TIMEOUT(Voorlezen::markering(hoofdstuk).lengte > 0, 10000);
    QVERIFY(Schermen::geladen(QStringLiteral("frmHeelal7")));  // the key opened nothing
    // A button: its caption without the access key's sign.
    const Voorlezen::Doel knop = Voorlezen::doelVoorToets(
        Schermen::toon(QStringLiteral("frmGebruik"))->findChild<QPushButton*>(QStringLiteral("cmdSluit")));
    QCOMPARE(knop.tekst, QStringLiteral("Ik heb de overeenkomst gelezen en ga akkoord"));
    QCOMPARE(v()->leest(), nullptr);  // showing the agreement stopped the entry's reading
}

// The whole agreement, word by word as the voice reports the words: each marked where the sheet
// lays it out, scrolled into view.
void TstVoorlezen::heleOvereenkomst()
{
    auto* scherm = Schermen::toon(QStringLiteral("frmGebruik"));
    auto* blad = scherm->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    const QString tekst = blad->toPlainText();
    QVERIFY(tekst.size() > 4000);
    const QList<Woord> woorden = woordenVan(tekst);
    Opname o;
    for (const Woord& w : woorden) {
        emit v()->woord(blad, w.begin, int(w.tekst.size()));
        o.woorden.append({w.begin, int(w.tekst.size())});
        o.beelden.append(blad->viewport()->grab().toImage());
        o.schuif.append(blad->verticalScrollBar()->value());
    }
    QVERIFY(blad->verticalScrollBar()->value() > 0);
    vergelijk(blad, tekst, o);
}

// An empty text, a text of one word, a text of blanks and signs, and a lesson text changed
// underneath: nothing breaks, nothing is read that is not there.
void TstVoorlezen::vreemdeTeksten()
{
    auto* scherm = Schermen::toon(QStringLiteral("frmBaanrijk1"));
    auto* leeg = new Tekstblok(scherm, QStringLiteral("leeg"), {240, 7000, 3000, 400}, QString(),
                               QFont(QStringLiteral("Arial"), 12), Qt::yellow);
    auto* tekens = new Tekstblok(scherm, QStringLiteral("tekens"), {3240, 7000, 3000, 400}, QStringLiteral(" … – ! "),
                                 QFont(QStringLiteral("Arial"), 12), Qt::yellow);
    auto* een = new Tekstblok(scherm, QStringLiteral("een"), {6240, 7000, 3000, 400}, QStringLiteral("Zon."),
                              QFont(QStringLiteral("Arial"), 12), Qt::yellow);
    for (QWidget* w : {static_cast<QWidget*>(leeg), static_cast<QWidget*>(tekens), static_cast<QWidget*>(een)})
        w->show();
    klikOp(leeg);
    QCOMPARE(v()->leest(), nullptr);
    QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), 1.0f);
    // Signs alone: read (eSpeak may say nothing), and it ends without a word marked.
    const Opname o = neemOp(tekens, [&] { klikOp(tekens); }, 10000);
    QVERIFY(o.geeindigd);
    QVERIFY(o.woorden.isEmpty());
    const Opname enkel = neemOp(een, [&] { klikOp(een); }, 10000);
    QVERIFY(enkel.geeindigd);
    vergelijk(een, een->tekst(), enkel);
    // A text that goes while it is read stops the reading.
    klikOp(een);
    QCOMPARE(v()->leest(), een);
    delete een;
    QCOMPARE(v()->leest(), nullptr);
    QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), 1.0f);
}

// A label shown empty and filled later (a quiz's verdict, the sky's list): once it has text it is
// a stop in reading order and a click reads it; new text stops the reading; emptied, Tab passes it.
void TstVoorlezen::labelKrijgtTekst()
{
    Scherm scherm(QStringLiteral("frmProef"), Scherm::Stijl::VolScherm, QStringLiteral("  PROEF"), Qt::black);
    QPushButton* boven = Maak::knop(&scherm, QStringLiteral("cmdBoven"), {120, 120, 2000, 400}, QStringLiteral("Boven"),
                                    Maak::lettertype(12));
    QPushButton* onder = Maak::knop(&scherm, QStringLiteral("cmdOnder"), {120, 2120, 2000, 400}, QStringLiteral("Onder"),
                                    Maak::lettertype(12));
    QLabel* label = Maak::label(&scherm, QStringLiteral("lblLater"), {120, 1120, 6000, 600}, QString(),
                                {.lettertype = Maak::lettertype(12), .kleur = Qt::white});
    scherm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scherm));
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    label->setText(QStringLiteral("Nu staat hier een zin om voor te lezen."));
    QTRY_COMPARE(label->focusPolicy(), Qt::TabFocus);
    boven->setFocus();
    QTest::keyClick(boven, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), label);
    QTest::keyClick(label, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), onder);

    klikOp(label);
    QCOMPARE(v()->leest(), label);
    label->setText(QStringLiteral("Een andere zin."));
    QTRY_COMPARE(v()->leest(), nullptr);

    label->setText(QString());
    QTRY_COMPARE(label->focusPolicy(), Qt::NoFocus);
    boven->setFocus();
    QTest::keyClick(boven, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), onder);
}

SP_TEST_MAIN(TstVoorlezen)

#include "tst_voorlezen.moc"
