#include "leesvolgorde.h"

#include "twips.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace Leesvolgorde {

namespace {
void verzamel(QWidget* ouder, QList<QWidget*>& volgorde)
{
    QList<QWidget*> kinderen;
    for (QObject* o : ouder->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            kinderen.append(w);
    // Controls at the same place keep the order in which they were made.
    std::stable_sort(kinderen.begin(), kinderen.end(), eerder);
    for (QWidget* w : kinderen) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            volgorde.append(w);  // its own inner parts stay as the control has them
        else
            verzamel(w, volgorde);
    }
}
}

bool eerder(const QWidget* a, const QWidget* b)
{
    const Twips ta = TwipsOmrekening::van(a);
    const Twips tb = TwipsOmrekening::van(b);
    return std::pair(ta.boven, ta.links) < std::pair(tb.boven, tb.links);
}

QList<QWidget*> van(QWidget* venster)
{
    QList<QWidget*> volgorde;
    verzamel(venster, volgorde);
    return volgorde;
}

void zet(QWidget* venster)
{
    const QList<QWidget*> volgorde = van(venster);
    for (qsizetype i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde.at(i - 1), volgorde.at(i));
}
}
