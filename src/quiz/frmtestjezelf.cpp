/*
 * Runs a quiz round on one topic, from the first question to the score and a certificate to save
 * or print. A text set in txtOnderwerp starts nieuweRonde, which draws questions from the bank
 * that Form_Load read, so the load must come first. toonVraag lays out a question, the answer is
 * recorded in m_ronde, toonUitkomst shows the verdict and toonEinde the score. m_stand says which
 * of the four states is showing, and most handlers do nothing in a state that is not theirs. The
 * end of the file reads the question bank and registers the screen, with a check whether a topic
 * has questions to offer.
 */
#include "frmtestjezelf.h"

#include "afbeelding.h"
#include "bericht.h"
#include "knop.h"
#include "label.h"
#include "maak.h"
#include "dialogen.h"
#include "leerling.h"
#include "lescatalogus.h"
#include "lespagina.h"
#include "muziek.h"
#include "oorkondeblad.h"
#include "paden.h"
#include "plaatjes.h"
#include "schermen.h"
#include "tekstblok.h"
#include "toetsbediening.h"
#include "vorm.h"
#include "werkbalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

const QString titel = QStringLiteral("    STERRENPAD  -  TEST JEZELF");
const QColor groen{0x00, 0xB0, 0x00};
// Both the loading of the pictures in toonVraag and the listing of them in programmaBank use this
// one folder, so the names the bank is read with are those the screen can load.
const QString plaatjesMap = QStringLiteral("Beeld5");

// The four numbers pass unchanged: the layout's rectangles are in twips already, and only the type
// differs.
Twips twips(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QFont letterVan(const Quiz::Vak& v) { return Maak::lettertype(v.punten, v.vet); }

// Asked anew at each use and not kept, so painting follows the scale the page has at that moment.
// At scale 2, a margin of 10 * perPixel twips becomes 20 pixels.
double pixelsPerTwip(const QWidget* w) { return TwipsOmrekening::paginaVan(w).schaal / TwipsOmrekening::perPixel; }

// Empty means that no fixed seed was set. The generator is shared by all screens and made on the
// first call, so it does not depend on the order in which static objects are initialised.
std::optional<QRandomGenerator>& zaden()
{
    static std::optional<QRandomGenerator> z;
    return z;
}

// With a fixed seed, each new screen takes the next number of one sequence: a whole run can be
// repeated, while the screens in it still get seeds of their own.
quint64 nieuwZaad() { return zaden() ? zaden()->generate64() : QRandomGenerator::global()->generate64(); }

// The topic as it stands inside a sentence: "het zonnestelsel".
QString inZin(const QString& tekst) { return tekst.isEmpty() ? tekst : tekst.front().toLower() + tekst.mid(1); }
}

// --- one answer in words ---------------------------------------------------------------------

Antwoordknop::Antwoordknop(QWidget* ouder, const QString& naam, int nummer, const Quiz::Vak& vak)
    : QPushButton(ouder), m_nummer(nummer), m_binnen(vak.binnen), m_vlak(vak.vlak)
{
    setObjectName(naam);
    TwipsOmrekening::zetLettertype(this, letterVan(vak));
    Maak::zetKleuren(this, {{QPalette::Button, vak.vlak}, {QPalette::ButtonText, vak.kleur}});
    setAutoDefault(false);
    // The number counts from 1, as the pupil sees it; the places of the layout count from 0.
    TwipsOmrekening::plaats(this, twips(vak.plek(nummer - 1)));
}

// The buttons are used again for every question in words, so a new answer also goes back to
// Stand::Open. That takes away the grey face, the frame and the spoken verdict of the question
// before.
void Antwoordknop::zetAntwoord(const QString& tekst)
{
    m_antwoord = tekst;
    // The caption is drawn here; an "&" in an answer is a letter, not an access key.
    setText(QString(tekst).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The answer is filled in last: a "%1" inside its text is then no longer taken for a place to
    // fill.
    setAccessibleName(QStringLiteral("%1: %2").arg(m_nummer).arg(tekst));
    zetStand(Stand::Open);
}

// Open and Goed keep the face of the layout, Fout and Anders turn grey. The frame in paintEvent
// tells right from wrong by colour alone, so the description says the same in words for a screen
// reader.
void Antwoordknop::zetStand(Stand stand)
{
    m_stand = stand;
    const QColor vlak = stand == Stand::Open || stand == Stand::Goed ? m_vlak : Kleur::lichtgrijs;
    Maak::zetKleuren(this, {{QPalette::Button, vlak}});
    setAccessibleDescription(stand == Stand::Goed  ? QStringLiteral("het goede antwoord")
                             : stand == Stand::Fout ? QStringLiteral("jouw antwoord, niet juist")
                                                    : QString());
    update();
}

// Paints from back to front: the button's face, the frame of the verdict, the number, the answer
// and last the focus mark, which would otherwise be painted over.
void Antwoordknop::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);
    // The style draws a caption without wrapping it. The face is therefore drawn without text, and
    // the answer follows below with TextWordWrap.
    optie.text.clear();
    // An answered question's buttons keep their colours: they show the answer, they are not off.
    optie.state |= QStyle::State_Enabled;
    optie.palette.setCurrentColorGroup(QPalette::Active);
    p.drawControl(QStyle::CE_PushButton, optie);

    const double s = pixelsPerTwip(this);
    if (m_stand == Stand::Goed || m_stand == Stand::Fout) {
        // s * perPixel is the page's scale, so the frame is 4 pixels at scale 1 and 6 at scale
        // 1.5. At scale 0.4 it would be 1.6, and the lower limit makes it 2.
        const double dik = std::max(2.0, 4 * s * TwipsOmrekening::perPixel);
        p.setPen(QPen(m_stand == Stand::Goed ? groen : Kleur::rood, dik));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its line. Moving the rectangle in by half the thickness keeps the
        // whole stroke inside the button, where it is not cut off.
        p.drawRect(QRectF(rect()).adjusted(dik / 2, dik / 2, -dik / 2, -dik / 2));
    }
    const QRectF binnen = QRectF(rect()).adjusted(m_binnen.left() * s, m_binnen.top() * s, -m_binnen.right() * s,
                                                  -m_binnen.bottom() * s);
    p.setPen(palette().color(QPalette::ButtonText));
    QFont vet = font();
    vet.setBold(true);
    p.setFont(vet);
    // The number stands in the left margin, as far from the edge as the right margin is wide. With
    // margins of 600 left and 120 right it gets the strip from 120 to 600 twips, and the answer
    // starts at 600.
    p.drawText(QRectF(m_binnen.right() * s, binnen.top(), m_binnen.left() * s - m_binnen.right() * s, binnen.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(m_nummer));
    p.setFont(font());
    p.drawText(binnen, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_antwoord);
    if (hasFocus() && Toegang::toetsenbordLaatst())
        Toetsbediening::tekenMerk(p, QRectF(rect()), TwipsOmrekening::paginaVan(this).schaal);
}

// --- the screen ------------------------------------------------------------------------------

frmTestJezelf::frmTestJezelf()
    : Scherm(LesCatalogus::quiz, Stijl::VolScherm, titel, Kleur::zwart),
      toeval(nieuwZaad()), m_opmaak(Quiz::Opmaak::quizscherm())
{
    // The name that finds a box in the layout also becomes the objectName of the control made for
    // it. toonStand matches the two again to decide what is visible, so a name must stay the same
    // in both.
    const auto vak = [this](const char* naam) { return m_opmaak.vak(QString::fromLatin1(naam)); };
    const auto label = [&](const char* naam, Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignTop, int i = 0) {
        const Quiz::Vak v = vak(naam);
        return Maak::label(this, QString::fromLatin1(naam), twips(v.plek(i)), {},
                           {.lettertype = letterVan(v), .kleur = v.kleur, .achtergrond = v.vlak,
                            .uitlijning = uitlijning, .omloop = true});
    };
    const auto tekstblok = [&](const char* naam) {
        const Quiz::Vak v = vak(naam);
        return new Tekstblok(this, QString::fromLatin1(naam), twips(v.plek()), {}, letterVan(v), v.kleur);
    };
    // A box with several places gives numbered names, such as cmdOmhoog0 to cmdOmhoog4; a box with
    // one place keeps its plain name. Text, font and face that are not given come from the layout,
    // or else fall back to 12 points bold on light grey.
    const auto knop = [&](const char* naam, int i = 0, const QString& tekst = {}) {
        const Quiz::Vak v = vak(naam);
        const QString naamI = v.plekken.size() > 1 ? QStringLiteral("%1%2").arg(QLatin1String(naam)).arg(i)
                                                   : QString::fromLatin1(naam);
        return static_cast<QPushButton*>(Maak::knop(this, naamI, twips(v.plek(i)), tekst.isEmpty() ? v.tekst : tekst,
                                                    v.punten > 0 ? letterVan(v) : Maak::lettertype(12, true),
                                                    v.vlak.isValid() ? v.vlak : Kleur::lichtgrijs));
    };

    txtVan = Maak::verborgenVeld(this, QStringLiteral("txtVan"), {});
    txtOnderwerp = Maak::verborgenVeld(this, QStringLiteral("txtOnderwerp"), {});

    // Back to front; no two boxes of one state overlap, so only the toolbar's icons lie on
    // something (their backing rectangle).
    lblKop = label("lblKop");
    lblVraag = tekstblok("lblVraag");
    for (int i = 0; i < 4; ++i) {
        auto* k = new Antwoordknop(this, QStringLiteral("cmdAntwoord%1").arg(i), i + 1, vak("cmdAntwoord"));
        connect(k, &QPushButton::clicked, this, [this, i] { kies(i); });
        cmdAntwoord.append(k);
    }
    // Each frame is made before its picture and so lies behind it. Only the edge that toonVraag
    // lets stick out around the picture is seen.
    for (int i = 0; i < 4; ++i) {
        auto* rand = new Vorm(this, QStringLiteral("shpKeuze%1").arg(i), Vorm::Soort::Rechthoek,
                              twips(vak("imgKeuze").plek(i)));
        shpKeuze.append(rand);
        auto* a = new Afbeelding(this, QStringLiteral("imgKeuze%1").arg(i), twips(vak("imgKeuze").plek(i)));
        a->setAccessibleName(QStringLiteral("Plaatje %1").arg(i + 1));
        connect(a, &Afbeelding::clicked, this, [this, i] { kies(i); });
        imgKeuze.append(a);
        Label* nummer = label("lblKeuzeNummer", Qt::AlignHCenter | Qt::AlignTop, i);
        // label() names all the numbers alike, after their box. The index makes each name unique,
        // and toonStand takes the digits off again to find the box.
        nummer->setObjectName(QStringLiteral("lblKeuzeNummer%1").arg(i));
        nummer->setText(QString::number(i + 1));
        lblKeuzeNummer.append(nummer);
    }
    for (int i = 0; i < 5; ++i) {
        Label* plaats = label("lblPlaats", Qt::AlignLeft | Qt::AlignVCenter, i);
        plaats->setObjectName(QStringLiteral("lblPlaats%1").arg(i));
        plaats->setText(QStringLiteral("%1.").arg(i + 1));
        lblPlaats.append(plaats);
        Label* stap = label("lblStap", Qt::AlignLeft | Qt::AlignVCenter, i);
        stap->setObjectName(QStringLiteral("lblStap%1").arg(i));
        // Lets the label paint its Window colour, which eventFilter changes when the focus comes
        // and goes.
        stap->setAutoFillBackground(true);
        // A click, Tab or its digit takes the item (its face turns yellow); the arrows then move
        // it, and Enter hands the order in.
        stap->setFocusPolicy(Qt::StrongFocus);
        // Through the filter the screen sees the focus changes and arrow keys of a step before the
        // label does.
        stap->installEventFilter(this);
        lblStap.append(stap);
        QPushButton* op = knop("cmdOmhoog", i, QStringLiteral("\u25B2"));
        QPushButton* neer = knop("cmdOmlaag", i, QStringLiteral("\u25BC"));
        // The buttons belong to a row and not to an item: i is the place on the screen, and schuif
        // looks up which item is there at that moment.
        connect(op, &QPushButton::clicked, this, [this, i] { schuif(i, -1); });
        connect(neer, &QPushButton::clicked, this, [this, i] { schuif(i, +1); });
        cmdOmhoog.append(op);
        cmdOmlaag.append(neer);
    }
    lblOordeel = label("lblOordeel");
    lblWaarom = tekstblok("lblWaarom");

    // An empty holder: cmdLeesNa_Click builds a lesson page in it at each visit. Its frame is a
    // separate control beside it, so clearing the holder's children leaves the frame alone.
    vakLeesNa = new QWidget(this);
    vakLeesNa->setObjectName(QStringLiteral("vakLeesNa"));
    TwipsOmrekening::plaats(vakLeesNa, twips(vak("vakLeesNa").plek()));
    shpLeesNa = new Vorm(this, QStringLiteral("shpLeesNa"), Vorm::Soort::Rechthoek, twips(vak("vakLeesNa").plek()));
    shpLeesNa->zetRand(Kleur::lichtgrijs, 1);

    lblNaam = label("lblNaam", Qt::AlignHCenter | Qt::AlignTop);
    lblScore = label("lblScore", Qt::AlignHCenter | Qt::AlignTop);
    lblWoord = label("lblWoord", Qt::AlignHCenter | Qt::AlignTop);

    imgOorkonde = new Afbeelding(this, QStringLiteral("imgOorkonde"), twips(vak("imgOorkonde").plek()));
    imgOorkonde->setAccessibleName(QStringLiteral("Je oorkonde"));
    lblOorkonde = tekstblok("lblOorkonde");
    lblOorkonde->zetTekst(QStringLiteral("Je oorkonde is klaar. Bewaar ze als PDF-bestand of druk ze af."));
    lblBewaard = tekstblok("lblBewaard");

    Werkbalk balk(this, 240, 2, QStringLiteral("shpWerkbalk"));
    shpWerkbalk = balk.achtergrond();
    imgMuziek = balk.icoon(0, QStringLiteral("imgMuziek"), Iconen::muziek);
    imgTerug = balk.icoon(1, QStringLiteral("imgTerug"), Iconen::terug);
    connect(imgMuziek, &Afbeelding::clicked, this, &frmTestJezelf::imgMuziek_Click);
    connect(imgTerug, &Afbeelding::clicked, this, &frmTestJezelf::imgTerug_Click);

    cmdLeesNa = knop("cmdLeesNa");
    cmdVolgende = knop("cmdVolgende");
    cmdTerugNaarVraag = knop("cmdTerugNaarVraag");
    cmdNogEens = knop("cmdNogEens");
    cmdOorkonde = knop("cmdOorkonde");
    cmdBewaar = knop("cmdBewaar");
    cmdAfdrukken = knop("cmdAfdrukken");
    cmdTerugNaarScore = knop("cmdTerugNaarScore");
    connect(cmdLeesNa, &QPushButton::clicked, this, &frmTestJezelf::cmdLeesNa_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &frmTestJezelf::cmdVolgende_Click);
    connect(cmdTerugNaarVraag, &QPushButton::clicked, this, &frmTestJezelf::cmdTerugNaarVraag_Click);
    connect(cmdNogEens, &QPushButton::clicked, this, &frmTestJezelf::cmdNogEens_Click);
    connect(cmdOorkonde, &QPushButton::clicked, this, &frmTestJezelf::cmdOorkonde_Click);
    connect(cmdBewaar, &QPushButton::clicked, this, &frmTestJezelf::cmdBewaar_Click);
    connect(cmdAfdrukken, &QPushButton::clicked, this, &frmTestJezelf::cmdAfdrukken_Click);
    connect(cmdTerugNaarScore, &QPushButton::clicked, this, &frmTestJezelf::cmdTerugNaarScore_Click);
    // Connected only when all the controls exist, because a change of topic starts a round at once
    // and that round shows, hides and fills them.
    connect(txtOnderwerp, &QLineEdit::textChanged, this, &frmTestJezelf::txtOnderwerp_Change);

    // The arrows go from answer to answer, and from picture to picture.
    for (QWidget* w : cmdAntwoord)
        w->installEventFilter(this);
    // Pictures and word buttons get the same filter as the steps, so eventFilter handles the
    // arrows for all three kinds of question.
    for (QWidget* w : imgKeuze)
        w->installEventFilter(this);
    // There is no topic yet, so the screen waits in the layout's end state, under a heading that
    // names none.
    toonStand(QStringLiteral("einde"));
    lblKop->setText(QStringLiteral("Test jezelf"));
}

frmTestJezelf::~frmTestJezelf() = default;

// Works only on screens made afterwards, since a screen takes its seed in its constructor. Setting
// the same seed again starts the sequence from its beginning; no value goes back to the global
// generator.
void frmTestJezelf::zetZaad(std::optional<quint64> zaad)
{
    if (zaad)
        zaden().emplace(*zaad);
    else
        zaden().reset();
}

// Until this has run m_bank is only default-made, so a topic must be set after the load and not
// before.
void frmTestJezelf::Form_Load() { m_bank = Quiz::programmaBank(); }

QString frmTestJezelf::kop(const QString& aanvulling) const
{
    QString tekst = QStringLiteral("Test jezelf: ") + inZin(Quiz::titel(m_ronde.onderwerp()));
    if (!aanvulling.isEmpty())
        tekst += QStringLiteral(" \u2013 ") + aanvulling;
    return tekst;
}

// A line edit reports a change only when its text really differs. Another round on the same topic
// therefore comes from cmdNogEens and not from setting the text again.
void frmTestJezelf::txtOnderwerp_Change() { nieuweRonde(); }

// Starts from question 0 and throws away all answers of the round before. An unknown topic gives
// an empty round, which goes straight to toonEinde and its message that there are no questions.
void frmTestJezelf::nieuweRonde()
{
    const auto onderwerp = Quiz::onderwerpVan(txtOnderwerp->text());
    m_ronde = onderwerp ? m_bank.ronde(*onderwerp, Leerling::schoolniveau(), toeval) : Quiz::Ronde();
    m_vraag = 0;
    // Runs parallel to the questions of the round, as m_volgorde does, so the three are always
    // renewed together. -1 means nothing chosen, and an ordering keeps it, because kies refuses
    // that kind.
    m_gekozen = QList<int>(m_ronde.aantal(), -1);
    m_volgorde.clear();
    for (int i = 0; i < m_ronde.aantal(); ++i) {
        // Each place holds an index into the question's choices and starts as 0, 1, 2 and so on:
        // the order in which the round gives them. The other kinds get a list too, so that
        // m_volgorde can be indexed by question number.
        QList<int> orde;
        for (int k = 0; k < m_ronde.vraag(i).keuzes.size(); ++k)
            orde.append(k);
        m_volgorde.append(orde);
    }
    if (m_ronde.leeg())
        toonEinde();
    else
        toonVraag();
}

// Shows exactly the controls whose box the layout lists for this state and hides the others. It
// comes before the callers' own show and hide calls, which refine the result and would otherwise
// be undone. Only direct children are looked at: a lesson page inside vakLeesNa comes and goes
// with its holder.
void frmTestJezelf::toonStand(const QString& stand)
{
    const QStringList namen = m_opmaak.stand(stand);
    // A box of the layout, and the controls made for it ("cmdAntwoord" makes cmdAntwoord0 to 3).
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == txtVan || w == txtOnderwerp)
            continue;
        QString naam = w->objectName();
        // "lblStap3" becomes "lblStap", the name of its box. A control whose real name ended in a
        // digit would lose that digit as well.
        while (!naam.isEmpty() && naam.back().isDigit())
            naam.chop(1);
        if (naam == QLatin1String("shpKeuze"))
            naam = QStringLiteral("imgKeuze");
        if (naam == QLatin1String("shpLeesNa"))
            naam = QStringLiteral("vakLeesNa");
        w->setVisible(namen.contains(naam));
    }
    // No frame shows on an open question; toonUitkomst brings back those around the right and the
    // chosen picture.
    for (Vorm* v : shpKeuze)
        v->hide();
}

// Without a widget for the focus, the screen itself takes it. Digits and arrows then reach
// keyPressEvent, and the focus does not stay on a control of the state before.
void frmTestJezelf::zetKnop(QPushButton* standaard, QWidget* focus)
{
    standaardKnop = standaard;
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// The controls that stand for the choices of the current question, with the index of a control
// equal to the index of its choice or place. Both key handlers count on that. A question with
// three answers gives three of the four buttons; outside Stand::Vraag the list is empty.
QList<QWidget*> frmTestJezelf::keuzes() const
{
    QList<QWidget*> lijst;
    if (m_ronde.leeg() || m_stand != Stand::Vraag)
        return lijst;
    const Quiz::RondeVraag& v = m_ronde.vraag(m_vraag);
    if (v.vraag.soort == Quiz::Soort::Plaatjes) {
        for (int i = 0; i < v.keuzes.size() && i < imgKeuze.size(); ++i)
            lijst.append(imgKeuze.at(i));
    } else if (v.vraag.soort == Quiz::Soort::Volgorde) {
        for (int i = 0; i < v.keuzes.size() && i < lblStap.size(); ++i)
            lijst.append(lblStap.at(i));
    } else {
        for (int i = 0; i < v.keuzes.size() && i < cmdAntwoord.size(); ++i)
            lijst.append(cmdAntwoord.at(i));
    }
    return lijst;
}

// Serves a new question, the return from the lesson page and an ordering just handed in. It first
// fills in the choices, and then either leaves the question open or has toonUitkomst show the
// verdict already recorded in m_ronde.
void frmTestJezelf::toonVraag()
{
    m_stand = Stand::Vraag;
    const Quiz::RondeVraag& v = m_ronde.vraag(m_vraag);
    const Quiz::Soort soort = v.vraag.soort;
    toonStand(soort == Quiz::Soort::Plaatjes   ? QStringLiteral("plaatjes")
              : soort == Quiz::Soort::Volgorde ? QStringLiteral("volgorde")
                                               : QStringLiteral("woorden"));
    lblKop->setText(kop(QStringLiteral("vraag %1 van %2").arg(m_vraag + 1).arg(m_ronde.aantal())));
    lblVraag->zetTekst(v.vraag.tekst);
    const int n = int(v.keuzes.size());

    if (soort == Quiz::Soort::Plaatjes) {
        for (int i = 0; i < imgKeuze.size(); ++i) {
            Afbeelding* a = imgKeuze.at(i);
            a->setVisible(i < n);
            lblKeuzeNummer.at(i)->setVisible(i < n);
            if (i >= n)
                continue;
            // The picture in its own proportions, as large as its square allows, centred in it.
            const QPixmap beeld = Plaatjes::LaadPlaatje(plaatjesMap, v.keuzes.at(i)).beeld;
            const QRect vak = m_opmaak.vak(QStringLiteral("imgKeuze")).plek(i);
            QRect plek = vak;
            if (!beeld.isNull() && beeld.width() > 0 && beeld.height() > 0) {
                // Only the proportions of the picture count here, since the result is in the twips
                // of the box. A picture of 400 by 200 in a box of 3000 by 3000 becomes 3000 by
                // 1500 and moves down 750 to stand in the middle.
                const QSize maat = beeld.size().scaled(vak.size(), Qt::KeepAspectRatio);
                plek = QRect(QPoint(vak.x() + (vak.width() - maat.width()) / 2, vak.y() + (vak.height() - maat.height()) / 2),
                             maat);
            }
            TwipsOmrekening::plaats(a, twips(plek));
            // The frame follows the placed picture and not the square of the layout: 60 twips
            // wider on each side, so that it stays visible around it.
            TwipsOmrekening::plaats(shpKeuze.at(i), twips(plek.adjusted(-60, -60, 60, 60)));
            a->zetPlaatje(beeld);
            a->setEnabled(true);
        }
    } else if (soort == Quiz::Soort::Volgorde) {
        toonVolgorde();
    } else {
        for (int i = 0; i < cmdAntwoord.size(); ++i) {
            Antwoordknop* k = cmdAntwoord.at(i);
            k->setVisible(i < n);
            if (i < n)
                k->zetAntwoord(v.keuzes.at(i));
        }
    }
    for (int i = 0; i < lblPlaats.size(); ++i) {
        const bool zichtbaar = soort == Quiz::Soort::Volgorde && i < n;
        for (QWidget* w : {static_cast<QWidget*>(lblPlaats.at(i)), static_cast<QWidget*>(lblStap.at(i)),
                           static_cast<QWidget*>(cmdOmhoog.at(i)), static_cast<QWidget*>(cmdOmlaag.at(i))})
            w->setVisible(w->isVisible() && zichtbaar);
    }

    // A question answered before shows its verdict again and cannot be answered a second time.
    // Everything after this return is for an open question only.
    if (m_ronde.beantwoord(m_vraag)) {
        toonUitkomst();
        return;
    }
    // Not yet answered: nothing to go on with but the answer itself (an ordering is handed in
    // with "Klaar").
    lblWaarom->zetTekst({});
    cmdLeesNa->hide();
    lblOordeel->setStyleSheet({});
    Maak::zetKleuren(lblOordeel, {{QPalette::WindowText, Kleur::geel}});
    if (soort == Quiz::Soort::Volgorde) {
        lblOordeel->setText(QStringLiteral("Klik op \u25B2 of \u25BC, of kies een stap met 1 tot %1 en schuif met de pijltjes.")
                                .arg(n));
        // The layout holds the other captions of this button: number 1 for handing in an order,
        // number 0 for going on after the last question. The words in the code serve when the
        // layout leaves them out.
        const QStringList teksten = m_opmaak.vak(QStringLiteral("cmdVolgende")).andereTeksten;
        cmdVolgende->setText(teksten.value(1, QStringLiteral("Klaar")));
        cmdVolgende->show();
        // The button is the default one but does not get the focus: the screen keeps it, so a
        // digit can pick a step straight away.
        zetKnop(cmdVolgende, nullptr);
    } else {
        lblOordeel->setText(n == 2 ? QStringLiteral("Klik op je antwoord, of druk op 1 of 2.")
                                   : QStringLiteral("Klik op je antwoord, of druk op 1 tot %1.").arg(n));
        cmdVolgende->hide();
        zetKnop(nullptr, nullptr);
    }
}

void frmTestJezelf::toonVolgorde()
{
    const Quiz::RondeVraag& v = m_ronde.vraag(m_vraag);
    // While the question is open this is the pupil's own order, afterwards the right one. An order
    // of 2, 0, 1 puts choice 2 in the first row, choice 0 in the second and choice 1 in the third.
    const QList<int>& orde = m_ronde.beantwoord(m_vraag) ? v.juisteVolgorde : m_volgorde.at(m_vraag);
    const int n = int(orde.size());
    const bool open = !m_ronde.beantwoord(m_vraag);
    for (int i = 0; i < n && i < lblStap.size(); ++i) {
        const QString tekst = v.keuzes.at(orde.at(i));
        lblStap.at(i)->setText(tekst);
        lblStap.at(i)->setAccessibleName(QStringLiteral("%1: %2").arg(i + 1).arg(tekst));
        // The item in a row changes with each move, so the spoken names of the row's buttons are
        // set again every time.
        cmdOmhoog.at(i)->setAccessibleName(QStringLiteral("%1 omhoog").arg(tekst));
        cmdOmlaag.at(i)->setAccessibleName(QStringLiteral("%1 omlaag").arg(tekst));
        // The first item cannot go up and the last cannot go down; once the order is handed in, no
        // item can move.
        cmdOmhoog.at(i)->setEnabled(open && i > 0);
        cmdOmlaag.at(i)->setEnabled(open && i < n - 1);
    }
}

// Changes nothing in the round: it reads m_ronde and m_gekozen, which must be filled in before the
// call. It can therefore run again when the pupil comes back to an answered question.
void frmTestJezelf::toonUitkomst()
{
    const Quiz::RondeVraag& v = m_ronde.vraag(m_vraag);
    const bool goed = v.uitkomst.value_or(false);
    const int gekozen = m_gekozen.value(m_vraag, -1);
    if (v.vraag.soort == Quiz::Soort::Plaatjes) {
        for (int i = 0; i < imgKeuze.size() && i < v.keuzes.size(); ++i) {
            Vorm* rand = shpKeuze.at(i);
            // With 2 as the right picture and 0 chosen, picture 2 gets a green frame and picture 0
            // a red one. When the choice was right both tests meet in one picture, and the colour
            // test on v.goed makes its frame green.
            rand->setVisible(i == v.goed || i == gekozen);
            rand->zetRand(i == v.goed ? groen : Kleur::rood, 4);
            imgKeuze.at(i)->setAccessibleDescription(i == v.goed   ? QStringLiteral("het goede antwoord")
                                                     : i == gekozen ? QStringLiteral("jouw antwoord, niet juist")
                                                                    : QString());
        }
    } else if (v.vraag.soort == Quiz::Soort::Volgorde) {
        toonVolgorde();
    } else {
        // The right answer is tested first, so a right choice gets Goed and not Fout. Buttons that
        // are neither right nor chosen turn grey without a frame.
        for (int i = 0; i < cmdAntwoord.size() && i < v.keuzes.size(); ++i)
            cmdAntwoord.at(i)->zetStand(i == v.goed   ? Antwoordknop::Stand::Goed
                                        : i == gekozen ? Antwoordknop::Stand::Fout
                                                       : Antwoordknop::Stand::Anders);
    }
    if (goed) {
        // Counts the right answers before this question only, not the present one. The count stays
        // the same when this verdict is shown again.
        int eerder = 0;
        for (int i = 0; i < m_vraag; ++i)
            eerder += m_ronde.vraag(i).uitkomst.value_or(false) ? 1 : 0;
        lblOordeel->setText(Quiz::lofwoord(eerder));
        Maak::zetKleuren(lblOordeel, {{QPalette::WindowText, m_opmaak.vak(QStringLiteral("lblOordeel")).kleur}});
    } else {
        // v.goed counts from 0 and the numbers on the screen from 1. An ordering has no single
        // right number, so its text points to the rows, where toonVolgorde has just put the right
        // order.
        lblOordeel->setText(v.vraag.soort == Quiz::Soort::Volgorde
                                ? Quiz::jammer() + QStringLiteral(" Zo is de goede volgorde.")
                                : Quiz::jammer() + QStringLiteral(" Het goede antwoord is %1.").arg(v.goed + 1));
        Maak::zetKleuren(lblOordeel, {{QPalette::WindowText, m_opmaak.vak(QStringLiteral("lblOordeel")).kleurFout}});
    }
    lblWaarom->zetTekst(v.vraag.waarom);
    // "Lees het na" only where the page is one the program has.
    cmdLeesNa->setVisible(!goed && LesCatalogus::zoek(v.vraag.pagina));
    const QStringList teksten = m_opmaak.vak(QStringLiteral("cmdVolgende")).andereTeksten;
    const bool laatste = m_vraag + 1 >= m_ronde.aantal();
    cmdVolgende->setText(laatste ? teksten.value(0, QStringLiteral("Verder"))
                                 : m_opmaak.vak(QStringLiteral("cmdVolgende")).tekst);
    cmdVolgende->show();
    // With the focus on this button the keyboard can go on at once, without passing the answers
    // again.
    zetKnop(cmdVolgende, cmdVolgende);
}

// Clicks on words and pictures and the digit keys all end here. Only the first answer counts: once
// the question is answered, a second click leaves the round as it is. An ordering is answered by
// schuif and cmdVolgende_Click instead.
void frmTestJezelf::kies(int keuze)
{
    if (m_stand != Stand::Vraag || m_ronde.leeg() || m_ronde.beantwoord(m_vraag))
        return;
    const Quiz::RondeVraag& v = m_ronde.vraag(m_vraag);
    if (v.vraag.soort == Quiz::Soort::Volgorde || keuze < 0 || keuze >= v.keuzes.size())
        return;
    // Both are set before toonUitkomst reads them: m_ronde holds whether the answer was right,
    // m_gekozen which one it was, for the red mark.
    m_gekozen[m_vraag] = keuze;
    m_ronde.kies(m_vraag, keuze);
    toonUitkomst();
}

// Swaps the item at a place with its neighbour, above it for -1 and below it for +1. The arrow
// keys call this for the outer rows too: up from place 0 aims at -1, and nothing happens. The new
// order stays in m_volgorde until it is handed in.
void frmTestJezelf::schuif(int plaats, int richting)
{
    if (m_stand != Stand::Vraag || m_ronde.leeg() || m_ronde.beantwoord(m_vraag))
        return;
    if (m_ronde.vraag(m_vraag).vraag.soort != Quiz::Soort::Volgorde)
        return;
    QList<int>& orde = m_volgorde[m_vraag];
    const int doel = plaats + richting;
    if (plaats < 0 || plaats >= orde.size() || doel < 0 || doel >= orde.size())
        return;
    orde.swapItemsAt(plaats, doel);
    toonVolgorde();
    // The item keeps the keyboard's attention at its new place.
    if (lblStap.at(plaats)->hasFocus())
        lblStap.at(doel)->setFocus(Qt::TabFocusReason);
}

void frmTestJezelf::cmdVolgende_Click()
{
    if (m_stand != Stand::Vraag || m_ronde.leeg())
        return;
    // On an open ordering the button hands in the order, and toonVraag then shows the verdict on
    // the same question. Going on takes a second press, so the pupil sees the right order first.
    if (!m_ronde.beantwoord(m_vraag)) {
        // "Klaar": the order on the screen is the answer.
        if (m_ronde.vraag(m_vraag).vraag.soort == Quiz::Soort::Volgorde) {
            m_ronde.orden(m_vraag, m_volgorde.at(m_vraag));
            toonVraag();
        }
        return;
    }
    // With ten questions, number 9 is the last: 9 + 1 is not below 10, and the round ends.
    if (m_vraag + 1 < m_ronde.aantal()) {
        ++m_vraag;
        toonVraag();
    } else {
        toonEinde();
    }
}

// Shows the lesson page that explains the current question. m_vraag stays as it is, so
// cmdTerugNaarVraag_Click finds the same question and its verdict.
void frmTestJezelf::cmdLeesNa_Click()
{
    if (m_stand != Stand::Vraag || m_ronde.leeg())
        return;
    const LesDefinitie* pagina = LesCatalogus::zoek(m_ronde.vraag(m_vraag).vraag.pagina);
    if (!pagina)
        return;
    m_stand = Stand::LeesNa;
    toonStand(QStringLiteral("leesNa"));
    lblKop->setText(kop(QStringLiteral("lees het na")));
    // The page, made smaller to fit the box, in the middle of it.
    for (QWidget* w : vakLeesNa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete w;
    // The box is taken from the layout each time, because the holder itself is made smaller below.
    // Starting from its own size would fit the next page into the last one's rectangle.
    const QRect vak = m_opmaak.vak(QStringLiteral("vakLeesNa")).plek();
    const QSize ontwerp = m_opmaak.pagina();
    // The smaller ratio makes the page fit both ways. A design of 12000 by 9000 in a box of 9000
    // by 6000 gives 0.75 and 0.667; at 0.667 the page is 8000 by 6000 and starts 500 from the left
    // of the box.
    const double maat = std::min(double(vak.width()) / ontwerp.width(), double(vak.height()) / ontwerp.height());
    const QSize maatPagina(int(std::lround(ontwerp.width() * maat)), int(std::lround(ontwerp.height() * maat)));
    const QRect plek(QPoint(vak.x() + (vak.width() - maatPagina.width()) / 2, vak.y() + (vak.height() - maatPagina.height()) / 2),
                     maatPagina);
    TwipsOmrekening::plaats(vakLeesNa, twips(plek));
    TwipsOmrekening::plaats(shpLeesNa, twips(plek.adjusted(-15, -15, 15, 15)));
    LesPagina::bouw(vakLeesNa, *pagina, maat);
    // Children added to a parent that is already visible stay hidden until they are shown, and
    // toonStand has made the holder visible before the page was built.
    for (QWidget* w : vakLeesNa->findChildren<QWidget*>())
        w->show();
    vakLeesNa->setAccessibleName(QStringLiteral("De lespagina die het uitlegt"));
    zetKnop(cmdTerugNaarVraag, cmdTerugNaarVraag);
}

void frmTestJezelf::cmdTerugNaarVraag_Click()
{
    if (m_stand != Stand::LeesNa)
        return;
    // The old page goes when the event loop gets to it, while toonVraag hides its holder at once.
    // Should any of it be left at the next visit, cmdLeesNa_Click deletes it before building.
    for (QWidget* w : vakLeesNa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->deleteLater();
    toonVraag();
}

// Reached after the last question, from the certificate, and at once when a round is empty. The
// score is read from m_ronde each time, so coming back from the certificate shows the same result.
void frmTestJezelf::toonEinde()
{
    m_stand = Stand::Einde;
    toonStand(QStringLiteral("einde"));
    lblKop->setText(kop({}));
    const QString naam = Leerling::naam().trimmed();
    lblNaam->setText(naam);
    // Without questions there is no score to show, nothing to repeat and nothing to put on a
    // certificate, so both buttons go.
    if (m_ronde.leeg()) {
        lblScore->setText({});
        lblWoord->setText(QStringLiteral("Voor dit onderwerp zijn er nog geen vragen."));
        cmdNogEens->hide();
        cmdOorkonde->hide();
        zetKnop(nullptr, nullptr);
        return;
    }
    lblScore->setText(m_ronde.score());
    lblWoord->setText(Quiz::woordBijScore(m_ronde.goed(), m_ronde.aantal()));
    zetKnop(cmdNogEens, cmdNogEens);
}

// The topic is still in txtOnderwerp, and toeval goes on from where the last round left it, so the
// new round is drawn with fresh numbers.
void frmTestJezelf::cmdNogEens_Click()
{
    if (m_stand == Stand::Einde)
        nieuweRonde();
}

void frmTestJezelf::cmdOorkonde_Click()
{
    if (m_stand != Stand::Einde || m_ronde.leeg())
        return;
    m_stand = Stand::Oorkonde;
    toonStand(QStringLiteral("oorkonde"));
    lblKop->setText(kop(QStringLiteral("je oorkonde")));
    lblBewaard->zetTekst({});
    // The picture at the size its box has on the screen, in the display's own pixels.
    const QRect vak = m_opmaak.vak(QStringLiteral("imgOorkonde")).plek();
    // Screen pixels for each twip. Scale 1.5 on a display with ratio 2 gives three pixels for each
    // design pixel; below 1 the limit applies, and the picture is made larger than its box on the
    // screen.
    const double pixels = std::max(1.0, schaal() * devicePixelRatioF()) / TwipsOmrekening::perPixel;
    const QSize maat(int(std::lround(vak.width() * pixels)), int(std::lround(vak.height() * pixels)));
    // The certificate is made anew for the picture, the PDF and the printer, each time from the
    // pupil's name, the round and datum. All three show the same result as long as the name does
    // not change.
    const QImage beeld = Quiz::oorkondeBeeld(Quiz::maakOorkonde(Leerling::naam(), m_ronde, datum), maat);
    imgOorkonde->zetPlaatje(QPixmap::fromImage(beeld));
    zetKnop(cmdBewaar, cmdBewaar);
}

QString frmTestJezelf::voorgesteldeNaam() const
{
    // Only letters, digits, blanks and a few signs of the name: nothing that names a folder.
    QString naam;
    for (const QChar c : Leerling::naam().simplified())
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            naam += c;
    // Leaving out signs can put two blanks together: "a & b" becomes "a  b", and the second
    // simplified() makes that "a b". The cut at 40 characters keeps the file name short.
    naam = naam.simplified().left(40);
    return naam.isEmpty() ? QStringLiteral("Oorkonde Test jezelf.pdf")
                          : QStringLiteral("Oorkonde Test jezelf %1.pdf").arg(naam);
}

void frmTestJezelf::cmdBewaar_Click()
{
    if (m_stand != Stand::Oorkonde)
        return;
    // The documents folder first; without one, the home folder.
    QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (map.isEmpty() || !QFileInfo(map).isDir())
        map = QDir::homePath();
    QString pad = Dialogen::bewaarAls(QStringLiteral("Oorkonde bewaren"), map, voorgesteldeNaam(),
                                      QStringLiteral("PDF-bestanden (*.pdf)"));
    // An empty path means that no file was chosen; the pupil stays at the certificate without a
    // message.
    if (pad.isEmpty())
        return;
    // "blad.PDF" stays as it is, "blad" becomes "blad.pdf" and "blad.txt" becomes "blad.txt.pdf".
    if (QFileInfo(pad).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        pad += QStringLiteral(".pdf");
    QString fout;
    if (Quiz::bewaarPdf(Quiz::maakOorkonde(Leerling::naam(), m_ronde, datum), pad, &fout)) {
        lblBewaard->zetTekst(QStringLiteral("Bewaard als \u201C%1\u201D.").arg(QFileInfo(pad).fileName()));
        return;
    }
    Bericht::toon(QStringLiteral("De oorkonde kon niet bewaard worden als \u201C%1\u201D.\r\n%2\r\nKies een andere map.")
                      .arg(QDir::toNativeSeparators(pad), fout),
                  {}, Bericht::Icoon::Waarschuwing);
}

void frmTestJezelf::cmdAfdrukken_Click()
{
    if (m_stand != Stand::Oorkonde)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so that it opens with this layout. The margins are in points, the
    // default unit of QPageLayout: 10 is about 3.5 mm.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
    printer.setDocName(QStringLiteral("Oorkonde"));
    if (!Dialogen::kiesPrinter(printer, QStringLiteral("Oorkonde afdrukken")))
        return;
    if (Quiz::drukAf(Quiz::maakOorkonde(Leerling::naam(), m_ronde, datum), printer)) {
        lblBewaard->zetTekst(QStringLiteral("De oorkonde is naar de printer gestuurd."));
        return;
    }
    Bericht::toon(QStringLiteral("De oorkonde kon niet afgedrukt worden. Kijk of de printer aan staat en probeer opnieuw."),
                  {}, Bericht::Icoon::Waarschuwing);
}

void frmTestJezelf::cmdTerugNaarScore_Click()
{
    if (m_stand == Stand::Oorkonde)
        toonEinde();
}

void frmTestJezelf::imgMuziek_Click() { Muziek::MuziekAanUit(); }

void frmTestJezelf::imgTerug_Click()
{
    // Back to the page that opened the quiz, as it was left; without one, to the menu.
    const QString van = txtVan->text();
    Schermen::verlaat(this, Schermen::isBekend(van) ? van : LesCatalogus::menu);
}

void frmTestJezelf::keyPressEvent(QKeyEvent* e)
{
    // Digits 1 to 4 (1 to 5 for an ordering) choose, also from the number pad.
    const int cijfer = e->key() - Qt::Key_1;
    // The key "1" gives 0 and "9" gives 8, while "0" gives -1 and falls outside. Digits above the
    // number of answers are taken here but do nothing. A digit with Ctrl, Alt or Shift is not an
    // answer and goes on to Scherm.
    if (m_stand == Stand::Vraag && !m_ronde.leeg() && cijfer >= 0 && cijfer < 9
        && !(e->modifiers() & ~Qt::KeypadModifier)) {
        // Once answered, a digit changes nothing and leaves the focus where it is.
        if (m_ronde.beantwoord(m_vraag))
            return;
        const QList<QWidget*> lijst = keuzes();
        if (cijfer < lijst.size()) {
            // In an ordering a digit only gives the step the focus; moving it is left to the
            // arrows in eventFilter. For the other kinds the digit is the answer itself.
            if (m_ronde.vraag(m_vraag).vraag.soort == Quiz::Soort::Volgorde)
                lijst.at(cijfer)->setFocus(Qt::TabFocusReason);
            else
                kies(cijfer);
        }
        return;
    }
    // An arrow while no answer has the focus goes to the first answer.
    if (m_stand == Stand::Vraag && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Right || e->key() == Qt::Key_Up
                                    || e->key() == Qt::Key_Left)) {
        // The filter has already dealt with arrows on the answers themselves, so this is for an
        // arrow pressed while the focus is elsewhere, such as on the screen itself.
        const QList<QWidget*> lijst = keuzes();
        for (QWidget* w : lijst)
            if (w->isVisible() && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
    }
    Scherm::keyPressEvent(e);
}

// Sees the events of the answers, pictures and steps before they do: true keeps an event from the
// control, false lets it through. The base class gets what is not a key press on an open or
// answered question.
bool frmTestJezelf::eventFilter(QObject* o, QEvent* e)
{
    // Colours the step but does not return, so the label still handles the focus event itself. For
    // a button or picture the cast gives null, which is not in the list.
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && lblStap.contains(qobject_cast<Label*>(o))) {
        const QColor vlak = m_opmaak.vak(QStringLiteral("lblStap")).vlak;
        Maak::zetKleuren(static_cast<QWidget*>(o), {{QPalette::Window, e->type() == QEvent::FocusIn ? Kleur::geel : vlak}});
    }
    if (e->type() != QEvent::KeyPress || m_stand != Stand::Vraag || m_ronde.leeg())
        return Scherm::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int stap = k->key() == Qt::Key_Down || k->key() == Qt::Key_Right ? 1
                     : k->key() == Qt::Key_Up || k->key() == Qt::Key_Left  ? -1
                                                                           : 0;
    if (stap == 0)
        return false;
    const QList<QWidget*> lijst = keuzes();
    const int hier = int(lijst.indexOf(static_cast<QWidget*>(o)));
    if (hier < 0)
        return false;
    const bool volgorde = m_ronde.vraag(m_vraag).vraag.soort == Quiz::Soort::Volgorde;
    // In an open ordering only left and right walk from step to step. Up and down are used up even
    // at the ends, where schuif does nothing, so the key does not move the focus instead.
    if (volgorde && !m_ronde.beantwoord(m_vraag) && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
        // Up and down move the item that has the focus.
        schuif(hier, stap);
        return true;
    }
    // Otherwise the arrows go round the answers.
    const int n = int(lijst.size());
    for (int i = 1; i < n; ++i) {
        // In C++ the remainder of a negative number is negative, so n is added before the second
        // remainder. Up from answer 0 of 4 gives -1, then 3: the last answer. Hidden or disabled
        // answers are passed over, and i stops before n, where it would be back at the start.
        QWidget* doel = lijst.at(((hier + stap * i) % n + n) % n);
        if (doel->isVisible() && doel->isEnabled()) {
            doel->setFocus(stap > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void frmTestJezelf::geschaald()
{
    // The items to put in order keep their margin at every scale.
    const Quiz::Vak stap = m_opmaak.vak(QStringLiteral("lblStap"));
    // The layout's margin is in twips but a label's indent in pixels, so it is worked out again
    // for the present scale.
    const int marge = int(std::lround(stap.binnen.left() * pixelsPerTwip(this)));
    for (Label* l : lblStap)
        l->setIndent(marge);
}

// --- the program's bank and the registration ---------------------------------------------------

namespace Quiz {
// Reads the bank from its file at every call, together with the names of all lesson pages and of
// the picture files that are there now. Callers that ask often keep the result, as
// registreerQuizScherm does.
Vragenbank programmaBank()
{
    Bekend bekend;
    QSet<QString> paginas;
    for (const LesDefinitie& d : LesCatalogus::alle())
        paginas.insert(d.naam);
    bekend.paginas = paginas;
    const QStringList plaatjes = QDir(Paden::programmaPad(plaatjesMap, {})).entryList(QDir::Files);
    bekend.plaatjes = QSet<QString>(plaatjes.cbegin(), plaatjes.cend());
    return Vragenbank::lees(Paden::werkPad(Vragenbank::map, Vragenbank::bestand), bekend);
}
}

namespace {
// Which file a bank was read from: the same name, file, size and time of change read the same.
struct Bankbestand {
    QString pad;
    dev_t apparaat = 0;
    ino_t knoop = 0;
    // Stays -1 when the file cannot be found, which keeps a missing file apart from an empty one
    // of size 0. Two looks at a missing file compare equal, so the bank is read again only once
    // the file appears.
    off_t grootte = -1;
    timespec gewijzigd{};

    static Bankbestand van(const QString& pad)
    {
        Bankbestand b;
        b.pad = pad;
        struct stat st {};
        // stat follows a symbolic link, so a link that is pointed at another file shows as a
        // change too.
        if (::stat(QFile::encodeName(pad).constData(), &st) == 0) {
            b.apparaat = st.st_dev;
            b.knoop = st.st_ino;
            b.grootte = st.st_size;
            b.gewijzigd = st.st_mtim;
        }
        return b;
    }
    bool operator==(const Bankbestand& a) const
    {
        // The inode shows a file that was replaced by another under the same name; the nanoseconds
        // show a rewrite within the same second that left the size as it was.
        return pad == a.pad && apparaat == a.apparaat && knoop == a.knoop && grootte == a.grootte &&
               gewijzigd.tv_sec == a.gewijzigd.tv_sec && gewijzigd.tv_nsec == a.gewijzigd.tv_nsec;
    }
};
}

void registreerQuizScherm()
{
    Schermen::registreer(LesCatalogus::quiz, [] { return new frmTestJezelf(); });
    // Whether a page offers the quiz asks the bank each time a topic ends; it is read again only
    // when its file changed, not on every page that asks.
    struct Gelezen {
        Bankbestand bestand;
        std::optional<Quiz::Vragenbank> bank;
    };
    // The function handed to zetAanbod outlives this one, so it shares ownership of the bank it
    // remembers. Copies of that function also use the same bank and do not each read their own.
    auto gelezen = std::make_shared<Gelezen>();
    Schermen::zetAanbod(LesCatalogus::quiz, [gelezen](const QString& waarover) {
        const auto onderwerp = Quiz::onderwerpVan(waarover);
        if (!onderwerp)
            return false;
        // Taken before the bank is read. If the file changes during the reading, the remembered
        // state is the older one, and the next question about a topic reads the bank again.
        const Bankbestand nu = Bankbestand::van(Paden::werkPad(Quiz::Vragenbank::map, Quiz::Vragenbank::bestand));
        if (!gelezen->bank || !(nu == gelezen->bestand)) {
            gelezen->bank = Quiz::programmaBank();
            gelezen->bestand = nu;
        }
        // Only the bank is remembered, not the answer: the school level is asked each time and may
        // have changed since.
        return gelezen->bank->aantal(*onderwerp, Leerling::schoolniveau()) > 0;
    });
}
