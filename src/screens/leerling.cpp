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
}
