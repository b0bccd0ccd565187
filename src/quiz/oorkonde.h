#pragma once

#include "ronde.h"

#include <QDate>
#include <QString>

namespace Quiz {

// The texts of the certificate, ready to be laid out on its page.
struct Oorkonde {
    QString titel;
    // The pupil's name as typed on the menu; empty when none was typed (or only blanks): the page
    // then shows a line to write it on.
    QString naam;
    QString onderwerp;  // "Het zonnestelsel"
    QString niveau;     // "Basisonderwijs" or "Secundair Onderwijs"
    QString score;      // "6 van de 8"
    QString datum;      // "3 mei 2026"
};

Oorkonde maakOorkonde(const QString& naam, const Ronde& ronde, QDate datum);
}
