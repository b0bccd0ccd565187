/*
 * Joins names into path text without checking that anything exists there; an override set through
 * zetProgrammaMap replaces the executable's folder from the next call on.
 */
#include "paden.h"

#include <QCoreApplication>
#include <QDir>

namespace Paden {

namespace {
QString& vervangendeProgrammaMap()
{
    static QString map;
    return map;
}

const QString scheiding = QStringLiteral("/");
}

QString voegSamen(const QString& basis, const QString& map, const QString& bestand)
{
    QString pad = basis;
    // An empty basis gains a separator too, so "Data" and "x.txt" then give the absolute
    // "/Data/x.txt".
    if (!pad.endsWith(scheiding))
        pad += scheiding;
    return pad + map + scheiding + bestand;
}

QString programmaMap()
{
    if (!vervangendeProgrammaMap().isEmpty())
        return vervangendeProgrammaMap();
    // Qt needs the application object to exist by now; with an override set this is not reached.
    return QCoreApplication::applicationDirPath();
}

QString werkMap() { return QDir::currentPath(); }

QString programmaPad(const QString& map, const QString& bestand) { return voegSamen(programmaMap(), map, bestand); }

QString werkPad(const QString& map, const QString& bestand) { return voegSamen(werkMap(), map, bestand); }

void zetProgrammaMap(const QString& map) { vervangendeProgrammaMap() = map; }
}
