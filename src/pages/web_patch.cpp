/*
 * Generates the JavaScript that patches a served page, asks for its selection or follows a link,
 * and reads the selection answer back. The text from PatchApplierScript has to run first, because
 * the calls made by PatchScript and SelectionScript need the quorinPage object it defines. Patches
 * travel as small JSON objects whose one-letter keys PatchObject writes and apply reads, so the
 * two sides must change together.
 */
#include "pages/web_patch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pageweb {

namespace {

// The applier script compares against these strings; the empty one matches none of its cases, so
// such a patch does nothing.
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
    }
    return "";
}

QJsonObject PatchObject(const DomPatch& patch) {
    QJsonObject object;
    object.insert(QStringLiteral("k"), QString::fromLatin1(KindName(patch.kind)));
    object.insert(QStringLiteral("e"), patch.element);
    switch (patch.kind) {
    case DomPatch::kAttribute:
        object.insert(QStringLiteral("n"), QString::fromStdString(patch.name));
        // An attribute patch needs its value as well as its name.
        [[fallthrough]];
    case DomPatch::kText:
    case DomPatch::kClass:
    case DomPatch::kDisplay:
        object.insert(QStringLiteral("v"), QString::fromStdString(patch.value));
        break;
    case DomPatch::kSelect:
        object.insert(QStringLiteral("s"), patch.start);
        object.insert(QStringLiteral("l"), patch.length);
        break;
    case DomPatch::kClearSelection:
        break;
    }
    return object;
}

// Data as a JavaScript expression.
QString JsonText(const QJsonArray& array) {
    // Separators can occur only within the JSON's string literals, where the escapes read back as
    // the same characters.
    QString json = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    // JSON lets the line separators stand raw; older JavaScript does not.
    json.replace(QChar(0x2028), QLatin1String("\\u2028"));
    json.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return json;
}

} // namespace

QString PatchScript(int serial, const std::vector<DomPatch>& patches) {
    QJsonArray array;
    for (const DomPatch& patch : patches)
        array.append(PatchObject(patch));
    // The JSON goes in last, since a later arg call would take a %1 inside the patch text for its
    // own marker. Serial 7 without patches gives quorinPage.apply(7, []);
    return QStringLiteral("quorinPage.apply(%1, %2);").arg(serial).arg(JsonText(array));
}

QString SelectionScript(int serial) {
    return QStringLiteral("quorinPage.selection(%1);").arg(serial);
}

std::optional<ShownSelection> ParseSelection(const QVariant& answer) {
    const QVariantList list = answer.toList();
    // A null answer and an empty list both arrive here with no entries, so both give none.
    if (list.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = list[i].toInt(&ok);
        // An element that indexOf did not find comes as -1 and voids the whole answer.
        if (!ok || numbers[i] < 0)
            return std::nullopt;
    }
    return ShownSelection{numbers[0], numbers[1], numbers[2], numbers[3]};
}

QString NavigateScript(const QUrl& target) {
    // JsonText takes an array, so the address is wrapped in one, which quotes it, and picked out
    // with [0].
    return QStringLiteral("location.assign(%1[0]);")
        .arg(JsonText(QJsonArray{target.toString(QUrl::FullyEncoded)}));
}

// apply works on an array copied from the live element collection: a text patch can remove child
// elements, which would otherwise shift the numbers used by later patches. An element number past
// the end is skipped, and the count returned is the one from before the patches.
QString PatchApplierScript() {
    // locate walks the text nodes, taking off each length: with "ab" and "cde", position 2 is the
    // end of "ab", 4 is offset 2 in "cde", and 9 is cut to the end of "cde". boundary goes the
    // other way, measuring the text from the element's start.
    return QStringLiteral(R"JS(
var quorinPage = (function () {
    'use strict';
    // The text node and offset where UTF-16 position `pos` of el's text lies.
    function locate(el, pos) {
        var walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
        var node, last = null;
        while ((node = walker.nextNode())) {
            if (pos <= node.data.length)
                return { node: node, offset: pos };
            pos -= node.data.length;
            last = node;
        }
        return last ? { node: last, offset: last.data.length } : { node: el, offset: 0 };
    }
    function select(el, start, length) {
        var from = locate(el, start), to = locate(el, start + length);
        var range = document.createRange();
        range.setStart(from.node, from.offset);
        range.setEnd(to.node, to.offset);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
        var box = range.getBoundingClientRect();
        if (box.top < 0 || box.bottom > window.innerHeight)
            window.scrollBy(0, box.top - window.innerHeight / 2);
    }
    function served(serial) {
        return document.readyState !== 'loading' &&
            document.documentElement.getAttribute('%1') === String(serial);
    }
    function elements() {
        return Array.prototype.slice.call(document.getElementsByTagName('*'));
    }
    // A boundary of a range as [element number, UTF-16 offset into the element's text].
    function boundary(all, node, offset) {
        var el = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
        if (!el)
            return null;
        var before = document.createRange();
        before.setStart(el, 0);
        before.setEnd(node, offset);
        return [all.indexOf(el), before.toString().length];
    }
    // The selection as two boundaries (null: not this document; []: no selection).
    function selection(serial) {
        if (!served(serial))
            return null;
        var s = window.getSelection();
        if (!s.rangeCount)
            return [];
        var range = s.getRangeAt(0), all = elements();
        var start = boundary(all, range.startContainer, range.startOffset);
        var end = boundary(all, range.endContainer, range.endOffset);
        return start && end ? start.concat(end) : [];
    }
    function apply(serial, patches) {
        if (!served(serial))
            return -1;
        var all = elements();
        patches.forEach(function (p) {
            if (p.k === 'clear') {
                window.getSelection().removeAllRanges();
                return;
            }
            var el = all[p.e];
            if (!el)
                return;
            switch (p.k) {
            case 'text': el.textContent = p.v; break;
            case 'class': el.className = p.v; break;
            case 'attr': el.setAttribute(p.n, p.v); break;
            case 'display': el.style.display = p.v; break;
            case 'select': select(el, p.s, p.l); break;
            }
        });
        return all.length;
    }
    return { apply: apply, selection: selection };
})();
)JS")
        .arg(QLatin1String(kSerialAttribute));
}

} // namespace pageweb
