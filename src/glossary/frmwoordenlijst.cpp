#include "frmwoordenlijst.h"

#include "afbeelding.h"
#include "bericht.h"
#include "maak.h"
#include "keuzelijst.h"
#include "muziek.h"
#include "schermen.h"
#include "voorlezen.h"
#include "vorm.h"
#include "werkbalk.h"
#include "woordenlijst.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

const QString frmWoordenlijst::waarschuwing = QStringLiteral(
    "Er is blijkbaar iets niet in orde ! Klik even op de knop 'HELP MIJ' om te kijken wat het probleem kan zijn ! ");

const QString frmWoordenlijst::onleesbaar = QStringLiteral(
    "De woordenlijst kan niet gelezen worden: het bestand \"Data/woordenlijst.txt\" ontbreekt of is beschadigd.\n\n"
    "Vraag je leerkracht om het programma opnieuw te installeren.");

frmWoordenlijst::frmWoordenlijst()
    : Scherm(QStringLiteral("frmWoordenlijst"), Stijl::VolScherm, QStringLiteral("  STERRENPAD - WOORDENLIJST"),
             Kleur::lichtgrijs)
{
    // Back to front.
    imgForm = new Afbeelding(this, QStringLiteral("imgForm"), {3720, 840, 8175, 7455});
    lblBoom = Maak::label(this, QStringLiteral("lblBoom"), {240, 120, 10095, 615},
                          QStringLiteral("Klik in de lijst op het woord dat je zoekt."),
                          {.lettertype = Maak::lettertype(26.25, true), .kleur = Kleur::blauw});
    Label3 = Maak::label(this, QStringLiteral("Label3"), {3840, 960, 7815, 495},
                         QStringLiteral("<<<  Tik enkele beginletters in als je het woord niet ziet."),
                         {.lettertype = Maak::lettertype(14.25, true), .kleur = Kleur::rood});
    Werkbalk balk(this, 240, 3);
    Shape1 = balk.achtergrond();
    imgHelp = balk.icoon(0, QStringLiteral("imgHelp"), Iconen::help);
    imgMuziek = balk.icoon(1, QStringLiteral("imgMuziek"), Iconen::muziek);
    imgVerder = balk.icoon(2, QStringLiteral("imgVerder"), Iconen::terug);
    imgVerder->setToolTip(QStringLiteral("TERUG : naar het VORIGE SCHERM"));
    const Maak::LabelStijl vraag{.lettertype = Maak::lettertype(18, true), .kleur = Kleur::geel};
    lblZoek = Maak::label(this, QStringLiteral("lblZoek"), {3960, 1920, 6375, 495},
                          QStringLiteral("Wil je de betekenis van dit woord ?"), vraag);
    lblZoek2 = Maak::label(this, QStringLiteral("lblZoek2"), {3960, 2520, 3015, 495}, QStringLiteral("Klik dan even op "),
                           vraag);
    txtZoek1 = Maak::tekstblad(this, QStringLiteral("txtZoek1"), {3960, 3240, 7935, 2295}, Maak::lettertype(15.75, true),
                               Kleur::rood);
    txtZoek1->setFocusPolicy(Qt::NoFocus);
    cboZoek = new Keuzelijst(this, QStringLiteral("cboZoek"), {240, 840, 3375, 6450});
    TwipsOmrekening::zetLettertype(cboZoek, Maak::lettertype(14.25, true));
    Maak::zetKleuren(cboZoek, {{QPalette::Base, Kleur::lichtgeel}, {QPalette::Text, Kleur::rood}});
    lstKolom2 = new QListWidget(this);
    lstKolom2->setObjectName(QStringLiteral("lstKolom2"));
    lstKolom2->hide();
    cmdZoek = Maak::knop(this, QStringLiteral("cmdZoek"), {6960, 2400, 1575, 735}, QStringLiteral("ZOEKEN"),
                         Maak::lettertype(15.75, true), Kleur::geel);
    cmdZoek->setFocusPolicy(Qt::NoFocus);
    standaardKnop = cmdZoek;
    eersteFocus = cboZoek->veld();

    // The right-hand side starts idle.
    for (QWidget* w : {static_cast<QWidget*>(txtZoek1), static_cast<QWidget*>(lblZoek), static_cast<QWidget*>(lblZoek2),
                       static_cast<QWidget*>(cmdZoek)})
        w->hide();
    cmdZoek->setEnabled(false);

    connect(cboZoek, &Keuzelijst::gekozen, this, &frmWoordenlijst::cboZoek_Click);
    connect(cboZoek, &Keuzelijst::getypt, this, &frmWoordenlijst::cboZoek_Change);
    connect(cmdZoek, &QPushButton::clicked, this, &frmWoordenlijst::cmdZoek_Click);
    connect(imgVerder, &Afbeelding::clicked, this, &frmWoordenlijst::imgVerder_Click);
    connect(imgMuziek, &Afbeelding::clicked, this, &frmWoordenlijst::imgMuziek_Click);
    connect(imgHelp, &Afbeelding::clicked, this, &frmWoordenlijst::imgHelp_Click);
}

void frmWoordenlijst::Form_Load()
{
    imgForm->laad(QStringLiteral("Beeld"), QStringLiteral("melkweg01.jpg"));
    const std::optional<QList<Woord>> woorden = Woordenlijst::LeesWoordenlijst();
    if (!woorden) {
        Bericht::toon(onleesbaar, QString(), Bericht::Icoon::Waarschuwing);
        return;
    }
    for (const Woord& w : *woorden) {
        cboZoek->voegToe(w.woord);
        lstKolom2->addItem(w.betekenis);
    }
}

void frmWoordenlijst::cboZoek_Click(int index)
{
    lstKolom2->setCurrentRow(index);
    const QListWidgetItem* betekenis = lstKolom2->currentItem();
    txtZoek1->setPlainText(betekenis ? betekenis->text() : QString());
    lblZoek->show();
    lblZoek2->show();
    cmdZoek->setEnabled(true);
    cmdZoek->show();
    if (txtZoek1->toPlainText().isEmpty()) {
        Bericht::toon(waarschuwing, QStringLiteral("Sorry vriendje !"), Bericht::Icoon::Waarschuwing);
        // Emptying the word field counts as typing: back to idle, also when the field was
        // already empty (an entry without a word) and so no change is reported.
        cboZoek->zetTekst(QString());
        cboZoek_Change();
        cboZoek->veld()->setFocus();
    }
}

void frmWoordenlijst::cboZoek_Change()
{
    txtZoek1->clear();
    txtZoek1->hide();
    lblZoek->hide();
    lblZoek2->hide();
    cmdZoek->setEnabled(false);
    cmdZoek->hide();
}

void frmWoordenlijst::cmdZoek_Click() { txtZoek1->show(); }

void frmWoordenlijst::imgVerder_Click() { Schermen::ontlaad(this); }

void frmWoordenlijst::imgMuziek_Click() { Muziek::MuziekAanUit(); }

void frmWoordenlijst::imgHelp_Click()
{
    if (Schermen::toon(QStringLiteral("frmHelp2")))
        Schermen::verberg(this);
}

const QString frmHelp2::hulptekst = QStringLiteral(
    "ALS ER EEN SORRY-BERICHTJE VERSCHIJNT :\n"
    "\n"
    "- Er moet iets in het gele vak staan als je op de knop \"ZOEKEN\" klikt.\n"
    "- Heb je een paar letters getikt en staat het woord dat je zoekt al in de lijst? Klik er dan het best "
    "meteen op. Dat is handig bij lange woorden.\n"
    "- Je kunt ook door de lijst bladeren met de pijltjestoetsen of met de toetsen PAGEUP en PAGEDOWN.\n"
    "- Gaat alles goed, dan verschijnt de knop \"ZOEKEN\". Die brengt je van de lijst naar de uitleg die je "
    "vroeg.\n"
    "- Wil je in de lijst blijven en een ander woord opzoeken? Tik dan enkele beginletters in het bovenste "
    "gele vak.\n"
    "\n"
    "Veel succes !");

const QString frmHelp2::voorlezenUitleg = QStringLiteral(
    "- Wil je een tekst horen? Klik erop, of ga er met de Tab-toets naartoe en druk op F9. Klik nog eens, "
    "of druk op Esc, om te stoppen.");

QString frmHelp2::hulptekstMetVoorlezen()
{
    // The help on reading aloud is the last point, before the good wishes.
    QString tekst = hulptekst;
    const QString slot = QStringLiteral("\n\nVeel succes !");
    return tekst.insert(tekst.lastIndexOf(slot), QLatin1Char('\n') + voorlezenUitleg);
}

frmHelp2::frmHelp2()
    : Scherm(QStringLiteral("frmHelp2"), Stijl::Dialoog,
             QStringLiteral("Hulp bij het gebruik van : STERRENPAD  -  WOORDENLIJST"), Kleur::lichtgrijs)
{
    // The help window is drawn at the scale of the glossary it belongs to.
    const Scherm* lijst = Schermen::geladen(QStringLiteral("frmWoordenlijst"));
    zetVastePagina(8775, 5400, lijst ? lijst->schaal() : geschatteSchaal());
    Text1 = Maak::tekstblad(this, QStringLiteral("Text1"), {120, 120, 8535, 4455}, Maak::lettertype(12, true),
                            Kleur::rood);
    Text1->setPlainText(Voorlezen::kan() ? hulptekstMetVoorlezen() : hulptekst);
    cmdEinde = Maak::knop(this, QStringLiteral("cmdEinde"), {3840, 4680, 1455, 615}, QStringLiteral("&Sluiten"),
                          Maak::lettertype(15.75));
    // First the button, then the text: with the text above it, reading order goes round the same way.
    eersteFocus = cmdEinde;
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp2::cmdEinde_Click);
}

void frmHelp2::cmdEinde_Click()
{
    Schermen::ontlaad(this);
    Schermen::toon(QStringLiteral("frmWoordenlijst"));
}

void registreerWoordenlijstSchermen()
{
    Schermen::registreer(QStringLiteral("frmWoordenlijst"), [] { return new frmWoordenlijst; });
    Schermen::registreer(QStringLiteral("frmHelp2"), [] { return new frmHelp2; });
}
