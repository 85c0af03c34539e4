#pragma once

// Small data roots for the view tests.

#include "fixture.h"

#include <QByteArray>
#include <QString>

#include <string>

// The k-th GBK character of the level-1 hanzi block (啊 = 0), as UTF-8: many distinct
// characters for long chains.
std::string NthHanzi(int k);
// A class code of major m, minor n (both 0-based), as CiBiaoFL.DAT holds it.
std::string ClassCode(int major, int minor);
// Adds `count` copies of the word 乙丙 (a word no test text or chain uses).
void AddFiller(FixtureRoot& root, int count);
// GBK bytes of a UTF-8 text, as the views' signals carry them.
QByteArray GbkBytes(const char* utf8);
// Mark bytes for CWSKIM.INI: bit 0 set for [from, to).
std::string VisitedMarks(int from, int to);
