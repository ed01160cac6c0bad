// The page's own window (the element Module.formsSite.window names: caption, menu bar, canvas)
// and the in-page windows over it (title bar, close box, canvas). Presses, releases, hovering,
// page resizes and close requests are queued for the program. The page's window takes the
// browser window's width and its height below the caption and the menu bar.
mergeInto(LibraryManager.library, {
  $FormsWindows__deps: ['$FormsQueue', '$FormsViews'],
  $FormsWindows: {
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
      var shown = Object.keys(FormsWindows.list).map(function(id) { return FormsWindows.list[id]; })
        .filter(function(w) { return !w.onPage && w.escapeCloses && w.element.style.visibility === 'visible'; });
      if (!shown.length) return;
      shown.sort(function(a, b) { return b.element.style.zIndex - a.element.style.zIndex; });
      event.preventDefault();
      FormsQueue.push(FormsProtocol.eventKinds.close, shown[0].id);
    },
    listen: function(id, canvas) {
      var kinds = FormsProtocol.eventKinds;
      // Whether the program was given the press that the next release ends.
      var pressed = false;
      var press = function(event) {
        pressed = true;
        var p = FormsWindows.at(canvas, event);
        FormsQueue.push(kinds.press, id, p[0], p[1]);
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
        // As on the desktop, the second press of a double-click is a double-click, which the program
        // does not handle, not a press; the third press of a triple click is a press again.
        if (event.detail > 0 && event.detail % 2 === 0) return;
        press(event);
      });
      canvas.addEventListener('pointerup', function(event) {
        if (event.button !== 0 || !pressed) return;
        pressed = false;
        var p = FormsWindows.at(canvas, event);
        FormsQueue.push(kinds.release, id, p[0], p[1]);
      });
      canvas.addEventListener('pointercancel', function() { pressed = false; });
      canvas.addEventListener('pointermove', function(event) {
        var p = FormsWindows.at(canvas, event);
        FormsQueue.push(kinds.hover, id, p[0], p[1]);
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
        FormsQueue.push(FormsProtocol.eventKinds.close, id);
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
      var page = FormsWindows.pageWindow;
      var top = page.client.getBoundingClientRect().top + window.scrollY;
      return [document.body.clientWidth, Math.max(0, Math.floor(document.documentElement.clientHeight - top))];
    },
    // Whether the page's window, shown and sizable, has another size than the room it is given.
    misfits: function() {
      var page = FormsWindows.pageWindow;
      if (!page || !page.sizable || page.element.hidden) return false;
      var room = FormsWindows.room();
      return room[0] !== page.canvas.clientWidth || room[1] !== page.canvas.clientHeight;
    },
    // Queues a resize of the page's window when the room the page gives it differs from its canvas.
    pageResized: function() {
      var page = FormsWindows.pageWindow;
      if (!page || !page.sizable || page.element.hidden) return;
      FormsQueue.push(FormsProtocol.eventKinds.resize, page.id);
    }
  },

  web_windowCreate__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowCreate: function(id, onPage) {
    FormsFaults.guard(function() {
      var element = onPage ? document.getElementById(Module['formsSite'].window) : FormsWindows.build(id);
      var canvas = element.querySelector('.client > canvas');
      var window_ = {id: id, element: element, client: element.querySelector('.client'), canvas: canvas,
                     onPage: !!onPage, sizable: true};
      FormsWindows.list[id] = window_;
      FormsViews.add(id, canvas);
      FormsWindows.listen(id, canvas);
      if (onPage) {
        FormsWindows.pageWindow = window_;
        window.addEventListener('resize', FormsWindows.pageResized);
        // As on the desktop, nothing in the program has a context menu.
        document.addEventListener('contextmenu', function(event) { event.preventDefault(); });
        window.addEventListener('keydown', FormsWindows.escape);
      }
    });
  },

  web_windowDestroy__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowDestroy: function(id) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      if (!window_.onPage) window_.element.remove();
      delete FormsWindows.list[id];
      delete FormsViews.list[id];
    });
  },

  web_windowCaption__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowCaption: function(id, caption) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      var text = UTF8ToString(caption);
      window_.element.querySelector(window_.onPage ? '.caption' : '.title').textContent = text;
      if (window_.onPage) document.title = text;
    });
  },

  web_windowIcon__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowIcon: function(id, url) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      var icon = window_.onPage ? document.querySelector('link[rel=icon]') : window_.element.querySelector('.icon');
      icon[window_.onPage ? 'href' : 'src'] = UTF8ToString(url);
    });
  },

  // A sizable page window takes up the page's room again at once if it changed while it was locked.
  web_windowSizable__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowSizable: function(id, sizable) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      window_.sizable = !!sizable;
      window_.element.classList.toggle('locked', !sizable);
      if (window_.onPage && FormsWindows.misfits()) FormsWindows.pageResized();
    });
  },

  web_windowFrame__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowFrame: function(id, out) {
    FormsFaults.guard(function() {
      var element = FormsWindows.list[id].element;
      var box = element.getBoundingClientRect();
      var values = [box.left + window.scrollX, box.top + window.scrollY, box.width, box.height];
      for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = values[i];
    });
  },

  web_windowMove__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowMove: function(id, left, top) {
    FormsFaults.guard(function() {
      var element = FormsWindows.list[id].element;
      element.style.left = Math.max(0, left) + 'px';
      element.style.top = Math.max(0, top) + 'px';
    });
  },

  web_windowClientResize__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowClientResize: function(id, width, height) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      window_.client.style.width = width + 'px';
      window_.client.style.height = height + 'px';
      // The page's scroll bars (of a window that was locked while the browser's window shrank)
      // go once it fits again, which gives it more room without a resize of the browser's window.
      if (window_.onPage) requestAnimationFrame(function() {
        if (FormsWindows.misfits()) FormsWindows.pageResized();
      });
    });
  },

  web_windowShow__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowShow: function(id, shown, escapeCloses) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      window_.escapeCloses = !!escapeCloses;
      if (window_.onPage) {
        window_.element.hidden = !shown;
        return;
      }
      window_.element.style.visibility = shown ? 'visible' : 'hidden';
      if (shown) window_.element.style.zIndex = ++FormsWindows.topmost;
    });
  },

  web_windowTip__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowTip: function(id, tip) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      if (window_) window_.canvas.title = UTF8ToString(tip);
    });
  },

  web_pageRoom__deps: ['$FormsWindows', '$FormsFaults'],
  web_pageRoom: function(out) {
    FormsFaults.guard(function() {
      var room = FormsWindows.room();
      HEAPF64[out >> 3] = room[0];
      HEAPF64[(out >> 3) + 1] = room[1];
    });
  }
});
