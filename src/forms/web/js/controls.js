// The controls' elements over a window's canvas (sliders, picture boxes, the stand-ins of
// lightweight controls): their places and tooltips, the keyboard focus and
// the tab order, in which Tab and Shift+Tab go round the visible controls of the window as on
// the desktop.
mergeInto(LibraryManager.library, {
  $BenchControls__deps: ['$BenchWindows', '$BenchViews'],
  $BenchControls: {
    elements: {},
    order: [],
    visible: function(element) {
      return element && !element.hidden && element.isConnected;
    },
    // Moves the focus to the next (or previous) visible control in the tab order.
    step: function(from, backwards) {
      var order = BenchControls.order.map(function(id) { return BenchControls.elements[id]; });
      if (!order.length) return;
      var at = order.indexOf(from);
      for (var n = 1; n <= order.length; ++n) {
        var i = at < 0 ? (backwards ? order.length - n : n - 1)
                       : (at + (backwards ? -n : n) + order.length * 2) % order.length;
        if (BenchControls.visible(order[i])) {
          order[i].focus();
          return;
        }
      }
    },
    key: function(event) {
      if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
      if (document.activeElement && document.activeElement.closest('.dialog, .menu, .window')) return;
      event.preventDefault();
      BenchControls.step(document.activeElement, event.shiftKey);
    }
  },

  web_controlPlace__deps: ['$BenchControls', '$BenchFaults'],
  web_controlPlace: function(id, x, y, width, height, visible, tip) {
    BenchFaults.guard(function() {
      var element = BenchControls.elements[id];
      element.style.left = x + 'px';
      element.style.top = y + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
      element.title = UTF8ToString(tip);
      var hiding = !visible && !element.hidden;
      var focused = hiding && document.activeElement === element;
      element.hidden = !visible;
      // A control hidden while it has the focus hands it on, as on the desktop.
      if (focused) BenchControls.step(element, false);
      if (element.layout_) element.layout_();
    });
  },

  web_controlDestroy__deps: ['$BenchControls', '$BenchFaults'],
  web_controlDestroy: function(id) {
    BenchFaults.guard(function() {
      var element = BenchControls.elements[id];
      if (element) element.remove();
      delete BenchControls.elements[id];
      delete BenchViews.list[id];
    });
  },

  web_tabOrder__deps: ['$BenchControls', '$BenchFaults'],
  web_tabOrder: function(windowId, ids, count) {
    BenchFaults.guard(function() {
      if (!BenchWindows.list[windowId].onPage) return;
      BenchControls.order = Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count));
      if (!BenchControls.listening) {
        BenchControls.listening = true;
        document.addEventListener('keydown', BenchControls.key);
      }
    });
  },

  web_focus__deps: ['$BenchControls', '$BenchFaults'],
  web_focus: function(id) {
    BenchFaults.guard(function() {
      var element = BenchControls.elements[id];
      if (BenchControls.visible(element)) element.focus();
    });
  },

  web_hasFocus__deps: ['$BenchControls', '$BenchFaults'],
  web_hasFocus: function(id) {
    return BenchFaults.guard(function() {
      return document.activeElement === BenchControls.elements[id] ? 1 : 0;
    }, 0);
  },

  // A picture box: a sunken frame round its own visible canvas.
  web_pictureBoxCreate__deps: ['$BenchControls', '$BenchFaults'],
  web_pictureBoxCreate: function(windowId, id) {
    BenchFaults.guard(function() {
      var element = document.createElement('div');
      element.className = 'picturebox';
      element.tabIndex = -1;
      var canvas = document.createElement('canvas');
      element.appendChild(canvas);
      element.addEventListener('pointerdown', function() { element.focus(); });
      BenchWindows.list[windowId].client.appendChild(element);
      BenchControls.elements[id] = element;
      BenchViews.add(id, canvas);
    });
  },

  // A lightweight control's stand-in: an element over the control that paints nothing and
  // lets every pointer event through to the canvas beneath.
  web_standInCreate__deps: ['$BenchControls', '$BenchFaults'],
  web_standInCreate: function(windowId, id) {
    BenchFaults.guard(function() {
      var element = document.createElement('div');
      element.className = 'standin';
      BenchWindows.list[windowId].client.appendChild(element);
      BenchControls.elements[id] = element;
    });
  }
});
