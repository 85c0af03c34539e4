#include "page_test_util.h"

#include <gtest/gtest.h>

std::unique_ptr<CDomDocument> ParseTestPage(const std::string& utf8Html) {
    std::unique_ptr<CDomDocument> document = CDomDocument::ParseUtf8(utf8Html);
    EXPECT_TRUE(document);
    return document;
}

std::vector<std::string> ElementSignature(CDomDocument& document) {
    std::vector<std::string> out;
    for (const CDomNode& e : document.All()) {
        std::string line = Utf8(e.TagName());
        if (!e.Id().IsEmpty())
            line += "#" + Utf8(e.Id());
        if (!e.ClassName().IsEmpty())
            line += "." + Utf8(e.ClassName());
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> WordLinkTexts(CDomDocument& document) {
    std::vector<std::string> out;
    for (const CDomNode& e : document.All()) {
        if (e.TagName() == "A" && e.Id() == "tx")
            out.push_back(Utf8(e.InnerText()));
    }
    return out;
}

std::vector<std::string> TextsOfTag(CDomDocument& document, const char* tag) {
    std::vector<std::string> out;
    for (const CDomNode& e : document.All()) {
        if (e.TagName() == tag)
            out.push_back(Utf8(e.InnerText()));
    }
    return out;
}

std::string Utf8(const CStr& text) {
    return text.ToUtf8();
}
CStr G(const char* utf8) {
    return CStr::FromUtf8(utf8);
}
