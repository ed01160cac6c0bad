// The page's side of the push button, the text box and the grid (src/forms/web/js/inputs.js),
// and of files and printing (js/files.js). Texts are UTF-8; fields of a grid's row are parted by
// U+001F, rows by U+001E.
#pragma once

extern "C" {

// A <button>; "&" in the caption marks its access key. Pressing it queues Activate.
void web_buttonCreate(int windowId, int id);
void web_buttonSync(int id, const char* caption, int enabled, const char* name);
// An <input> or, multiLine, a <textarea>; the student's change queues Edit (−1, 0).
void web_textBoxCreate(int windowId, int id, int multiLine);
void web_textBoxSync(int id, const char* text, int locked, const char* name, int subscripts);
// A <table>: a header row of the headings, then the rows, the cells of editable columns (a '1'
// in `editable` for each) holding an <input>. A cell's text kept (Enter, or leaving the cell)
// queues Edit (row, column), the focus moving to another cell Move (row, column).
void web_gridCreate(int windowId, int id);
void web_gridSync(int id, const char* headings, const char* editable, const char* cells, const char* name);
void web_gridCurrent(int id, int row, int column);
// The text the Edit event just taken carries (a text box's text, or a grid cell's kept text as
// it was when the student kept it), and its length in bytes.
int web_eventTextLength();
void web_eventText(char* out, int size);
// Hands the `size` bytes of `content` to the browser as a download named `name`, as they are
// (a byte-order mark included).
void web_download(const char* name, const char* content, int size);
// 1: the browser warns before the page is left (beforeunload); 0: it leaves without a word.
void web_warnBeforeLeaving(int warn);
// Opens the browser's file chooser for the files a file dialog's `filter` names ("CSV (*.csv)");
// the answer (FileAnswer) is queued for `id`, Chosen once the file of at most `largest` bytes
// has been read, TooLarge for a larger one, which is not read. 0 if the chooser could not be
// opened.
int web_openFile(int id, const char* filter, double largest);
// The chosen file's length in bytes, then its bytes into `out`.
int web_openedLength(int id);
void web_openedFile(int id, char* out);
// Keeps `text` in the browser's storage for the page's site under `key`; an empty text removes
// it. 0 if the browser would not keep it (no room, storage switched off).
int web_keepDraft(const char* key, const char* text);
// The length in bytes of the text kept under `key` (0 for none), then the text into `out`.
int web_keptDraftLength(const char* key);
void web_keptDraft(const char* key, char* out, int size);
// Prints `html` in the browser's print view (its <svg> pictures as the vector shapes they are);
// 0 if it could not.
int web_printReport(const char* title, const char* html);
}
