#pragma once

#include "hemeltekening.h"
#include "scherm.h"

#include <QDateTime>
#include <QHash>
#include <memory>
#include <utility>

class Afbeelding;
class Label;
class QComboBox;
class QPushButton;
class Vorm;

// The sky's drawing on the page: the view of Hemeltekening at the page's scale.
class Hemelvlak : public QWidget {
    Q_OBJECT
public:
    Hemelvlak(QWidget* ouder, const QString& naam, const Twips& plek);

    void zetTekening(const Hemelbeeld::Hemeltekening* tekening);
    // The size of the drawing in design pixels.
    QSizeF ontwerp() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Hemelbeeld::Hemeltekening* m_tekening = nullptr;
};

// "Vanavond aan de hemel": the real sky over a town in Belgium or the Netherlands, as a pupil
// standing outside sees it, at a moment in Belgian time, with the list "Vanavond te zien" beside
// it. Opened from frmKijken1 as a side trip; its back icon shows that page again.
class frmHemel : public Scherm {
    Q_OBJECT
public:
    frmHemel();
    ~frmHemel() override;
    void Form_Load() override;

    static inline const QString soortNaam = QStringLiteral("frmHemel");
    static inline const QString opener = QStringLiteral("frmKijken1");
    static inline const QString titel = QStringLiteral("    HEMELTUUR  -  VANAVOND  AAN  DE  HEMEL");
    static inline const QString standaardPlaats = QStringLiteral("Brussel");
    // A step of the view, in degrees.
    static constexpr double draaiStap = 45;

    Label* lblPlaats;
    QComboBox* cboPlaats;
    Label* lblMoment;
    Hemelvlak* picHemel;
    QPushButton* cmdLinks;
    Label* lblRichting;
    QPushButton* cmdRechts;
    QPushButton* cmdDagTerug;
    QPushButton* cmdUurTerug;
    QPushButton* cmdNu;
    QPushButton* cmdUurVerder;
    QPushButton* cmdDagVerder;
    Vorm* shpLijst;
    Label* lblTeZienKop;
    Label* lblTeZienWaar;
    Label* lblTeZien;
    Label* lblUitleg;
    Vorm* Shape1;
    Afbeelding* imgMuziek;
    Afbeelding* imgWoordenlijst;
    Afbeelding* imgVerder;

    // What the screen shows now.
    const Plaats& plaats() const { return m_plaats; }
    QDateTime moment() const { return m_moment; }
    double richting() const { return m_tekening ? m_tekening->richting() : 180.0; }
    const Hemelbeeld::Hemeltekening& tekening() const { return *m_tekening; }
    // The markers of the objects in view (planets, Moon, Sun, stars with a name): focusable,
    // named for a screen reader, by object name.
    QList<Afbeelding*> objectMerken() const;
    // The date whose evening the list describes: the moment's date, or the day before it in the
    // small hours.
    QDate avondVan() const;

    // The line shown for an object: its name, where it stands and one line from the glossary.
    QString uitlegVan(const Hemelbeeld::Hemelobject& object) const;

public slots:
    void cboPlaats_Click();
    void cmdLinks_Click();
    void cmdRechts_Click();
    void cmdDagTerug_Click();
    void cmdUurTerug_Click();
    void cmdNu_Click();
    void cmdUurVerder_Click();
    void cmdDagVerder_Click();
    void imgMuziek_Click();
    void imgWoordenlijst_Click();
    void imgVerder_Click();
    void object_Click(const QString& naam);
    // Shows a moment: the sky is worked out again, and the list when the evening or town changed.
    void zetMoment(const QDateTime& moment);
    void zetRichting(double azimut);
    // Brings the list "Vanavond te zien" up to date with the town and the evening now; after a
    // change it follows by itself once the sky is painted.
    void werkLijstBij();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The glossary's line for an object of this name (empty without one), picked once.
    QString zinVoor(const QString& naam) const;
    void toonPlaats(const Plaats& plaats);
    void werkBij();
    void plaatsMerken();

    QList<Plaats> m_plaatsen;
    Plaats m_plaats;
    QDateTime m_moment;
    std::unique_ptr<Hemelbeeld::Hemeltekening> m_tekening;
    bool m_sterrenOntbreken = false;
    // The list "Vanavond te zien" was made for this town and evening.
    QString m_lijstPlaats;
    QDate m_lijstDag;
    bool m_lijstGepland = false;
    // From the glossary, read when the screen loads: the word in lower case -> the word and its
    // meaning. The line an object gets is picked from the meaning when an object of that name is
    // first explained (picking it takes a pattern of its own for every word), then kept.
    QHash<QString, std::pair<QString, QString>> m_woorden;
    mutable QHash<QString, QString> m_zinnen;
    QHash<QString, Afbeelding*> m_merken;
    QList<Hemelbeeld::Hemelobject> m_objecten;
};

void registreerHemelSchermen();
