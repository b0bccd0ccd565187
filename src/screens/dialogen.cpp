/*
 * Asks for a save path or a printer, through Qt's dialogs or through the handlers that replace
 * both at once.
 */
#include "dialogen.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

namespace Dialogen {

namespace {
std::optional<Handlers>& handlers()
{
    // Empty means real dialogs; a Handlers with both functions empty still counts as installed,
    // and each call then cancels.
    static std::optional<Handlers> h;
    return h;
}
}

QString bewaarAls(const QString& titel, const QString& map, const QString& voorstel, const QString& filter)
{
    if (handlers())
        return handlers()->bewaarAls ? handlers()->bewaarAls(titel, map, voorstel) : QString();
    QFileDialog dialoog(QApplication::activeWindow(), titel, map, filter);
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without an extension, whatever the filter: "kaart" becomes
    // "kaart.pdf".
    dialoog.setDefaultSuffix(QStringLiteral("pdf"));
    dialoog.selectFile(voorstel);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return {};
    return dialoog.selectedFiles().constFirst();
}

bool kiesPrinter(QPrinter& printer, const QString& titel)
{
    if (handlers())
        return handlers()->kiesPrinter && handlers()->kiesPrinter(printer);
    QPrintDialog dialoog(&printer, QApplication::activeWindow());
    dialoog.setWindowTitle(titel);
    // One page: no page range to choose.
    dialoog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialoog.exec() == QDialog::Accepted;
}

// Assigning fills the optional even from an empty Handlers, so vervangen() stays true from then
// on.
void zetHandlers(Handlers h) { handlers() = std::move(h); }

bool vervangen() { return handlers().has_value(); }
}
