#include "programma.h"

#include "iconen.h"
#include "klankuitgang.h"
#include "plaatjes.h"
#include "schermen.h"
#include "schermlezer.h"
#include "stem.h"
#include "synthesizer.h"
#include "toetsbediening.h"
#include "voorlezen.h"
#include "voorlezer.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
// The voice's library: the one named, else $STERRENPAD_STEM when set (a name that cannot be opened,
// such as "geen", switches reading aloud off), else eSpeak NG's.
QString stembibliotheekVan(const QString& genoemd)
{
    if (!genoemd.isEmpty())
        return genoemd;
    if (qEnvironmentVariableIsSet("STERRENPAD_STEM"))
        return qEnvironmentVariable("STERRENPAD_STEM");
    return Stem::standaardBibliotheek;
}
}

Programma::Programma(const QString& stembibliotheek)
    : m_schermlezer(std::make_unique<Schermlezer>()),
      m_invoerwacht(std::make_unique<Invoerwacht>()),
      m_schermen(std::make_unique<Schermregister>()),
      m_plaatjes(std::make_unique<Plaatjesopslag>()),
      m_iconen(std::make_unique<Iconenopslag>()),
      m_synthesizer(std::make_unique<Synthesizer>()),
      m_stem(std::make_unique<Stem>(stembibliotheekVan(stembibliotheek))),
      m_klankuitgang(std::make_unique<Klankuitgang>()),
      m_voorlezer(std::make_unique<Voorlezer>(m_stem.get(), m_klankuitgang.get(), m_synthesizer.get())),
      m_voorleesbediening(std::make_unique<Voorleesbediening>())
{
    m_invoerwacht->hoortBijHetProgramma();
    m_schermen->hoortBijHetProgramma();
    m_plaatjes->hoortBijHetProgramma();
    m_iconen->hoortBijHetProgramma();
    m_synthesizer->hoortBijHetProgramma();
    m_klankuitgang->hoortBijHetProgramma();
    m_klankuitgang->voegToe(m_synthesizer.get());
    m_voorlezer->hoortBijHetProgramma();
    m_voorleesbediening->hoortBijHetProgramma();
}

Programma::~Programma()
{
    // The end no longer stops the event loop (it has stopped, or a test goes on).
    Schermen::zetEindeHandler([] {});
    Algemeen::SluitAlles();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_voorleesbediening.reset();
    m_voorlezer.reset();
    m_klankuitgang.reset();
    m_stem.reset();
    m_synthesizer.reset();
    m_iconen.reset();
    m_plaatjes.reset();
    m_schermen.reset();
    m_invoerwacht.reset();
    m_schermlezer.reset();
}
