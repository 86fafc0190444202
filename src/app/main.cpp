// The program: the command line, the document factory, the application, the main window and its
// message loop.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QIcon>

#include "app/application.h"
#include "app/commandline.h"
#include "app/desktoprecent.h"
#include "app/documentintfs.h"
#include "app/editorfactory.h"
#include "app/oneinstance.h"
#include "app/qtdialogservices.h"
#include "app/qtstrings.h"
#include "app/searchstate.h"
#include "app/settings.h"
#include "app/workbookform.h"

namespace {

std::string ReadStandardInput()
{
    std::string bytes;
    char buffer[65536];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, stdin))
        bytes.append(buffer, n);
    return bytes;
}

bool FileExists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::exists(name, ec);
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace vor;
    // File names are kept as the bytes the file system knows them by.
    const TCommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), FileExists);
    switch (commandLine.Action) {
    case TCommandLineAction::claHelp:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case TCommandLineAction::claVersion:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case TCommandLineAction::claUsageError:
        std::fprintf(stderr, "vormelin: %s\nTry 'vormelin --help' for more information.\n", commandLine.Error.c_str());
        return 2;
    case TCommandLineAction::claRun:
        break;
    }
    TStartup startup;
    startup.Files = commandLine.Files;
    startup.RestoreSession = true;
    for (const TFileArgument& file : startup.Files)
        if (file.FromStandardInput) {
            startup.StandardInput = ReadStandardInput();
            break;
        }

    // The platform sees only its own options, never a file name that looks like one.
    std::vector<std::string> platformArguments{argv[0]};
    platformArguments.insert(platformArguments.end(), commandLine.PlatformOptions.begin(),
                             commandLine.PlatformOptions.end());
    std::vector<char*> platformArgv;
    for (std::string& argument : platformArguments)
        platformArgv.push_back(argument.data());
    platformArgv.push_back(nullptr);
    int platformArgc = static_cast<int>(platformArguments.size());

    TQtDialogServices dialogs;
    DocumentFactory = std::make_unique<TEditorFactory>(dialogs);
    int result = 0;
    {
        TVorApplication application(platformArgc, platformArgv.data(), dialogs);
        QApplication::setApplicationName(QStringLiteral("vormelin"));
        QApplication::setApplicationVersion(QStringLiteral(VORMELIN_VERSION));
        // No display name: the platform would append it to every window's caption.
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vormelin")));

        // A second start gives its files to the window already running and is done.
        if (!commandLine.NewWindow && HandToRunningInstance(startup))
            return 0;
        RecentlyUsedFile = DefaultRecentlyUsedFile();
        const std::string settingsFile = SettingsFilePath(QStringToFileName(QApplication::applicationFilePath()));
        {
            TWorkbookMainForm mainForm(dialogs, settingsFile, std::move(startup));
            // A window started on its own stays its own: later starts do not hand their files to it.
            const std::unique_ptr<TInstanceService> service =
                commandLine.NewWindow ? nullptr : TInstanceService::Register(mainForm);
            mainForm.show();
            // Without a window manager nobody else hands the new window the keyboard, and its
            // shortcuts and menu mnemonics would stay dead until the first click.
            mainForm.activateWindow();
            result = QApplication::exec();
        }
        ClearActiveReferences();
    }
    DocumentFactory.reset();
    ClearSearchState();
    return result;
}
