#pragma once

#include <QString>

// Where the program finds its files. Pictures and the intro animation lie under the program's
// own folder; tunes, clips and the word list under the current working folder. Both are read at
// every use. Started from its own folder, both rules give the same files.
namespace Paden {

// base + separator + folder + separator + file, with no separator doubled when base ends in one.
QString voegSamen(const QString& basis, const QString& map, const QString& bestand);

QString programmaMap();
QString werkMap();
QString programmaPad(const QString& map, const QString& bestand);
QString werkPad(const QString& map, const QString& bestand);

// Tests point the program folder somewhere else (an empty text restores the real one).
void zetProgrammaMap(const QString& map);
}
