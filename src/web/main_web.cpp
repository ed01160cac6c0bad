// The tangent-galvanometer bench in a web browser: starts the forms runtime on the page, chooses
// the bench's language from those the page gives (the address's, then the browser's), and shows
// the main window, in the place the page's address asks for (?place=), then handles the
// page's events until the program ends.
#include "forms/runtime.h"
#include "forms/web/backend.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/place_choice.h"

#include <emscripten.h>

#include <optional>
#include <string>

// The page's address query ("?lang=en&place=murmansk"), in at most size bytes.
EM_JS(void, page_query, (char* out, int size), {
  stringToUTF8(location.search, out, size);
});

// Tells the page the bench's language, which the page's own texts then follow, and waits while
// it fetches the pictures with words printed in it, so that the window is drawn whole.
EM_ASYNC_JS(void, page_language, (const char* code), {
  await Module['formsSite'].chosen(UTF8ToString(code));
});

// Says at the foot of the page, in the line that tells what did not load, what the address
// asked for that the bench cannot do.
EM_JS(void, page_note, (const char* text), {
  var line = document.getElementById('status');
  if (!line) return;
  var note = UTF8ToString(text);
  line.textContent = line.hidden ? note : line.textContent + ' ' + note;
  line.style.whiteSpace = 'normal';
  line.hidden = false;
});

int main()
{
    forms::web::install();
    page_language(texts::languageCode(texts::language()));
    Form1 form;
    char query[4096] = {};
    page_query(query, sizeof query);
    // The address asks by the command line's rules; an empty ?place= is the laboratory.
    const std::optional<std::string> asked = place::queryParameter(query, "place");
    if (asked && asked->find_first_not_of(' ') != std::string::npos) {
        const place::Choice choice = place::choose(*asked, texts::language());
        if (choice.place)
            form.setPlace(choice.place);
        else
            page_note(place::pageNote(*asked, texts::language()).c_str());
    }
    form.Show();
    form.warnOfWeakField();
    form.offerUnsavedJournal();
    while (!forms::ending())
        forms::WaitForEvents();
    return 0;
}
