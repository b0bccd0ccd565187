#include "oorkonde.h"

#include <QLocale>

namespace Quiz {

Oorkonde maakOorkonde(const QString& naam, const Ronde& ronde, QDate datum)
{
    // The school levels as the menu names them; any level but 2 counts as primary school, as
    // everywhere else in the program.
    const QString niveau = ronde.niveau() == 2 ? QStringLiteral("Secundair Onderwijs") : QStringLiteral("Basisonderwijs");
    return {QStringLiteral("Oorkonde"),
            naam.trimmed(),
            titel(ronde.onderwerp()),
            niveau,
            ronde.score(),
            QLocale(QLocale::Dutch).toString(datum, QStringLiteral("d MMMM yyyy"))};
}
}
