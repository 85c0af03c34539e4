// Defines quorinPage in the page view's isolated world. quorinPage.apply(serial, patches)
// patches the shown page in place, without a reload: only the document served as number
// `serial` (the data-quorin-serial attribute of its root), once parsed; it then returns the
// document's number of elements, otherwise it changes nothing and returns -1. Patches apply
// in order, each numbering the elements as the page stands then; one that does not fit the
// page (no such element, a reference that is no child) stops the batch with -2: the page is
// out of step and must be loaded anew. quorinPage.selection(serial) answers the selection
// that document shows.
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
            document.documentElement.getAttribute('data-quorin-serial') === String(serial);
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
    // Markup of our own, parsed as the page's parser would (a template takes table rows and
    // cells as they stand).
    function parsed(markup) {
        var template = document.createElement('template');
        template.innerHTML = markup;
        return template.content;
    }
    // Applies one patch; false when it does not fit the page.
    function applyOne(all, p) {
        if (p.k === 'clear') {
            window.getSelection().removeAllRanges();
            return true;
        }
        var el = all[p.e];
        if (!el)
            return false;
        switch (p.k) {
        case 'text': el.textContent = p.v; break;
        case 'class': el.className = p.v; break;
        case 'attr': el.setAttribute(p.n, p.v); break;
        case 'display': el.style.display = p.v; break;
        case 'select': select(el, p.s, p.l); break;
        case 'remove': el.remove(); break;
        case 'insert':
            var before = p.b >= 0 ? all[p.b] : null;
            if (p.b >= 0 && (!before || before.parentNode !== el))
                return false;
            el.insertBefore(parsed(p.v), before);
            break;
        default: return false;
        }
        return true;
    }
    function apply(serial, patches) {
        if (!served(serial))
            return -1;
        // Live: it follows the elements each patch adds or removes.
        var all = document.getElementsByTagName('*');
        for (var i = 0; i < patches.length; ++i) {
            if (!applyOne(all, patches[i]))
                return -2;
        }
        return all.length;
    }
    return { apply: apply, selection: selection };
})();
