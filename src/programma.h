#pragma once

#include <QString>

#include <memory>

class Iconenopslag;
class Invoerwacht;
class Klankuitgang;
class Plaatjesopslag;
class Schermlezer;
class Schermregister;
class Stem;
class Synthesizer;
class Voorleesbediening;
class Voorlezer;

// The program's long-lived parts, owned by one object that main makes right after the application
// object and that goes before it, so that nothing the program made outlives the application:
// - the screen reader's view of the controls and the watch on keyboard and mouse;
// - the screen registry;
// - the store of decoded pictures with its worker;
// - the pictures stored with the program (SVG icons, the hand cursor);
// - the synthesizer, the voice that reads texts aloud, and the one sound output that plays them;
// - reading aloud: the reader, and the keys and messages that go with it.
// While it lives each part is the program's own (see Programmadeel), and screens find it there.
// Tests make one too, so that they decide what lives and when it ends.
class Programma {
public:
    // The voice's library can be named (a test of a computer without it names one that is not
    // there); empty: $STERRENPAD_STEM when that is set, else eSpeak NG's.
    explicit Programma(const QString& stembibliotheek = {});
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
    std::unique_ptr<Stem> m_stem;
    std::unique_ptr<Klankuitgang> m_klankuitgang;
    std::unique_ptr<Voorlezer> m_voorlezer;
    std::unique_ptr<Voorleesbediening> m_voorleesbediening;
};
