/*
 * Makes the program's long-lived parts and ends them: the constructor announces its parts once all
 * exist, and the destructor empties the screens before it resets anything.
 */
#include "programma.h"

#include "iconen.h"
#include "klankuitgang.h"
#include "plaatjes.h"
#include "schermen.h"
#include "schermlezer.h"
#include "synthesizer.h"
#include "toetsbediening.h"

#include <QCoreApplication>
#include <QEvent>

Programma::Programma()
    : m_schermlezer(std::make_unique<Schermlezer>()),
      m_invoerwacht(std::make_unique<Invoerwacht>()),
      m_schermen(std::make_unique<Schermregister>()),
      m_plaatjes(std::make_unique<Plaatjesopslag>()),
      m_iconen(std::make_unique<Iconenopslag>()),
      m_synthesizer(std::make_unique<Synthesizer>()),
      m_klankuitgang(std::make_unique<Klankuitgang>())
{
    m_invoerwacht->hoortBijHetProgramma();
    m_schermen->hoortBijHetProgramma();
    m_plaatjes->hoortBijHetProgramma();
    m_iconen->hoortBijHetProgramma();
    m_synthesizer->hoortBijHetProgramma();
    m_klankuitgang->hoortBijHetProgramma();
    // The output gets a bare pointer, so the synthesizer must outlive it; the destructor resets
    // the output first.
    m_klankuitgang->voegToe(m_synthesizer.get());
}

Programma::~Programma()
{
    // The end no longer stops the event loop (it has stopped, or a test goes on).
    Schermen::zetEindeHandler([] {});
    Algemeen::SluitAlles();
    // Objects left to deleteLater would wait for an event loop; they go here, while the parts
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_klankuitgang.reset();
    m_synthesizer.reset();
    m_iconen.reset();
    m_plaatjes.reset();
    m_schermen.reset();
    m_invoerwacht.reset();
    m_schermlezer.reset();
}
