#include "scherm.h"

#include "besturing.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

Scherm::Scherm(const QString& soort, Stijl stijl, const QString& titel, const QColor& achtergrond)
    : QWidget(nullptr), m_soort(soort), m_stijl(stijl)
{
    setObjectName(soort);
    setAttribute(Qt::WA_DeleteOnClose, false);
    switch (stijl) {
    case Stijl::VolScherm:
    case Stijl::VolSchermVast:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Should the window ever be restored, it shows the whole designed picture area.
        resize(TwipsOmrekening::naarPixelsX(12135), TwipsOmrekening::naarPixelsY(8415));
        break;
    case Stijl::Splash:
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        break;
    case Stijl::Dialoog:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        break;
    }
    setWindowTitle(titel);
    Maak::zetKleuren(this, {{QPalette::Window, achtergrond}});
    setAutoFillBackground(true);

    // Enter presses the focused button, otherwise the screen's default button.
    for (auto toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sc = new QShortcut(QKeySequence(toets), this);
        sc->setContext(Qt::WindowShortcut);
        connect(sc, &QShortcut::activated, this, &Scherm::drukEnter);
    }
}

void Scherm::drukEnter()
{
    if (auto* knop = qobject_cast<QPushButton*>(focusWidget()); knop && knop->isVisible() && knop->isEnabled()) {
        knop->click();
        return;
    }
    if (standaardKnop && standaardKnop->isVisible() && standaardKnop->isEnabled())
        standaardKnop->click();
}

void Scherm::closeEvent(QCloseEvent* e)
{
    // Unloading never goes through close(): every close event comes from outside.
    e->ignore();
    if (!m_ontladen)
        sluitVerzoek();
}

void Scherm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || m_stijl != Stijl::VolSchermVast || !m_getoond)
        return;
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !m_ontladen)
                showMaximized();
        });
}
