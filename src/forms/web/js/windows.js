// The page's own window (the element div#bench of the page: caption, menu bar, canvas) and
// the in-page windows over it (title bar, close box, canvas). Presses, releases, hovering,
// page resizes and close requests are queued for the program. The page's window takes the
// browser window's width and its height below the caption and the menu bar.
mergeInto(LibraryManager.library, {
  $BenchWindows__deps: ['$BenchQueue', '$BenchViews'],
  $BenchWindows: {
    list: {},
    pageWindow: null,
    topmost: 10,
    // The canvas's logical pixel under the pointer.
    at: function(canvas, event) {
      var box = canvas.getBoundingClientRect();
      return [event.clientX - box.left, event.clientY - box.top];
    },
    // Escape closes the topmost shown in-page window that asks for it, as it closes a dialog
    // box; an open message box or menu takes the key first (they handle it on the document,
    // before it reaches the browser window).
    escape: function(event) {
      if (event.key !== 'Escape' || event.defaultPrevented) return;
      var shown = Object.keys(BenchWindows.list).map(function(id) { return BenchWindows.list[id]; })
        .filter(function(w) { return !w.onPage && w.escapeCloses && w.element.style.visibility === 'visible'; });
      if (!shown.length) return;
      shown.sort(function(a, b) { return b.element.style.zIndex - a.element.style.zIndex; });
      event.preventDefault();
      BenchQueue.push(BenchProtocol.eventKinds.close, shown[0].id);
    },
    listen: function(id, canvas) {
      var kinds = BenchProtocol.eventKinds;
      // Whether the program was given the press that the next release ends.
      var pressed = false;
      var press = function(event) {
        pressed = true;
        var p = BenchWindows.at(canvas, event);
        BenchQueue.push(kinds.press, id, p[0], p[1]);
      };
      canvas.addEventListener('pointerdown', function(event) {
        if (event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);
        // A mouse's press is taken from its mousedown, which counts the presses of a double-click.
        if (event.pointerType === 'mouse') return;
        event.preventDefault();
        press(event);
      });
      canvas.addEventListener('mousedown', function(event) {
        // The keyboard focus stays where it is, as a click on a desktop window's surface leaves it.
        event.preventDefault();
        if (event.button !== 0) return;
        // As on the desktop, the second press of a double-click is a double-click, which the bench
        // does not handle, not a press; the third press of a triple click is a press again.
        if (event.detail > 0 && event.detail % 2 === 0) return;
        press(event);
      });
      canvas.addEventListener('pointerup', function(event) {
        if (event.button !== 0 || !pressed) return;
        pressed = false;
        var p = BenchWindows.at(canvas, event);
        BenchQueue.push(kinds.release, id, p[0], p[1]);
      });
      canvas.addEventListener('pointercancel', function() { pressed = false; });
      canvas.addEventListener('pointermove', function(event) {
        var p = BenchWindows.at(canvas, event);
        BenchQueue.push(kinds.hover, id, p[0], p[1]);
      });
    },
    // An in-page window: title bar with icon, caption and close box, then its client area.
    build: function(id) {
      var element = document.createElement('div');
      element.className = 'window';
      element.style.visibility = 'hidden';
      element.innerHTML = '<div class="titlebar"><img class="icon" alt=""><span class="title"></span>' +
        '<button class="close" type="button" aria-label="Закрыть">×</button></div><div class="client"><canvas></canvas></div>';
      element.querySelector('.close').addEventListener('click', function() {
        BenchQueue.push(BenchProtocol.eventKinds.close, id);
      });
      var titlebar = element.querySelector('.titlebar');
      titlebar.addEventListener('pointerdown', function(event) {
        if (event.target.closest('.close')) return;
        var startX = event.clientX - element.offsetLeft, startY = event.clientY - element.offsetTop;
        titlebar.setPointerCapture(event.pointerId);
        titlebar.onpointermove = function(move) {
          element.style.left = Math.max(0, move.clientX - startX) + 'px';
          element.style.top = Math.max(0, move.clientY - startY) + 'px';
        };
        titlebar.onpointerup = function() { titlebar.onpointermove = null; };
      });
      document.body.appendChild(element);
      return element;
    },
    // The room the page gives its own window's client area: the page's width (the body's, which
    // leaves out the room kept for the page's scroll bar), and the height of the browser's
    // window below the caption and the menu bar.
    room: function() {
      var page = BenchWindows.pageWindow;
      var top = page.client.getBoundingClientRect().top + window.scrollY;
      return [document.body.clientWidth, Math.max(0, Math.floor(document.documentElement.clientHeight - top))];
    },
    // Whether the page's window, shown and sizable, has another size than the room it is given.
    misfits: function() {
      var page = BenchWindows.pageWindow;
      if (!page || !page.sizable || page.element.hidden) return false;
      var room = BenchWindows.room();
      return room[0] !== page.canvas.clientWidth || room[1] !== page.canvas.clientHeight;
    },
    // Queues a resize of the page's window when the room the page gives it differs from its canvas.
    pageResized: function() {
      var page = BenchWindows.pageWindow;
      if (!page || !page.sizable || page.element.hidden) return;
      BenchQueue.push(BenchProtocol.eventKinds.resize, page.id);
    }
  },

  web_windowCreate__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowCreate: function(id, onPage) {
    BenchFaults.guard(function() {
      var element = onPage ? document.getElementById('bench') : BenchWindows.build(id);
      var canvas = element.querySelector('.client > canvas');
      var window_ = {id: id, element: element, client: element.querySelector('.client'), canvas: canvas,
                     onPage: !!onPage, sizable: true};
      BenchWindows.list[id] = window_;
      BenchViews.add(id, canvas);
      BenchWindows.listen(id, canvas);
      if (onPage) {
        BenchWindows.pageWindow = window_;
        window.addEventListener('resize', BenchWindows.pageResized);
        // As on the desktop, nothing on the bench has a context menu.
        document.addEventListener('contextmenu', function(event) { event.preventDefault(); });
        window.addEventListener('keydown', BenchWindows.escape);
      }
    });
  },

  web_windowDestroy__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowDestroy: function(id) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[id];
      if (!window_.onPage) window_.element.remove();
      delete BenchWindows.list[id];
      delete BenchViews.list[id];
    });
  },

  web_windowCaption__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowCaption: function(id, caption) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[id];
      var text = UTF8ToString(caption);
      window_.element.querySelector(window_.onPage ? '.caption' : '.title').textContent = text;
      if (window_.onPage) document.title = text;
    });
  },

  web_windowIcon__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowIcon: function(id, url) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[id];
      var icon = window_.onPage ? document.querySelector('link[rel=icon]') : window_.element.querySelector('.icon');
      icon[window_.onPage ? 'href' : 'src'] = UTF8ToString(url);
    });
  },

  // A sizable page window takes up the page's room again at once if it changed while it was locked.
  web_windowSizable__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowSizable: function(id, sizable) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[id];
      window_.sizable = !!sizable;
      window_.element.classList.toggle('locked', !sizable);
      if (window_.onPage && BenchWindows.misfits()) BenchWindows.pageResized();
    });
  },

  web_windowFrame__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowFrame: function(id, out) {
    BenchFaults.guard(function() {
      var element = BenchWindows.list[id].element;
      var box = element.getBoundingClientRect();
      var values = [box.left + window.scrollX, box.top + window.scrollY, box.width, box.height];
      for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = values[i];
    });
  },

  web_windowMove__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowMove: function(id, left, top) {
    BenchFaults.guard(function() {
      var element = BenchWindows.list[id].element;
      element.style.left = Math.max(0, left) + 'px';
      element.style.top = Math.max(0, top) + 'px';
    });
  },

  web_windowClientResize__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowClientResize: function(id, width, height) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[id];
      window_.client.style.width = width + 'px';
      window_.client.style.height = height + 'px';
      // The page's scroll bars (of a window that was locked while the browser's window shrank)
      // go once it fits again, which gives it more room without a resize of the browser's window.
      if (window_.onPage) requestAnimationFrame(function() {
        if (BenchWindows.misfits()) BenchWindows.pageResized();
      });
    });
  },

  web_windowShow__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowShow: function(id, shown, escapeCloses) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[id];
      window_.escapeCloses = !!escapeCloses;
      if (window_.onPage) {
        window_.element.hidden = !shown;
        return;
      }
      window_.element.style.visibility = shown ? 'visible' : 'hidden';
      if (shown) window_.element.style.zIndex = ++BenchWindows.topmost;
    });
  },

  web_windowTip__deps: ['$BenchWindows', '$BenchFaults'],
  web_windowTip: function(id, tip) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[id];
      if (window_) window_.canvas.title = UTF8ToString(tip);
    });
  },

  web_pageRoom__deps: ['$BenchWindows', '$BenchFaults'],
  web_pageRoom: function(out) {
    BenchFaults.guard(function() {
      var room = BenchWindows.room();
      HEAPF64[out >> 3] = room[0];
      HEAPF64[(out >> 3) + 1] = room[1];
    });
  }
});
