#pragma once

#include "knop.h"
#include "label.h"
#include "twips.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <initializer_list>
#include <utility>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

// Colours the screens use.
namespace Kleur {
inline const QColor zwart{0x00, 0x00, 0x00};
inline const QColor geel{0xFF, 0xFF, 0x00};
inline const QColor lichtgeel{0xFF, 0xFF, 0xC0};
inline const QColor rood{0xFF, 0x00, 0x00};
inline const QColor blauw{0x00, 0x00, 0xFF};
inline const QColor donkerblauw{0x00, 0x00, 0xC0};
inline const QColor marine{0x00, 0x00, 0x80};
inline const QColor donkergroen{0x00, 0x40, 0x00};
inline const QColor donkerrood{0xC0, 0x00, 0x00};
inline const QColor lichtgrijs{0xE0, 0xE0, 0xE0};
inline const QColor grijs{0x80, 0x80, 0x80};
inline const QColor lichtcyaan{0xC0, 0xFF, 0xFF};
// The system's colour for the face of push buttons.
QColor knopvlak();
}

// Plain Qt controls with the look the screens give them.
namespace Maak {

// Sets colours of a control's palette, role by role.
void zetKleuren(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> kleuren);

// "Arial" at a designed size in points; fontconfig gives the metric-compatible face.
QFont lettertype(double punten, bool vet = false, bool onderstreept = false);

struct LabelStijl {
    QFont lettertype = {};
    QColor kleur = Kleur::zwart;
    QColor achtergrond = {};  // invalid: transparent
    Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignTop;
    bool omloop = false;    // wraps at word boundaries inside its width
    bool passend = false;   // sized to its text on one line
};

Label* label(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst, const LabelStijl& stijl);

// A push button; an invalid face colour keeps the system's face.
Knop* knop(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst, const QFont& lettertype,
                  const QColor& vlak = {});

QRadioButton* optie(QWidget* ouder, const QString& naam, const Twips& plek, const QString& tekst,
                    const QFont& lettertype, const QColor& kleur, const QColor& achtergrond);

// A one-line text box.
QLineEdit* tekstvak(QWidget* ouder, const QString& naam, const Twips& plek, const QFont& lettertype,
                    const QColor& kleur, const QColor& achtergrond, Qt::Alignment uitlijning = Qt::AlignLeft);

// A read-only text sheet of several lines on light yellow, to read, select and copy.
QPlainTextEdit* tekstblad(QWidget* ouder, const QString& naam, const Twips& plek, const QFont& lettertype,
                          const QColor& kleur);

// A hidden text field that keeps a small piece of state as text.
QLineEdit* verborgenVeld(QWidget* ouder, const QString& naam, const QString& tekst);
}
