#pragma once

// Registers the animated intro.
void registreerIntroSchermen();
