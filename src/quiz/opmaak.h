#pragma once

#include <QColor>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Quiz {

// One box of the quiz screen, as the layout file (opmaak.json, compiled in) gives it. Places and
// sizes are twips on the designed page, like every screen of the program.
struct Vak {
    QString naam;
    // One place for most boxes; one per answer, picture or item for the repeated ones.
    QList<QRect> plekken;
    // Between the box's edge and its text.
    QMargins binnen;
    // Arial at this size in points; 0 for a box without text.
    double punten = 0;
    bool vet = false;
    QColor kleur;
    QColor vlak;        // the face of a button or an item; invalid: none
    QColor kleurFout;   // the verdict after a wrong answer
    // The longest text the program takes for this box; 0: no limit.
    int tekens = 0;
    // A push button's caption, and the captions it takes in other states.
    QString tekst;
    QStringList andereTeksten;

    QRect plek(int i = 0) const { return plekken.value(i); }
};

class Opmaak {
public:
    // The quiz screen's layout, read from the compiled-in file.
    static Opmaak quizscherm();
    // A layout from JSON text; anything missing or malformed stays empty.
    static Opmaak uitJson(const QByteArray& json);

    QSize pagina() const { return m_pagina; }
    // The box of that name; an empty box for a name the layout does not know.
    Vak vak(const QString& naam) const;
    // The names of the boxes shown together in a state of the screen ("woorden", "einde", ...).
    QStringList stand(const QString& naam) const;

private:
    QSize m_pagina;
    QList<Vak> m_vakken;
    QList<std::pair<QString, QStringList>> m_standen;
};
}
