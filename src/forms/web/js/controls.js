// The controls' elements over a window's canvas (sliders, picture boxes, the stand-ins of
// lightweight controls): their places and tooltips, the keyboard focus and the tab order. Each
// window, the page's and those over it, lays its controls' elements out in its tab order, which
// Tab and Shift+Tab follow as the browser takes them through a page: past the last control (or
// before the first) the focus goes on to the rest of the page and to the browser.
mergeInto(LibraryManager.library, {
  $FormsControls__deps: ['$FormsWindows', '$FormsViews'],
  $FormsControls: {
    elements: {},
    visible: function(element) {
      return element && !element.hidden && element.isConnected;
    },
    // Hands the focus on from a control to the next visible one in its window's tab order (round
    // to the first after the last), as the desktop does when a control with the focus is hidden.
    handOn: function(from) {
      var window_ = Object.values(FormsWindows.list).find(function(w) { return w.client.contains(from); });
      var order = (window_ && window_.order || []).map(function(id) { return FormsControls.elements[id]; });
      var at = order.indexOf(from);
      for (var n = 1; n <= order.length; ++n) {
        var next = order[(at + n) % order.length];
        if (FormsControls.visible(next)) {
          next.focus();
          return;
        }
      }
    }
  },

  web_controlPlace__deps: ['$FormsControls', '$FormsScrollBars', '$FormsFaults'],
  web_controlPlace: function(id, x, y, width, height, visible, tip) {
    FormsFaults.guard(function() {
      var element = FormsControls.elements[id];
      element.style.left = x + 'px';
      element.style.top = y + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
      element.title = UTF8ToString(tip);
      var hiding = !visible && !element.hidden;
      var focused = hiding && document.activeElement === element;
      element.hidden = !visible;
      // A control hidden while it has the focus hands it on, as on the desktop.
      if (focused) FormsControls.handOn(element);
      if (element.layout_) element.layout_();
      if (element.parentNode) FormsScrollBars.reachLater(element.parentNode);
    });
  },

  web_controlDestroy__deps: ['$FormsControls', '$FormsFaults'],
  web_controlDestroy: function(id) {
    FormsFaults.guard(function() {
      var element = FormsControls.elements[id];
      if (element) element.remove();
      delete FormsControls.elements[id];
      delete FormsViews.list[id];
    });
  },

  // The controls in the tab order take the focus from the keyboard, in that order; the
  // elements of what the program only shows (pictures, texts) are read after them.
  web_tabOrder__deps: ['$FormsControls', '$FormsFaults'],
  web_tabOrder: function(windowId, ids, count) {
    FormsFaults.guard(function() {
      var window_ = FormsWindows.list[windowId];
      window_.order = Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count));
      var ordered = window_.order.map(function(id) { return FormsControls.elements[id]; });
      // A control that keeps a tab stop of its own within (a grid) sets it itself.
      ordered.forEach(function(element) {
        if (element.tabStop_) element.tabStop_(); else element.tabIndex = 0;
        window_.client.appendChild(element);
      });
      Array.from(window_.client.children).forEach(function(element) {
        if (element !== window_.canvas && ordered.indexOf(element) < 0) window_.client.appendChild(element);
      });
    });
  },

  web_focus__deps: ['$FormsControls', '$FormsFaults'],
  web_focus: function(id) {
    FormsFaults.guard(function() {
      var element = FormsControls.elements[id];
      if (FormsControls.visible(element)) element.focus();
    });
  },

  web_hasFocus__deps: ['$FormsControls', '$FormsFaults'],
  web_hasFocus: function(id) {
    return FormsFaults.guard(function() {
      return document.activeElement === FormsControls.elements[id] ? 1 : 0;
    }, 0);
  },

  // A picture box: a sunken frame round its own visible canvas.
  web_pictureBoxCreate__deps: ['$FormsControls', '$FormsFaults'],
  web_pictureBoxCreate: function(windowId, id) {
    FormsFaults.guard(function() {
      var element = document.createElement('div');
      element.className = 'picturebox';
      element.tabIndex = -1;
      var canvas = document.createElement('canvas');
      element.appendChild(canvas);
      element.addEventListener('pointerdown', function() { element.focus(); });
      FormsWindows.list[windowId].client.appendChild(element);
      FormsControls.elements[id] = element;
      FormsViews.add(id, canvas);
    });
  },

  // A lightweight control's stand-in: an element over the control that paints nothing and
  // lets every pointer event through to the canvas beneath. A tab stop's is a button: Space or
  // Enter on it (not Enter held down), or assistive technology, activates it, which the program
  // takes as a click on the control.
  web_standInCreate__deps: ['$FormsControls', '$FormsQueue', '$FormsFaults'],
  web_standInCreate: function(windowId, id, tabStop) {
    FormsFaults.guard(function() {
      var element = document.createElement(tabStop ? 'button' : 'div');
      element.className = 'standin';
      if (tabStop) {
        element.type = 'button';
        element.tabIndex = -1;
        element.addEventListener('click', function() {
          FormsQueue.push(FormsProtocol.eventKinds.activate, id);
        });
        element.addEventListener('keydown', function(event) {
          if (event.repeat && event.key === 'Enter') event.preventDefault();
        });
      }
      FormsWindows.list[windowId].client.appendChild(element);
      FormsControls.elements[id] = element;
    });
  }
});
