#include "frmmenu.h"

#include "afbeelding.h"
#include "bericht.h"
#include "leerling.h"
#include "maak.h"
#include "mediaplayer.h"
#include "muziek.h"
#include "opstart.h"
#include "schermen.h"
#include "timer.h"
#include "pijlgroep.h"
#include "toetsbediening.h"
#include "vorm.h"
#include "werkbalk.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

const QString frmMenu::titel = QStringLiteral("  STERRENPAD - MENU");

const QString frmMenu::infoTekst =
    QStringLiteral("In bijna elk scherm vind je een knop met de afbeelding van een BOEKJE\r\n\r\n"
                   "Gebruik de knop om de betekenis van moeilijke woorden op te zoeken.\r\n\r\n"
                   "Veel (leer)plezier !");

// Qt places a later child in front of an earlier one, so moving a block in this constructor also
// changes what covers what.
frmMenu::frmMenu() : Scherm(QStringLiteral("frmMenu"), Stijl::VolScherm, titel, Kleur::zwart)
{
    // Back to front: the background, then labels, pictures and shapes, then the other controls.
    imgMenu = new Afbeelding(this, QStringLiteral("imgMenu"), {0, 0, 12060, 8415});
    lblInfo = Maak::label(this, QStringLiteral("lblInfo"), {600, 120, 11415, 495},
                          QStringLiteral("Klik op een afbeelding om  een onderdeel te openen."),
                          {.lettertype = Maak::lettertype(20.25, true, true), .kleur = Kleur::rood});

    const Maak::LabelStijl onderwerp{.lettertype = Maak::lettertype(20.25, true, true), .kleur = Kleur::geel,
                                     .passend = true};
    // Makes one topic row and stores its picture and caption in the members passed by reference.
    // Only the height differs between pictures: the rows are 1080 twips apart, and each caption
    // starts 240 below the top of its picture, as in 840 and 1080 for the first.
    auto maakRij = [&](const QString& beeld, int boven, const QString& tip, const QString& label, const Twips& plek,
                       const QString& tekst, Afbeelding*& img, Label*& lbl) {
        img = new Afbeelding(this, beeld, {600, boven, 1020, 975});
        img->zetKader(true);
        img->setToolTip(tip);
        lbl = Maak::label(this, label, plek, tekst, onderwerp);
        // One stop per topic for the keyboard and a screen reader: the picture, named by the topic
        // beside it; the caption still opens the topic on a click.
        lbl->benoem(img);
    };
    maakRij(QStringLiteral("img01"), 840, QStringLiteral("de zwarte vormen bedekken"), QStringLiteral("lbl01"),
            {1800, 1080, 3510, 480}, QStringLiteral("Sterrenpad."), img01, lbl01);
    maakRij(QStringLiteral("img06"), 1920, QStringLiteral("maak de vormen passend"), QStringLiteral("lbl06"),
            {1800, 2160, 6285, 480}, QStringLiteral("Het heelal en de sterrenstelsels."), img06, lbl06);
    maakRij(QStringLiteral("img04"), 3000, QStringLiteral("maak de vormen passend"), QStringLiteral("lbl04"),
            {1800, 3240, 6045, 480}, QStringLiteral("Naar de (sterren) hemel kijken."), img04, lbl04);

    const Maak::LabelStijl vraag{.lettertype = Maak::lettertype(18, true), .kleur = Kleur::lichtgeel};
    Label4 = Maak::label(this, QStringLiteral("Label4"), {960, 4440, 2415, 495}, QStringLiteral("Mijn naam is :"), vraag);
    Label6 = Maak::label(this, QStringLiteral("Label6"), {960, 5760, 2295, 495}, QStringLiteral("Ik zit in het :"), vraag);
    // Has no text: it is the framed yellow panel behind opt1 and opt2, and must be made before
    // them to stay behind.
    Label7 = Maak::label(this, QStringLiteral("Label7"), {360, 6240, 3495, 975}, QString(),
                         {.achtergrond = Kleur::lichtgeel});
    Label7->setFrameStyle(QFrame::Box | QFrame::Plain);

    Werkbalk balk(this, 240, 5);
    Shape1 = balk.achtergrond();
    imgInfo = balk.icoon(0, QStringLiteral("imgInfo"), Iconen::info);
    imgMuziek2 = balk.icoon(1, QStringLiteral("imgMuziek2"), Iconen::muziekKeuze);
    imgMuziek = balk.icoon(2, QStringLiteral("imgMuziek"), Iconen::muziek);
    imgGeluid = balk.icoon(3, QStringLiteral("imgGeluid"), Iconen::geluid);
    // Shares slot 3 with imgGeluid. One of the two is visible at a time: this one starts hidden,
    // and the click handlers swap them.
    imgGeluid2 = balk.icoon(3, QStringLiteral("imgGeluid2"), Iconen::geluidUit);
    imgGeluid2->hide();
    imgSluiten = balk.icoon(4, QStringLiteral("imgSluiten"), Iconen::sluiten);
    // The two information icons stand outside the strip; the yellow one lies in front.
    imgInfo2 = new Afbeelding(this, QStringLiteral("imgInfo2"), {4920, 7560, 630, 630});
    imgInfo2->zetSvg(Iconen::infoRood.bron);
    imgInfo2->setToolTip(Iconen::infoRood.tooltip);
    imgInfo1 = new Afbeelding(this, QStringLiteral("imgInfo1"), {4920, 7560, 630, 630});
    imgInfo1->zetSvg(Iconen::infoGeel.bron);
    imgInfo1->setToolTip(Iconen::infoGeel.tooltip);

    txtNaam = Maak::tekstvak(this, QStringLiteral("txtNaam"), {840, 4920, 2655, 495}, Maak::lettertype(18, true),
                             Kleur::donkerblauw, Kleur::lichtgeel, Qt::AlignCenter);
    Label4->benoem(txtNaam);
    const QFont niveauLetter = Maak::lettertype(14.25, true);
    opt1 = Maak::optie(this, QStringLiteral("opt1"), {480, 6360, 3135, 375}, QStringLiteral("Basisonderwijs"),
                       niveauLetter, Kleur::rood, Kleur::lichtgeel);
    opt2 = Maak::optie(this, QStringLiteral("opt2"), {480, 6720, 3375, 375}, QStringLiteral("Secundair Onderwijs"),
                       niveauLetter, Kleur::rood, Kleur::lichtgeel);
    // setChecked doesn't emit clicked, so opt2_Click is not run here. The matching level is the
    // starting text "2" of txtOnderwijs below; change the two together.
    opt2->setChecked(true);

    // The music chooser lies in front of the name box and the level options.
    fraMuziek = new QGroupBox(QStringLiteral(" Kies de muziek :"), this);
    fraMuziek->setObjectName(QStringLiteral("fraMuziek"));
    TwipsOmrekening::zetLettertype(fraMuziek, Maak::lettertype(12, true));
    Maak::zetKleuren(fraMuziek, {{QPalette::Window, Kleur::lichtgeel}, {QPalette::WindowText, Kleur::marine}});
    // Without this the group box would not paint its own background, and the controls behind it
    // would show through.
    fraMuziek->setAutoFillBackground(true);
    TwipsOmrekening::plaats(fraMuziek, {240, 3600, 2295, 3735});
    // One row of the chooser. optie points at the member that receives the button, and deuntje is
    // the number later given to Muziek::deuntje.
    struct Keuze {
        QRadioButton** optie;
        const char* naam;
        int boven;
        int breedte;
        const char* tekst;
        int deuntje;
    };
    // Listed from top to bottom, 360 twips apart, which is not the order of the tunes. Each
    // OptionN does carry tune N, and imgMuziek2_Click relies on that to find the button for a
    // tune.
    const Keuze keuzes[] = {
        {&Option5, "Option5", 360, 1935, "even dansen ?", 5},  {&Option1, "Option1", 720, 1815, "Iers deuntje 1", 1},
        {&Option2, "Option2", 1080, 1935, "kleine symfonie", 2}, {&Option7, "Option7", 1440, 1815, "Iers deuntje 2", 7},
        {&Option4, "Option4", 1800, 1815, "piano-muziek", 4},   {&Option3, "Option3", 2160, 1815, "Iers deuntje 3", 3},
        {&Option6, "Option6", 2520, 1815, "regendansje", 6},    {&Option8, "Option8", 2880, 1935, "spannend", 8},
    };
    for (const Keuze& k : keuzes) {
        *k.optie = Maak::optie(fraMuziek, QString::fromLatin1(k.naam), {120, k.boven, k.breedte, 270},
                               QString::fromUtf8(k.tekst), Maak::lettertype(12), Qt::black, Kleur::lichtgeel);
        // The number is captured by value, because the table is gone by the time a button is
        // clicked.
        connect(*k.optie, &QRadioButton::clicked, this, [this, n = k.deuntje] { Option_Click(n); });
    }
    cmdMuziekKeuze = Maak::knop(fraMuziek, QStringLiteral("cmdMuziekKeuze"), {720, 3240, 855, 375},
                                QStringLiteral("O.K."), Maak::lettertype(12));
    fraMuziek->hide();

    // Muziek looks this player up by its object name within frmMenu. With another name here the
    // music would stay silent without any error.
    MediaPlayer1 = new MediaPlayer(this, QStringLiteral("MediaPlayer1"));
    txtOnderwijs = Maak::verborgenVeld(this, QStringLiteral("txtOnderwijs"), QStringLiteral("2"));
    // No tune button is checked at the start, and the start tune cooleys.mid is not among the
    // eight. Pressing O.K. without choosing therefore plays tune 1, wilucome.mid.
    txtMuziek = Maak::verborgenVeld(this, QStringLiteral("txtMuziek"), QStringLiteral("1"));
    // The town of the sky screen, empty until the pupil chooses one there.
    Maak::verborgenVeld(this, QStringLiteral("txtPlaats"), QString());
    tmrTitel = new Timer(this, QStringLiteral("tmrTitel"), 500);
    tmrInfo = new Timer(this, QStringLiteral("tmrInfo"), 1000);

    // Tab goes on from the name box in reading order: the level, the toolbar, the topics.
    eersteFocus = txtNaam;

    connect(tmrTitel, &Timer::tik, this, &frmMenu::tmrTitel_Timer);
    connect(tmrInfo, &Timer::tik, this, &frmMenu::tmrInfo_Timer);
    connect(img01, &Afbeelding::clicked, this, &frmMenu::img01_Click);
    connect(lbl01, &Label::clicked, this, &frmMenu::img01_Click);
    connect(img06, &Afbeelding::clicked, this, &frmMenu::img06_Click);
    connect(lbl06, &Label::clicked, this, &frmMenu::img06_Click);
    connect(img04, &Afbeelding::clicked, this, &frmMenu::img04_Click);
    connect(lbl04, &Label::clicked, this, &frmMenu::img04_Click);
    connect(opt1, &QRadioButton::clicked, this, &frmMenu::opt1_Click);
    connect(opt2, &QRadioButton::clicked, this, &frmMenu::opt2_Click);
    connect(imgInfo, &Afbeelding::clicked, this, &frmMenu::imgInfo_Click);
    // Both blinking icons lead to the same message, so a click works in either phase.
    connect(imgInfo1, &Afbeelding::clicked, this, &frmMenu::ToonInfo);
    connect(imgInfo2, &Afbeelding::clicked, this, &frmMenu::ToonInfo);
    connect(imgMuziek, &Afbeelding::clicked, this, &frmMenu::imgMuziek_Click);
    connect(imgMuziek2, &Afbeelding::clicked, this, &frmMenu::imgMuziek2_Click);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmMenu::cmdMuziekKeuze_Click);
    connect(imgGeluid, &Afbeelding::clicked, this, &frmMenu::imgGeluid_Click);
    connect(imgGeluid2, &Afbeelding::clicked, this, &frmMenu::imgGeluid2_Click);
    connect(imgSluiten, &Afbeelding::clicked, this, &frmMenu::imgSluiten_Click);
    // The arrow keys go from topic to topic.
    m_onderwerpen = std::make_unique<Pijlgroep>(QList<QWidget*>{img01, img06, img04});
}

// Defined here because the unique_ptr member needs the full Pijlgroep type to delete it, and the
// header only declares that class.
frmMenu::~frmMenu() = default;

void frmMenu::Form_Load()
{
    imgMenu->laad(QStringLiteral("Beeld"), QStringLiteral("sterren.gif"));
    img01->laad(QStringLiteral("Beeld"), QStringLiteral("menu1.jpg"));
    img06->laad(QStringLiteral("Beeld"), QStringLiteral("menu6.jpg"));
    img04->laad(QStringLiteral("Beeld"), QStringLiteral("menu4.jpg"));
    titelTeller = 0;
    titelRichting = true;
    Muziek::StartMuziek();
    Muziek::MuziekAanUit();
    Muziek::MuziekAanUit();
}

// Slides the title by adding a blank in front on each tick, for 16 ticks, and then taking one
// character off the front for 16 ticks. At 500 ms a tick each phase lasts 8 seconds. The title
// grows from its own 2 leading blanks to 18 and shrinks back to 2, so the removal takes only
// blanks as long as both phases have the same length.
void frmMenu::tmrTitel_Timer()
{
    if (titelRichting)
        setWindowTitle(QLatin1Char(' ') + windowTitle());
    else
        setWindowTitle(windowTitle().mid(1));
    if (++titelTeller == 16) {
        titelTeller = 0;
        titelRichting = !titelRichting;
    }
}

// At first both icons are shown, with the yellow one in front, so the first tick takes the else
// branch. isHidden() looks at the icon's own state and not at the window's, so the blinking stays
// in step while the menu is off screen.
void frmMenu::tmrInfo_Timer()
{
    // The keyboard focus, if it is there, stays on the blinking icon.
    if (imgInfo1->isHidden())
        Toegang::wissel(imgInfo2, imgInfo1);
    else
        Toegang::wissel(imgInfo1, imgInfo2);
}

void frmMenu::openOnderwerp(const QString& eersteScherm)
{
    // The menu only steps aside when the topic's first screen is really there.
    if (Schermen::maakEnToon(eersteScherm))
        Schermen::verberg(this);
}

void frmMenu::img01_Click() { openOnderwerp(QStringLiteral("frmBaanrijk1")); }
void frmMenu::img06_Click() { openOnderwerp(QStringLiteral("frmHeelal1")); }
void frmMenu::img04_Click() { openOnderwerp(QStringLiteral("frmKijken1")); }

// Shared by both level options. A click has already checked the button, but a direct call of the
// slot has not, hence the setChecked. The level goes into txtOnderwijs as a number.
void frmMenu::zetNiveau(QRadioButton* optie, int niveau)
{
    optie->setChecked(true);
    txtOnderwijs->setText(QString::number(niveau));
    // The universe topic is only offered in secondary school.
    const bool heelal = niveau == Leerling::secundairOnderwijs;
    // The casts give both pointers one type, which a braced list in a range-for needs.
    for (QWidget* w : {static_cast<QWidget*>(img06), static_cast<QWidget*>(lbl06)}) {
        w->setEnabled(heelal);
        w->setVisible(heelal);
    }
}

void frmMenu::opt1_Click() { zetNiveau(opt1, Leerling::basisonderwijs); }

void frmMenu::opt2_Click() { zetNiveau(opt2, Leerling::secundairOnderwijs); }

void frmMenu::imgInfo_Click()
{
    if (Schermen::maakEnToon(QStringLiteral("frmGebruik")))
        Schermen::verberg(this);
}

void frmMenu::ToonInfo()
{
    Bericht::toon(infoTekst, QStringLiteral("BELANGRIJKE INFORMATIE"), Bericht::Icoon::Informatie);
}

void frmMenu::imgMuziek_Click() { Muziek::MuziekAanUit(); }

void frmMenu::imgMuziek2_Click()
{
    fraMuziek->show();
    // From the keyboard, the chooser takes the focus at the tune that is chosen now.
    if (Toegang::toetsenbordLaatst() && imgMuziek2->hasFocus()) {
        const QList<QRadioButton*> opties{Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8};
        // The field holds 1 to 8 and the list counts from 0, so "3" gives Option3. Text that is no
        // number reads as 0, giving index -1, and the focus then falls back to Option5, the top
        // row.
        opties.value(txtMuziek->text().toInt() - 1, Option5)->setFocus(Qt::TabFocusReason);
    }
    // Comes after the focus test above, because a disabled widget loses the focus and hasFocus()
    // would then be false. cmdMuziekKeuze_Click enables the icon again.
    imgMuziek2->setEnabled(false);
}

// Only remembers the choice; the tune starts when O.K. is pressed.
void frmMenu::Option_Click(int deuntje) { txtMuziek->setText(QString::number(deuntje)); }

void frmMenu::cmdMuziekKeuze_Click()
{
    // Must be worked out before the frame is hidden, since hiding it takes the focus away from the
    // button inside.
    const bool toetsenbord = Toegang::toetsenbordLaatst() && fraMuziek->isAncestorOf(focusWidget());
    fraMuziek->hide();
    // Enabled before the setFocus below, because a disabled icon can't take the focus.
    imgMuziek2->setEnabled(true);
    // From the keyboard, back to the icon that opened the chooser.
    if (toetsenbord)
        imgMuziek2->setFocus(Qt::TabFocusReason);
    Muziek::SpeelMuziek(txtMuziek->text().toInt());
}

// Swaps the icon and leaves the player alone; the background music is switched by imgMuziek_Click.
void frmMenu::imgGeluid_Click() { Toegang::wissel(imgGeluid, imgGeluid2); }

void frmMenu::imgGeluid2_Click() { Toegang::wissel(imgGeluid2, imgGeluid); }

// Also reached through sluitVerzoek. The name is written into the farewell screen before that
// screen is shown, and the menu, which holds the name box, is unloaded last. If the label isn't
// found, the farewell keeps its own default text.
void frmMenu::imgSluiten_Click()
{
    const QString naam = txtNaam->text();
    if (auto* lblNaam = Schermen::bereik<QLabel>(QStringLiteral("frmEinde"), QStringLiteral("lblNaam")))
        lblNaam->setText(naam.isEmpty() ? QStringLiteral("vriendje") : naam);
    Schermen::toon(QStringLiteral("frmEinde"));
    Schermen::ontlaad(this);
}

void frmMenu::bereidOnderwerpenVoor()
{
    Schermen::bereidVoor({QStringLiteral("frmBaanrijk1"), QStringLiteral("frmHeelal1"), QStringLiteral("frmKijken1")});
}

void frmMenu::showEvent(QShowEvent* e)
{
    Scherm::showEvent(e);
    bereidOnderwerpenVoor();
    // The memory a topic's pages let go of is kept for the next page while the pupil goes through
    // the topic; back in the menu it goes back to the system, once the page that led here is gone
    // (it goes after this event).
    QTimer::singleShot(0, this, [] { Opstart::geefVrijGeheugenTerug(); });
}

void frmMenu::geschaald()
{
    // The pictures are prepared for the scale of a full-screen page, which the menu's own window
    // may only now have shown (before any page was on screen it was an estimate): again, for the
    // scale the topic's first page will get.
    if (isVisible())
        bereidOnderwerpenVoor();
}

void frmMenu::sluitVerzoek() { imgSluiten_Click(); }
