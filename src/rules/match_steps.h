#pragma once

// Enter in the find box on a text no word begins with (pinyin, a pattern, English) shows the
// best of its matches; Enter again on the same text the next one, around after the last.

#include <string>
#include <vector>

class CMatchSteps {
public:
    // The entry this search of `query` shows, from its `matches` best first; -1 when there are
    // none (and the next search starts again at the best).
    int Next(const std::string& query, const std::vector<int>& matches);

private:
    std::string query_;
    std::vector<int> matches_;
    size_t next_ = 0;
};
