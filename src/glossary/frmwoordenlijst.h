#pragma once

#include "scherm.h"

class Afbeelding;
class Keuzelijst;
class Label;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class Vorm;

// The glossary: pick a word in the list, or type its first letters to bring it into view,
// confirm with "ZOEKEN" and read its meaning. It lies over the lesson page that opened it.
class frmWoordenlijst : public Scherm {
    Q_OBJECT
public:
    frmWoordenlijst();
    void Form_Load() override;

    static const QString waarschuwing;
    static const QString onleesbaar;

    Afbeelding* imgForm;
    Label* lblBoom;
    Label* Label3;
    Vorm* Shape1;
    Afbeelding* imgHelp;
    Afbeelding* imgMuziek;
    Afbeelding* imgVerder;
    Label* lblZoek;
    Label* lblZoek2;
    QPlainTextEdit* txtZoek1;
    Keuzelijst* cboZoek;
    QListWidget* lstKolom2;
    QPushButton* cmdZoek;

public slots:
    void cboZoek_Click(int index);
    void cboZoek_Change();
    void cmdZoek_Click();
    void imgVerder_Click();
    void imgMuziek_Click();
    void imgHelp_Click();
};

// The help window of the glossary.
class frmHelp2 : public Scherm {
    Q_OBJECT
public:
    frmHelp2();

    static const QString hulptekst;
    // The help text with a last point on reading aloud (the reading key, Voorlezen::leestoets), when
    // the program can read aloud.
    static const QString voorlezenUitleg;
    static QString hulptekstMetVoorlezen();

    QPlainTextEdit* Text1;
    QPushButton* cmdEinde;

public slots:
    void cmdEinde_Click();
};

void registreerWoordenlijstSchermen();
