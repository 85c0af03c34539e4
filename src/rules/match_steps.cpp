#include "rules/match_steps.h"

int CMatchSteps::Next(const std::string& query, const std::vector<int>& matches) {
    if (matches.empty()) {
        query_.clear();
        matches_.clear();
        return -1;
    }
    // Another text, or the same one meaning other entries (the table was reloaded): from the top.
    if (query != query_ || matches != matches_ || next_ >= matches.size()) {
        query_ = query;
        matches_ = matches;
        next_ = 0;
    }
    return matches_[next_++];
}
