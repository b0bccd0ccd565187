#pragma once

#include "klik.h"

#include <QLabel>

// A label that also reports clicks and mouse movement over it (see Klikbaar). Once a handler
// takes its clicks, the keyboard reaches it too, unless it is the caption of another control.
class Label : public Klikbaar<Label, QLabel> {
    Q_OBJECT
public:
    using Klikbaar::Klikbaar;

    // Makes this label the caption of the control beside it: a screen reader names the control by
    // the label's text (without the colon that closes it on the screen) and knows the label as
    // its label. A caption that does what its control does on a click still takes the mouse's
    // clicks, but the keyboard and a screen reader stop only at the control.
    void benoem(QWidget* control);

signals:
    void clicked();
    void muisBeweegt();

protected:
    void paintEvent(QPaintEvent* e) override;
};
