#pragma once

#include "data/fixed_array.h"

// A string list filled by splitting a text at a set of delimiter bytes. Runs of delimiters
// give no empty tokens; tokens past the capacity are dropped.
class CTokenList {
public:
    CTokenList() : CTokenList(28, " \t") {}
    CTokenList(int capacity, const CStr& delimiters);
    CTokenList(const CTokenList& other);
    CTokenList& operator=(const CTokenList& other);

    void SetDelimiters(const CStr& delimiters) { delimiters_ = delimiters; }
    const CStr& Delimiters() const { return delimiters_; }
    bool IsDelimiter(char byte) const;
    void Split(const CStr& text);

    int Count() const { return tokens_.Count(); }
    int Capacity() const { return tokens_.Capacity(); }
    CStr& At(int i) { return tokens_.At(i); }
    const CStr& At(int i) const { return tokens_.At(i); }
    // Token i, or the empty text when i is outside the list.
    const CStr& Item(int i) const;
    void Clear() { tokens_.Clear(); }
    void Add(const CStr& token) { tokens_.Add(token); }

private:
    CStrList tokens_;
    CStr delimiters_;
};

// A token list added to an array arrives with the same delimiters and capacity 28, but no tokens.
CTokenList ElementToAdd(const CTokenList& element);
