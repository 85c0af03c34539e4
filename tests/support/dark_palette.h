#pragma once

// A dark desktop palette for the tests of the views that follow it.

#include <QColor>
#include <QPalette>

inline QPalette DarkPalette() {
    QPalette dark(QColor(45, 45, 48), QColor(36, 36, 38)); // button, window
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 42));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    return dark;
}
