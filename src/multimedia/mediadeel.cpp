/*
 * Opens the media library on the first call of deel and gives later callers the same pointer,
 * which is null if loading, finding the entry point or the version check failed.
 */
#include "mediadeel.h"

#include "paden.h"

#include <QDir>
#include <QLibrary>

#include <mutex>

namespace Mediadeel {

Deel* deel()
{
    static Deel* gevonden = nullptr;
    static std::once_flag eenmaal;
    // A second thread waits here until the first has finished. A failure is kept too: no later
    // call tries again.
    std::call_once(eenmaal, [] {
        // Only from the program folder, never from the working folder or a search path.
        QLibrary bibliotheek(QDir(Paden::programmaMap()).absoluteFilePath(QStringLiteral("sterrenpad-media.so")));
        bibliotheek.setLoadHints(QLibrary::PreventUnloadHint);
        if (!bibliotheek.load()) {
            qWarning("Sterrenpad: no sound and no clips: %s", qPrintable(bibliotheek.errorString()));
            return;
        }
        if (auto maak = reinterpret_cast<Ingang>(bibliotheek.resolve(ingang)))
            gevonden = maak(versie);
        if (!gevonden)
            qWarning("Sterrenpad: no sound and no clips: %s belongs to another build", qPrintable(bibliotheek.fileName()));
    });
    return gevonden;
}
}
