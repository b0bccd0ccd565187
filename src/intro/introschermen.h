#pragma once

// Registers the start-up screens: the splash screen and the animated intro.
void registreerIntroSchermen();
