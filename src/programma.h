#pragma once

#include <memory>

class Iconenopslag;
class Invoerwacht;
class Klankuitgang;
class Plaatjesopslag;
class Schermlezer;
class Schermregister;
class Synthesizer;

// The program's long-lived parts, owned by one object that main makes right after the application
// object and that goes before it, so that nothing the program made outlives the application:
// - the screen reader's view of the controls and the watch on keyboard and mouse;
// - the screen registry;
// - the store of decoded pictures with its worker;
// - the pictures stored with the program (SVG icons, the hand cursor);
// - the synthesizer, and the one sound output that plays it.
// While it lives each part is the program's own (see Programmadeel), and screens find it there.
// Tests make one too, so that they decide what lives and when it ends.
class Programma {
public:
    Programma();
    // Unloads every screen still loaded and lets it go (the screens use every other part), then
    // ends the parts in the reverse of the order they were made in.
    ~Programma();

    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

private:
    std::unique_ptr<Schermlezer> m_schermlezer;
    std::unique_ptr<Invoerwacht> m_invoerwacht;
    std::unique_ptr<Schermregister> m_schermen;
    std::unique_ptr<Plaatjesopslag> m_plaatjes;
    std::unique_ptr<Iconenopslag> m_iconen;
    std::unique_ptr<Synthesizer> m_synthesizer;
    std::unique_ptr<Klankuitgang> m_klankuitgang;
};
