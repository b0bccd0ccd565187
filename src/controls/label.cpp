/*
 * Draws the focus mark over the label's own painting and lets a label name another control.
 */
#include "label.h"

void Label::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (merkZichtbaar()) {
        QPainter p(this);
        tekenMerk(p);
    }
}

void Label::benoem(QWidget* control)
{
    // Clicks by mouse still work after this.
    alleenMuis();
    setBuddy(control);
    QString naam = text().trimmed();
    if (naam.endsWith(QLatin1Char(':')))
        naam = naam.chopped(1).trimmed();
    control->setAccessibleName(naam);
}
