/*
 * Cuts a text into tokens at a set of delimiter bytes. Split replaces the earlier tokens, and a
 * copy sets up its own storage at the source's capacity and adds the tokens one by one.
 */
#include "data/token_list.h"

#include <cstring>

CTokenList::CTokenList(int capacity, const CStr& delimiters) : delimiters_(delimiters) {
    tokens_.Init(0, capacity);
}

CTokenList::CTokenList(const CTokenList& other) : delimiters_(other.delimiters_) {
    tokens_.Init(0, other.tokens_.Capacity());
    for (int i = 0; i < other.Count(); ++i)
        tokens_.Add(other.At(i));
}

CTokenList& CTokenList::operator=(const CTokenList& other) {
    if (this != &other) {
        delimiters_ = other.delimiters_;
        tokens_.Init(0, other.tokens_.Capacity());
        for (int i = 0; i < other.Count(); ++i)
            tokens_.Add(other.At(i));
    }
    return *this;
}

bool CTokenList::IsDelimiter(char byte) const {
    return byte != '\0' && std::memchr(delimiters_.Text(), byte, delimiters_.Length()) != nullptr;
}

void CTokenList::Split(const CStr& text) {
    tokens_.Clear();
    const int len = text.Length();
    int start = 0;
    // The extra pass at i == len closes a token that runs to the end. With "," as delimiter,
    // "a,,b" adds "a" at i = 1, nothing at i = 2 because byte 1 is a delimiter, and "b" at i = 4.
    for (int i = 0; i <= len; ++i) {
        if (i < len && !IsDelimiter(text.At(i)))
            continue;
        if (i > 0 && !IsDelimiter(text.At(i - 1)))
            tokens_.Add(text.Mid(start, i - start));
        start = i + 1;
    }
}

const CStr& CTokenList::Item(int i) const {
    static const CStr empty;
    return i >= 0 && i < Count() ? At(i) : empty;
}

CTokenList ElementToAdd(const CTokenList& element) {
    return CTokenList(28, element.Delimiters());
}
