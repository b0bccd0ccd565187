#pragma once

#include "toetsbediening.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

// What the picture and the label controls share. A left-button press and a release inside the
// same control make a click; a disabled control reports none, and the second press of a
// double-click (which often arrives on whatever control lies under the pointer by then) counts as
// nothing. Mouse movement over the control is reported. Once a handler takes its clicks, the
// keyboard reaches the control too (see Toetsbediening), and the control draws the focus mark.
// Control is the control's own class, which declares the signals clicked() and muisBeweegt().
template <class Control, class Basis>
class Klikbaar : public Basis {
public:
    using Basis::Basis;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_ingedrukt = true;
        e->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        m_ingedrukt = false;
        e->accept();
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool klik = m_ingedrukt && e->button() == Qt::LeftButton &&
                          this->rect().contains(e->position().toPoint()) && this->isEnabled();
        m_ingedrukt = false;
        e->accept();
        if (klik)
            emit zelf()->clicked();
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        e->accept();
        emit zelf()->muisBeweegt();
    }

    void connectNotify(const QMetaMethod& signaal) override
    {
        if (!m_toets && !m_alleenMuis && signaal == QMetaMethod::fromSignal(&Control::clicked))
            m_toets = new Toetsbediening(this, [this] { emit zelf()->clicked(); });
    }

    // The focus mark, drawn over what the control painted while the keyboard has put it there.
    bool merkZichtbaar() const { return m_toets && m_toets->merkZichtbaar(); }
    void tekenMerk(QPainter& p) const
    {
        if (m_toets)
            m_toets->tekenMerk(p);
    }

    // From now on the control takes the mouse's clicks only: the keyboard passes it by.
    void alleenMuis()
    {
        m_alleenMuis = true;
        delete m_toets;
        m_toets = nullptr;
        this->setFocusPolicy(Qt::NoFocus);
    }

private:
    Control* zelf() { return static_cast<Control*>(this); }

    bool m_ingedrukt = false;
    bool m_alleenMuis = false;
    Toetsbediening* m_toets = nullptr;
};
