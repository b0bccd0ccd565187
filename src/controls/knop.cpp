/*
 * Paints the button in two steps: the style draws it with an empty caption, then the caption is
 * drawn wrapped and centred over it.
 */
#include "knop.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void Knop::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);
    const QString tekst = optie.text;
    optie.text.clear();
    p.drawControl(QStyle::CE_PushButton, optie);
    QRect vak = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this);
    // Moves the caption with the face while the button is held down.
    if (isDown())
        vak.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &optie, this),
                      style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &optie, this));
    p.drawItemText(vak, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(), tekst,
                   QPalette::ButtonText);
}
