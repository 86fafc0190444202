// A window with one editor: shows the file named on the command line, highlighted by its extension.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <memory>
#include <string>

#include "base/codepage.h"
#include "base/exceptions.h"
#include "highlight/highlighter.h"
#include "highlight/highlighterlist.h"
#include "qt/voreditwidget.h"

namespace {

// The first highlighter whose default filter ("Pascal Files (...)|*.pas;*.dpr") has the extension's mask.
std::unique_ptr<vor::TCustomHighlighter> HighlighterFor(const QString& fileName)
{
    // Uses the part after the last dot in lower case, so "Unit1.PAS" gives "*.pas". The filter is
    // lowered the same way below, which makes the comparison ignore case.
    const std::string mask = "*." + vor::codepage::AnsiLowerCase(QFileInfo(fileName).suffix().toStdString());
    const vor::THighlighterList& classes = vor::HighlighterClasses();
    // Each candidate is created just to ask for its filter and is destroyed again if it does not
    // fit. If several fit, the order of the list decides.
    for (int i = 0; i < classes.Count(); ++i) {
        std::unique_ptr<vor::TCustomHighlighter> highlighter = classes.Items(i).Create();
        const std::string filter = vor::codepage::AnsiLowerCase(highlighter->DefaultFilter());
        // Without a bar, find gives npos and adding 1 wraps to 0, so the whole filter is searched
        // as patterns.
        std::size_t start = filter.find('|') + 1;
        while (start <= filter.size()) {
            // For the last pattern find gives npos, which min turns into the size. With
            // "x|*.pas;*.dpr" the pairs of start and end are 2, 7 and 8, 13; then start becomes
            // 14, past the size of 13, and the loop ends.
            const std::size_t end = std::min(filter.find(';', start), filter.size());
            if (filter.compare(start, end - start, mask) == 0)
                return highlighter;
            start = end + 1;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vor::TVorEditWidget window;
    window.resize(900, 640);
    vor::TVorEdit& edit = window.Editor();
    edit.Gutter().SetShowLineNumbers(true);
    edit.Gutter().SetUseFontStyle(false);
    // Owns the highlighter while the editor is given a bare pointer, so it must live through the
    // event loop.
    std::unique_ptr<vor::TCustomHighlighter> highlighter;
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) {
        const QString fileName = arguments.at(1);
        window.setWindowTitle(QFileInfo(fileName).fileName() + " - Vormelin");
        try {
            // A failed load is shown in a message box and the program goes on, so the window still
            // opens.
            edit.Lines().LoadFromFile(fileName.toStdString());
        } catch (const vor::Exception& error) {
            QMessageBox::critical(nullptr, "Vormelin", QString::fromStdString(error.what()));
        }
        highlighter = HighlighterFor(fileName);
        edit.SetHighlighter(highlighter.get());
    } else {
        window.setWindowTitle("Vormelin");
    }
    window.show();
    const int result = app.exec();
    // The highlighter is declared after the window and so destroyed before it. Detaching it first
    // keeps the editor from holding a dangling pointer during its own destruction.
    edit.SetHighlighter(nullptr);
    return result;
}
