/*
 * Builds two full-screen screens: one shows the agreement text and leads to the menu, the other
 * shows a farewell and closes the program. Each constructor lays out its widgets in fixed
 * coordinates and connects one signal. A click on cmdSluit shows frmMenu and unloads the
 * agreement; the tick of Timer1 calls SluitAlles. The agreement is read while its screen is being
 * built, whereas the farewell's picture waits for Form_Load.
 */
#include "frmgebruik.h"

#include "afbeelding.h"
#include "maak.h"
#include "schermen.h"
#include "timer.h"
#include "voorlezen.h"
#include "werkbalk.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>

frmGebruik::frmGebruik()
    : Scherm(QStringLiteral("frmGebruik"), Stijl::VolScherm,
             QStringLiteral("  DELVORA - Uw partner in educatieve software"), Kleur::lichtgrijs)
{
    imgDelvora = new Afbeelding(this, QStringLiteral("imgDelvora"), {360, 240, 3240, 2220});
    imgDelvora->zetSvg(Iconen::logo);
    const Maak::LabelStijl adres{.lettertype = Maak::lettertype(12, true), .kleur = Kleur::blauw};
    lblEmail = Maak::label(this, QStringLiteral("lblEmail"), {3840, 240, 1095, 375}, QStringLiteral("E-mail : "), adres);
    Label6 = Maak::label(this, QStringLiteral("Label6"), {5760, 240, 3255, 375}, QStringLiteral("info@delvora.example"),
                         adres);
    lblWebsite =
        Maak::label(this, QStringLiteral("lblWebsite"), {3840, 1680, 1455, 375}, QStringLiteral("Website : "), adres);
    Label5 = Maak::label(this, QStringLiteral("Label5"), {5760, 1680, 3735, 375}, QStringLiteral("www.delvora.example"),
                         adres);
    lblGebruik = Maak::label(this, QStringLiteral("lblGebruik"), {360, 2760, 4455, 495},
                             QStringLiteral("GEBRUIKSOVEREENKOMST"),
                             {.lettertype = Maak::lettertype(14.25, true, true), .kleur = Kleur::rood});

    Text2 = Maak::tekstblad(this, QStringLiteral("Text2"), {360, 3360, 11535, 3735}, QApplication::font(), Kleur::zwart);
    // Without the editable flag the sheet is read-only, yet its text can still be selected and
    // copied with the mouse or the keyboard.
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setPlainText(overeenkomst());

    // The ampersand makes the a of "akkoord" the shortcut, so Alt+A presses the button as well.
    cmdSluit = Maak::knop(this, QStringLiteral("cmdSluit"), {4680, 7440, 3375, 615},
                          QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), Maak::lettertype(9.75, true));
    eersteFocus = cmdSluit;
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);
}

// The text comes from the resources built into the program, not from a file on disk. If it cannot
// be opened the result is an empty string, and the screen then shows an empty sheet without any
// message.
QString frmGebruik::overeenkomst()
{
    QFile bestand(QStringLiteral(":/menu/overeenkomst.txt"));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(bestand.readAll()).trimmed();
}

void frmGebruik::cmdSluit_Click()
{
    // The menu is shown before this screen is unloaded, so there is a screen to go to; ontlaad
    // comes last because nothing here may use this screen after it.
    Schermen::toon(QStringLiteral("frmMenu"));
    Schermen::ontlaad(this);
}

namespace {
// The farewell text is one string whose phrases are joined by runs of blanks, meant to start
// each phrase on a line of its own; this label draws it that way, whatever the font's widths.
class AfscheidLabel : public Label {
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Two or more blanks count as a break, a single one does not: "waard ?", a run of blanks
        // and "Fijn zo !" become two lines, while "Fijn zo !" keeps its own blank. The farewell
        // text gives four lines this way.
        static const QRegularExpression blanken(QStringLiteral(" {2,}"));
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // The base class does not paint, so the text appears only once; text() itself keeps its
        // blanks. A phrase wider than the label is still wrapped.
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   text().split(blanken).join(QLatin1Char('\n')));
    }
};
}

// The two literals form one string. The blanks that end the first one matter: without them "tot
// een volgende keer !" would not start a line of its own.
const QString frmEinde::afscheid = QStringLiteral(
    "Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          "
    "tot een volgende keer !");

frmEinde::frmEinde() : Scherm(QStringLiteral("frmEinde"), Stijl::VolScherm, QStringLiteral("  STERRENPAD"), Kleur::grijs)
{
    // Made first, so that the labels created after it lie in front of the picture.
    imgForm = new Afbeelding(this, QStringLiteral("imgForm"), {0, 0, 12015, 8385});
    // The menu's close button writes the pupil's name over this text before it shows the screen;
    // "vriendje" stays when the name box was empty.
    lblNaam = Maak::label(this, QStringLiteral("lblNaam"), {5400, 5880, 2895, 495}, QStringLiteral("vriendje"),
                          {.lettertype = Maak::lettertype(21.75, true), .kleur = Kleur::lichtcyaan});
    const QFont tekst = Maak::lettertype(15.75, true);
    Label2 = Maak::label(this, QStringLiteral("Label2"), {3840, 6000, 1455, 375}, QStringLiteral("Bedankt,  "),
                         {.lettertype = tekst, .kleur = Kleur::lichtgrijs});
    // Made directly because it needs its own painting, so its name, font, colour and place are set
    // one by one below.
    Label1 = new AfscheidLabel(afscheid, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TwipsOmrekening::zetLettertype(Label1, tekst);
    Label1->setWordWrap(true);
    Maak::zetKleuren(Label1, {{QPalette::WindowText, Kleur::lichtgrijs}});
    TwipsOmrekening::plaats(Label1, {3840, 6480, 4815, 1455});
    // Clicks and keys do nothing here, and the program ends within six seconds: nothing is read.
    for (QWidget* w : {static_cast<QWidget*>(lblNaam), static_cast<QWidget*>(Label2)})
        Voorlezen::nietLeesbaar(w);
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 6000);
    connect(Timer1, &Timer::tik, this, &frmEinde::Timer1_Timer);
}

void frmEinde::Form_Load()
{
    imgForm->laad(QStringLiteral("Beeld"), QStringLiteral("sterren.gif"));
}

void frmEinde::Timer1_Timer() { SluitAlles(); }
