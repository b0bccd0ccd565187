#pragma once

// Registers every screen kind of the program with the screen registry: the start-up screens,
// the menu and its framing screens, the lesson pages, the glossary, the orbit and clip screens.
void registreerAlleSchermen();
