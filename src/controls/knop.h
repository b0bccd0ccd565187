#pragma once

#include <QPushButton>

// A push button whose caption wraps onto more lines when it is wider than the button, with the
// access key of its "&" underlined.
class Knop : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override;
};
