#pragma once

#include <QString>
#include <functional>

class QPrinter;

// The two dialogs through which a document leaves the program: Qt's file dialog, to save it
// where the pupil chooses, and Qt's print dialog. Like the message boxes they go through one
// place, so that tests replace them: nothing then waits for a pupil, and no file is written
// unless a test asks for one.
namespace Dialogen {

// Asks where to save a file: the dialog opens in the folder `map` with the name `voorstel`,
// offers files of the kind `filter` ("PDF-bestanden (*.pdf)") and asks before a file is replaced.
// Gives the chosen path, or an empty text when the pupil cancelled.
QString bewaarAls(const QString& titel, const QString& map, const QString& voorstel, const QString& filter);

// Lets the pupil choose a printer and its settings for this printer; false when cancelled.
bool kiesPrinter(QPrinter& printer, const QString& titel);

// Tests replace the dialogs by handlers (either may be left empty: it then cancels).
struct Handlers {
    std::function<QString(const QString& titel, const QString& map, const QString& voorstel)> bewaarAls;
    std::function<bool(QPrinter& printer)> kiesPrinter;
};
void zetHandlers(Handlers handlers);
// Whether handlers are installed (then no dialog is ever shown).
bool vervangen();
}
