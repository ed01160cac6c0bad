// The page's own window (the element Module.formsSite.window names: caption, menu bar, canvas)
// and the in-page windows over it (title bar, close box, canvas). Presses, releases, hovering,
// page resizes and close requests are queued for the program. The page's window takes the
// browser window's width and its height below the caption and the menu bar, but is never laid
// out smaller than its smallest size: below that, and while it is locked at a size the browser's
// window no longer holds, its client area is drawn scaled down as one picture, whole.
mergeInto(LibraryManager.library, {
  $FormsWindows__deps: ['$FormsQueue', '$FormsViews'],
  $FormsWindows: {
    list: {},
    pageWindow: null,
    // The in-page window that stands beside the page's window (docked right or at the foot)
    // or, where the page cannot hold both, over it as a sheet, one at a time; and the control
    // that swaps the two then.
    companion: null,
    swap: null,
    stretch: 2,
    topmost: 10,
    // How much smaller than laid out an element is drawn on the page (1 where it is not scaled).
    scale: function(element) {
      var box = element.getBoundingClientRect();
      return element.offsetWidth > 0 && box.width > 0 ? box.width / element.offsetWidth : 1;
    },
    // The canvas's logical pixel under the pointer.
    at: function(canvas, event) {
      var box = canvas.getBoundingClientRect();
      var scale = FormsWindows.scale(canvas);
      return [(event.clientX - box.left) / scale, (event.clientY - box.top) / scale];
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
        '<button class="close" type="button" aria-label="Закрыть">×</button></div>' +
        '<div class="menubar" role="menubar"></div><div class="client"><canvas></canvas></div>';
      element.querySelector('.close').addEventListener('click', function() {
        FormsQueue.push(FormsProtocol.eventKinds.close, id);
      });
      var titlebar = element.querySelector('.titlebar');
      titlebar.addEventListener('pointerdown', function(event) {
        // A companion stays where the page docks it.
        if (event.target.closest('.close') || /\bcompanion-/.test(element.className)) return;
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
    // What the page holds of its own window: the page's width (the body's, which leaves out the
    // room kept for the page's scroll bar), the height of the browser's window below the
    // window's top, and the caption and menu bar's height.
    view: function() {
      var page = FormsWindows.pageWindow;
      var docked = FormsWindows.docked();
      return {width: Math.max(0, document.body.clientWidth - docked.right),
              height: Math.max(0, document.documentElement.clientHeight - page.element.offsetTop - docked.below),
              chrome: page.client.getBoundingClientRect().top - page.element.getBoundingClientRect().top};
    },
    // The room a docked companion takes from the page's window, right and at the foot.
    docked: function() {
      var c = FormsWindows.companion;
      var mode = c && c.shown ? c.mode : '';
      return {right: mode === 'right' ? c.outer[0] : 0, below: mode === 'below' ? c.outer[1] : 0};
    },
    // The companion's title bar and menu bar with its border round the client area.
    chromeOf: function(window_) {
      var element = window_.element;
      var border = element.offsetWidth - element.clientWidth;
      return [border, border + element.querySelector('.titlebar').offsetHeight +
              element.querySelector('.menubar').offsetHeight];
    },
    // Docks the shown companion where the page holds the page's window at its smallest size and
    // the companion's client area at its smallest beside it (or under it); else makes it a sheet
    // over the page's whole view, one at a time, with the swap control. The page's window and the
    // companion then take the room they are given.
    dock: function() {
      var c = FormsWindows.companion;
      if (!c) return;
      var element = c.window_.element;
      c.shown = element.style.visibility === 'visible';
      var page = FormsWindows.pageWindow;
      // The page's width leaves out the room kept for its scroll bar, as fixed elements do.
      var width = document.body.clientWidth, height = document.documentElement.clientHeight;
      var chrome = FormsWindows.chromeOf(c.window_);
      var pageChrome = page.client.getBoundingClientRect().top - page.element.getBoundingClientRect().top;
      var pageTop = page.element.offsetTop;
      var mode = 'sheet';
      if (width - page.smallest[0] >= c.smallest[0] + chrome[0] && height >= c.smallest[1] + chrome[1]) mode = 'right';
      else if (height - pageTop - pageChrome - page.smallest[1] >= c.smallest[1] + chrome[1] &&
               width >= c.smallest[0] + chrome[0]) mode = 'below';
      if (mode !== c.mode) c.behind = false;
      c.mode = mode;
      c.outer = mode === 'right' ? [width - page.smallest[0], height] :
                mode === 'below' ? [width, height - pageTop - pageChrome - page.smallest[1]] : [width, height];
      c.room = [Math.max(0, c.outer[0] - chrome[0]), Math.max(0, c.outer[1] - chrome[1])];
      ['right', 'below', 'sheet'].forEach(function(m) { element.classList.toggle('companion-' + m, c.shown && m === mode); });
      element.classList.toggle('behind', c.shown && mode === 'sheet' && c.behind);
      element.style.width = c.shown ? c.outer[0] + 'px' : '';
      element.style.height = c.shown ? c.outer[1] + 'px' : '';
      page.element.style.marginRight = c.shown && mode === 'right' ? c.outer[0] + 'px' : '';
      FormsWindows.swap.hidden = !(c.shown && mode === 'sheet');
      FormsWindows.swap.setAttribute('aria-pressed', String(!c.behind));
    },
    // The page's window or the companion in front, with the keyboard focus where it last was in
    // it, else on its first control.
    activate: function(window_) {
      var c = FormsWindows.companion;
      if (c && c.mode === 'sheet') {
        c.behind = window_ !== c.window_;
        c.window_.element.classList.toggle('behind', c.behind);
        FormsWindows.swap.setAttribute('aria-pressed', String(!c.behind));
      }
      if (!window_.onPage) window_.element.style.zIndex = ++FormsWindows.topmost;
      var target = window_.lastFocus && window_.element.contains(window_.lastFocus) ? window_.lastFocus :
        (window_.order || []).map(function(id) { return FormsControls.elements[id]; })
          .find(function(e) { return e && FormsControls.visible(e); });
      if (target) target.focus();
    },
    // The swap control: the other window of the two to the front.
    swapped: function() {
      var c = FormsWindows.companion;
      // Not while a modal box waits for its answer (its veil lies over the control).
      if (document.querySelector('.veil')) return;
      FormsWindows.activate(c.behind ? c.window_ : FormsWindows.pageWindow);
    },
    // The scale at which a client area of this size fits the page whole, at most 1.
    fitScale: function(width, height) {
      var view = FormsWindows.view();
      return Math.min(1, view.width / Math.max(1, width), Math.max(0, view.height - view.chrome) / Math.max(1, height));
    },
    // The room the page gives its own window's client area, in the window's pixels: the page's
    // width and its height below the caption and the menu bar, where that is not smaller than
    // the window's smallest size; else the room that the smallest size, scaled down to fit,
    // leaves, up to `stretch` times the smallest size the other way (a page a few pixels low
    // would ask for a window thousands wide). Upright (a phone held in portrait) a window that
    // must be scaled keeps its smallest size, and the page says under it that turning the
    // device gives more room.
    room: function() {
      var page = FormsWindows.pageWindow;
      var smallest = page.smallest;
      var view = FormsWindows.view();
      var below = Math.max(0, view.height - view.chrome);
      var scale = FormsWindows.fitScale(smallest[0], smallest[1]);
      if (!(scale > 0)) return smallest.slice();
      if (scale < 1 && view.height > view.width) return smallest.slice();
      if (scale === 1) return [view.width, Math.floor(below)];
      var stretch = FormsWindows.stretch;
      return [Math.max(smallest[0], Math.min(stretch * smallest[0], Math.floor(view.width / scale))),
              Math.max(smallest[1], Math.min(stretch * smallest[1], Math.floor(below / scale)))];
    },
    // Draws the page's window's client area scaled to fit the page where it does not fit as it is
    // laid out (below its smallest size, or locked at a size the page no longer holds), so that
    // the page never scrolls sideways; the page marks the window scaled, and upright.
    fit: function() {
      var page = FormsWindows.pageWindow;
      if (!page || page.element.hidden) return;
      var width = page.client.offsetWidth, height = page.client.offsetHeight;
      var scale = FormsWindows.fitScale(width, height);
      var scaled = scale < 1;
      page.client.style.transform = scaled ? 'scale(' + scale + ')' : '';
      page.client.style.marginBottom = scaled ? -height * (1 - scale) + 'px' : '';
      page.element.classList.toggle('scaled', scaled);
      var view = FormsWindows.view();
      page.element.classList.toggle('upright', scaled && view.height > view.width);
      FormsScrollBars.reachAll(page.client, scaled ? scale : 1);
    },
    // Whether the page's window, shown and sizable, has another size than the room it is given.
    misfits: function() {
      var page = FormsWindows.pageWindow;
      if (!page || !page.sizable || page.element.hidden) return false;
      var room = FormsWindows.room();
      return room[0] !== page.canvas.clientWidth || room[1] !== page.canvas.clientHeight;
    },
    // Scales the page's window to the page at once, and queues a resize of it when the room the
    // page gives it differs from its canvas.
    pageResized: function() {
      FormsWindows.dock();
      FormsWindows.fit();
      var c = FormsWindows.companion;
      if (c && c.shown) FormsQueue.push(FormsProtocol.eventKinds.resize, c.window_.id);
      var page = FormsWindows.pageWindow;
      if (!page || !page.sizable || page.element.hidden) return;
      FormsQueue.push(FormsProtocol.eventKinds.resize, page.id);
    }
  },

  web_windowCompanion__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowCompanion: function(id, width, height, caption) {
    FormsFaults.guard(function() {
      var c = FormsWindows.companion;
      if (!c || c.window_.id !== id) c = FormsWindows.companion = {window_: FormsWindows.list[id], behind: false};
      c.smallest = [width, height];
      if (!FormsWindows.swap) {
        var swap = FormsWindows.swap = document.createElement('button');
        swap.type = 'button';
        swap.className = 'swap';
        swap.hidden = true;
        swap.addEventListener('click', FormsWindows.swapped);
        document.body.appendChild(swap);
      }
      FormsWindows.swap.textContent = UTF8ToString(caption);
      c.behind = false;
      FormsWindows.dock();
      FormsWindows.pageResized();
    });
  },

  web_companionRoom__deps: ['$FormsWindows', '$FormsFaults'],
  web_companionRoom: function(id, out) {
    FormsFaults.guard(function() {
      var c = FormsWindows.companion;
      var room = c && c.window_.id === id && c.room ? c.room : [0, 0];
      HEAPF64[out >> 3] = room[0];
      HEAPF64[(out >> 3) + 1] = room[1];
    });
  },

  web_windowActivate__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowActivate: function(id) {
    FormsFaults.guard(function() { FormsWindows.activate(FormsWindows.list[id]); });
  },

  web_windowActive__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowActive: function(id) {
    return FormsFaults.guard(function() {
      var window_ = FormsWindows.list[id];
      var c = FormsWindows.companion;
      // A page's window under a sheet takes no typing, whatever holds the focus.
      if (window_.onPage && c && c.shown && c.mode === 'sheet' && !c.behind) return 0;
      return window_.element.contains(document.activeElement) ? 1 : 0;
    }, 0);
  },

  web_windowCreate__deps: ['$FormsWindows', '$FormsFaults'],
  web_windowCreate: function(id, onPage) {
    FormsFaults.guard(function() {
      var element = onPage ? document.getElementById(Module['formsSite'].window) : FormsWindows.build(id);
      var canvas = element.querySelector('.client > canvas');
      var window_ = {id: id, element: element, client: element.querySelector('.client'), canvas: canvas,
                     onPage: !!onPage, sizable: true, smallest: [0, 0]};
      FormsWindows.list[id] = window_;
      FormsViews.add(id, canvas);
      FormsWindows.listen(id, canvas);
      if (onPage) {
        FormsWindows.pageWindow = window_;
        window.addEventListener('resize', FormsWindows.pageResized);
        // As on the desktop, nothing in the program has a context menu.
        document.addEventListener('contextmenu', function(event) { event.preventDefault(); });
        window.addEventListener('keydown', FormsWindows.escape);
        // Where the focus last was in each window, for the window to take it back when it comes
        // to the front again.
        document.addEventListener('focusin', function(event) {
          Object.keys(FormsWindows.list).forEach(function(key) {
            var w = FormsWindows.list[key];
            if (w.element.contains(event.target)) w.lastFocus = event.target;
          });
        });
        // A hidden page draws nothing (the program goes on); shown again, it is brought up to date.
        document.addEventListener('visibilitychange', function() {
          if (document.visibilityState === 'visible') FormsQueue.nudge();
        });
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
      if (window_.onPage) FormsWindows.fit();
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
        FormsWindows.fit();
        return;
      }
      window_.element.style.visibility = shown ? 'visible' : 'hidden';
      if (shown) window_.element.style.zIndex = ++FormsWindows.topmost;
      var c = FormsWindows.companion;
      if (c && c.window_ === window_ && c.shown !== !!shown) FormsWindows.pageResized();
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
  web_pageRoom: function(out, smallestWidth, smallestHeight) {
    FormsFaults.guard(function() {
      FormsWindows.pageWindow.smallest = [smallestWidth, smallestHeight];
      var room = FormsWindows.room();
      HEAPF64[out >> 3] = room[0];
      HEAPF64[(out >> 3) + 1] = room[1];
    });
  }
});
