#include "menger.h"

#include "klankbron.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void Menger::voegToe(Klankbron* bron)
{
    std::lock_guard slot(m_slot);
    if (std::none_of(m_bronnen.cbegin(), m_bronnen.cend(), [bron](const Ingang& i) { return i.bron == bron; }))
        m_bronnen.push_back({bron, bron->versterking()});
}

void Menger::haalWeg(Klankbron* bron)
{
    std::lock_guard slot(m_slot);
    std::erase_if(m_bronnen, [bron](const Ingang& i) { return i.bron == bron; });
}

std::vector<Klankbron*> Menger::bronnen() const
{
    std::lock_guard slot(m_slot);
    std::vector<Klankbron*> lijst;
    for (const Ingang& i : m_bronnen)
        lijst.push_back(i.bron);
    return lijst;
}

bool Menger::stil() const
{
    std::lock_guard slot(m_slot);
    return std::all_of(m_bronnen.cbegin(), m_bronnen.cend(), [](const Ingang& i) { return i.bron->klaar(); });
}

void Menger::meng(qint16* uit, int frames)
{
    const size_t monsters = size_t(frames) * 2;
    std::lock_guard slot(m_slot);
    std::vector<Ingang*> klinkend;
    for (Ingang& i : m_bronnen)
        if (!i.bron->klaar())
            klinkend.push_back(&i);
    if (klinkend.empty()) {
        std::memset(uit, 0, monsters * sizeof(qint16));
        return;
    }
    // One source at its full gain: its sound as it is.
    if (klinkend.size() == 1 && klinkend[0]->versterking == 1.0f && klinkend[0]->bron->versterking() == 1.0f) {
        klinkend[0]->bron->render(uit, frames);
        return;
    }
    m_som.assign(monsters, 0.0f);
    m_deel.resize(monsters);
    constexpr float stap = 1.0f / glijFrames;
    for (Ingang* i : klinkend) {
        i->bron->render(m_deel.data(), frames);
        const float doel = i->bron->versterking();
        float g = i->versterking;
        for (int f = 0; f < frames; ++f) {
            if (g != doel)
                g = g < doel ? std::min(doel, g + stap) : std::max(doel, g - stap);
            m_som[size_t(f) * 2] += g * m_deel[size_t(f) * 2];
            m_som[size_t(f) * 2 + 1] += g * m_deel[size_t(f) * 2 + 1];
        }
        i->versterking = g;
    }
    for (size_t m = 0; m < monsters; ++m)
        uit[m] = qint16(std::clamp(std::lround(m_som[m]), -32768L, 32767L));
}
