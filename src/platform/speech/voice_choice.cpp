#include "platform/speech/voice_choice.h"

namespace speech {

namespace {

bool Names(const QString& name, const char* word) {
    return name.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// How well a voice reads Mandarin: 0 not at all, higher is better.
int Fitness(const VoiceOffer& voice) {
    const QString& name = voice.name;
    // "+variant" copies only change the timbre of the voice they copy, which is offered too.
    if (name.contains(QLatin1Char('+')))
        return 0;
    // Other Chinese languages share the Chinese locale with Mandarin.
    if (Names(name, "Cantonese") || Names(name, "Hakka") || Names(name, "yue"))
        return 0;
    const bool mandarin = Names(name, "Mandarin") || Names(name, "cmn");
    if (!mandarin && voice.language != QLocale::Chinese)
        return 0;
    if (Names(name, "Pinyin"))
        return 3;
    if (Names(name, "as English"))
        return 1;
    return 2;
}

} // namespace

int ChooseMandarinVoice(const QList<VoiceOffer>& voices) {
    int best = -1;
    int bestFitness = 0;
    for (int i = 0; i < voices.size(); ++i) {
        const int fitness = Fitness(voices[i]);
        if (fitness > bestFitness) {
            best = i;
            bestFitness = fitness;
        }
    }
    return best;
}

} // namespace speech
