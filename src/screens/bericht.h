#pragma once

#include <QString>
#include <functional>

class QMessageBox;

// Messages to the pupil: a modal message box with a text, a title, an icon and an OK button.
namespace Bericht {

enum class Icoon { Informatie, Waarschuwing, Fout };

// The program's own title, shown by a message box that is given no title.
inline const QString programmaTitel = QStringLiteral("Sterrenpad");

// The language of a message: the program's own are Dutch; the intro's GIF splitter speaks English.
enum class Taal { Nederlands, Engels };

// Shows the message and returns when the pupil has closed it.
void toon(const QString& tekst, const QString& titel = {}, Icoon icoon = Icoon::Informatie,
          Taal taal = Taal::Nederlands);

// What the program adds to a box in Dutch before it is shown (reading its text aloud).
void zetAanvulling(std::function<void(QMessageBox& box)> aanvulling);

// Tests replace the modal box by a handler that records the call (with the title filled in).
using Handler = std::function<void(const QString& tekst, const QString& titel, Icoon icoon)>;
void zetHandler(Handler handler);
}
