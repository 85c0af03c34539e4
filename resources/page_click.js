// The page view's own script, in an isolated world of every page document it shows (never on
// a help file: there every click keeps its default). It reports which element a left click
// hit and nothing else; a click inside a link never follows it here: C++ follows it, or not,
// as the page logic decides. Once the document is parsed and the channel is up it says
// "ready" with the serial of the document, so that C++ sends its patches to a page that can
// take them.
(function () {
    'use strict';
    if (location.pathname.indexOf('/23/') !== 0)
        return;
    var bridge = null, waiting = [];
    function send(element) {
        if (bridge)
            bridge.click(element);
        else
            waiting.push(element);
    }
    function whenParsed(callback) {
        if (document.readyState === 'loading')
            document.addEventListener('DOMContentLoaded', callback);
        else
            callback();
    }
    window.addEventListener('click', function (event) {
        if (event.button !== 0)
            return;
        var target = event.target;
        if (target && target.nodeType !== Node.ELEMENT_NODE)
            target = target.parentElement;
        if (!target)
            return;
        if (target.closest('a[href]'))
            event.preventDefault();
        send(Array.prototype.indexOf.call(document.getElementsByTagName('*'), target));
    }, true);
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.quorinBridge;
        waiting.forEach(function (element) { bridge.click(element); });
        waiting = [];
        whenParsed(function () {
            var serial = document.documentElement.getAttribute('data-quorin-serial');
            bridge.ready(serial === null ? -1 : Number(serial));
        });
    });
})();
