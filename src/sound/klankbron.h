#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <mutex>

// A source of sound for the program's one sound output (Klankuitgang), which pulls the sound of
// all its sources on a thread of its own, mixes them and hands the mix to the sound device. Every
// source renders in the output's format: interleaved stereo, 16 bits, `frequentie` frames a
// second. A source that makes sound in another format converts it itself (a speech voice of
// 22,050 Hz mono resamples to this rate and writes each sample to both channels).
class Klankbron {
public:
    static constexpr int frequentie = 48000;
    static constexpr int kanalen = 2;

    Klankbron() = default;
    Klankbron(const Klankbron&) = delete;
    Klankbron& operator=(const Klankbron&) = delete;

    // Renders the next frames (on the output's thread).
    virtual void render(qint16* uit, int frames) = 0;
    // The source has nothing more to give until it wakes the output again: the output stops
    // asking it, and when no source has anything left it stops its clock and pauses the device.
    // (On the output's thread.)
    virtual bool klaar() const = 0;

    // How loud the output mixes this source: 1 as rendered, 0.25 (-12 dB) for the music while a
    // voice speaks. From any thread; the output glides to a new gain within 10 ms, without a click.
    void zetVersterking(float versterking) { m_versterking.store(versterking); }
    float versterking() const { return m_versterking.load(); }

protected:
    ~Klankbron() = default;

    // The source has sound again (a tune or a text starts): the output it was given to starts
    // asking it at once, also when it had stopped. From any thread.
    void wek()
    {
        std::lock_guard slot(m_wekkerSlot);
        if (m_wekker)
            m_wekker();
    }

private:
    friend class Klankuitgang;
    std::atomic<float> m_versterking{1.0f};
    std::mutex m_wekkerSlot;
    std::function<void()> m_wekker;  // set by the output while the source is given to it
};
