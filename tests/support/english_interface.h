#pragma once

// The English interface for the length of a test: the program's English translation
// installed and the interface language English; the source language again afterwards.

#include <QTranslator>

class ScopedEnglish {
public:
    ScopedEnglish();
    ~ScopedEnglish();
    ScopedEnglish(const ScopedEnglish&) = delete;
    ScopedEnglish& operator=(const ScopedEnglish&) = delete;

    // False when quorin_en.qm is not where the program looks for it.
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
