// Defines quorinPage in the page view's isolated world. quorinPage.apply(serial, patches)
// patches the shown page in place, without a reload: only the document served as number
// `serial` (the data-quorin-serial attribute of its root), once parsed; it then returns the
// document's number of elements, otherwise it changes nothing and returns -1. Element numbers
// refer to the page as it stands before the batch, so a batch is applied to one snapshot of
// the elements. quorinPage.selection(serial) answers the selection that document shows.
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
