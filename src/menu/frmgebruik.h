#pragma once

#include "scherm.h"

class Afbeelding;
class Label;
class QPlainTextEdit;
class QPushButton;

// The usage agreement, with the maker's addresses; its button leads back to the menu.
class frmGebruik : public Scherm {
    Q_OBJECT
public:
    frmGebruik();

    static QString overeenkomst();

    Afbeelding* imgDelvora;
    Label* lblEmail;
    Label* Label6;
    Label* lblWebsite;
    Label* Label5;
    Label* lblGebruik;
    QPlainTextEdit* Text2;
    QPushButton* cmdSluit;

public slots:
    void cmdSluit_Click();
};

// The farewell: thanks the pupil by name, then ends the program after 6 seconds.
class frmEinde : public Scherm {
    Q_OBJECT
public:
    frmEinde();
    void Form_Load() override;

    static const QString afscheid;

    class Afbeelding* imgForm;
    Label* lblNaam;
    Label* Label2;
    Label* Label1;
    class Timer* Timer1;

public slots:
    void Timer1_Timer();
};
