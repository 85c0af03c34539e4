#pragma once

// The view font of a property record (a Windows LOGFONTA) as a QFont and back. Heights are
// pixels at 96 dots per inch, as the Windows program measured them; Qt scales them with the
// screen. The Windows face names of the shipped skins map to installed fonts.

#include "practice/property_record.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace drawn {

// The installed families tried for a face name, most wanted first.
QStringList FamiliesFor(const QString& face);
// A font "宋体" (or another face) at `points`, as the labels and defaults use.
QFont FaceFont(const QString& face, qreal points);

QFont FontFromLogFont(const LogFontA& logfont);
// The record of a font chosen here: height in pixels (negative: the character height),
// GB2312 character set, the first family as face name in GBK (cut to 31 bytes).
LogFontA LogFontFromFont(const QFont& font);

// The face name of a record as text.
QString FaceName(const LogFontA& logfont);

} // namespace drawn
