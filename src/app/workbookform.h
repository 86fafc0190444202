// The workbook main window: documents as tab pages, the command line, and no closing while a
// document's changes are not saved or given up.
#pragma once

#include <QPointer>

#include "app/mainform.h"

class QTabWidget;

namespace vor {

class TWorkbookMainForm : public TMainFormEditor {
public:
    // Opens every file named in the parameters.
    TWorkbookMainForm(IAppDialogs& dialogs, std::string settingsFile, std::vector<std::string> parameters);
    TWorkbookMainForm(IAppDialogs& dialogs, std::string settingsFile, TStartup startup);
    // Remembers the session, then closes every document without asking again.
    ~TWorkbookMainForm() override;

    [[nodiscard]] QTabWidget* PageControl() const noexcept { return pctrlMain_; }

protected:
    std::shared_ptr<IEditorDocument> CreateDocument(const std::string& name) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PageChanged(int index);

    QTabWidget* pctrlMain_;
    QPointer<QWidget> activePage_;
};

}  // namespace vor
