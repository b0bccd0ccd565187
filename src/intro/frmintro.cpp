#include "frmintro.h"

#include "afbeelding.h"
#include "maak.h"
#include "schermen.h"
#include "timer.h"
#include "werkbalk.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

const QString frmIntro::hint =
    QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO DELVORA\" VOOR MEER UITLEG.");

// A summary of content/CREDITS.
const QString frmIntro::dankwoord = QStringLiteral(
    "Met dank aan ESO, NASA, ESA, USGS en de makers van Stellarium voor de vrije foto's en kaarten (zie CREDITS).");

frmIntro::frmIntro()
    : Scherm(QStringLiteral("frmIntro"), Stijl::Splash, QString(), Kleur::lichtgrijs)
{
    using namespace TwipsOmrekening;
    // Drawn at the scale that a full-screen page will get on this display.
    zetVastePagina(8520, 5055, geschatteSchaal());

    FrameIntro = new QFrame(this);
    FrameIntro->setObjectName(QStringLiteral("FrameIntro"));
    FrameIntro->setFrameStyle(QFrame::Box | QFrame::Sunken);
    plaats(FrameIntro, {240, 240, 8040, 4530});

    imgDelvora = new Afbeelding(FrameIntro, QStringLiteral("imgDelvora"), {120, 240, 3495, 2175});
    imgDelvora->zetSvg(Iconen::logo);

    Label3 = Maak::label(FrameIntro, QStringLiteral("Label3"), {3720, 240, 4260, 1605}, QStringLiteral("Sterrenpad"),
                         {.lettertype = Maak::lettertype(32.25, true), .kleur = Kleur::rood,
                          .uitlijning = Qt::AlignHCenter | Qt::AlignTop});
    lblVersion = Maak::label(FrameIntro, QStringLiteral("lblVersion"), {5280, 1920, 1125, 285},
                             QStringLiteral("Versie 1.0"),
                             {.lettertype = Maak::lettertype(12, true), .kleur = Kleur::blauw,
                              .uitlijning = Qt::AlignHCenter | Qt::AlignTop, .passend = true});
    lblIntro3 = Maak::label(FrameIntro, QStringLiteral("lblIntro3"), {1320, 3240, 5055, 615}, hint,
                            {.lettertype = Maak::lettertype(9.75, true), .kleur = Kleur::blauw,
                             .uitlijning = Qt::AlignHCenter | Qt::AlignTop, .omloop = true});
    lblCredits = Maak::label(FrameIntro, QStringLiteral("lblCredits"), {1080, 3840, 5655, 615}, dankwoord,
                             {.lettertype = Maak::lettertype(9.75, true), .kleur = Kleur::rood, .omloop = true});

    Timer1 = new Timer(this, QStringLiteral("Timer1"), 3000);
    connect(Timer1, &Timer::tik, this, &frmIntro::Timer1_Timer);
}

void frmIntro::Timer1_Timer()
{
    // The intro's load step lets events run; this timer must not come back meanwhile.
    Timer1->setEnabled(false);
    Schermen::maakEnToon(QStringLiteral("frmIntro2"));
    Schermen::ontlaad(this);
}

void frmIntro::paintEvent(QPaintEvent* e)
{
    Scherm::paintEvent(e);
    // The fixed dialog border of a window without a title bar.
    QPainter p(this);
    const QRect r = rect();
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}
