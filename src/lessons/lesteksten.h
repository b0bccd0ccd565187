#pragma once

#include <QHash>
#include <QString>

// The lesson texts, kept as content beside the code (lesteksten.txt, compiled in as a resource):
// one block per text element, keyed by page and control name.
namespace LesTeksten {

// The text of a block; empty when there is none.
QString tekst(const QString& scherm, const QString& control);

// Parses the file format: a header line "[<page> <control>]" starts a block; the block is the
// lines up to the next header, without leading and trailing empty lines. Lines starting with
// "#" before the first header are comments.
QHash<QString, QString> lees(const QString& inhoud);
}
