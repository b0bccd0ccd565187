#include "frmintro2.h"

#include "afbeelding.h"
#include "maak.h"
#include "opstart.h"
#include "paden.h"
#include "schermen.h"
#include "timer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

frmIntro2::frmIntro2()
    : Scherm(QStringLiteral("frmIntro2"), Stijl::VolScherm, QStringLiteral("    KOSMIDO - MENU"), Kleur::zwart),
      imgAnimGif0(new Afbeelding(this, QStringLiteral("imgAnimGif"), {0, 0, 12015, 8385})),
      imgAnimGif(imgAnimGif0)
{
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 3000);
    tmrAnimGif = new Timer(this, QStringLiteral("tmrAnimGif"), 0);
    txtAnimGif = Maak::verborgenVeld(this, QStringLiteral("txtAnimGif"), QStringLiteral("Text1"));
    connect(Timer1, &Timer::tik, this, &frmIntro2::Timer1_Timer);
    connect(tmrAnimGif, &Timer::tik, this, &frmIntro2::tmrAnimGif_Timer);
}

void frmIntro2::toonFrames(bool zichtbaar, int vanaf)
{
    for (int i = vanaf; i < imgAnimGif.aantal(); ++i)
        imgAnimGif[i]->setVisible(zichtbaar);
}

int frmIntro2::vertraging(int frame) const
{
    // A tag without a number gives 0: the frame timer then does not fire.
    return imgAnimGif[frame]->tag.toInt();
}

void frmIntro2::Form_Load()
{
    m_laadt = true;
    huidigFrame = 0;
    toonFrames(false);
    txtAnimGif->setText(Paden::programmaPad(QStringLiteral("Beeld2"), QStringLiteral("sterren01.gif")));
    tmrAnimGif->setEnabled(false);
    if (AnimGif::LaadAnimGif(txtAnimGif->text(), imgAnimGif)) {
        huidigFrame = 0;
        tmrAnimGif->setInterval(vertraging(0));
        tmrAnimGif->setEnabled(true);
    }
    huidigFrame = 0;
    toonFrames(true);
    m_laadt = false;
    // The 3 seconds ran out during the split: the menu comes as soon as the intro is ready.
    if (m_menuWacht)
        QTimer::singleShot(0, this, &frmIntro2::Timer1_Timer);
}

void frmIntro2::tmrAnimGif_Timer()
{
    if (huidigFrame < AnimGif::laatsteFrame) {
        imgAnimGif[huidigFrame]->hide();
        ++huidigFrame;
    } else {
        huidigFrame = 0;
        toonFrames(false);
    }
    imgAnimGif[huidigFrame]->show();
    tmrAnimGif->setInterval(vertraging(huidigFrame));
}

void frmIntro2::Timer1_Timer()
{
    if (isOntladen())
        return;
    if (m_laadt) {
        m_menuWacht = true;
        return;
    }
    Schermen::maakEnToon(QStringLiteral("frmMenu"));
    Schermen::ontlaad(this);
    // Once the intro's frames are gone (they go with the screen, after this event).
    QTimer::singleShot(500, qApp, [] { Opstart::geefVrijGeheugenTerug(); });
}
