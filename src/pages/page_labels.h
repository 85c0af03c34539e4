#pragma once

// The labels of the page templates in the interface's language. A template is written once,
// in Chinese, the source language; in another language the page puts the translated labels
// into the same elements right after parsing it, before anything is built or served, so the
// document the page holds is the one the browser shows and patches apply to it as ever.

class CDomDocument;
class CStr;

// Fills the labels of template `pageName` (its file name, "HOMEPAGE.htm") into `document`,
// a fresh parse of it, in the interface's language. A Chinese interface leaves the document
// as it stands, and so does a label whose translation is missing.
void FillPageLabels(const CStr& pageName, CDomDocument& document);
