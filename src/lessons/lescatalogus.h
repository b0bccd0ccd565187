#pragma once

#include "lesdefinitie.h"

// All lesson pages of the three topics, with the navigation between them.
namespace LesCatalogus {

const QList<LesDefinitie>& alle();
// The page of that name, or nullptr.
const LesDefinitie* zoek(const QString& naam);

inline const QString menu = QStringLiteral("frmMenu");
inline const QString hoofdstukken = QStringLiteral("frmHeelal7");
// The quiz "Test jezelf", a side trip from the pages where a topic ends.
inline const QString quiz = QStringLiteral("frmTestJezelf");
}
