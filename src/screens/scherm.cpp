#include "scherm.h"

#include "leesvolgorde.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStyle>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>

Scherm::Scherm(const QString& soort, Stijl stijl, const QString& titel, const QColor& achtergrond)
    : QWidget(nullptr), m_soort(soort), m_stijl(stijl)
{
    setObjectName(soort);
    setAttribute(Qt::WA_DeleteOnClose, false);
    switch (stijl) {
    case Stijl::VolScherm:
    case Stijl::VolSchermVast:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Should the window ever be restored, it shows the whole designed page at scale 1.
        resize(TwipsOmrekening::naarPixelsX(m_ontwerp.width()), TwipsOmrekening::naarPixelsY(m_ontwerp.height()));
        break;
    case Stijl::Splash:
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        break;
    case Stijl::Dialoog:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        break;
    }
    setWindowTitle(titel);
    // A screen reader names the window by its caption as designed, without the leading blanks and
    // whatever the caption does later (the menu's marquee); the splash screen has none.
    setAccessibleName(titel.trimmed().isEmpty() ? QStringLiteral("Sterrenpad") : titel.trimmed());
    QPalette kleuren = palette();
    kleuren.setColor(QPalette::Window, achtergrond);
    setPalette(kleuren);
    setAutoFillBackground(true);

    // Enter presses the focused button, otherwise the screen's default button.
    for (auto toets : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* sc = new QShortcut(QKeySequence(toets), this);
        sc->setContext(Qt::WindowShortcut);
        connect(sc, &QShortcut::activated, this, &Scherm::drukEnter);
    }
}

double Scherm::schaal() const
{
    const double b = m_ontwerp.width() / TwipsOmrekening::perPixel;
    const double h = m_ontwerp.height() / TwipsOmrekening::perPixel;
    const double s = std::min(width() / b, height() / h);
    return s > 0 ? s : 1.0;
}

QPointF Scherm::marge() const
{
    const double s = schaal();
    return QPointF((width() - m_ontwerp.width() / TwipsOmrekening::perPixel * s) / 2,
                   (height() - m_ontwerp.height() / TwipsOmrekening::perPixel * s) / 2);
}

QRectF Scherm::pagina() const
{
    const double s = schaal();
    return QRectF(marge(), QSizeF(m_ontwerp) * (s / TwipsOmrekening::perPixel));
}

double Scherm::geschatteSchaal()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm)
        return 1.0;
    const QRect vak = scherm->availableGeometry();
    const int titel = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const double s = std::min(vak.width() / 809.0, (vak.height() - titel) / 561.0);
    return s > 0.1 ? s : 1.0;
}

namespace {
double laatsteVolSchermSchaal = 0;
}

double Scherm::volSchermSchaal() { return laatsteVolSchermSchaal > 0 ? laatsteVolSchermSchaal : geschatteSchaal(); }

void Scherm::zetVastePagina(int breedte, int hoogte, double schaal)
{
    m_ontwerp = QSize(breedte, hoogte);
    const QSize maat(static_cast<int>(std::lround(breedte / TwipsOmrekening::perPixel * schaal)),
                     static_cast<int>(std::lround(hoogte / TwipsOmrekening::perPixel * schaal)));
    if (m_stijl == Stijl::Dialoog)
        setFixedSize(maat);
    else
        resize(maat);
}

void Scherm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (size() != m_gelegdeMaat)
        legUit();
}

void Scherm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_volgordeGezet)
        return;
    m_volgordeGezet = true;
    Leesvolgorde::zet(this);
    // Without a first control the window itself holds the focus, so that no picture takes it
    // before the keyboard goes there.
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
}

bool Scherm::focusNextPrevChild(bool volgende)
{
    // While the window itself holds the focus, Qt would start at the control made first: the
    // first Tab goes to the first control in reading order instead, Shift+Tab to the last.
    if (QApplication::focusWidget() == this) {
        QList<QWidget*> volgorde = Leesvolgorde::van(this);
        if (!volgende)
            std::reverse(volgorde.begin(), volgorde.end());
        for (QWidget* w : volgorde)
            if (w->isVisibleTo(this) && w->isEnabled()) {
                w->setFocus(volgende ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
    }
    return QWidget::focusNextPrevChild(volgende);
}

void Scherm::legUit()
{
    m_gelegdeMaat = size();
    const double s = schaal();
    if (isVisible() && (m_stijl == Stijl::VolScherm || m_stijl == Stijl::VolSchermVast))
        laatsteVolSchermSchaal = s;
    // The screen's own font (inherited by controls without a font of their own) scales too.
    if (!property("spPunten").isValid())
        TwipsOmrekening::zetLettertype(this, QApplication::font());
    for (QWidget* w : findChildren<QWidget*>())
        TwipsOmrekening::legUit(w);
    TwipsOmrekening::legUit(this);
    // Nothing is drawn outside the page: a control that reaches beyond it is cut at its edge.
    const QRect rand = pagina().toAlignedRect();
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        if (rand.contains(w->geometry()))
            w->clearMask();
        else
            w->setMask(QRegion(rand.translated(-w->pos())));
    }
    if (s != m_gelegdeSchaal) {
        m_gelegdeSchaal = s;
        geschaald();
    }
    update();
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
