#pragma once

#include "lesdefinitie.h"
#include "scherm.h"

#include <memory>

class Afbeelding;
class Label;
class Pijlgroep;
class QPushButton;

// A lesson page built from its record: its pictures, texts, captions, lines and rings in
// painting order, the toolbar strip with the music, glossary and navigation icons, and an
// optional push button on top. The chapter index is one of them: its entries light up blue
// under the mouse and each opens its chapter.
class LesScherm : public Scherm {
    Q_OBJECT
public:
    explicit LesScherm(const LesDefinitie& definitie);
    ~LesScherm() override;
    void Form_Load() override;

    const LesDefinitie& definitie() const { return m_definitie; }

    Afbeelding* imgMuziek = nullptr;
    Afbeelding* imgWoordenlijst = nullptr;
    Afbeelding* imgVerder = nullptr;
    // Only on the page whose icon depends on the level: its next icon (imgVerder is then the back icon).
    Afbeelding* imgVerder2 = nullptr;
    QPushButton* knop = nullptr;
    // The chapter index: its entries and the hidden holder of the hand cursor.
    QList<Label*> hoofdstukken;
    Afbeelding* curHand = nullptr;

public slots:
    void imgMuziek_Click();
    void imgWoordenlijst_Click();
    void imgVerder_Click();
    void imgVerder2_Click();
    void knop_Click();
    // The chapter index: every entry yellow again.
    void HerstelKleuren();
    void hoofdstuk_MouseMove(Label* hoofdstuk);
    void hoofdstuk_Click(Label* hoofdstuk);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void maakElement(const Element& e);
    void gaNaar(const Navigatie& navigatie);
    // The pages one click away, the most likely first.
    QStringList volgende() const;
    const Element& element(const QString& naam) const;

    const LesDefinitie& m_definitie;
    QList<QPair<QString, Afbeelding*>> m_plaatjes;
    std::unique_ptr<Pijlgroep> m_pijlen;  // the chapter index's entries
};

// Registers the 33 lesson pages, and the preparer that decodes the pictures of lesson pages
// that may come next (see Schermen::bereidVoor).
void registreerLesSchermen();
