#pragma once

#include <QString>
#include <functional>

// Messages to the pupil: a modal message box with a text, a title, an icon and an OK button.
namespace Bericht {

enum class Icoon { Informatie, Waarschuwing, Fout };

// The program's own title, shown by a message box that is given no title.
inline const QString programmaTitel = QStringLiteral("Sterrenpad");

// Shows the message and returns when the pupil has closed it.
void toon(const QString& tekst, const QString& titel = {}, Icoon icoon = Icoon::Informatie);

// Tests replace the modal box by a handler that records the call (with the title filled in).
using Handler = std::function<void(const QString& tekst, const QString& titel, Icoon icoon)>;
void zetHandler(Handler handler);
}
