#pragma once

// Which of an engine's voices reads a Chinese word aloud. espeak-ng (through speech-dispatcher)
// lists "Chinese (Mandarin, latin as English)" before "Chinese (Mandarin, latin as Pinyin)",
// and under no locale Qt knows; the first voice named Mandarin would read the pinyin of a word
// as English. The one that reads latin as pinyin wins, then any other Mandarin voice.

#include <QList>
#include <QLocale>
#include <QString>

namespace speech {

struct VoiceOffer {
    QString name;
    QLocale::Language language = QLocale::AnyLanguage;
};

// The position of the best Mandarin voice among `voices`, or -1 when there is none. Ties go to
// the first offered.
int ChooseMandarinVoice(const QList<VoiceOffer>& voices);

} // namespace speech
