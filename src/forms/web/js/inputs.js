// Push buttons, text boxes and grids: the page's own elements, which the browser and assistive
// technology already know. What the student does is queued as an event, an edit with the text
// typed; the program sends back what each control shows, and the page changes only what differs.
mergeInto(LibraryManager.library, {
  $FormsInputs__deps: ['$FormsControls', '$FormsWindows', '$FormsQueue'],
  $FormsInputs: {
    // Placed over the window's canvas as the other controls' elements are; a grid scrolls
    // within its rectangle.
    add: function(windowId, id, element) {
      element.tabIndex = -1;
      element.style.position = 'absolute';
      element.style.boxSizing = 'border-box';
      element.style.margin = '0';
      if (element.tagName === 'TABLE') {
        element.style.display = 'block';
        element.style.overflow = 'auto';
        element.style.background = 'white';
        element.style.borderCollapse = 'collapse';
      }
      FormsWindows.list[windowId].client.appendChild(element);
      FormsControls.elements[id] = element;
    },
    // A caption with "&" before its access key: the text shown with the key underlined, and the key.
    caption: function(element, text) {
      var at = text.indexOf('&');
      element.textContent = '';
      if (at < 0 || at + 1 >= text.length) {
        element.textContent = text;
        element.removeAttribute('accesskey');
        return;
      }
      var key = document.createElement('u');
      key.textContent = text.charAt(at + 1);
      element.append(text.slice(0, at), key, text.slice(at + 2));
      element.accessKey = text.charAt(at + 1).toLowerCase();
    },
    split: function(text, separator) {
      return text === '' ? [] : text.split(separator);
    },
    // A grid is one tab stop, as on the desktop: its current cell, or the table while it has
    // none; the arrows go on from there.
    rove: function(table) {
      var rows = table.tBodies[0].rows;
      var at = table.current_ || [0, 0];
      var row = rows[Math.min(at[0], rows.length - 1)];
      var current = row && row.cells[Math.min(at[1], row.cells.length - 1)];
      Array.from(rows).forEach(function(line) {
        Array.from(line.cells).forEach(function(cell) {
          FormsInputs.target(cell).tabIndex = cell === current ? 0 : -1;
        });
      });
      table.tabIndex = current ? -1 : 0;
    },
    target: function(cell) {
      return cell.querySelector('input') || cell;
    },
    // Puts the focus on a cell for the program, which knows the cell already: no move is
    // queued for it, so that a queued move is always the student's.
    focus: function(element, cell) {
      element.programFocus_ = true;
      try {
        FormsInputs.target(cell).focus();
      } finally {
        element.programFocus_ = false;
      }
    },
    // Puts a text into a shown cell, changing only what differs: the table is never rebuilt
    // under the student's pointer or caret. An editable cell holds an input; a text the
    // student is typing there and has not kept yet stays as it is.
    fill: function(cell, text, editable, title) {
      var input = cell.querySelector('input');
      if (editable) {
        if (!input) {
          cell.textContent = '';
          input = document.createElement('input');
          input.size = 5;
          cell.appendChild(input);
        }
        if (input.getAttribute('aria-label') !== title) input.setAttribute('aria-label', title);
        if (!input.typing_ && input.value !== text) input.value = text;
        input.shown_ = text;
      } else if (input || cell.textContent !== text) {
        cell.textContent = text;
      }
    },
    // Makes `parent` hold `count` children, adding them with `add` or removing the last ones.
    fit: function(parent, children, count, add) {
      while (children.length < count) add();
      while (children.length > count) children[children.length - 1].remove();
    }
  },

  web_buttonCreate__deps: ['$FormsInputs', '$FormsFaults'],
  web_buttonCreate: function(windowId, id) {
    FormsFaults.guard(function() {
      var element = document.createElement('button');
      element.type = 'button';
      element.className = 'command';
      element.addEventListener('click', function() { FormsQueue.push(FormsProtocol.eventKinds.activate, id); });
      FormsInputs.add(windowId, id, element);
    });
  },

  web_buttonSync__deps: ['$FormsInputs', '$FormsAccess', '$FormsFaults'],
  web_buttonSync: function(id, caption, enabled, name) {
    FormsFaults.guard(function() {
      var element = FormsControls.elements[id];
      var was = element.textContent;
      FormsInputs.caption(element, UTF8ToString(caption));
      element.disabled = !enabled;
      var label = UTF8ToString(name);
      if (label) element.setAttribute('aria-label', label); else element.removeAttribute('aria-label');
      // A button that takes a new caption as it is pressed says it, as on the desktop: a screen
      // reader does not read the new name of the element it is on.
      if (was && element.textContent !== was && document.activeElement === element) FormsAccess.say(label || element.textContent);
    });
  },

  web_textBoxCreate__deps: ['$FormsInputs', '$FormsFaults'],
  web_textBoxCreate: function(windowId, id, multiLine) {
    FormsFaults.guard(function() {
      var element = document.createElement(multiLine ? 'textarea' : 'input');
      element.className = 'textbox';
      element.addEventListener('input', function() {
        FormsQueue.push(FormsProtocol.eventKinds.edit, id, -1, 0, element.value);
      });
      FormsInputs.add(windowId, id, element);
    });
  },

  web_textBoxSync__deps: ['$FormsInputs', '$FormsFaults'],
  web_textBoxSync: function(id, text, locked, name, subscripts) {
    FormsFaults.guard(function() {
      var element = FormsControls.elements[id];
      var value = UTF8ToString(text);
      // A box of several lines that sets subscripts shows its text (HTML, the program's own) in an
      // element that can, read out as a text box for reading; it takes the textarea's place.
      if (subscripts && element.tagName === 'TEXTAREA') {
        var shown = document.createElement('div');
        shown.className = element.className + ' typeset';
        shown.style.cssText = element.style.cssText;
        shown.setAttribute('role', 'textbox');
        shown.setAttribute('aria-multiline', 'true');
        shown.setAttribute('aria-readonly', 'true');
        element.replaceWith(shown);
        FormsControls.elements[id] = shown;
        element = shown;
      }
      if (element.tagName === 'DIV') {
        if (element.html_ !== value) element.innerHTML = element.html_ = value;
      } else {
        if (element.value !== value) element.value = value;
        element.readOnly = !!locked;
      }
      element.setAttribute('aria-label', UTF8ToString(name));
    });
  },

  web_gridCreate__deps: ['$FormsInputs', '$FormsFaults'],
  web_gridCreate: function(windowId, id) {
    FormsFaults.guard(function() {
      var element = document.createElement('table');
      element.className = 'grid';
      element.createTHead().insertRow();
      element.createTBody();
      var place = function(target) {
        var cell = target.closest('td');
        return cell ? [cell.parentNode.sectionRowIndex, cell.cellIndex] : null;
      };
      element.addEventListener('focusin', function(event) {
        var at = place(event.target);
        if (!at) return;
        element.current_ = at;
        FormsInputs.rove(element);
        if (!element.programFocus_) FormsQueue.push(FormsProtocol.eventKinds.move, id, at[0], at[1]);
      });
      element.tabStop_ = function() { FormsInputs.rove(element); };
      // The browser tells of a kept text on Enter and on leaving the cell (a click or a tap on
      // the next one, Tab, an arrow); the text goes with the event, as the program may show
      // the rows anew before it takes it. Until it is kept the cell keeps what is being typed.
      element.addEventListener('input', function(event) { event.target.typing_ = true; });
      element.addEventListener('change', function(event) {
        var at = place(event.target);
        if (!at) return;
        event.target.typing_ = false;
        element.kept_ = event.target;
        event.target.before_ = event.target.shown_;
        FormsQueue.push(FormsProtocol.eventKinds.edit, id, at[0], at[1], event.target.value);
      });
      element.addEventListener('focusout', function(event) { event.target.typing_ = false; });
      // The arrows go from cell to cell.
      element.addEventListener('keydown', function(event) {
        var at = place(event.target);
        if (!at) return;
        var moves = {ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1]};
        var move = moves[event.key];
        if (!move) return;
        var rows = element.tBodies[0].rows;
        var row = rows[at[0] + move[0]];
        var cell = row && row.cells[at[1] + move[1]];
        if (cell) {
          FormsInputs.target(cell).focus();
          event.preventDefault();
        }
      });
      FormsInputs.add(windowId, id, element);
    });
  },

  web_gridSync__deps: ['$FormsInputs', '$FormsAccess', '$FormsFaults'],
  web_gridSync: function(id, headings, editable, cells, name) {
    FormsFaults.guard(function() {
      var element = FormsControls.elements[id];
      element.setAttribute('aria-label', UTF8ToString(name));
      var titles = FormsInputs.split(UTF8ToString(headings), '\x1f');
      var open = UTF8ToString(editable);
      var head = element.tHead.rows[0];
      FormsInputs.fit(head, head.cells, titles.length, function() {
        var th = document.createElement('th');
        th.scope = 'col';
        th.style.padding = '0 6px';
        head.appendChild(th);
      });
      // The heading's HTML (the program's own) sets its indices as subscripts; the names the
      // cells are read with are its text.
      titles.forEach(function(title, column) {
        var th = head.cells[column];
        if (th.html_ !== title) {
          th.innerHTML = title;
          th.html_ = title;
        }
      });
      titles = Array.from(head.cells).map(function(th) { return th.textContent; });
      var body = element.tBodies[0];
      var focused = document.activeElement;
      var focusAt = focused && element.contains(focused) && focused.closest('td');
      focusAt = focusAt ? [focusAt.parentNode.sectionRowIndex, focusAt.cellIndex] : null;
      var lines = UTF8ToString(cells).split('\x1e').slice(0, -1);
      FormsInputs.fit(body, body.rows, lines.length, function() { body.insertRow(); });
      lines.forEach(function(line, index) {
        var row = body.rows[index];
        var texts = line.split('\x1f');
        FormsInputs.fit(row, row.cells, texts.length, function() {
          var cell = row.insertCell();
          cell.style.padding = '0 6px';
          cell.style.textAlign = 'center';
        });
        texts.forEach(function(text, column) {
          FormsInputs.fill(row.cells[column], text, open.charAt(column) === '1', titles[column] || '');
        });
      });
      FormsInputs.rove(element);
      // The angle the student has just kept, as the cell now holds it, is told to a screen
      // reader, which hears nothing new of a cell that keeps the focus; a refused text is told
      // by the program's note instead.
      var kept = element.kept_;
      element.kept_ = null;
      if (kept && kept.value && kept.value !== kept.before_ && kept === document.activeElement)
        FormsAccess.say(kept.getAttribute('aria-label') + ' ' + kept.value);
      // A row gone from under the focus: the focus goes to the cell now in its place.
      if (focusAt && !element.contains(document.activeElement)) {
        var row = body.rows[Math.min(focusAt[0], body.rows.length - 1)];
        var cell = row && row.cells[focusAt[1]];
        if (cell) FormsInputs.focus(element, cell);
      }
    });
  },

  web_gridCurrent__deps: ['$FormsInputs', '$FormsQueue', '$FormsFaults'],
  web_gridCurrent: function(id, row, column) {
    FormsFaults.guard(function() {
      // A move the student made that the program has not yet taken is newer than the cell it
      // names: the keys typed after it stay where the student went.
      if (FormsQueue.has(FormsProtocol.eventKinds.move, id)) return;
      var element = FormsControls.elements[id];
      var line = element.tBodies[0].rows[row];
      var cell = line && line.cells[column];
      if (!cell) return;
      element.current_ = [row, column];
      FormsInputs.rove(element);
      if (element.contains(document.activeElement)) FormsInputs.focus(element, cell);
    });
  }
});
