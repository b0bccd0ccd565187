/*
 * Joins a word field and an open list, keeping typing and choosing apart. Typing drops the choice,
 * scrolls to the first match and emits getypt; a click or a navigation key goes through kies,
 * which fills the field and emits gekozen. The flag m_kiest tells the field's change handler which
 * of the two is going on.
 */
#include "keuzelijst.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

Keuzelijst::Keuzelijst(QWidget* ouder, const QString& naam, const Twips& plek) : QWidget(ouder)
{
    setObjectName(naam);
    m_veld = new QLineEdit(this);
    m_veld->setObjectName(naam + QStringLiteral("Veld"));
    m_lijst = new QListWidget(this);
    m_lijst->setObjectName(naam + QStringLiteral("Lijst"));
    // A click on the list leaves the focus in the field, where eventFilter catches the arrow keys.
    m_lijst->setFocusPolicy(Qt::NoFocus);
    m_lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lijst->setUniformItemSizes(true);
    setFocusProxy(m_veld);
    m_veld->installEventFilter(this);
    TwipsOmrekening::plaats(this, plek);

    connect(m_veld, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        // kies fills the field too, and that change arrives here at once; handled as typing, it
        // would undo the choice just made.
        if (m_kiest)
            return;
        // Bring the first match into view, without choosing it.
        m_lijst->setCurrentRow(-1);
        m_lijst->clearSelection();
        // Every word begins with an empty text, so without the second test clearing the field
        // would scroll to the top.
        if (const int rij = eersteMetBegin(tekst); rij >= 0 && !tekst.isEmpty())
            m_lijst->scrollToItem(m_lijst->item(rij), QAbstractItemView::PositionAtTop);
        emit getypt(tekst);
    });
    connect(m_lijst, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { kies(m_lijst->row(item)); });
}

void Keuzelijst::resizeEvent(QResizeEvent*)
{
    const int hoogte = m_veld->sizeHint().height();
    m_veld->setGeometry(0, 0, width(), hoogte);
    m_lijst->setGeometry(0, hoogte, width(), height() - hoogte);
}

void Keuzelijst::voegToe(const QString& woord) { m_lijst->addItem(woord); }
int Keuzelijst::aantal() const { return m_lijst->count(); }
QString Keuzelijst::woord(int index) const
{
    const QListWidgetItem* item = m_lijst->item(index);
    return item ? item->text() : QString();
}
int Keuzelijst::huidige() const { return m_lijst->currentRow(); }
QString Keuzelijst::tekst() const { return m_veld->text(); }
// Setting the text already there emits no textChanged, so a choice then stays.
void Keuzelijst::zetTekst(const QString& tekst) { m_veld->setText(tekst); }

namespace {
// Letters without their accents, so that "planetoi" finds "planetoïde".
QString zonderAccenten(const QString& tekst)
{
    QString kaal;
    // Form D splits "ï" into an i and a separate mark, which is dropped. A letter that does not
    // split, such as "ø", stays as it is.
    for (const QChar c : tekst.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            kaal.append(c);
    return kaal;
}
}

int Keuzelijst::eersteMetBegin(const QString& begin) const
{
    const QString gezocht = zonderAccenten(begin);
    for (int i = 0; i < m_lijst->count(); ++i)
        if (zonderAccenten(m_lijst->item(i)->text()).startsWith(gezocht, Qt::CaseInsensitive))
            return i;
    return -1;
}

int Keuzelijst::bovensteZichtbare() const
{
    // A point just inside the view's corner; a partly scrolled row counts, and an empty list gives
    // -1.
    const QListWidgetItem* item = m_lijst->itemAt(2, 2);
    return item ? m_lijst->row(item) : -1;
}

void Keuzelijst::kies(int index)
{
    if (index < 0 || index >= m_lijst->count())
        return;
    m_kiest = true;
    m_lijst->setCurrentRow(index);
    m_lijst->scrollToItem(m_lijst->item(index));
    m_veld->setText(m_lijst->item(index)->text());
    // The next letter typed replaces the whole word.
    m_veld->selectAll();
    // Cleared before the signal, so a handler that calls zetTekst is heard as typing.
    m_kiest = false;
    emit gekozen(index);
}

bool Keuzelijst::eventFilter(QObject* o, QEvent* e)
{
    // An empty list stops here, because the clamp below needs an upper bound of at least 0.
    if (o != m_veld || e->type() != QEvent::KeyPress || m_lijst->count() == 0)
        return QWidget::eventFilter(o, e);
    const int toets = static_cast<QKeyEvent*>(e)->key();
    if (toets != Qt::Key_Down && toets != Qt::Key_Up && toets != Qt::Key_PageDown && toets != Qt::Key_PageUp)
        return QWidget::eventFilter(o, e);
    const int huidig = m_lijst->currentRow();
    // A page is one row less than fits: 200 pixels with rows of 18 gives 11 - 1 = 10. The inner
    // max prevents division by zero, the outer one keeps a page at one row or more.
    const int blad = std::max(1, m_lijst->viewport()->height() / std::max(1, m_lijst->sizeHintForRow(0)) - 1);
    int nieuw;
    if (huidig < 0) {
        // Nothing chosen yet: the first press chooses the word that typing brought into view.
        nieuw = m_veld->text().isEmpty() ? 0 : std::max(0, eersteMetBegin(m_veld->text()));
    } else if (toets == Qt::Key_Down) {
        nieuw = huidig + 1;
    } else if (toets == Qt::Key_Up) {
        nieuw = huidig - 1;
    } else if (toets == Qt::Key_PageDown) {
        nieuw = huidig + blad;
    } else {
        nieuw = huidig - blad;
    }
    // Past either end the choice stays on the last or first row, and gekozen is emitted again.
    kies(std::clamp(nieuw, 0, m_lijst->count() - 1));
    return true;
}
