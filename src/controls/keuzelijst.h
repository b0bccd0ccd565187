#pragma once

#include "twips.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

// A combo box whose list stays open under its word field. Typing in the field brings into view
// the first word that begins with the typed letters (upper and lower case alike, accents need
// not be typed) without choosing it; a click on a word, or the arrow keys and Page Up/Down in
// the field, choose one.
class Keuzelijst : public QWidget {
    Q_OBJECT
public:
    Keuzelijst(QWidget* ouder, const QString& naam, const Twips& plek);

    void voegToe(const QString& woord);
    int aantal() const;
    QString woord(int index) const;
    // The chosen word's index, or -1.
    int huidige() const;
    // The first word, in list order, that begins with the text (-1 if none).
    int eersteMetBegin(const QString& begin) const;
    // The first row the list shows.
    int bovensteZichtbare() const;

    QLineEdit* veld() const { return m_veld; }
    QListWidget* lijst() const { return m_lijst; }
    QString tekst() const;
    // Sets the word field's text as the screen's own change: it counts as typing.
    void zetTekst(const QString& tekst);

signals:
    // A word was chosen (the field shows it); not emitted for typing.
    void gekozen(int index);
    // The word field's text changed by typing or by zetTekst, not by a choice.
    void getypt(const QString& tekst);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void kies(int index);

    QLineEdit* m_veld;
    QListWidget* m_lijst;
    bool m_kiest = false;
};
