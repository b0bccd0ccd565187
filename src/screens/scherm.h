#pragma once

#include "twips.h"

#include <QColor>
#include <QWidget>

class QPushButton;

// A screen: one top-level window of the program with its controls. Every screen kind is
// known by its name ("frmMenu"); the registry (schermen.h) loads, shows, hides and unloads it.
class Scherm : public QWidget, public TwipsOmrekening::Paginavenster {
    Q_OBJECT
public:
    // Full screen: maximised, title bar with caption, no system menu or buttons.
    // Vast: the same, with a fixed border (it cannot be resized).
    // Splash: no title bar, centred, no taskbar entry.  Dialoog: a normal window.
    enum class Stijl { VolScherm, VolSchermVast, Splash, Dialoog };

    Scherm(const QString& soort, Stijl stijl, const QString& titel, const QColor& achtergrond);

    const QString& soort() const { return m_soort; }
    Stijl stijl() const { return m_stijl; }

    // The designed page, in twips: 12135 x 8415 for every full-screen screen; the splash screen
    // and dialogs are pages of their own size. The page is shown uniformly scaled to the largest
    // size that fits the window, centred, with the background colour around it.
    QSize ontwerp() const { return m_ontwerp; }
    double schaal() const override;
    QPointF marge() const override;
    QRectF pagina() const;  // in the window's pixels
    // Places every control again from its twips at the window's present scale.
    void legUit();

    // The scale a full-screen page gets on the primary display: its available area less a
    // title bar. Windows of a fixed size (the splash screen) are made at this scale.
    static double geschatteSchaal();
    // The scale of the full-screen page laid out last while it was on screen (the next page will
    // most likely get the same window); before any, the estimate above.
    static double volSchermSchaal();

    // The load step; runs once each time the screen is loaded, after it entered the registry.
    virtual void Form_Load() {}

    // The control that gets the keyboard focus when the screen is first shown; without one, the
    // window itself has it, and the first Tab goes to the first control in reading order.
    // Tab and Shift+Tab go round the controls in reading order (see Leesvolgorde), set when the
    // screen is first shown.
    QWidget* eersteFocus = nullptr;
    // Pressed by Enter while it is visible and enabled, unless the focus is on a control that takes
    // Enter itself: another button, or a picture or label the keyboard went to.
    QPushButton* standaardKnop = nullptr;

    bool isOntladen() const { return m_ontladen; }

signals:
    // The screen is being unloaded: timers stop, players let go of their files.
    void wordtOntladen();

protected:
    // A page of its own size, in twips, shown at this scale (the window takes that size).
    void zetVastePagina(int breedte, int hoogte, double schaal);
    // Runs after the controls were placed again at a new scale.
    virtual void geschaald() {}
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool focusNextPrevChild(bool volgende) override;

    // A close request from the windowing system (Alt+F4). The program decides, not the window:
    // by default it is ignored.
    virtual void sluitVerzoek() {}
    void closeEvent(QCloseEvent* e) override;
    // A screen with a fixed border stays maximised: a restore is undone.
    void changeEvent(QEvent* e) override;

private:
    friend class SchermBeheer;
    void drukEnter();

    QString m_soort;
    Stijl m_stijl;
    QSize m_ontwerp{12135, 8415};
    double m_gelegdeSchaal = 0;
    QSize m_gelegdeMaat;
    bool m_ontladen = false;
    bool m_getoond = false;
    bool m_volgordeGezet = false;
};
