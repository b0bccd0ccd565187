#pragma once

#include "programmadeel.h"

#include <QObject>
#include <functional>

class QPainter;
class QRectF;
class QWidget;

// What a picture or label control that takes clicks has for the keyboard. It takes the focus from
// the keyboard only (Tab, Shift+Tab, arrows), so a click never moves the focus. While the keyboard
// put the focus there it shows a focus mark and clicks on Enter and Space, once per press; a
// mouse press anywhere takes the mark away again, and Enter then goes to the screen's default
// button as before. A control gets one the moment a handler is connected to its click.
class Toetsbediening : public QObject {
    Q_OBJECT
public:
    Toetsbediening(QWidget* control, std::function<void()> klik);

    // The control's own, or nullptr for a control that takes no clicks.
    static Toetsbediening* van(const QWidget* control);

    // Does what a click does (for assistive technology's "press").
    void klik();

    bool merkZichtbaar() const;
    void wisMerk();
    // Draws the mark inside the control: a yellow band with a thin dark edge on both sides, 3 design
    // pixels in all, scaled with the page.
    void tekenMerk(QPainter& p) const;
    static void tekenMerk(QPainter& p, const QRectF& vlak, double schaal);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_control;
    std::function<void()> m_klik;
    bool m_merk = false;
};

// Watches the program's input: whether the keyboard or the mouse was used last. A mouse press
// takes the focus mark away. The program has one, for its whole run (see Programmadeel).
class Invoerwacht : public QObject, public Programmadeel<Invoerwacht> {
public:
    Invoerwacht();
    ~Invoerwacht() override;

    bool toetsenbordLaatst() const { return m_toetsenbordLaatst; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_toetsenbordLaatst = false;
};

namespace Toegang {

// Whether the last key press or mouse press in the program came from the keyboard.
bool toetsenbordLaatst();

// Whether the focus came by the keyboard (Tab, Shift+Tab, arrows, a shortcut) rather than by the
// mouse, the window system or a menu.
bool isToetsReden(Qt::FocusReason reden);

// Two controls that take turns at the same place: shows one and hides the other. When the
// hidden one had the focus, the shown one takes it over, with its mark.
void wissel(QWidget* uit, QWidget* aan);
}
