#pragma once

// A part of the program of which the program has one while it runs: the screen registry, the
// store of decoded pictures, the synthesizer, the sound output and the like. Their owner (the
// class Programma, made in main right after the application object and destroyed before it)
// makes them and ends them; whoever uses one finds it here for as long as it lives. An object of
// the same class made for another use (a test's own synthesizer) is not the program's.
template <class T>
class Programmadeel {
public:
    // The program's own, or nullptr before the owner made it and after it ended.
    static T* vanHetProgramma() { return s_deel; }

    // Makes this object the program's own until it is destroyed (its owner does this, once).
    void hoortBijHetProgramma()
    {
        s_basis = this;
        s_deel = static_cast<T*>(this);
    }

    Programmadeel(const Programmadeel&) = delete;
    Programmadeel& operator=(const Programmadeel&) = delete;

protected:
    Programmadeel() = default;
    ~Programmadeel()
    {
        if (s_basis == this) {
            s_basis = nullptr;
            s_deel = nullptr;
        }
    }

private:
    static inline Programmadeel* s_basis = nullptr;
    static inline T* s_deel = nullptr;
};
