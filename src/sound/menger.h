#pragma once

#include <QtGlobal>

#include <mutex>
#include <vector>

class Klankbron;

// Mixes the sound of any number of sources into one stream: each source that is not done renders
// its part, which is added at the source's gain and held within 16 bits. A gain that changes
// glides there, at most a whole unit of gain per 10 ms, so that lowering the music under a voice
// does not click. Sources may be added and taken away from any thread while it mixes.
class Menger {
public:
    static constexpr int glijFrames = 480;  // frames over which the gain may move by 1

    void voegToe(Klankbron* bron);
    // After it returns the source is no longer asked for sound.
    void haalWeg(Klankbron* bron);
    std::vector<Klankbron*> bronnen() const;

    // The next frames of the mix (interleaved stereo); silence when no source has sound.
    void meng(qint16* uit, int frames);
    // No source has sound left to give.
    bool stil() const;

private:
    struct Ingang {
        Klankbron* bron;
        float versterking;  // where the glide to the source's gain has come
    };

    mutable std::mutex m_slot;
    std::vector<Ingang> m_bronnen;
    std::vector<qint16> m_deel;
    std::vector<float> m_som;
};
