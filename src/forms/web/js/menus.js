// The menu bar of the page's window: menus that drop down on a click, on Alt with their
// access key ("&" in a caption marks it) or, the first, on F10; items chosen by a click, by
// Enter or by their own access key, "-" a separator, the chosen one of several checked. A
// choice is queued for the program.
mergeInto(LibraryManager.library, {
  $FormsMenus__deps: ['$FormsQueue', '$FormsWindows'],
  $FormsMenus: {
    open: null,
    // Whether the key pressed is the access key `key`, read in the Russian layout too
    // (FormsLayoutKeys), for access keys typed while another layout is on.
    matches: function(event, key) {
      if (!key) return false;
      return event.key.toLowerCase() === key || FormsLayoutKeys[event.code] === key ||
             event.code === 'Key' + key.toUpperCase();
    },
    // The caption's text with its access key underlined, and the key.
    label: function(element, caption) {
      var at = caption.indexOf('&');
      if (at < 0 || at + 1 >= caption.length) {
        element.textContent = caption;
        return '';
      }
      element.append(caption.slice(0, at));
      var key = document.createElement('u');
      key.textContent = caption[at + 1];
      element.append(key, caption.slice(at + 2));
      return caption[at + 1].toLowerCase();
    },
    // Where the keyboard focus goes back to once the menu closes.
    returnFocus: null,
    show: function(menu) {
      FormsMenus.close();
      FormsMenus.returnFocus = document.activeElement;
      menu.list.hidden = false;
      menu.title.classList.add('open');
      FormsMenus.open = menu;
      var first = menu.list.querySelector('.item');
      if (first) first.focus();
    },
    close: function() {
      var menu = FormsMenus.open;
      if (!menu) return;
      menu.list.hidden = true;
      menu.title.classList.remove('open');
      menu.list.querySelectorAll('.item[aria-haspopup]').forEach(function(opener) { FormsMenus.unfold(opener, false); });
      FormsMenus.open = null;
      var back = FormsMenus.returnFocus;
      FormsMenus.returnFocus = null;
      if (back && back.isConnected && !back.hidden && back !== document.body) back.focus();
      else if (menu.list.contains(document.activeElement)) document.activeElement.blur();
    },
    // The list of an item that has items of its own: they unfold beneath it, in the same menu,
    // when it is chosen, and fold again when it is chosen once more or the menu closes.
    submenu: function(bar, parent) {
      var opener = bar.querySelector('.item[data-index="' + parent + '"]');
      if (!opener) return null;
      if (!opener.list_) {
        opener.list_ = document.createElement('div');
        opener.list_.className = 'submenu';
        opener.list_.setAttribute('role', 'group');
        opener.list_.setAttribute('aria-label', opener.textContent);
        opener.setAttribute('aria-haspopup', 'true');
        opener.after(opener.list_);
        FormsMenus.unfold(opener, false);
      }
      return opener.list_;
    },
    unfold: function(opener, open) {
      opener.list_.hidden = !open;
      opener.setAttribute('aria-expanded', String(open));
      opener.classList.toggle('unfolded', open);
      if (open && opener.list_.firstElementChild) opener.list_.firstElementChild.focus();
    },
    choose: function(windowId, index) {
      FormsMenus.close();
      FormsQueue.push(FormsProtocol.eventKinds.menu, windowId, index);
    },
    // Keys while a menu is open, and Alt with an access key to open one.
    key: function(event) {
      var menu = FormsMenus.open;
      if (menu) {
        var items = Array.from(menu.list.querySelectorAll('.item')).filter(function(item) { return !item.closest('[hidden]'); });
        var at = items.indexOf(document.activeElement);
        if (event.key === 'Escape') FormsMenus.close();
        else if (event.key === 'ArrowDown') items[(at + 1) % items.length].focus();
        else if (event.key === 'ArrowUp') items[(at - 1 + items.length) % items.length].focus();
        else if (event.key === 'Enter' && at >= 0) items[at].click();
        else {
          var chosen = items.find(function(item) { return FormsMenus.matches(event, item.accessKey_); });
          if (chosen) chosen.click();
          else return;
        }
        event.preventDefault();
        return;
      }
      // The window the focus is in.
      var windows = Object.keys(FormsWindows.list).map(function(id) { return FormsWindows.list[id]; });
      var home = windows.find(function(w) { return w.element && w.element.contains(document.activeElement); });
      // Ctrl with an item's shortcut key chooses it: the item in the menus of the window the focus
      // is in, or else in the page's window, whether its menu is open or not.
      // A function key chooses the item it is given to, with or without Ctrl.
      if (!event.altKey && !event.metaKey && (event.ctrlKey || /^F\d+$/.test(event.key))) {
        var shortcut = [home, FormsWindows.pageWindow].reduce(function(found, w) {
          return found || (w && Array.from(w.element.querySelectorAll('.menubar .item')).find(function(item) {
            return (item.keys_ || []).some(function(key) {
              return key.ctrl === event.ctrlKey && !event.shiftKey === !key.shift &&
                (key.ctrl ? FormsMenus.matches(event, key.key) : event.key.toLowerCase() === key.key);
            });
          }));
        }, null);
        if (shortcut) {
          event.preventDefault();
          shortcut.click();
          return;
        }
      }
      var plainF10 = event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey && !event.metaKey;
      if (!(event.altKey || plainF10) || !FormsWindows.pageWindow) return;
      // The menus of the window the focus is in, where it has any, else the page's window's.
      var bar = [home, FormsWindows.pageWindow].reduce(function(found, w) {
        var own = w && w.element.querySelector('.menubar');
        return found || (own && own.firstChild ? own : null);
      }, null);
      if (!bar) return;
      var titles = Array.from(bar.querySelectorAll('.menu-title'));
      // F10 opens the first menu, as it goes to a desktop window's menu bar.
      var title = plainF10 ? titles[0] : titles.find(function(t) { return FormsMenus.matches(event, t.accessKey_); });
      if (title) {
        event.preventDefault();
        FormsMenus.show(title.menu_);
      }
    }
  },

  web_menuClear__deps: ['$FormsMenus', '$FormsFaults'],
  web_menuClear: function(windowId) {
    FormsFaults.guard(function() {
      FormsMenus.close();
      var bar = FormsWindows.list[windowId].element.querySelector('.menubar');
      if (bar) bar.textContent = '';
      if (!FormsMenus.listening) {
        FormsMenus.listening = true;
        document.addEventListener('keydown', FormsMenus.key);
        document.addEventListener('pointerdown', function(event) {
          if (FormsMenus.open && !event.target.closest('.menu')) FormsMenus.close();
        });
      }
    });
  },

  web_menuAdd__deps: ['$FormsMenus', '$FormsFaults'],
  web_menuAdd: function(windowId, index, parent, caption, shortcut, second) {
    FormsFaults.guard(function() {
      var bar = FormsWindows.list[windowId].element.querySelector('.menubar');
      if (!bar) return;
      var text = UTF8ToString(caption);
      if (parent < 0) {
        var menu = document.createElement('div');
        menu.className = 'menu';
        menu.dataset.index = index;
        var title = document.createElement('button');
        title.type = 'button';
        title.className = 'menu-title';
        title.tabIndex = -1;
        title.accessKey_ = FormsMenus.label(title, text);
        var list = document.createElement('div');
        list.className = 'menu-list';
        list.setAttribute('role', 'menu');
        list.hidden = true;
        var entry = {title: title, list: list};
        title.menu_ = entry;
        // A click on a menu leaves the keyboard focus where it was.
        title.addEventListener('mousedown', function(event) { event.preventDefault(); });
        title.addEventListener('click', function() {
          if (FormsMenus.open === entry) FormsMenus.close(); else FormsMenus.show(entry);
        });
        menu.append(title, list);
        bar.appendChild(menu);
        return;
      }
      var owner = bar.querySelector('.menu[data-index="' + parent + '"] .menu-list') || FormsMenus.submenu(bar, parent);
      if (text === '-') {
        owner.appendChild(document.createElement('hr'));
        return;
      }
      var item = document.createElement('button');
      item.type = 'button';
      item.className = 'item';
      item.setAttribute('role', 'menuitem');
      item.accessKey_ = FormsMenus.label(item, text);
      var keys = UTF8ToString(shortcut);
      item.keys_ = [keys, UTF8ToString(second)].filter(Boolean).map(function(k) {
        return {ctrl: /(^|\+)Ctrl\+/.test(k), shift: /(^|\+)Shift\+/.test(k), key: k.split('+').pop().toLowerCase()};
      });
      if (keys) {
        item.setAttribute('aria-keyshortcuts', keys.replace('Ctrl', 'Control'));
        var hint = document.createElement('span');
        hint.className = 'shortcut';
        hint.setAttribute('aria-hidden', 'true');
        hint.textContent = keys;
        item.append(hint);
      }
      item.dataset.index = index;
      item.addEventListener('click', function() {
        if (item.list_) FormsMenus.unfold(item, item.list_.hidden);
        else FormsMenus.choose(windowId, index);
      });
      owner.appendChild(item);
    });
  },

  // A checkable item is one of several to choose from: a radio item to assistive technology,
  // with a mark before its caption while it is the chosen one.
  web_menuCheck__deps: ['$FormsFaults'],
  web_menuCheck: function(windowId, index, checked) {
    FormsFaults.guard(function() {
      var bar = FormsWindows.list[windowId].element.querySelector('.menubar');
      var item = bar && bar.querySelector('.item[data-index="' + index + '"]');
      if (!item) return;
      item.setAttribute('role', 'menuitemradio');
      item.setAttribute('aria-checked', String(checked === 1));
    });
  }
});
