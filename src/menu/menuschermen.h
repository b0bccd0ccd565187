#pragma once

// Registers the menu, the agreement screen and the farewell screen.
void registreerMenuSchermen();
