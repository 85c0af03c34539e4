/*
 * Turns patches, styles and addresses into the scripts run in the browser, and reads the selection
 * that comes back. Every outside string passes through ScriptData::String, so quotes or
 * backslashes in it cannot end the literal it stands in. PatchScript and SelectionScript call
 * quorinPage, which must already be defined in the world they run in; the other two scripts need
 * only the browser's own objects.
 */
#include "pageweb/web_patch.h"

#include "pageweb/script_data.h"

#include <string>

namespace pageweb {

namespace {

const char* KindName(DomPatch::Kind kind) {
    switch (kind) {
    case DomPatch::kText:
        return "text";
    case DomPatch::kClass:
        return "class";
    case DomPatch::kAttribute:
        return "attr";
    case DomPatch::kDisplay:
        return "display";
    case DomPatch::kSelect:
        return "select";
    case DomPatch::kClearSelection:
        return "clear";
    case DomPatch::kRemove:
        return "remove";
    case DomPatch::kInsert:
        return "insert";
    }
    return "";
}

// Writes one patch as an object with the kind, the element and the fields that kind needs.
// Selecting 3 characters from 2 in element 7 gives {"k":"select","e":7,"s":2,"l":3}.
void WritePatch(ScriptData& out, const DomPatch& patch) {
    out.Raw("{\"k\":\"").Raw(KindName(patch.kind)).Raw("\",\"e\":").Number(patch.element);
    switch (patch.kind) {
    case DomPatch::kAttribute:
        // An attribute has a name besides its value, so it writes the name and falls through to
        // share the value with the next kinds.
        out.Raw(",\"n\":").String(patch.name);
        [[fallthrough]];
    case DomPatch::kText:
    case DomPatch::kClass:
    case DomPatch::kDisplay:
        out.Raw(",\"v\":").String(patch.value);
        break;
    case DomPatch::kSelect:
        out.Raw(",\"s\":").Number(patch.start).Raw(",\"l\":").Number(patch.length);
        break;
    case DomPatch::kInsert:
        out.Raw(",\"v\":").String(patch.value).Raw(",\"b\":").Number(patch.before);
        break;
    case DomPatch::kClearSelection:
    case DomPatch::kRemove:
        break;
    }
    out.Raw("}");
}

// One text as a JavaScript expression: an array holding it.
std::string OneString(const QString& text) {
    ScriptData data;
    data.Raw("[").String(text.toStdString()).Raw("]");
    return data.Text();
}

} // namespace

// Written straight from the patches' UTF-8: a pick's batch carries the stroke pictures, and
// the text is made while the user waits for the page.
QString PatchScript(int serial, const std::vector<DomPatch>& patches) {
    // An estimate to avoid regrowing the text: 64 for the call, 48 per patch for keys and numbers,
    // and an eighth more for escapes. A longer text still fits, as the string grows.
    size_t bytes = 64;
    for (const DomPatch& patch : patches)
        bytes += patch.value.size() + patch.name.size() + 48;
    ScriptData out;
    out.Reserve(bytes + bytes / 8);
    out.Raw("quorinPage.apply(").Number(serial).Raw(", [");
    for (size_t i = 0; i < patches.size(); ++i) {
        if (i)
            out.Raw(",");
        WritePatch(out, patches[i]);
    }
    out.Raw("]);");
    return QString::fromStdString(out.Text());
}

QString SelectionScript(int serial) {
    return QStringLiteral("quorinPage.selection(%1);").arg(serial);
}

std::optional<ShownSelection> ParseSelection(const QVariant& answer) {
    // An answer that is no list becomes an empty one, so the size check refuses it too.
    const QVariantList list = answer.toList();
    if (list.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = list[i].toInt(&ok);
        // One bad number refuses the whole answer: 3, 0, 5, -1 gives no selection.
        if (!ok || numbers[i] < 0)
            return std::nullopt;
    }
    return ShownSelection{numbers[0], numbers[1], numbers[2], numbers[3]};
}

QString StyleSheetScript(const QString& css) {
    // Assigning the list replaces the sheet of an earlier run instead of adding to it, and empty
    // css takes it away. The path test leaves help files with their own look.
    return QStringLiteral("(function (css) {"
                          "  if (location.pathname.indexOf('/23/') !== 0) return;"
                          "  var sheet = new CSSStyleSheet();"
                          "  sheet.replaceSync(css);"
                          "  document.adoptedStyleSheets = css ? [sheet] : [];"
                          "})(%1[0]);")
        .arg(QString::fromStdString(OneString(css)));
}

QString NavigateScript(const QUrl& target) {
    return QStringLiteral("location.assign(%1[0]);")
        .arg(QString::fromStdString(OneString(target.toString(QUrl::FullyEncoded))));
}

} // namespace pageweb
