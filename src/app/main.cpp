// The program: the document factory, the application, the main window and its message loop.
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QIcon>

#include "app/application.h"
#include "app/documentintfs.h"
#include "app/editorfactory.h"
#include "app/qtdialogservices.h"
#include "app/qtstrings.h"
#include "app/searchstate.h"
#include "app/settings.h"
#include "app/workbookform.h"

int main(int argc, char* argv[])
{
    using namespace vor;
    TQtDialogServices dialogs;
    DocumentFactory = std::make_unique<TEditorFactory>(dialogs);
    int result = 0;
    {
        TVorApplication application(argc, argv, dialogs);
        QApplication::setApplicationName(QStringLiteral("vormelin"));
        // No display name: the platform would append it to every window's caption.
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vormelin")));

        // The application took its own options out of argv; the rest are file names, kept as the
        // bytes the file system knows them by.
        const std::vector<std::string> parameters(argv + 1, argv + argc);
        const std::string settingsFile = SettingsFilePath(QStringToFileName(QApplication::applicationFilePath()));
        {
            TWorkbookMainForm mainForm(dialogs, settingsFile, parameters);
            mainForm.show();
            result = QApplication::exec();
        }
        ClearActiveReferences();
    }
    DocumentFactory.reset();
    ClearSearchState();
    return result;
}
