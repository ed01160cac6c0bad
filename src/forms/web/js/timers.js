// Timers: each tick joins the event queue, at most one waiting there per timer; starting a
// timer again restarts its countdown and forgets a tick that has not been handled yet.
mergeInto(LibraryManager.library, {
  $FormsTimers__deps: ['$FormsQueue'],
  $FormsTimers: {
    running: {},
    stop: function(id) {
      clearInterval(FormsTimers.running[id]);
      delete FormsTimers.running[id];
      FormsQueue.drop(FormsProtocol.eventKinds.tick, id);
    }
  },

  web_timerStart__deps: ['$FormsTimers', '$FormsFaults'],
  web_timerStart: function(id, milliseconds) {
    FormsFaults.guard(function() {
      FormsTimers.stop(id);
      FormsTimers.running[id] = setInterval(function() {
        if (!FormsQueue.has(FormsProtocol.eventKinds.tick, id)) FormsQueue.push(FormsProtocol.eventKinds.tick, id);
      }, milliseconds);
    });
  },

  web_timerStop__deps: ['$FormsTimers', '$FormsFaults'],
  web_timerStop: function(id) {
    FormsFaults.guard(function() {
      FormsTimers.stop(id);
    });
  }
});
