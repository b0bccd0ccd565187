#pragma once

// What a screen reader is told of the program's own controls. A screen is a window named by its
// caption as designed. A picture, label or text block is a button when it takes clicks (with the
// press action, as Enter and Space), otherwise a picture or static text; it is named by the name
// given where it was made, else by its caption or text, else by its tooltip, and a label that
// names a control beside it says so.
// The program has one for its whole run (see Programma): made before the first screen, it gives
// Qt these interfaces, and takes them away again when it goes.
class Schermlezer {
public:
    Schermlezer();
    ~Schermlezer();
    Schermlezer(const Schermlezer&) = delete;
    Schermlezer& operator=(const Schermlezer&) = delete;
};
