// Timers: each tick joins the event queue, at most one waiting there per timer; starting a
// timer again restarts its countdown and forgets a tick that has not been handled yet.
mergeInto(LibraryManager.library, {
  $BenchTimers__deps: ['$BenchQueue'],
  $BenchTimers: {
    running: {},
    stop: function(id) {
      clearInterval(BenchTimers.running[id]);
      delete BenchTimers.running[id];
      BenchQueue.drop(BenchProtocol.eventKinds.tick, id);
    }
  },

  web_timerStart__deps: ['$BenchTimers', '$BenchFaults'],
  web_timerStart: function(id, milliseconds) {
    BenchFaults.guard(function() {
      BenchTimers.stop(id);
      BenchTimers.running[id] = setInterval(function() {
        if (!BenchQueue.has(BenchProtocol.eventKinds.tick, id)) BenchQueue.push(BenchProtocol.eventKinds.tick, id);
      }, milliseconds);
    });
  },

  web_timerStop__deps: ['$BenchTimers', '$BenchFaults'],
  web_timerStop: function(id) {
    BenchFaults.guard(function() {
      BenchTimers.stop(id);
    });
  }
});
