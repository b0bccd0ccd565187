#include "lesscherm.h"

#include "afbeelding.h"
#include "maak.h"
#include "lescatalogus.h"
#include "leerling.h"
#include "lespagina.h"
#include "muziek.h"
#include "paden.h"
#include "plaatjes.h"
#include "schermen.h"
#include "pijlgroep.h"
#include "werkbalk.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {

// The pictures of these lesson pages, each with the size of its box on a full-screen page now.
void bereidPaginasVoor(const QStringList& soorten)
{
    QList<Plaatjes::Voorbereiding> plaatjes;
    for (const QString& soort : soorten) {
        const LesDefinitie* d = LesCatalogus::zoek(soort);
        if (!d)
            continue;
        for (const Element& e : d->elementen) {
            if (e.soort != Element::Soort::Plaatje || e.bestand.isEmpty())
                continue;
            // The size its control loads it at (Afbeelding::laad on a page not yet shown).
            plaatjes.append({Paden::programmaPad(e.map, e.bestand), Afbeelding::maatOpVolScherm(e.plek)});
        }
    }
    Plaatjes::bereidVoor(plaatjes);
}

const Iconen::Icoon& icoonVan(Navigatie::Icoon soort)
{
    return soort == Navigatie::Icoon::Verder ? Iconen::verder : Iconen::terug;
}
}

LesScherm::LesScherm(const LesDefinitie& definitie)
    : Scherm(definitie.naam, Stijl::VolScherm, titelVan(definitie.onderwerp), Kleur::zwart), m_definitie(definitie)
{
    for (const Element& e : definitie.elementen)
        maakElement(e);

    if (definitie.test) {
        // Hidden until the load step knows that the quiz has questions here. Made before the
        // toolbar, so that the keyboard reaches it before the toolbar's icons, as it reads; it
        // lies on top all the same (it covers nothing).
        cmdTest = Maak::knop(this, QStringLiteral("cmdTest"), definitie.test->plek, QStringLiteral("Test jezelf"),
                             Maak::lettertype(18), Kleur::geel);
        cmdTest->hide();
        connect(cmdTest, &QPushButton::clicked, this, &LesScherm::cmdTest_Click);
    }

    // The toolbar lies above every element, a push button above everything.
    Werkbalk balk(this, definitie.woordenlijst ? 240 : 120, definitie.woordenlijst ? 3 : 2);
    int plaats = 0;
    imgMuziek = balk.icoon(plaats++, QStringLiteral("imgMuziek"), Iconen::muziek);
    connect(imgMuziek, &Afbeelding::clicked, this, &LesScherm::imgMuziek_Click);
    if (definitie.woordenlijst) {
        imgWoordenlijst = balk.icoon(plaats++, QStringLiteral("imgWoordenlijst"), Iconen::woordenlijst);
        connect(imgWoordenlijst, &Afbeelding::clicked, this, &LesScherm::imgWoordenlijst_Click);
    }
    if (definitie.navigatieNiveau1) {
        // Both icons share the navigation slot; the load step shows the one for the level.
        imgVerder = balk.icoon(plaats, QStringLiteral("imgVerder"), icoonVan(definitie.navigatieNiveau1->icoon));
        imgVerder2 = balk.icoon(plaats, QStringLiteral("imgVerder2"), icoonVan(definitie.navigatie.icoon));
        for (Afbeelding* a : {imgVerder, imgVerder2}) {
            a->hide();
            a->setEnabled(false);
        }
        connect(imgVerder2, &Afbeelding::clicked, this, &LesScherm::imgVerder2_Click);
    } else {
        imgVerder = balk.icoon(plaats, QStringLiteral("imgVerder"), icoonVan(definitie.navigatie.icoon));
    }
    connect(imgVerder, &Afbeelding::clicked, this, &LesScherm::imgVerder_Click);

    if (definitie.knop) {
        const Drukknop& k = *definitie.knop;
        knop = Maak::knop(this, k.naam, k.plek, k.tekst, Maak::lettertype(k.letter.punten, k.letter.vet), Kleur::geel);
        connect(knop, &QPushButton::clicked, this, &LesScherm::knop_Click);
        eersteFocus = knop;
        if (k.standaard)
            standaardKnop = knop;
    }

    if (cmdTest)
        cmdTest->raise();

    if (!hoofdstukken.isEmpty()) {
        // The chapter index follows the mouse over its backdrop and the uncovered window; the
        // heading and the icons take movements without passing them on.
        setMouseTracking(true);
        curHand = new Afbeelding(this, QStringLiteral("curHand"), {5280, 9000, 480, 480});
        curHand->zetSvg(Iconen::hand);
        curHand->hide();
        // The arrow keys go from entry to entry; the entry the keyboard is on lights up as under the mouse.
        m_pijlen = std::make_unique<Pijlgroep>(QList<QWidget*>(hoofdstukken.cbegin(), hoofdstukken.cend()),
                                               [this](QWidget* w, bool erop) {
                                                   HerstelKleuren();
                                                   if (erop)
                                                       Maak::zetKleuren(w, {{QPalette::WindowText, Kleur::blauw}});
                                               });
    }
}

// Defined here, where pijlgroep.h is included, because destroying m_pijlen needs the full type of
// Pijlgroep.
LesScherm::~LesScherm() = default;

void LesScherm::maakElement(const Element& e)
{
    QWidget* w = LesPagina::maakElement(this, m_definitie.naam, e);
    if (auto* a = qobject_cast<Afbeelding*>(w)) {
        m_plaatjes.append({e.naam, a});
        if (m_definitie.naam == LesCatalogus::hoofdstukken) {
            a->setMouseTracking(true);
            connect(a, &Afbeelding::muisBeweegt, this, &LesScherm::HerstelKleuren);
        }
    } else if (auto* l = qobject_cast<Label*>(w); l && e.soort == Element::Soort::Hoofdstuk) {
        l->setMouseTracking(true);
        hoofdstukken.append(l);
        connect(l, &Label::muisBeweegt, this, [this, l] { hoofdstuk_MouseMove(l); });
        connect(l, &Label::clicked, this, [this, l] { hoofdstuk_Click(l); });
    }
}

// The name must belong to an element of this page, since the result is dereferenced directly.
// Callers take it from m_plaatjes or from the object name of a chapter label. If two elements
// share a name, the first is returned.
const Element& LesScherm::element(const QString& naam) const
{
    return *std::find_if(m_definitie.elementen.cbegin(), m_definitie.elementen.cend(),
                         [&](const Element& e) { return e.naam == naam; });
}

void LesScherm::Form_Load()
{
    // The pictures, in the order of their control names.
    auto plaatjes = m_plaatjes;
    std::sort(plaatjes.begin(), plaatjes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [naam, afbeelding] : plaatjes) {
        const Element& e = element(naam);
        afbeelding->laad(e.map, e.bestand);
    }
    // The level chooses the navigation icon once, when the page loads.
    if (m_definitie.navigatieNiveau1) {
        const int niveau = Leerling::schoolniveau();
        Afbeelding* gekozen = niveau == Leerling::basisonderwijs       ? imgVerder
                              : niveau == Leerling::secundairOnderwijs ? imgVerder2
                                                                       : nullptr;
        if (gekozen) {
            gekozen->show();
            gekozen->setEnabled(true);
        }
    }
    if (cmdTest) {
        const int niveau = Leerling::schoolniveau();
        const QList<int>& niveaus = m_definitie.test->niveaus;
        cmdTest->setVisible((niveaus.isEmpty() || niveaus.contains(niveau))
                            && Schermen::heeftAanbod(LesCatalogus::quiz, sleutelVan(m_definitie.onderwerp)));
    }
    // While the pupil reads this page, the pictures of the next are decoded.
    Schermen::bereidVoor(volgende());
}

// Lists the screens the pupil can go to from here: the navigation target, then the button's, then
// those of the chapters. Empty names, this page itself and repeats are left out, so two chapters
// with the same first screen give one entry.
QStringList LesScherm::volgende() const
{
    QStringList namen;
    auto voegToe = [&](const QString& naam) {
        if (!naam.isEmpty() && naam != m_definitie.naam && !namen.contains(naam))
            namen.append(naam);
    };
    // Must agree with the icon shown by Form_Load: level 1 uses navigatieNiveau1 where the page
    // has it, anything else uses navigatie.
    const int niveau = Leerling::schoolniveau();
    if (m_definitie.navigatieNiveau1 && niveau == Leerling::basisonderwijs)
        voegToe(m_definitie.navigatieNiveau1->doel.bepaal());
    else
        voegToe(m_definitie.navigatie.doel.bepaal());
    if (m_definitie.knop)
        voegToe(m_definitie.knop->doel);
    for (const Label* l : hoofdstukken)
        voegToe(element(l->objectName()).doel);
    return namen;
}

void LesScherm::imgMuziek_Click() { Muziek::MuziekAanUit(); }

void LesScherm::imgWoordenlijst_Click() { Schermen::toon(QStringLiteral("frmWoordenlijst")); }

// The target is worked out at the click, so a Doel that depends on the level follows the level at
// that moment.
void LesScherm::gaNaar(const Navigatie& navigatie) { Schermen::verlaat(this, navigatie.doel.bepaal()); }

// On a page with two icons imgVerder is the one for level 1; elsewhere it is the only one and
// stands for navigatie.
void LesScherm::imgVerder_Click()
{
    gaNaar(m_definitie.navigatieNiveau1 ? *m_definitie.navigatieNiveau1 : m_definitie.navigatie);
}

void LesScherm::imgVerder2_Click() { gaNaar(m_definitie.navigatie); }

// Connected only when the record has a button, so knop holds a value here. The record also decides
// which of the three Schermen calls makes the transition.
void LesScherm::knop_Click()
{
    const Drukknop& k = *m_definitie.knop;
    switch (k.overgang) {
    case Overgang::Verlaten:
        Schermen::verlaat(this, k.doel);
        break;
    case Overgang::Aftakken:
        Schermen::takAf(this, k.doel);
        break;
    case Overgang::Zijreis:
        Schermen::zijreis(this, k.doel);
        break;
    }
}

void LesScherm::cmdTest_Click()
{
    // The quiz is told its topic and the page to come back to, as the menu tells the farewell
    // screen the pupil's name; then it opens as a side trip and this page waits, hidden.
    auto* van = Schermen::bereik<QLineEdit>(LesCatalogus::quiz, QStringLiteral("txtVan"));
    auto* onderwerp = Schermen::bereik<QLineEdit>(LesCatalogus::quiz, QStringLiteral("txtOnderwerp"));
    if (!van || !onderwerp)
        return;
    van->setText(m_definitie.naam);
    onderwerp->setText(sleutelVan(m_definitie.onderwerp));
    Schermen::zijreis(this, LesCatalogus::quiz);
}

// Yellow is the resting colour of every entry. With no entries the loop does nothing.
void LesScherm::HerstelKleuren()
{
    for (Label* l : hoofdstukken)
        Maak::zetKleuren(l, {{QPalette::WindowText, Kleur::geel}});
}

// Resets all entries first, because the mouse can pass straight from one entry to the next, and
// the arrow keys may have lit another.
void LesScherm::hoofdstuk_MouseMove(Label* hoofdstuk)
{
    HerstelKleuren();
    // Set again on each movement, so the hand matches the current scale of the window.
    hoofdstuk->setCursor(Iconen::handCursor(schaal()));
    Maak::zetKleuren(hoofdstuk, {{QPalette::WindowText, Kleur::blauw}});
}

void LesScherm::hoofdstuk_Click(Label* hoofdstuk)
{
    // The label carries no target itself; its object name leads back to the element that does.
    Schermen::takAf(this, element(hoofdstuk->objectName()).doel);
}

void LesScherm::mouseMoveEvent(QMouseEvent* e)
{
    // A part of the window that no control covers.
    if (!hoofdstukken.isEmpty())
        HerstelKleuren();
    Scherm::mouseMoveEvent(e);
}

void registreerLesSchermen()
{
    // Schermen gets the preparer as a function, so it can be handed names of lesson pages without
    // knowing their records.
    Schermen::zetVoorbereider(bereidPaginasVoor);
    // The lambda holds a reference into the list that alle() returns, so that list must stay in
    // place and unchanged as long as the registrations are used. A screen is built when the lambda
    // is called, not here.
    for (const LesDefinitie& d : LesCatalogus::alle())
        Schermen::registreer(d.naam, [&d] { return new LesScherm(d); });
}
