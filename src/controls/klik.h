#pragma once

#include <QMouseEvent>
#include <QWidget>

// Turns a left-button press and a release inside the same control into a click, as the picture
// and label controls report it. A disabled control reports no click.
class Klik {
public:
    void druk(QMouseEvent* e)
    {
        if (e->button() == Qt::LeftButton)
            m_ingedrukt = true;
        e->accept();
    }
    // True when the release completes a click.
    bool los(QMouseEvent* e, const QWidget* control)
    {
        const bool klik = m_ingedrukt && e->button() == Qt::LeftButton &&
                          control->rect().contains(e->position().toPoint()) && control->isEnabled();
        m_ingedrukt = false;
        e->accept();
        return klik;
    }

    // The second press of a double-click arrives as a double-click event, often on whatever
    // control lies under the pointer by then; these controls take it as nothing at all.
    void dubbel(QMouseEvent* e)
    {
        m_ingedrukt = false;
        e->accept();
    }

private:
    bool m_ingedrukt = false;
};
