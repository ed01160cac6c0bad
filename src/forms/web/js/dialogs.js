// Modal boxes inside the page: a title, the text and the buttons OK, Yes and No, or Yes, No and
// Cancel, captioned as the program sets them (forms::setButtonCaptions), over a veil that keeps
// the program behind from being clicked or typed at. The answer is queued for the program,
// which waits for it.
mergeInto(LibraryManager.library, {
  $FormsDialogs__deps: ['$FormsQueue', '$FormsScrollBars'],
  $FormsDialogs: {
    open: [],
    // Keys go to the topmost box only: Tab goes round its buttons, Escape answers OK, No or
    // Cancel, Enter or Space presses a button, but not as it repeats while held: the key held
    // down on the bench that opened the box must not answer it.
    key: function(event) {
      var top = FormsDialogs.open[FormsDialogs.open.length - 1];
      if (!top) return;
      var buttons = Array.from(top.veil.querySelectorAll('button'));
      if (event.key === 'Tab') {
        var at = buttons.indexOf(document.activeElement);
        buttons[(at + (event.shiftKey ? buttons.length - 1 : 1)) % buttons.length].focus();
      } else if (event.key === 'Escape') {
        buttons[buttons.length - 1].click();
      } else if (top.veil.contains(event.target) && (event.key === 'Enter' || event.key === ' ') && !event.repeat) {
        return;
      }
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  },

  web_dialogShow__deps: ['$FormsDialogs', '$FormsFaults'],
  web_dialogShow: function(id, title, text, style, ok, yes, no, cancel) {
    FormsFaults.guard(function() {
      FormsScrollBars.cancelAll();
      if (!FormsDialogs.listening) {
        FormsDialogs.listening = true;
        document.addEventListener('keydown', FormsDialogs.key, true);
      }
      var veil = document.createElement('div');
      veil.className = 'veil';
      veil.style.zIndex = 1000 + FormsDialogs.open.length;
      var dialog = document.createElement('div');
      dialog.className = 'dialog';
      dialog.setAttribute('role', 'alertdialog');
      dialog.setAttribute('aria-modal', 'true');
      var heading = document.createElement('div');
      heading.className = 'titlebar';
      heading.textContent = UTF8ToString(title);
      var body = document.createElement('div');
      body.className = 'text';
      body.textContent = UTF8ToString(text).replace(/\r\n/g, '\n');
      // A screen reader names the box by its title and reads its text as the box opens.
      heading.id = 'box-title-' + id;
      body.id = 'box-text-' + id;
      dialog.setAttribute('aria-labelledby', heading.id);
      dialog.setAttribute('aria-describedby', body.id);
      var row = document.createElement('div');
      row.className = 'buttons';
      var styles = FormsProtocol.dialogStyles, codes = FormsProtocol.dialogAnswers;
      var answers = style === styles.vbOKOnly ? [[UTF8ToString(ok), codes.vbOK]]
                                              : [[UTF8ToString(yes), codes.vbYes], [UTF8ToString(no), codes.vbNo]];
      if (style === styles.vbYesNoCancel) answers.push([UTF8ToString(cancel), codes.vbCancel]);
      var before = document.activeElement;
      var entry = {veil: veil};
      answers.forEach(function(answer) {
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = answer[0];
        button.addEventListener('click', function() {
          veil.remove();
          FormsDialogs.open.splice(FormsDialogs.open.indexOf(entry), 1);
          if (before && before.isConnected) before.focus();
          FormsQueue.push(FormsProtocol.eventKinds.answer, id, answer[1]);
        });
        row.appendChild(button);
      });
      dialog.append(heading, body, row);
      veil.appendChild(dialog);
      document.body.appendChild(veil);
      FormsDialogs.open.push(entry);
      row.firstChild.focus();
    });
  }
});
