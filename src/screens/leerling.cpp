#include "leerling.h"

#include "schermen.h"

#include <QLineEdit>

namespace Leerling {

int schoolniveau()
{
    const auto* veld = Schermen::bereik<QLineEdit>(QStringLiteral("frmMenu"), QStringLiteral("txtOnderwijs"));
    return veld ? veld->text().toInt() : 0;
}

QString naam()
{
    const auto* veld = Schermen::bereik<QLineEdit>(QStringLiteral("frmMenu"), QStringLiteral("txtNaam"));
    return veld ? veld->text() : QString();
}

namespace {
// The menu's field of the town; not loaded for it: the sky screen is only opened while the menu
// is loaded.
QLineEdit* plaatsVeld()
{
    Scherm* menu = Schermen::geladen(QStringLiteral("frmMenu"));
    return menu ? menu->findChild<QLineEdit*>(QStringLiteral("txtPlaats")) : nullptr;
}
}

QString plaats()
{
    const QLineEdit* veld = plaatsVeld();
    return veld ? veld->text() : QString();
}

void zetPlaats(const QString& plaats)
{
    if (QLineEdit* veld = plaatsVeld())
        veld->setText(plaats);
}
}
