#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QPainter;
class QWidget;

// Keyboard and assistive technology for the program's own controls.
namespace Toegang {

// Installs, once for the run: the accessible interfaces of the screens and of the picture, label
// and text block controls (their role and name for a screen reader), and the watch that
// remembers whether the keyboard or the mouse was used last. Every screen calls it.
void installeer();

// Whether the last key press or mouse press in the program came from the keyboard.
bool toetsenbordLaatst();

// The controls of a window that take the focus by Tab, in reading order: top to bottom, then
// left to right, by their designed twips; the controls inside a frame or a composite control
// come in their own reading order at its place. Hidden and disabled controls are included (Qt
// skips them when Tab is pressed), so the order holds whatever is shown later.
QList<QWidget*> leesvolgorde(QWidget* venster);
// Chains those controls for Tab and Shift+Tab in that order; the chain wraps round.
void zetLeesvolgorde(QWidget* venster);

// Arrow keys Up and Down move the keyboard focus between these controls, in reading order,
// wrapping round; hidden and disabled ones are passed over. The call is told when one of them
// gets the focus from the keyboard (true) and when it loses it (false).
void pijlGroep(const QList<QWidget*>& leden, std::function<void(QWidget*, bool)> bijFocus = {});

// Lets go of the window's arrow groups, before its controls are destroyed: a control that loses
// the focus while it is destroyed must not call back into the half-destroyed screen.
void laatLos(QWidget* venster);

// Two controls that take turns at the same place: shows one and hides the other. When the
// hidden one had the focus, the shown one takes it over, with its mark.
void wissel(QWidget* uit, QWidget* aan);
}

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
