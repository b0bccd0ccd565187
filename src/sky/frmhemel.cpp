/*
 * Shows the sky over a chosen town at a chosen moment, with clickable markers on its objects and a
 * list of what that evening offers. Form_Load reads the data and makes the drawing, which the
 * screen owns and the sky widget merely points at; it has to run before the moment or the view can
 * change. The time and turn buttons, the arrow keys and the town list end in zetMoment or
 * zetRichting, which change the drawing and then let werkBij renew the texts and markers and ask
 * for a repaint. The list depends on town and evening alone and follows after the paint.
 */
#include "frmhemel.h"

#include "afbeelding.h"
#include "iconen.h"
#include "label.h"
#include "leesvolgorde.h"
#include "maak.h"
#include "hemeltijd.h"
#include "leerling.h"
#include "muziek.h"
#include "paden.h"
#include "schermen.h"
#include "vanavond.h"
#include "vorm.h"
#include "werkbalk.h"
#include "woordenlijst.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <cmath>

namespace {

const QColor lijstVlak(0x0A, 0x14, 0x30);
const QColor lijstTekst(0xF0, 0xF0, 0xE6);
// A marker reaches this far beyond its object's dot (design pixels), and is at least this wide, so
// that a small star can still be clicked; the object's name begins just outside it.
constexpr double merkRand = 3;
constexpr double kleinsteMerk = 16;

QString lichaamSoort(const Hemelbeeld::Hemelobject& o)
{
    switch (o.soort) {
    case Hemelbeeld::Hemelobject::Soort::Planeet: return QStringLiteral("planeet");
    case Hemelbeeld::Hemelobject::Soort::Maan: return QStringLiteral("maan");
    case Hemelbeeld::Hemelobject::Soort::Zon: return QStringLiteral("ster");
    case Hemelbeeld::Hemelobject::Soort::Ster: break;
    }
    return QStringLiteral("ster");
}

// The line of a glossary meaning for its word: the first sentence that names the word itself
// (the glossary's "maan" first says what a moon is, then "Onze maan draait ..."), otherwise the
// first sentence.
QString zinOver(const QString& woord, const QString& betekenis)
{
    QStringList zinnen;
    const QString t = betekenis.trimmed();
    // An end mark closes a sentence only before a space or at the end of the text, so the point in
    // "4.5 miljard" does not split it.
    qsizetype begin = 0;
    for (qsizetype i = 0; i < t.size(); ++i)
        if ((t[i] == QLatin1Char('.') || t[i] == QLatin1Char('!') || t[i] == QLatin1Char('?')) &&
            (i + 1 == t.size() || t[i + 1] == QLatin1Char(' '))) {
            zinnen << t.mid(begin, i + 1 - begin).trimmed();
            begin = i + 1;
        }
    // What is left after the last end mark counts as a sentence too, so a meaning without end
    // marks is one sentence.
    if (begin < t.size() && !t.mid(begin).trimmed().isEmpty())
        zinnen << t.mid(begin).trimmed();
    if (zinnen.isEmpty())
        return {};
    // Whole words only: "maan" is not found in "maanden". The Unicode option makes accented
    // letters count as letters at the word's edges, and escaping keeps signs in a word from acting
    // as pattern.
    const QRegularExpression naam(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(woord)),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& zin : std::as_const(zinnen))
        if (naam.match(zin).hasMatch())
            return zin;
    return zinnen.first();
}

// The towns of the data file; when it is missing or holds none, the copy built into the program.
QList<Plaats> leesPlaatsen()
{
    QList<Plaats> plaatsen = Hemelgegevens::leesPlaatsen(Paden::programmaPad(Hemelgegevens::map, Hemelgegevens::plaatsenBestand));
    if (plaatsen.isEmpty())
        plaatsen = Hemelgegevens::leesPlaatsen(QStringLiteral(":/hemel/plaatsen.txt"));
    return plaatsen;
}
}

Hemelvlak::Hemelvlak(QWidget* ouder, const QString& naam, const Twips& plek) : QWidget(ouder)
{
    setObjectName(naam);
    setAccessibleName(QStringLiteral("De hemel"));
    // Qt does not clear the background for this widget, so paintEvent has to cover the whole area
    // itself, also while there is no drawing yet.
    setAttribute(Qt::WA_OpaquePaintEvent);
    TwipsOmrekening::plaats(this, plek);
}

// The drawing is not owned and must stay alive as long as this widget can paint it. Changes made
// inside it are not noticed here: whoever makes them asks for the repaint, as werkBij does.
void Hemelvlak::zetTekening(const Hemelbeeld::Hemeltekening* tekening)
{
    m_tekening = tekening;
    update();
}

// Divides the scale out of the present pixels, so the answer stays about the same at every scale:
// 700 pixels wide at scale 1.25 is 560 design pixels, the 8400 twips the sky is given.
QSizeF Hemelvlak::ontwerp() const
{
    const double schaal = TwipsOmrekening::paginaVan(this).schaal;
    return QSizeF(width() / schaal, height() / schaal);
}

void Hemelvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_tekening) {
        p.fillRect(rect(), Hemelbeeld::hemelKleur(HemelToestand::Nacht));
        return;
    }
    m_tekening->teken(p, ontwerp(), TwipsOmrekening::paginaVan(this).schaal);
}

frmHemel::frmHemel() : Scherm(soortNaam, Stijl::VolScherm, titel, Kleur::zwart)
{
    const QFont knopLetter = Maak::lettertype(12);
    // The town list first, so that the first Tab goes there; it lies clear of everything else.
    cboPlaats = new QComboBox(this);
    cboPlaats->setObjectName(QStringLiteral("cboPlaats"));
    TwipsOmrekening::plaats(cboPlaats, {1020, 105, 2250, 450});
    TwipsOmrekening::zetLettertype(cboPlaats, Maak::lettertype(12));
    cboPlaats->setMaxVisibleItems(16);
    // Then back to front: the list's backing, the texts, the sky, the toolbar, the buttons.
    shpLijst = new Vorm(this, QStringLiteral("shpLijst"), Vorm::Soort::Rechthoek, {8760, 105, 3255, 8190});
    shpLijst->zetVulling(lijstVlak);
    shpLijst->zetRand(Kleur::geel, 1);
    lblTeZienKop = Maak::label(this, QStringLiteral("lblTeZienKop"), {8925, 195, 2955, 420},
                               QStringLiteral("Vanavond te zien"), {.lettertype = Maak::lettertype(14.25, true), .kleur = Kleur::geel});
    lblTeZienWaar = Maak::label(this, QStringLiteral("lblTeZienWaar"), {8925, 630, 2955, 600}, QString(),
                                {.lettertype = Maak::lettertype(10.5), .kleur = Kleur::lichtgeel, .omloop = true});
    lblTeZien = Maak::label(this, QStringLiteral("lblTeZien"), {8925, 1290, 2955, 6900}, QString(),
                            {.lettertype = Maak::lettertype(11.25), .kleur = lijstTekst, .omloop = true});

    lblPlaats = Maak::label(this, QStringLiteral("lblPlaats"), {120, 165, 885, 360}, QStringLiteral("Plaats:"),
                            {.lettertype = Maak::lettertype(12, true), .kleur = Kleur::geel});
    lblMoment = Maak::label(this, QStringLiteral("lblMoment"), {3360, 120, 5160, 450}, QString(),
                            {.lettertype = Maak::lettertype(13.5, true), .kleur = Kleur::geel,
                             .uitlijning = Qt::AlignRight | Qt::AlignVCenter});
    // The sky keeps the drawing's proportions: 8400 twips wide and as high as Hemeltekening::beeld.
    picHemel = new Hemelvlak(this, QStringLiteral("picHemel"), {120, 630, 8400, 5468});
    // Lets eventFilter see the sky's paint events, without which a planned list would not be made.
    picHemel->installEventFilter(this);
    lblRichting = Maak::label(this, QStringLiteral("lblRichting"), {2640, 6210, 3240, 390}, QString(),
                              {.lettertype = Maak::lettertype(12, true), .kleur = Kleur::geel, .uitlijning = Qt::AlignCenter});
    lblUitleg = Maak::label(this, QStringLiteral("lblUitleg"), {2760, 7155, 5760, 1140},
                            QStringLiteral("Klik op een planeet, de maan of een ster met een naam, of ga er met Tab naartoe "
                                           "en druk op Enter: dan lees je hier wat het is."),
                            {.lettertype = Maak::lettertype(11.25), .kleur = lijstTekst, .omloop = true});

    Werkbalk balk(this, 240, 3);
    Shape1 = balk.achtergrond();
    imgMuziek = balk.icoon(0, QStringLiteral("imgMuziek"), Iconen::muziek);
    imgWoordenlijst = balk.icoon(1, QStringLiteral("imgWoordenlijst"), Iconen::woordenlijst);
    imgVerder = balk.icoon(2, QStringLiteral("imgVerder"), Iconen::terug);

    lblPlaats->benoem(cboPlaats);

    // Takes the member by reference, because the button is made in here and its pointer has to end
    // up in that member. One text serves as both tooltip and accessible name, so a screen reader
    // does not have to read the arrow signs on the turn buttons.
    const auto knop = [&](QPushButton*& k, const char* naam, const Twips& plek, const QString& tekst, const QString& uitleg) {
        k = Maak::knop(this, QString::fromLatin1(naam), plek, tekst, knopLetter, Kleur::lichtgeel);
        k->setAccessibleName(uitleg);
        k->setToolTip(uitleg);
    };
    knop(cmdLinks, "cmdLinks", {120, 6165, 2400, 420}, QStringLiteral("\u25C4 Draai naar links"),
         QStringLiteral("Draai naar links (pijltje naar links)"));
    knop(cmdRechts, "cmdRechts", {6000, 6165, 2520, 420}, QStringLiteral("Draai naar rechts \u25BA"),
         QStringLiteral("Draai naar rechts (pijltje naar rechts)"));
    knop(cmdDagTerug, "cmdDagTerug", {120, 6660, 1560, 420}, QStringLiteral("1 dag eerder"), QStringLiteral("Een dag eerder"));
    knop(cmdUurTerug, "cmdUurTerug", {1830, 6660, 1560, 420}, QStringLiteral("1 uur eerder"), QStringLiteral("Een uur eerder"));
    knop(cmdNu, "cmdNu", {3540, 6660, 1560, 420}, QStringLiteral("Nu"), QStringLiteral("De hemel van nu"));
    knop(cmdUurVerder, "cmdUurVerder", {5250, 6660, 1560, 420}, QStringLiteral("1 uur later"), QStringLiteral("Een uur later"));
    knop(cmdDagVerder, "cmdDagVerder", {6960, 6660, 1560, 420}, QStringLiteral("1 dag later"), QStringLiteral("Een dag later"));

    // The arrow keys turn the view wherever the focus is on the screen.
    for (const auto& [toets, draai] : {std::pair(Qt::Key_Left, &frmHemel::cmdLinks_Click),
                                       std::pair(Qt::Key_Right, &frmHemel::cmdRechts_Click)}) {
        auto* s = new QShortcut(QKeySequence(toets), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, draai);
    }

    connect(cmdLinks, &QPushButton::clicked, this, &frmHemel::cmdLinks_Click);
    connect(cmdRechts, &QPushButton::clicked, this, &frmHemel::cmdRechts_Click);
    connect(cmdDagTerug, &QPushButton::clicked, this, &frmHemel::cmdDagTerug_Click);
    connect(cmdUurTerug, &QPushButton::clicked, this, &frmHemel::cmdUurTerug_Click);
    connect(cmdNu, &QPushButton::clicked, this, &frmHemel::cmdNu_Click);
    connect(cmdUurVerder, &QPushButton::clicked, this, &frmHemel::cmdUurVerder_Click);
    connect(cmdDagVerder, &QPushButton::clicked, this, &frmHemel::cmdDagVerder_Click);
    connect(imgMuziek, &Afbeelding::clicked, this, &frmHemel::imgMuziek_Click);
    connect(imgWoordenlijst, &Afbeelding::clicked, this, &frmHemel::imgWoordenlijst_Click);
    connect(imgVerder, &Afbeelding::clicked, this, &frmHemel::imgVerder_Click);
}

frmHemel::~frmHemel() = default;

// The order matters. The drawing exists before the sky gets its pointer, and the town is known
// before the first zetMoment. The town list is connected last: filling it and choosing the first
// town also change its index, and would otherwise run cboPlaats_Click, which stores the town as
// the pupil's choice.
void frmHemel::Form_Load()
{
    // The stars and constellations from the program's Data folder; without stars the sky still
    // has its planets, Moon and horizon, and the list says the stars are missing.
    QList<Ster> sterren = Hemelgegevens::leesSterren(Paden::programmaPad(Hemelgegevens::map, Hemelgegevens::sterrenBestand));
    // Asked before the stars are moved into the drawing, since the list can't be relied on
    // afterwards.
    m_sterrenOntbreken = sterren.isEmpty();
    m_tekening = std::make_unique<Hemelbeeld::Hemeltekening>(
        std::move(sterren),
        Hemelgegevens::leesSterrenbeelden(Paden::programmaPad(Hemelgegevens::map, Hemelgegevens::sterrenbeeldenBestand)));
    m_tekening->zetRichting(180);

    // A line for each object from the glossary, where it has the word.
    if (const auto woorden = Woordenlijst::LeesWoordenlijst())
        for (const Woord& w : *woorden)
            if (!w.betekenis.trimmed().isEmpty())
                m_woorden.insert(w.woord.trimmed().toLower(), {w.woord.trimmed(), w.betekenis});

    // Brussel first, then the others as the file has them.
    m_plaatsen = leesPlaatsen();
    // Only the standard town compares as smaller; all others are equal to each other, and the
    // stable sort leaves equal ones in their order, which a plain sort need not do.
    std::stable_sort(m_plaatsen.begin(), m_plaatsen.end(), [](const Plaats& a, const Plaats& b) {
        return (a.naam == standaardPlaats) > (b.naam == standaardPlaats);
    });
    // The names are added in the order of m_plaatsen, so that an index in the list is also an
    // index in m_plaatsen. cboPlaats_Click counts on this.
    for (const Plaats& p : std::as_const(m_plaatsen))
        cboPlaats->addItem(p.naam);
    const QString gekozen = Leerling::plaats();
    // A name that is not in the list is found at -1, which becomes 0: the first town.
    int index = std::max(0, cboPlaats->findText(gekozen.isEmpty() ? standaardPlaats : gekozen));
    if (!m_plaatsen.isEmpty()) {
        cboPlaats->setCurrentIndex(index);
        m_plaats = m_plaatsen.at(index);
    }
    picHemel->zetTekening(m_tekening.get());
    // Besides filling the texts and markers this plans the first list, because no evening has been
    // recorded for it yet.
    zetMoment(Hemeltijd::standaardMoment(m_plaats, Hemeltijd::vandaag()));
    // A town chosen in the list, with the mouse or by typing its name.
    connect(cboPlaats, &QComboBox::currentIndexChanged, this, &frmHemel::cboPlaats_Click);
}

// The evening runs on until six in the morning: 02:30 on 15 March belongs to 14 March, 06:00 on 15
// March to the 15th. Stepping past midnight by the hour therefore leaves the list as it is.
QDate frmHemel::avondVan() const
{
    const QDateTime hier = m_moment.toTimeZone(Hemeltijd::belgischeTijd());
    return hier.time() < QTime(6, 0) ? hier.date().addDays(-1) : hier.date();
}

// The moment is brought to Belgian time before it is kept, because werkBij reads its date and
// clock time straight from m_moment. The drawing has to be worked out before werkBij, which takes
// the objects and their places from it.
void frmHemel::zetMoment(const QDateTime& moment)
{
    m_moment = moment.toTimeZone(Hemeltijd::belgischeTijd());
    m_tekening->zetMoment(m_plaats, m_moment);
    werkBij();
}

// Turning leaves town and evening alone, so it does not by itself call for a new list; the markers
// do change, as other objects come into view.
void frmHemel::zetRichting(double azimut)
{
    m_tekening->zetRichting(azimut);
    werkBij();
}

void frmHemel::werkBij()
{
    static const QLocale nederlands(QLocale::Dutch, QLocale::Belgium);
    // Only the minutes are filled up to two digits: five past nine in the morning reads "9.05
    // uur".
    lblMoment->setText(nederlands.toString(m_moment.date(), QStringLiteral("dddd d MMMM yyyy")) +
                       QStringLiteral(", %1.%2 uur").arg(m_moment.time().hour()).arg(m_moment.time().minute(), 2, 10, QLatin1Char('0')));
    const QString richting = Vanavond::richting(m_tekening->richting());
    // Counts on the phrase starting with "in het ": those seven characters are cut off, so that
    // "in het zuiden" becomes "Je kijkt naar het zuiden".
    lblRichting->setText(QStringLiteral("Je kijkt naar het ") + richting.mid(QStringLiteral("in het ").size()));
    picHemel->setAccessibleDescription(lblRichting->text());
    // A new evening or town takes the list a few tens of milliseconds: the sky is painted first,
    // the list right after it (see eventFilter).
    if (m_lijstPlaats != m_plaats.naam || m_lijstDag != avondVan())
        m_lijstGepland = true;
    plaatsMerken();
    // This request also brings on the paint event that a planned list waits for.
    picHemel->update();
}

bool frmHemel::eventFilter(QObject* o, QEvent* e)
{
    // The list waits for the sky: it is made once the pass that paints the sky is over, also when
    // the screen is first shown (a timer of its own would come before the window's first paint).
    if (o == picHemel && e->type() == QEvent::Paint && m_lijstGepland) {
        // Cleared at once, so that further paints before the timer fires don't start the list
        // again.
        m_lijstGepland = false;
        // A filter sees the event before the widget does, so a direct call here would still come
        // before the painting. A timer of zero waits until control is back in the event loop.
        QTimer::singleShot(0, this, &frmHemel::werkLijstBij);
    }
    return Scherm::eventFilter(o, e);
}

// Compares town and evening again, although werkBij already did: between planning and timer the
// moment may have been set back, or a direct call may have made the list.
void frmHemel::werkLijstBij()
{
    const QDate dag = avondVan();
    if (m_lijstPlaats == m_plaats.naam && m_lijstDag == dag)
        return;
    // Recorded together with the new texts; as long as both still match, werkBij plans nothing.
    // Going from 22:00 to 23:00 in the same town thus costs no new list.
    m_lijstPlaats = m_plaats.naam;
    m_lijstDag = dag;
    static const QLocale nederlands(QLocale::Dutch, QLocale::Belgium);
    lblTeZienWaar->setText(QStringLiteral("in %1, op de avond van %2").arg(m_plaats.naam, nederlands.toString(dag, QStringLiteral("dddd d MMMM"))));
    QStringList regels;
    for (const QString& regel : Vanavond::teZien(m_plaats, dag, m_sterrenOntbreken))
        regels << QStringLiteral("\u2022 ") + regel;
    lblTeZien->setText(regels.join(QLatin1Char('\n')));
}

// Goes by the objects of the last update, not by m_merken, because that also holds the hidden
// markers of objects that have left the view. The order is that of the drawing's objects.
QList<Afbeelding*> frmHemel::objectMerken() const
{
    QList<Afbeelding*> uit;
    for (const Hemelbeeld::Hemelobject& o : m_objecten)
        if (Afbeelding* a = m_merken.value(o.naam))
            uit.append(a);
    return uit;
}

// Puts one marker on each object in view. Markers are kept by object name and used again, so an
// object that comes back gets its old marker, with its click still connected.
void frmHemel::plaatsMerken()
{
    m_objecten = m_tekening->objecten();
    const Twips vlak = TwipsOmrekening::van(picHemel);
    // Worked out from the sky's designed twips rather than its pixels, so the markers get the same
    // twips at every scale. The width is 8400 / 15 = 560 design pixels.
    const QSizeF ontwerp(vlak.breedte / TwipsOmrekening::perPixel, vlak.hoogte / TwipsOmrekening::perPixel);
    QSet<QString> inBeeld;
    for (const Hemelbeeld::Hemelobject& o : std::as_const(m_objecten)) {
        // A new name gets an empty entry here, filled just below through the reference. That
        // reference holds because nothing else is added to the hash during this round.
        Afbeelding*& merk = m_merken[o.naam];
        if (!merk) {
            merk = new Afbeelding(picHemel, QStringLiteral("obj") + o.naam);
            // The name is copied into the handler: m_objecten is replaced at every update, so a
            // reference to the object would not outlive it.
            connect(merk, &Afbeelding::clicked, this, [this, naam = o.naam] { object_Click(naam); });
        }
        const QPointF q = Hemelbeeld::Hemeltekening::naarOntwerp(o.punt, ontwerp) * TwipsOmrekening::perPixel;
        // The Poolster is measured by the ring's radius instead of its dot's, so that its marker
        // reaches beyond the ring.
        const double straal = o.naam == QLatin1String("Poolster") ? Hemelbeeld::poolsterRing : o.straal;
        // A dot of radius 2 would give 2 * (2 + 3) = 10 design pixels and so gets the least width,
        // 16, or 240 twips. Radius 8 gives 22, or 330 twips. Half of this is taken off below, to
        // put the middle of the marker on the object.
        const int maat = int(std::lround(std::max(2 * (straal + merkRand), kleinsteMerk) * TwipsOmrekening::perPixel));
        merk->zetTwips({int(std::lround(q.x())) - maat / 2, int(std::lround(q.y())) - maat / 2, maat, maat});
        merk->setAccessibleName(o.naam + QStringLiteral(", ") + lichaamSoort(o) + QStringLiteral(", ") +
                                Vanavond::hoogte(o.plek.hoogte) + QLatin1Char(' ') + Vanavond::richting(o.plek.azimut));
        merk->setToolTip(o.naam);
        merk->show();
        inBeeld.insert(o.naam);
    }
    // Hidden rather than deleted, so that a marker out of view can't be clicked or reached with
    // Tab but is ready for when its object returns.
    for (auto it = m_merken.cbegin(); it != m_merken.cend(); ++it)
        if (!inBeeld.contains(it.key()))
            it.value()->hide();
    // Tab goes round the objects in their places of now.
    Leesvolgorde::zet(this);
}

// Words are matched without regard to capitals, by a lower-case key on both sides. An object
// without a word is kept too, with an empty line, so finding the key means it was looked up, not
// that there is a line.
QString frmHemel::zinVoor(const QString& naam) const
{
    const QString sleutel = naam.toLower();
    if (const auto gekozen = m_zinnen.constFind(sleutel); gekozen != m_zinnen.constEnd())
        return *gekozen;
    const auto woord = m_woorden.constFind(sleutel);
    const QString zin = woord == m_woorden.constEnd() ? QString() : zinOver(woord->first, woord->second);
    m_zinnen.insert(sleutel, zin);
    return zin;
}

// Starts with the name and place, to which the Moon adds its phase. Then one addition at most
// follows, and the glossary's line goes before the others. A planet without a word in the glossary
// keeps just the first sentence.
QString frmHemel::uitlegVan(const Hemelbeeld::Hemelobject& o) const
{
    QString uitleg = QStringLiteral("%1: nu %2 %3.").arg(o.naam, Vanavond::hoogte(o.plek.hoogte), Vanavond::richting(o.plek.azimut));
    if (o.soort == Hemelbeeld::Hemelobject::Soort::Maan)
        uitleg = QStringLiteral("Maan (%1): nu %2 %3.").arg(naamVan(m_tekening->maan().fase), Vanavond::hoogte(o.plek.hoogte),
                                                           Vanavond::richting(o.plek.azimut));
    if (const QString zin = zinVoor(o.naam); !zin.isEmpty())
        uitleg += QLatin1Char(' ') + zin;
    else if (o.soort == Hemelbeeld::Hemelobject::Soort::Zon)
        uitleg += QStringLiteral(" Kijk nooit recht in de zon: ze beschadigt je ogen.");
    else if (o.soort == Hemelbeeld::Hemelobject::Soort::Ster) {
        // A star the glossary has no word for: how bright it is, and its constellation on the screen.
        const QString beeld = m_tekening->sterrenbeeldVan(o.hip);
        // A lower magnitude is a brighter star: Wega, near 0, falls under this limit, and the
        // Poolster, near 2, does not. A fainter star without a constellation gets no addition.
        if (o.magnitude < 1.5)
            uitleg += QStringLiteral(" Een van de helderste sterren aan de hemel") +
                      (beeld.isEmpty() ? QStringLiteral(".") : QStringLiteral(", in het sterrenbeeld %1.").arg(beeld));
        else if (!beeld.isEmpty())
            uitleg += QStringLiteral(" Een ster van het sterrenbeeld %1.").arg(beeld);
    }
    return uitleg;
}

// Looks the name up in the objects of the last update, so the height and direction in the text are
// those of the moment and town on the screen. A name that is not among them leaves the text as it
// was.
void frmHemel::object_Click(const QString& naam)
{
    for (const Hemelbeeld::Hemelobject& o : std::as_const(m_objecten))
        if (o.naam == naam) {
            lblUitleg->setText(uitlegVan(o));
            return;
        }
}

void frmHemel::toonPlaats(const Plaats& plaats)
{
    // Set before zetMoment, which hands the town to the drawing and, through werkBij, compares it
    // with the town of the list.
    m_plaats = plaats;
    Leerling::zetPlaats(plaats.naam);
    // The same clock time in the new town.
    zetMoment(m_moment);
}

void frmHemel::cboPlaats_Click()
{
    // The index is -1 when nothing is chosen; then the town stays as it was.
    const int i = cboPlaats->currentIndex();
    if (i >= 0 && i < m_plaatsen.size())
        toonPlaats(m_plaatsen.at(i));
}

// Eight steps of 45 degrees make the full circle.
void frmHemel::cmdLinks_Click() { zetRichting(m_tekening->richting() - draaiStap); }
void frmHemel::cmdRechts_Click() { zetRichting(m_tekening->richting() + draaiStap); }
// A day step keeps the clock time, also across a change to or from summer time. An hour step moves
// by 3600 real seconds, so in the night that summer time begins, 01:30 is followed by 03:30.
void frmHemel::cmdDagTerug_Click() { zetMoment(m_moment.addDays(-1)); }
void frmHemel::cmdUurTerug_Click() { zetMoment(m_moment.addSecs(-3600)); }
void frmHemel::cmdUurVerder_Click() { zetMoment(m_moment.addSecs(3600)); }
void frmHemel::cmdDagVerder_Click() { zetMoment(m_moment.addDays(1)); }

void frmHemel::cmdNu_Click()
{
    const qint64 minuut = 60 * 1000;
    // Whole-number division drops the seconds: 21:05:42 becomes 21:05:00, so the sky is worked out
    // for exactly the minute that the screen shows.
    zetMoment(QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() / minuut * minuut, Hemeltijd::belgischeTijd()));
}

void frmHemel::imgMuziek_Click() { Muziek::MuziekAanUit(); }
void frmHemel::imgWoordenlijst_Click() { Schermen::toon(QStringLiteral("frmWoordenlijst")); }
void frmHemel::imgVerder_Click() { Schermen::verlaat(this, opener); }

// Hands over a function that makes a new screen at each call, under the same name the constructor
// gives to Scherm.
void registreerHemelSchermen()
{
    Schermen::registreer(frmHemel::soortNaam, [] { return new frmHemel; });
}
