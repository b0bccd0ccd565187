#pragma once

#include "programmadeel.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>

class QLabel;
class QWidget;

// Reading aloud on the screens: the controls that show text, and the keys.
//
// A text the pupil can have read (a lesson text block, a caption, the glossary's meaning, the
// agreement, the help text, a message): pointing at it shows the hand and the tip "Klik: lees
// voor", a click reads it from its start, a click on it while it is read stops, a click on another
// text reads that one instead. Tab visits it in reading order, with the focus mark. The reading
// key reads whatever has the focus: a text, or a control (its caption, or its name); a control
// that acts on a click keeps doing so. Escape stops. The word being heard is marked by a
// background of its own behind it; the text stays where it is. Showing another screen, hiding the
// text or letting it go stops the reading.
//
// Without a voice (no eSpeak NG, or no Dutch voice) none of this happens: a text is not
// clickable, has no tip, and the keyboard passes it by as before.
namespace Voorlezen {

inline const QString tip = QStringLiteral("Klik: lees voor");
// The reading key: no screen uses it for anything else.
constexpr int leestoets = Qt::Key_F9;

// Whether the program can read aloud now.
bool kan();

// A control of our own that shows text and marks a word in it itself (a lesson text block).
class Markeerbaar {
public:
    virtual QString voorleestekst() const = 0;
    // Marks [begin, begin + lengte) with a background of this colour; lengte 0 takes it away.
    virtual void markeer(int begin, int lengte, const QColor& kleur) = 0;

protected:
    ~Markeerbaar() = default;
};

// Makes a control that shows plain text readable: a Markeerbaar, a QLabel or a read-only
// QPlainTextEdit. `tabStop`: the keyboard visits it (a message's text is read from its button).
void maakLeesbaar(QWidget* control, bool tabStop = true);
// The control's text was changed in place (a quiz's next question): reading it stops, and a text
// that was empty becomes a stop for the keyboard.
void tekstVeranderd(QWidget* control);
// The control acts on a click of its own (a chapter entry, a topic's caption): the mouse keeps
// doing that, the reading key still reads it (with the mark).
void isBediening(QWidget* control);

// A text on a screen where a click and the keys do nothing (the farewell): not read either.
void nietLeesbaar(QWidget* control);

// Reads the text of a control from its start, or stops when it is being read (a click, the key).
void leesOfStop(QWidget* control);
// The text the reading key reads for the control that has the focus, and the control that
// shows it (whose words are marked; null for a control that marks none). Empty: nothing to read.
struct Doel {
    QWidget* control = nullptr;
    QString tekst;
    QObject* gelezen = nullptr;  // what the reading is for: the control with the text
};
Doel doelVoorToets(QWidget* focus);

// The background behind the word being read, for text of this colour: dark blue behind light
// text, light cyan behind dark text.
QColor markeerkleur(const QColor& tekst);
// How far the mark reaches past its word's letters on each side, in text of this font.
qreal randVan(const QFont& lettertype);

// The word marked now in a control: its place in the text, lengte 0 when none.
struct Markering {
    int begin = 0;
    int lengte = 0;
};
Markering markering(const QWidget* control);

// The rectangles, in the label's pixels, of [begin, begin + lengte) of a plain-text label's
// text, laid out as the label paints it: one per line the piece takes, as high as the line,
// widened by randVan on each side.
QList<QRectF> labelvlakken(const QLabel* label, int begin, int lengte);
}

// The keyboard's part of reading aloud for the whole program (the reading key and Escape), and
// the stop when another screen is shown. The program has one (see Programmadeel).
class Voorleesbediening : public QObject, public Programmadeel<Voorleesbediening> {
public:
    Voorleesbediening();
    ~Voorleesbediening() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
