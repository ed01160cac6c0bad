// The menu: course documents, the instruction, the authors window and the About box.
#include "forms/runtime.h"
#include "help/documents.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/texts.h"

#include <iterator>
#include <string>

namespace {

constexpr const char* lineBreak = "\r\n";

} // namespace

// Opens the reference on the tangent galvanometer in the desktop's PDF viewer.
void Form1::mnuFileSpravka1_Click()
{
    help::openDocument(help::referenceDocument);
}

// Opens the step-by-step instruction in the desktop's text editor.
void Form1::mnuHelpInstruction_Click()
{
    help::openDocument(help::instructionDocument);
}

// Opens the description of the bench's controls in the desktop's PDF viewer.
void Form1::mnuHelpUprav_Click()
{
    help::openDocument(help::controlsDocument);
}

// Shows the authors window, filled and centred on the bench.
void Form1::mnuHelpAvtors_Click()
{
    std::string caption;
    const int count = int(std::size(texts::authorsLines));
    for (int i = 0; i < count; ++i) {
        const std::string line = texts::tr(texts::authorsLines[i]);
        caption += i + 1 < count ? texts::padded(line, texts::authorsLineWidth) + lineBreak : line;
    }
    Form2().Label1.Caption = caption;
    Form2().Left = Left + (Width - Form2().Width) / 2;
    Form2().Top = Top + (Height - Form2().Height) / 2;
    Form2().Show();
}

// Shows what the program models, its version, the Earth's field the bench stands in and where
// to look up the field of the student's own town.
void Form1::mnuHelpAbout_Click()
{
    std::string text;
    for (const char* line : texts::aboutDescription)
        text += std::string(texts::tr(line)) + lineBreak;
    const bool browser = forms::frontEnd() == forms::FrontEnd::Browser;
    text += std::string(texts::tr(texts::aboutVersionPrefix)) + BENCH_VERSION
            + (browser ? texts::tr(texts::aboutVersionFactsBrowser) : texts::tr(texts::aboutVersionFactsDesktop));
    for (const char* line : texts::aboutNotes)
        text += lineBreak + std::string(texts::tr(line));
    text += lineBreak + placeFieldLines(lineBreak);
    for (const char* line : texts::aboutLookUp)
        text += lineBreak + std::string(texts::tr(line));
    forms::MsgBox(text, forms::vbOKOnly, texts::tr(texts::aboutTitle));
}
